#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "engine/service.h"

namespace quenzel {

/// The files that ship with the game, by names such as "design/fish.json". The readers throw `BadInput` naming the
/// file.
class Assets : public Service<Assets> {
public:
    /// A file in a later folder hides one of the same name in an earlier folder.
    explicit Assets(std::vector<std::filesystem::path> folders);

    /// `assets/` beside the program, or in `share/quenzel/` of an installed copy. Throws `BadInput` naming both if
    /// neither is there.
    static std::filesystem::path ShippedFolder();

    /// Where the file is, if it exists. A name that leads out of the folders finds nothing.
    std::optional<std::filesystem::path> Find(std::string_view name) const;

    std::string Read(std::string_view name) const;
    std::string ReadGzip(std::string_view name) const;
    Json ReadJson(std::string_view name) const;

private:
    std::vector<std::filesystem::path> folders;
};

}  // namespace quenzel
