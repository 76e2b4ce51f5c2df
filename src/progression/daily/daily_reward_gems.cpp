#include "progression/daily/daily_reward_gems.h"

#include "base/bad_input.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/resources/settings.h"
#include "engine/ui/text.h"
#include "state/player/user_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

using namespace std::chrono;

/// "2025-03-03 14:05:00", whatever the device's region.
std::string WriteTime(ZotTime::DateTime time) {
    const local_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<seconds>(time - day));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<ZotTime::DateTime> ReadTime(const std::string& text) {
    std::vector<int> parts;
    for (const std::string& part : Split(ReplaceAll(ReplaceAll(text, "-", " "), ":", " "), ' ')) {
        parts.push_back(std::clamp(ParseInt(part).value_or(0), 0, 9999));
    }
    parts.resize(6);
    const year_month_day date = year(parts[0]) / parts[1] / parts[2];
    if (!date.ok()) return std::nullopt;
    const ZotTime::DateTime time = local_days(date) + hours(parts[3]) + minutes(parts[4]) + seconds(parts[5]);
    return WriteTime(time) == text ? std::optional(time) : std::nullopt;
}

/// The bucks come every so many hours, so the day is cut into parts of that length, numbered from 1970: a wait that is
/// kept never finds a part that it paid, and a clock that goes back and on again finds each part paid at most once.
/// They are parts of the UTC day, so that a move to another time zone neither opens nor closes one.
using Part = duration<int64_t, std::ratio<DailyRewardGems::_rewardCooldownHours.count() * 3600>>;

int PartOf(ZotTime::DateTime utc) {
    return Saturate(static_cast<double>(floor<Part>(utc.time_since_epoch()).count()));
}

/// None pays before the part in which the player first started.
int FirstPart() {
    const std::int64_t firstStart = UserState::Instance ? UserState::Instance->UserStats.FirstLogin : 0;
    return firstStart > 0 ? PartOf(ZotTime::DateTime(seconds(firstStart))) : MinInt;
}

/// What is added to UTC to give the local time, in which the wait is kept.
ZotTime::DateTime::duration UtcOffset() {
    return ZotTime::Now() - ZotTime::UtcNow();
}

/// The local time at which a part begins.
ZotTime::DateTime StartOf(int part) {
    return ZotTime::DateTime(Part(part)) + UtcOffset();
}

PaidDays ReadParts(const std::string& text) {
    if (text.empty()) return {};
    try {
        return PaidDays(ParseJson(text, DailyRewardGems::PartsKey));
    } catch (const BadInput& error) {
        Log::Warning("{}: the free bucks are read as never taken", error.what());
        return {};
    }
}

}  // namespace

DailyRewardGems& DailyRewardGems::Get() {
    SceneObject& host = UIManager::Instance->Object();
    if (!host.Find<DailyRewardGems>()) host.Add<DailyRewardGems>().LoadPrefs();
    return host.Get<DailyRewardGems>();
}

void DailyRewardGems::LoadPrefs() {
    const std::string parts = Settings::Get().GetText(PartsKey);
    paidParts = ReadParts(parts);
    const auto stored = ReadTime(Settings::Get().GetText(PrefsKey));
    _bonusGetTime = stored.value_or(ZotTime::Now());
    // Kept before the parts were: the bucks were last taken a whole wait before they are due, if they ever were.
    if (stored && parts.empty()) {
        paidParts.Add(PartOf(*stored - _rewardCooldownHours - UtcOffset()));
        SavePrefs();
    }
    if (stored) {
        // A clock that was put back, or a move to a time zone further west, finds a longer wait than the reward has.
        // It runs from the last part paid that is not ahead of the clock, as an honest clock would have it, and
        // without one there is nothing to wait for.
        const ZotTime::DateTime longest = floor<seconds>(ZotTime::Now()) + _rewardCooldownHours;
        if (_bonusGetTime <= longest) return;
        const auto last = paidParts.LastUpTo(PartOf(ZotTime::UtcNow()));
        _bonusGetTime = last ? std::min(longest, StartOf(SaturatingAdd(*last, 1))) : floor<seconds>(ZotTime::Now());
    } else {
        ActiveTuttorial = true;
    }
    SavePrefs();
}

void DailyRewardGems::SavePrefs() const {
    Settings::Get().SetText(PrefsKey, WriteTime(_bonusGetTime));
    // Written from the first, so that a wait of bucks never taken is not read as one of bucks taken before.
    Settings::Get().SetText(PartsKey, WriteJson(paidParts.AsJSONArray()));
    Settings::Get().Save();
}

bool DailyRewardGems::RewardAviable() const {
    const ZotTime::DateTime due = DueTime();
    if (std::string line = WriteTime(due); line != loggedDue) {
        Log::Info("The free bucks are due at {}", line);
        loggedDue = std::move(line);
    }
    return ZotTime::Now() >= due;
}

ZotTime::DateTime DailyRewardGems::DueTime() const {
    const int part = paidParts.FirstUnpaidFrom(std::max(PartOf(ZotTime::UtcNow()), FirstPart()));
    return std::max(_bonusGetTime, StartOf(part));
}

void DailyRewardGems::GetDailyReward() {
    UserState::Instance->Bucks.AddCurrency(RewardBucks);
    UserState::Instance->SaveState();
    paidParts.Add(PartOf(ZotTime::UtcNow()));
    AddRewardCooldown();
    ActiveTuttorial = false;
}

void DailyRewardGems::AddRewardCooldown() {
    _bonusGetTime = floor<seconds>(ZotTime::Now()) + _rewardCooldownHours;
    SavePrefs();
}

std::string DailyRewardGems::GetCooldownShort() const {
    const seconds wait = std::max(floor<seconds>(DueTime() - ZotTime::Now()), seconds(0));
    if (wait > days(1)) {
        return fmt::format("{}d {}h", floor<days>(wait).count(), floor<hours>(wait % days(1)).count());
    }
    const hh_mm_ss left(wait);
    return fmt::format("{}:{}", left.hours().count(), left.minutes().count());
}

void DailyGemsRewardPanel::RefreshPanel() {
    const DailyRewardGems& gems = DailyRewardGems::Get();
    const bool available = gems.RewardAviable();
    _tuttorialPanel->SetActive(gems.ActiveTuttorial);
    _aviableButton->SetActive(available);
    _aviableImage->SetActive(available);
    _notReadyButton->SetActive(!available);
    _timerBar->SetActive(!available);
    if (!available) Run(TimerRefresh());
}

Routine DailyGemsRewardPanel::TimerRefresh() {
    while (!DailyRewardGems::Get().RewardAviable()) {
        _timerDisplay->text = DailyRewardGems::Get().GetCooldownShort();
        co_await Seconds(1);
    }
    RefreshPanel();
}

void DailyGemsRewardPanel::GetRewardButton() {
    if (!DailyRewardGems::Get().RewardAviable()) return;
    DailyRewardGems::Get().GetDailyReward();
    RefreshPanel();
}

Routine DailyRewardShopNotification::CheckNotification() {
    while (true) {
        _norification->SetActive(UserState::Instance->CurrentProgressionLevelIndex >= FirstLevelIndex &&
                                 DailyRewardGems::Get().RewardAviable());
        co_await Seconds(0.5f);
    }
}

}  // namespace quenzel
