#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/json_fwd.h"

namespace quenzel {

class DesignReader;

/// A predicate over an object of facts, written in the design files as a tree of JSON objects.
class Filter {
public:
    using Constructor = std::function<std::shared_ptr<const Filter>(const Json&)>;

    virtual ~Filter() = default;

    virtual std::string_view GetTypeCode() const = 0;
    virtual bool DoesApply(const Json& facts) const = 0;

    /// Builds the kind that "Type" names. An unknown kind is logged and never applies.
    static std::shared_ptr<const Filter> GetFilter(const Json& object);
    /// The same, but a missing or empty object quietly never applies.
    static std::shared_ptr<const Filter> GetFilterDefaultFalse(const Json& object);
    /// Adds or replaces a kind for the rest of the run.
    static void AddConstructor(std::string typeCode, Constructor constructor);
};

/// Reads an optional list of filter objects from a design record into `filterJson`, refusing unknown kinds and keys.
void ReadFilterJson(DesignReader& in, std::string_view key, std::string& filterJson);

}  // namespace quenzel
