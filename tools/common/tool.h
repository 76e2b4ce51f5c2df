#pragma once

#include <cstdio>
#include <filesystem>

#include "base/bad_input.h"

namespace quenzel {

/// The `main` of a tool that reads the repository's assets and writes into another folder of assets, or the same one.
inline int RunAssetTool(int argc, char** argv,
                        void (*make)(const std::filesystem::path& source, const std::filesystem::path& out)) {
    try {
        if (argc != 3) throw BadInput("usage: {} SOURCE_ASSETS OUTPUT_ASSETS", argv[0]);
        make(argv[1], argv[2]);
        return 0;
    } catch (const BadInput& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}

}  // namespace quenzel
