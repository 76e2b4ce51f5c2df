/*
 * Splits the text of an enumerator list at its commas and numbers the entries as C++ does: "A, B =
 * 10, C" gives 0, 10 and 11.
 */
#include "base/enum.h"

#include "base/text.h"

namespace quenzel::detail {

std::vector<Enumerator> ParseEnumerators(std::string_view declaration) {
    std::vector<Enumerator> enumerators;
    int next = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));

        const std::size_t equals = entry.find('=');
        if (equals != std::string_view::npos) next = ParseInt(entry.substr(equals + 1)).value();
        // The names are views into the declaration, whose text must outlive them.
        enumerators.push_back({Trim(entry.substr(0, equals)), next++});
    }
    return enumerators;
}

}  // namespace quenzel::detail
