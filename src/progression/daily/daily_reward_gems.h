#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "state/helpers/paid_days.h"
#include "state/helpers/zot_time.h"

namespace quenzel {

class Text;

/// The timer of the free bucks. It is kept in the settings, apart from the saved game. The bucks come a whole wait
/// after they were last taken, and in a half of a day in which they have not been taken yet.
class DailyRewardGems : public Component {
public:
    static constexpr std::string_view PrefsKey = "DailyRewardGemsData";
    /// The halves of UTC days, numbered from 1970, in which they were taken.
    static constexpr std::string_view PartsKey = "DailyRewardGemsHalfDays";
    static constexpr int RewardBucks = 100;
    static constexpr std::chrono::hours _rewardCooldownHours{12};

    /// The run's one timer, which the UI root carries.
    static DailyRewardGems& Get();

    /// A stored time that is missing or cannot be read makes the reward available; one that lies further ahead than a
    /// whole wait is brought back to a whole wait from now.
    void LoadPrefs();
    void SavePrefs() const;
    /// Logs when the reward is due, whenever that has changed since it last did.
    bool RewardAviable() const;
    /// Pays, starts the wait and saves.
    void GetDailyReward();
    void AddRewardCooldown();
    /// "3:7" for three hours and seven minutes, "1d 16h" for a wait longer than a day.
    std::string GetCooldownShort() const;
    /// The end of the wait, or the start of the first half of a day after it in which they have not been taken, and
    /// never before the half in which the player first started.
    ZotTime::DateTime DueTime() const;

    /// Whether the panel explains itself, as it does until the first reward.
    bool ActiveTuttorial = false;

private:
    ZotTime::DateTime _bonusGetTime = ZotTime::ZeroDateTime;
    PaidDays paidParts;
    mutable std::string loggedDue;
};

/// Offers the free bucks, or counts down to them.
class DailyGemsRewardPanel : public Component {
public:
    void OnEnable() override { RefreshPanel(); }
    void RefreshPanel();
    void GetRewardButton();

    Ref<SceneObject> _tuttorialPanel, _aviableButton, _notReadyButton, _aviableImage, _timerBar;
    Ref<Text> _timerDisplay;

private:
    Routine TimerRefresh();
};

/// Shows a dot while the free bucks wait.
class DailyRewardShopNotification : public Component {
public:
    static constexpr int FirstLevelIndex = 6;

    void OnEnable() override { Run(CheckNotification()); }

    Ref<SceneObject> _norification;

private:
    Routine CheckNotification();
};

}  // namespace quenzel
