/*
 * Resolves test file names against the folder given by QUENZEL_TEST_DATA.
 */
#include "driver/test_data.h"

namespace quenzel::test {

std::filesystem::path DataPath(const std::filesystem::path& name) {
    return QUENZEL_TEST_DATA / name;
}

}  // namespace quenzel::test
