#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"

namespace quenzel {

class Filter;

/// The filters of a design record, built from their text on first use and kept.
class FilterList {
public:
    /// Whether every filter of the JSON array in `filterJson` accepts the data.
    bool AllApply(std::string_view filterJson, const Json& data) const;
    bool IsBuilt() const { return filters.has_value(); }

private:
    mutable std::optional<std::vector<std::shared_ptr<const Filter>>> filters;
};

}  // namespace quenzel
