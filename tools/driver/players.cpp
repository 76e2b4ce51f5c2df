/*
 * Makes the save that of a player who is further on, without playing there. The changes are made
 * inside RestartWith, so they are saved and the game then boots afresh from them. BecomeRegular
 * builds on Become and restarts a second time for its own changes.
 */
#include "driver/players.h"

#include "driver/driver.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "state/quests/objectives_progress_manager.h"

namespace quenzel {
namespace {

void MarkPromptsSeen(UserState& user) {
    using U = UserState;
    for (bool U::*flag : {&U::HasSeenBonusFTUE,
                          &U::HasSeenChallengeFTUE,
                          &U::HasSeenBasicHintFTUE,
                          &U::HasSeenRocketFTUE,
                          &U::HasSeenBullseyeFTUE,
                          &U::HasSeenDailyPuzzleFTUE,
                          &U::HasSeenDailyHintRefreshFTUE,
                          &U::HasSeenDictionaryFTUE,
                          &U::HasSeenOpponentPuzzleFTUE,
                          &U::HasSeenSurveyPopup,
                          &U::HasSeenAdsFree,
                          &U::HasSeenNotificationPreask,
                          &U::HasSeenSellFish,
                          &U::HasSeenStaminaFTUE,
                          &U::HasSeenTankUpgradeFTUE,
                          &U::HasSeenGacha,
                          &U::HasSeenGachaTwice,
                          &U::HasSeenDailyCatch,
                          &U::HasFreeCoins,
                          &U::HasRatedUs}) {
        user.*flag = true;
    }
    // The list of objectives is not covered by a flag, so it is marked as viewed through its
    // manager.
    ObjectivesProgressManager& quests = *user.objectiveProgressManager;
    if (quests.ShouldShowObjectives()) quests.OnObjectiveListViewed();
}

void GrowReef(UserState& user, int decorations) {
    UserTanksState& tanks = user.UserTanksState;
    // Stops early when neither a decoration nor a tank is for sale, so the reef may end with fewer
    // decorations than asked for.
    while (tanks.TotalDecos() < decorations && (tanks.IsNextDecoForSale() || tanks.IsNextTankForSale())) {
        if (tanks.CanAffordNextDeco()) {
            tanks.AddBoughtDeco(Deco(*tanks.GetNextDecoConfig()));
        } else if (tanks.IsNextDecoForSale() || !tanks.TryBuyTank()) {
            user.AddCurrency(1, CurrencyType::EarnedHappiness);
        }
    }
}

}  // namespace

void Become(Driver& driver, const Veteran& veteran) {
    driver.RestartWith([&veteran] {
        UserState& user = *UserState::Instance;
        // The veteran's level counts from 1 and the state's from 0: level 30 is stored as 29.
        user.SetCurrentLevel(veteran.level - 1);
        const auto& species = DesignInformation::Instance->FishConfigs;
        // Tops up from the fish already owned and removes none. The species repeat in turn: with
        // three species, five new fish in an empty tank take 0, 1, 2, 0, 1.
        for (int i = user.UserTanksState.NumberOfFish(); i < veteran.fish; ++i) {
            user.UserTanksState.AddFish(std::make_shared<Fish>(species[i % species.size()]));
        }
        GrowReef(user, veteran.decorations);
        // Set after the reef has grown, so these balances hold whatever the growth did to them.
        user.Shells.currency = veteran.shells;
        user.Bucks.currency = veteran.bucks;
        user.IsAdFree = veteran.adFree;
        if (veteran.seenPrompts) MarkPromptsSeen(user);
    });
}

void BecomeRegular(Driver& driver, const Veteran& veteran, const std::function<void()>& edit) {
    Become(driver, veteran);
    driver.RestartWith([&edit] {
        UserState::Instance->TryHintRefresh();
        ObjectivesProgressManager& quests = *UserState::Instance->objectiveProgressManager;
        // Counts as many objectives as are forced by the design as completed, and then clears
        // those in progress.
        quests.completedObjectivesCount = Count(DesignInformation::Instance->forcedObjectives);
        quests.progresses.clear();
        // Runs last, so the caller's edit can override what was set above, and is saved by the
        // same restart.
        edit();
    });
}

}  // namespace quenzel
