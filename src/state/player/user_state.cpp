#include "state/player/user_state.h"

#include "base/json.h"
#include "engine/audio/audio.h"
#include "engine/resources/settings.h"
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/helpers/zot_time.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/player/save_slot.h"
#include "state/quests/objectives_progress_manager.h"
#include "state/rules_reporter.h"

namespace quenzel {
namespace {

constexpr const char* SoundOffKey = "Prefs.SoundOff";
constexpr const char* MusicOffKey = "Prefs.MusicOff";
constexpr const char* NotificationsOffKey = "Prefs.NotificationsOff";
constexpr const char* HasNotifTokenKey = "Prefs.HasNotifToken";

bool ReadPref(const char* key) {
    return Settings::Get().GetInt(key) > 0;
}

}  // namespace

UserState::UserState() = default;
UserState::~UserState() = default;

void UserState::Init() {
    LoadSavedUserStats();
    const Json saved = SaveSlot::Load(UnreadableSaveKey);
    // The clock may have run ahead while the game was open and been put right since: the save keeps the latest time
    // on which the game acted.
    LatestClockReading = std::max(AsTime(Member(saved, LatestClockReadingKey)), UserStats.LastLogin);
    clockWentBack = ZotTime::CurrentClientTime() < LatestClockReading;
    if (clockWentBack) UserStats.CatchUpWithClock();
    if (saved.is_object()) {
        LoadSavedState(saved);
        if (clockWentBack) CatchUpWithClock();
    } else {
        CreateNewPlayer();
    }
    UserStats.DidLogin();
    LoadPrefs();
    StartAds();
    PayInterruptedDailyPuzzle();

    isLoading = false;
    if (std::exchange(needSave, false)) SaveState();
}

void UserState::CreateNewPlayer() {
    const DesignInformation& design = *DesignInformation::Instance;
    SaveVersion = CurrentSaveVersion;
    Coins.currency = design.StartingCoins;
    BasicHints.currency = design.StartingBasicHints;
    RocketHints.currency = design.StartingRocketHints;
    BullseyeHints.currency = design.StartingBullseyeHints;
    Shells.currency = design.StartingShells;
    Bucks.currency = design.StartingBucks;
    Stamina.currency = design.StartingStamina;
    LastDailyBoxDate = CurrentDailyBoxDate() - 1;
    DailyPuzzleUnlockDate = ZotTime::SecondsFromNow(design.DailyPuzzleUnlockDelay);
    SelectedPortrait = design.Portraits.front().id;

    ResetCurrentLevel();
    Reporter().TrackNewUser(Coins.currency);
    Reporter().TrackLevelReached(*currentProgressionLevel);

    UserEventState = std::make_unique<quenzel::UserEventState>(*this);
    LimitedTimeOfferManager = std::make_unique<quenzel::LimitedTimeOfferManager>();
    objectiveProgressManager = std::make_unique<ObjectivesProgressManager>(*this);
    UserTanksState.AddDefaultFishForTank(0);
    UpdateBoardFish();
    InitCaps();
}

void UserState::StartAds() {
    if (!IsAdFree && CurrentLevelNumber() >= DesignInformation::Instance->StartBannerAdsLevelNumber)
        ads->LoadBannerAd();
    GetValueAndBindAdFree({*this, [this](bool isAdFree) { ads->OnBoughtAdsFree(isAdFree); }});
}

bool UserState::HasSavedState() const {
    return Settings::Get().Has(SaveSlot::GameKey);
}

void UserState::SaveState() {
    if (isLoading) {
        needSave = true;
        return;
    }
    Settings::Get().SetText(SaveSlot::GameKey, GetSaveString());
    SaveUserStats();
    Settings::Get().Save();
}

std::string UserState::GetSaveString() {
    return WriteJson(AsJSONObject());
}

std::string UserState::GetUserStatsStr() const {
    return WriteJson(UserStats.AsJSONObject());
}

void UserState::LoadSavedUserStats() {
    UserStats = quenzel::UserStats(Settings::Get().GetText(SaveSlot::StatsKey));
}

void UserState::SaveUserStats() const {
    Settings::Get().SetText(SaveSlot::StatsKey, GetUserStatsStr());
}

void UserState::ResetProgress() {
    CurrentProgressionLevelIndex = 0;
    HasSpentStaminaForCurrentLevel = false;
    ResetCurrentLevel();
    // The last good copy goes too, or the next start would take it for a saved game that was lost.
    Settings::Get().Remove(SaveSlot::GameKey);
    Settings::Get().Remove(SaveSlot::LastGoodKey);
    // And the settings' copy, or the next start would find the game there.
    Settings::Get().Sync();
}

void UserState::LoadPrefs() {
    soundsOffPref = ReadPref(SoundOffKey);
    musicOffPref = ReadPref(MusicOffKey);
    notificationsOffPref = ReadPref(NotificationsOffKey);
    hasNotifTokenPref = ReadPref(HasNotifTokenKey);
    ApplyAudioPrefs();
}

void UserState::StorePref(bool& pref, bool value) {
    pref = value;
    StorePrefs();
}

void UserState::StorePrefs() {
    ApplyAudioPrefs();
    const bool wasMusicOff = ReadPref(MusicOffKey);
    Settings& settings = Settings::Get();
    settings.SetInt(SoundOffKey, soundsOffPref);
    settings.SetInt(MusicOffKey, musicOffPref);
    settings.SetInt(NotificationsOffKey, notificationsOffPref);
    settings.SetInt(HasNotifTokenKey, hasNotifTokenPref);
    if (wasMusicOff && !musicOffPref) screens->SyncMusicTrack();
}

void UserState::ApplyAudioPrefs() const {
    Audio::Get().SetSoundOn(!soundsOffPref);
    Audio::Get().SetMusicOn(!musicOffPref);
}

}  // namespace quenzel
