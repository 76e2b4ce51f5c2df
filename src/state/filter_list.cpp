/*
 * Parses a design record's filters once and then tests data against the kept objects; an empty
 * list accepts everything.
 */
#include "state/filter_list.h"

#include <algorithm>

#include "base/json.h"
#include "state/design/filter.h"

namespace quenzel {

bool FilterList::AllApply(std::string_view filterJson, const Json& data) const {
    // Later calls ignore `filterJson`, so one `FilterList` must serve one text only.
    if (!filters) {
        const Json list = ParseJson(filterJson, "A list of filters");
        filters.emplace();
        for (const Json& filter : AsArray(list)) filters->push_back(Filter::GetFilter(filter));
    }
    return std::ranges::all_of(*filters, [&data](const auto& filter) { return filter->DoesApply(data); });
}

}  // namespace quenzel
