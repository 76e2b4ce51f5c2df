/*
 * Sends each line to the spdlog sinks and then to the living recorders. TheOutputs holds the
 * shared state, made on first use. The console stays the first sink and an opened file comes after
 * it, which CloseFile relies on. The sinks are the unlocked kind and the recorder list has no
 * lock, so logging belongs on one thread.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace quenzel::Log {
namespace {

constexpr std::size_t MaxFileSize = 1 << 20;

spdlog::level::level_enum Convert(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

struct Outputs {
    Outputs() {
        // The level is set on the sink, not the logger, so infos still reach the file and the
        // recorders.
        console->set_level(spdlog::level::warn);
        console->set_pattern("%l: %v");
        logger.flush_on(spdlog::level::warn);
    }

    // Declared before logger, which is built from it.
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    spdlog::logger logger{"quenzel", console};
    std::vector<Recorder*> recorders;
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

}  // namespace

void Write(Level level, std::string_view message) {
    TheOutputs().logger.log(Convert(level), message);
    for (Recorder* recorder : TheOutputs().recorders) recorder->Take(level, message);
}

void OpenFile(const std::filesystem::path& path) {
    CloseFile();
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), MaxFileSize, 1);
        file->set_pattern("%Y-%m-%d %T.%e %l: %v");
        TheOutputs().logger.sinks().push_back(std::move(file));
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file is kept: {}", error.what());
    }
}

void CloseFile() {
    // Keeps the first sink, the console; with no file open this changes nothing.
    TheOutputs().logger.sinks().resize(1);
}

void SetConsoleLevel(Level level) {
    TheOutputs().console->set_level(Convert(level));
}

Recorder::Recorder(Level lowest) : lowest(lowest) {
    TheOutputs().recorders.push_back(this);
}

void Recorder::Take(Level level, std::string_view message) {
    if (level < lowest) return;
    switch (level) {
        case Level::Info: infos.emplace_back(message); break;
        case Level::Warning: warnings.emplace_back(message); break;
        case Level::Error: errors.emplace_back(message); break;
    }
}

Recorder::~Recorder() {
    // The list holds plain pointers, so a recorder has to leave it before its memory goes.
    std::erase(TheOutputs().recorders, this);
}

}  // namespace quenzel::Log
