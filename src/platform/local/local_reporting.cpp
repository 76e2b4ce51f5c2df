#include "platform/local/local_reporting.h"

#include "base/json.h"
#include "base/log.h"

namespace quenzel {
namespace {

Json ToJson(const TextProperties& values) {
    // Starting from an object makes a report without values read `{}` rather than `null`.
    Json object = Json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

/// Whole numbers are written without a fraction.
Json ToJson(const PropertyValue& value) {
    const double* number = std::get_if<double>(&value);
    // 3.0 equals its saturated value and is written as 3, while 2.5 or a number beyond the integer
    // range does not and stays a double.
    if (number && *number == Saturate(*number)) return Saturate(*number);
    return std::visit([](const auto& plain) { return Json(plain); }, value);
}

}  // namespace

ReportFile::ReportFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path(std::move(path)), maxBytes(maxBytes) {}

void ReportFile::Append(std::string_view service, std::string_view event, Json properties) {
    const std::string line = WriteJson({{"service", service}, {"event", event}, {"properties", std::move(properties)}});
    if (!stream.is_open()) Open();
    // The comparison leaves room for the newline: with a limit of 100 and 60 bytes written, a line
    // of 39 still fits exactly, and one of 40 starts a new file.
    if (bytes + line.size() >= maxBytes) SetAside();

    // The flush brings a write error to light now, so that the check below sees it.
    stream << line << std::endl;
    bytes += line.size() + 1;

    const bool wasFailing = std::exchange(failing, stream.fail());
    if (!failing) return;
    if (!wasFailing) Log::Warning("Reports are being dropped, since {} cannot be written", path.string());
    // Closing makes the next report open the file afresh, so writing resumes by itself once the
    // path can be written again.
    stream.close();
}

void ReportFile::Open() {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file that does not exist yet has no size to read and counts as empty.
    bytes = error ? 0 : size;
    stream.open(path, std::ios::app | std::ios::binary);
}

void ReportFile::SetAside() {
    // The stream must be closed first, since opening one that is already open fails.
    stream.close();
    std::error_code error;
    std::filesystem::rename(path, path.string() + ".old", error);
    stream.open(path, std::ios::trunc | std::ios::binary);
    bytes = 0;
}

void LocalProductAnalytics::Identify(std::string_view userId) {
    file.Append("identity", "identify", {{"userId", userId}});
}

void LocalProductAnalytics::Track(std::string_view event, const Properties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties) object[key] = ToJson(value);
    file.Append("analytics", event, std::move(object));
}

void LocalAttribution::LogEvent(std::string_view event, const TextProperties& values) {
    file.Append("attribution", event, ToJson(values));
}

void LocalAttribution::ValidateAndTrackPurchase(const Purchase& purchase, Callback<std::string_view> validated,
                                                Callback<std::string_view> failed) {
    LogEvent("purchase", {{"storeKey", purchase.storeKey},
                          {"signature", purchase.signature},
                          {"purchaseData", purchase.purchaseData},
                          {"price", purchase.price},
                          {"currencyCode", purchase.currencyCode}});

    const StandInAnswer answer = host.TakeAnswer(StandInRequest::Receipt);
    // An unsigned purchase fails even if the scripted answer is a success.
    const bool valid = !IsFailure(answer) && !purchase.signature.empty();
    // The reply holds copies and nothing of this object, so it needs no owner.
    host.Reply(answer, Action::Unowned([valid, tell = valid ? validated : failed] {
                   tell(valid ? "The receipt is valid" : "The receipt could not be checked");
               }));
}

void LocalSocial::Initialize(Action done) {
    const StandInAnswer answer = host.TakeAnswer(StandInRequest::SocialStart);
    // On failure `done` is not called at all, and `initialized` stays false.
    if (IsFailure(answer)) return;
    host.Reply(answer, {*this, [this, done] {
                            // Set before `done`, which may already ask `IsInitialized`.
                            initialized = true;
                            done();
                        }});
}

void LocalSocial::ActivateApp() {
    LogAppEvent("activateApp", {});
}

void LocalSocial::LogAppEvent(std::string_view event, const TextProperties& parameters) {
    file.Append("social", event, ToJson(parameters));
}

void LocalPublisherAnalytics::OnGameStarted(std::string_view level) {
    file.Append("publisher", "gameStarted", {{"level", level}});
}

void LocalPublisherAnalytics::OnGameFinished(bool completed, int score) {
    file.Append("publisher", "gameFinished", {{"completed", completed}, {"score", score}});
}

}  // namespace quenzel
