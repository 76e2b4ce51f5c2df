#pragma once

#include <string>

#include "base/random.h"

namespace quenzel::test {

/// Damages the text as a disk, a network or a careless hand would: bytes changed, lost, repeated or cut off, and now
/// and then a deep nest of brackets.
inline std::string Mutate(std::string text, Random& chance) {
    constexpr std::string_view Structure = "{}[]\",:0-e.\\ \xff";
    for (int damage = chance.Int(1, 5); damage > 0; --damage) {
        const int at = chance.Int(0, static_cast<int>(text.size()) + 1);
        const int length = chance.Int(1, 40);
        switch (chance.Int(0, 6)) {
            case 0: text.insert(at, 1, Structure[chance.Int(0, Structure.size())]); break;
            case 1: text.erase(at, length); break;
            case 2: text.insert(at, text.substr(at, length)); break;
            case 3: text.resize(at); break;
            case 4:
                if (at < static_cast<int>(text.size())) text[at] = static_cast<char>(chance.Int(0, 256));
                break;
            default: text.insert(at, std::string(chance.Int(1, 100'000), chance.Int(0, 2) ? '[' : '{')); break;
        }
    }
    return text;
}

}  // namespace quenzel::test
