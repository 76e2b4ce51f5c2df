/*
 * Reads and replaces whole files, and makes folders that last as long as an object. ReadFile,
 * WriteFile and the TemporaryFolder constructor turn the system's error into a BadInput with the
 * path and the reason. The destructor ignores errors instead, since it must not throw.
 */
#include "base/files.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "base/bad_input.h"

namespace quenzel {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) throw BadInput("Cannot read {}: {}", path.string(), error.message());

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw BadInput("Cannot read {}: {}", path.string(), std::strerror(errno));
    }
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // Whatever this leaves in error is overwritten below; if the folder is missing, opening the
    // draft fails and that is reported.
    fs::create_directories(path.parent_path(), error);

    // A draft in the same folder lets the rename replace the target in one step, so a failed write
    // leaves the old file as it was.
    const fs::path draft = fs::path(path) += ".new";
    if (std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        fs::rename(draft, path, error);
    } else {
        error.assign(errno, std::generic_category());
    }
    if (!error) return;

    // Kept before the clean-up reuses error.
    const std::string reason = error.message();
    fs::remove(draft, error);
    throw BadInput("Cannot write {}: {}", path.string(), reason);
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "quenzel-XXXXXX";
    if (!mkdtemp(pattern.data())) throw BadInput("Cannot make {}: {}", pattern, std::strerror(errno));
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace quenzel
