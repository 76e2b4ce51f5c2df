#pragma once

#include <filesystem>

namespace quenzel::test {

/// A file or folder below tests/data/.
std::filesystem::path DataPath(const std::filesystem::path& name);

}  // namespace quenzel::test
