#pragma once

#include <exception>
#include <string_view>

#include "base/log.h"

/// Reports faults that the game carries on from.
namespace quenzel::OrvLogger {

inline void LogError(std::string_view error) {
    Log::Write(Log::Level::Error, error);
}

inline void LogException(const std::exception& exception) {
    LogError(exception.what());
}

}  // namespace quenzel::OrvLogger
