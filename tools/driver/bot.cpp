#include "driver/bot.h"

#include "base/json.h"
#include "base/random.h"
#include "driver/driver.h"
#include "driver/levels.h"
#include "driver/view.h"
#include "engine/screen.h"
#include "puzzle/puzzle_scene.h"
#include "services/store/orv_iap_button.h"
#include "state/helpers/lists.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/quests/objective.h"
#include "state/quests/objectives_progress_manager.h"
#include "state/tanks/user_tanks_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

/// How long the player's save may stay the same before the player counts as stuck.
constexpr double Patience = 90;
constexpr double LookInterval = 0.25;

UserState& User() {
    return *UserState::Instance;
}

std::vector<const FishConfig*> Affordable() {
    return User().UserTanksState.GetPurchasableFish(User().Shells.Currency());
}

/// Whether the main menu is on screen with nothing over it and Play can be tapped.
bool IsAtRest(const Driver& driver) {
    return driver.Window() == WindowType::MainMenuScene && !UIManager::Instance->IsSwitchingScreens() &&
           driver.Overlay() == OverlayType::Unconfigured && driver.CanTap("Play");
}

/// Whether a quest in progress asks for this kind of deed, or names it.
bool IsAskedFor(std::string_view deed) {
    return std::ranges::any_of(User().objectiveProgressManager->progresses, [deed](const ObjectiveProgress& quest) {
        const Objective* objective = quest.Objective();
        return quest.Status() == ObjectiveStatus::InProgress && objective &&
               (objective->EventType == deed || objective->Id.starts_with(deed));
    });
}

/// Does what the quests ask of a level, and then finds its words.
void PlayLevel(Driver& driver) {
    const PuzzleScene* scene = view::PuzzleScreen();
    if (scene && !view::Tiles().empty()) {
        // Hints cost bucks once the free ones are gone, which is what spending quests ask for.
        for (const auto& [deed, button] :
             {std::pair{"UseHint", "Hint"}, {"LaunchRocket", "Rocket"}, {"SpendGems", "Hint"}}) {
            if (!IsAskedFor(deed) || !driver.CanTap(button)) continue;
            driver.Tap(button);
            driver.Wait(1.5);
            ClearTheWayToWheel(driver);
        }
        if (IsAskedFor("BonusWords") && !view::Tiles().empty()) {
            const auto& bonus = scene->GetPuzzle()->OtherWords;
            for (int word = 0; word < std::min(3, Count(bonus)); ++word) {
                // The first bonus word brings a lesson.
                for (int looks = 0; looks < 80 && view::Tiles().empty(); ++looks) {
                    ClearTheWayToWheel(driver);
                    driver.Wait(LookInterval);
                }
                driver.Spell(bonus[word]);
            }
        }
    }
    SolveLevel(driver);
}

/// How long until an empty quest slot fills, or a gift that a quest asks for is ready. 0 when one is due already or
/// none is due within days.
int SecondsUntilDue() {
    std::int64_t soonest = std::numeric_limits<std::int64_t>::max();
    for (const ObjectiveProgress& quest : User().objectiveProgressManager->progresses) {
        if (quest.Status() == ObjectiveStatus::Unassigned) soonest = std::min(soonest, quest.nextAvailableTime);
    }
    if (IsAskedFor("CollectRewards")) {
        for (const auto& fish : User().UserTanksState.Fish) {
            if (!fish->FishConfig().RewardGenerators.empty()) soonest = std::min(soonest, fish->NextRewardReady);
        }
    }
    const std::int64_t wait = soonest - ZotTime::CurrentClientTime();
    return wait > 0 && wait < 6 * ZotTime::SecondsPerDay ? static_cast<int>(wait) : 0;
}

/// A guide whose only way on is into the next level, which a player who meets it goes on to play.
bool InvitesToPlay(OverlayType overlay) {
    return overlay == OverlayType::GameIntroOverlay || overlay == OverlayType::FTUE_PlayNextLevel;
}

/// Takes what is offered on the menu and puts off the rest, but goes into no level. False if there is nothing to tap.
bool TakeLeave(Driver& driver) {
    const auto buttons = view::Buttons();
    for (const std::string_view name :
         {"Collect", "Continue", "Buy", "AdClose", "StoreCancel", "NotNow", "Close", "NoThanks"}) {
        const view::Target* button = FindBy(buttons, &view::Target::name, name);
        if (button && !button->object->Find<OrvIAPButton>()) {
            driver.Tap(button->point);
            return true;
        }
    }
    return false;
}

/// Takes one step on, as a keen player would, or towards the menu once the player has had enough. `shopWasBareAt` is
/// the balance at which the shop last had no fish to sell.
void Act(Driver& driver, bool hadEnough, int& shopWasBareAt) {
    if (driver.Overlay() == OverlayType::ShopScreen) {
        driver.Wait(0.5);
        for (const FishConfig* fish : Affordable()) {
            if (!driver.CanTap("Pick" + fish->Id)) continue;
            driver.Tap("Pick" + fish->Id);
            return driver.Tap("Buy");
        }
        // Those it could afford are not on these shelves, or a purchase waits for its confirmation.
        if (!driver.CanTap("StoreCancel")) shopWasBareAt = User().Shells.Currency();
        ClearTheWayToWheel(driver);
        return;
    }
    if (AcceptPrompt(driver) || ClearTheWayToWheel(driver)) return;
    const auto buttons = view::Buttons();
    if (hadEnough && driver.Window() == WindowType::PuzzleScene && driver.CanTap("Back")) return driver.Tap("Back");
    if (!driver.Unfound().empty() && !UIManager::Instance->IsSwitchingScreens()) return PlayLevel(driver);
    if (IsAtRest(driver)) {
        // Quests and gifts come back after a while, and so does a keen player.
        if (const int wait = SecondsUntilDue(); wait > 0) return driver.Away(wait + 1);
        if (const view::Target* gift = FindBy(buttons, &view::Target::name, "FishReward")) {
            return driver.Tap(gift->point);
        }
        const bool shop =
            !Affordable().empty() && driver.CanTap("FishShop") && shopWasBareAt != User().Shells.Currency();
        return driver.Tap(shop ? "FishShop" : "Play");
    }
    // A screen away from the campaign, with nothing to take: back to the menu.
    if (driver.Window() != WindowType::MainMenuScene && driver.Overlay() == OverlayType::Unconfigured &&
        driver.CanTap("Back")) {
        driver.Tap("Back");
    }
}

}  // namespace

void PlayOn(Driver& driver, int levels) {
    int goal = User().CurrentLevelNumber() + levels;
    const auto isDone = [&] { return User().CurrentLevelNumber() >= goal || User().IsComplete(); };

    Json lastSave = User().AsJSONObject();
    double unchanged = 0;
    int shopWasBareAt = -1;
    const auto isOnTheMenu = [&] {
        return driver.Window() == WindowType::MainMenuScene && !UIManager::Instance->IsSwitchingScreens();
    };
    // With every level played, a guide into the next one leads nowhere.
    const auto invitesToPlay = [&] { return InvitesToPlay(driver.Overlay()) && !User().IsComplete(); };
    for (int leaving = 0;; driver.Wait(LookInterval)) {
        if (isDone() && isOnTheMenu()) {
            // One more level, then, which is where the menu lets the player stop again.
            if (invitesToPlay()) {
                goal = User().CurrentLevelNumber() + 1;
                continue;
            }
            // A prompt may come up a moment after the menu has, and a scene with nothing to tap plays to its end.
            const auto isPlayingOut = [&] {
                return driver.Overlay() != OverlayType::Unconfigured && view::Buttons().empty();
            };
            if (++leaving > 40) break;
            if (TakeLeave(driver) || isPlayingOut()) continue;
            driver.Wait(1.5);
            if (!isOnTheMenu() || invitesToPlay() || TakeLeave(driver) || isPlayingOut()) continue;
            break;
        }
        const double before = Clock::Get().Time();
        Act(driver, isDone(), shopWasBareAt);
        driver.Wait(LookInterval);
        unchanged += Clock::Get().Time() - before;
        if (Json save = User().AsJSONObject(); save != lastSave) {
            lastSave = std::move(save);
            unchanged = 0;
        } else if (unchanged > Patience) {
            throw DriveError("The player is stuck at level {}: {}", User().CurrentLevelNumber(), driver.Describe());
        }
    }
}

void Monkey(Driver& driver, int steps) {
    Random& chance = driver.chance;
    const Vec2 screen = Screen::Get().Size();
    const auto anywhere = [&] { return Vec2(chance.Float(0, screen.x), chance.Float(0, screen.y)); };
    for (int step = 0; step < steps; ++step) {
        const int roll = chance.Int(0, 100);
        if (roll < 40) {
            // Mostly what a finger would find, sometimes anywhere at all.
            const auto buttons = view::Buttons();
            driver.Tap(buttons.empty() || roll < 10 ? anywhere() : buttons[chance.Int(0, Count(buttons))].point);
        } else if (roll < 65) {
            std::vector points{anywhere()};
            const auto tiles = view::Tiles();
            for (int more = chance.Int(1, 6); more > 0; --more) {
                points.push_back(tiles.empty() ? anywhere() : tiles[chance.Int(0, Count(tiles))].point);
            }
            driver.Drag(points);
        } else if (roll < 97) {
            driver.Wait(chance.Float(0, roll < 90 ? 1 : 8));
        } else {
            // From a moment to a few days.
            driver.Away(std::exp(chance.Float(0, std::log(4 * 24 * 3600.f))));
        }
    }
}

}  // namespace quenzel
