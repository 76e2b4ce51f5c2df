#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "base/json_fwd.h"
#include "platform/local/stand_in_host.h"
#include "platform/reporting.h"

namespace quenzel {

/// Where the reports of all stand-ins go, one JSON object a line. A full file is set aside as "*.old" in place of the
/// last one, and reports that cannot be written are dropped after one warning.
class ReportFile {
public:
    // 4 << 20 is 4,194,304 bytes, or 4 MiB.
    static constexpr std::uintmax_t DefaultMaxBytes = 4 << 20;

    // Touches no file: the path is first opened by `Append`.
    explicit ReportFile(std::filesystem::path path, std::uintmax_t maxBytes = DefaultMaxBytes);

    void Append(std::string_view service, std::string_view event, Json properties);

private:
    void Open();
    void SetAside();

    std::filesystem::path path;
    std::uintmax_t maxBytes;
    // The length of the current file, newlines included. It is read from disk on opening and then
    // kept up by `Append`, so nothing else should write to the file meanwhile.
    std::uintmax_t bytes = 0;
    std::ofstream stream;
    // Whether the last write failed. It limits the warning to the first failure in a row, and a
    // write that succeeds clears it.
    bool failing = false;
};

class LocalProductAnalytics : public ProductAnalytics {
public:
    explicit LocalProductAnalytics(ReportFile& file) : file(file) {}

    void Identify(std::string_view userId) override;
    void Track(std::string_view event, const Properties& properties) override;

private:
    ReportFile& file;
};

class LocalAttribution : public Attribution {
public:
    LocalAttribution(StandInHost& host, ReportFile& file) : host(host), file(file) {}

    void LogEvent(std::string_view event, const TextProperties& values) override;
    void ValidateAndTrackPurchase(const Purchase& purchase, Callback<std::string_view> validated,
                                  Callback<std::string_view> failed) override;

private:
    StandInHost& host;
    ReportFile& file;
};

// Tracked, because the reply to `Initialize` comes on a later frame and uses this object.
class LocalSocial : public Social, public Tracked {
public:
    LocalSocial(StandInHost& host, ReportFile& file) : host(host), file(file) {}

    bool IsInitialized() const override { return initialized; }
    void Initialize(Action done) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view event, const TextProperties& parameters) override;

private:
    StandInHost& host;
    ReportFile& file;
    bool initialized = false;
};

class LocalPublisherAnalytics : public PublisherAnalytics {
public:
    explicit LocalPublisherAnalytics(ReportFile& file) : file(file) {}

    void OnGameStarted(std::string_view level) override;
    void OnGameFinished(bool completed, int score) override;

private:
    ReportFile& file;
};

}  // namespace quenzel
