#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The game's log. It goes to standard error and, once one is opened, to a file.
namespace quenzel::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Also writes to this file, which is kept to a bounded size. A file that cannot be opened is reported and skipped.
void OpenFile(const std::filesystem::path& path);
void CloseFile();

/// Lines below this level stay off standard error. The default is `Warning`.
void SetConsoleLevel(Level level);

/// Collects what is logged while it lives: warnings and errors, and infos too when `lowest` is `Level::Info`.
class Recorder {
public:
    explicit Recorder(Level lowest = Level::Warning);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Take(Level level, std::string_view message);

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> infos;

private:
    Level lowest;
};

}  // namespace quenzel::Log

namespace quenzel {

/// Runs `work`; an exception that it throws is logged and goes no further.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("Unhandled exception: {}", error.what());
    }
}

}  // namespace quenzel
