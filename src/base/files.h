#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quenzel {

/// The file's bytes. Throws `BadInput` naming it if it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file whole or not at all, making its folder if need be. Throws `BadInput` naming it on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// A new, empty folder that is removed with all that is in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace quenzel
