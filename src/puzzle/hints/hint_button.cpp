/*
 * Decides when a hint button is visible, which of its three faces shows and how the next hint is
 * paid for. HintKind holds pointers to members, so that one class serves the three kinds of hint.
 * Refresh and ChoosePayment test the daily hint, the stock and the bucks in the same order, and
 * must stay in step for the face to match the payment.
 */
#include "puzzle/hints/hint_button.h"

#include "state/design/design_information.h"
#include "state/player/user_state.h"

namespace quenzel {

const HintKind& HintKind::Of(HintType type) {
    // The rows are in the order of HintType, whose value is the index. The table is static because
    // each button keeps a reference into it.
    static constexpr HintKind Kinds[] = {
        {CurrencyType::BasicHint, &UserState::HasDailyBasicHint, &UserState::HasSeenBasicHintFTUE,
         &UserStats::TotalBasicHintsUsed, &DesignValues::BasicHintCostBucks, &DesignValues::BasicHintUnlockLevel,
         OverlayType::BasicHintFTUE, OrvPopupId::NotEnoughGemsForBasicHint},
        {CurrencyType::RocketHint, &UserState::HasDailyRocketHint, &UserState::HasSeenRocketFTUE,
         &UserStats::TotalRocketHintsUsed, &DesignValues::RocketHintCostBucks, &DesignValues::RocketHintUnlockLevel,
         OverlayType::RocketUse, OrvPopupId::NotEnoughGemsForRocketHint},
        {CurrencyType::BullseyeHint, &UserState::HasDailyBullseyeHint, &UserState::HasSeenBullseyeFTUE,
         &UserStats::TotalBullseyeHintsUsed, &DesignValues::BullseyeHintCostBucks,
         &DesignValues::BullseyeHintUnlockLevel, OverlayType::BullseyeUse, OrvPopupId::NotEnoughGemsForBullseyeHint},
    };
    return Kinds[static_cast<int>(type)];
}

void HintButton::Bind() {
    // The new amount is ignored because Refresh reads the whole state again. Just the stock is
    // watched, so a change of the daily hint alone needs its own call to Refresh.
    UserState::Instance->GetValueAndBindCurrency({*this, [this](int) { Refresh(); }}, kind.stock);
}

void HintButton::Refresh() {
    UserState& user = *UserState::Instance;
    const int count = user.GetCurrency(kind.stock);
    Object().SetActive(count > 0 || user.*kind.hasSeenIntroduction || user.UserStats.*kind.timesUsed > 0);

    const bool isFree = user.*kind.hasDailyHint;
    Free->Object().SetActive(isFree);
    Inventory->Object().SetActive(!isFree && count > 0);
    Coins->Object().SetActive(!isFree && count <= 0);
    InventoryAmount->text = std::to_string(count);
}

void HintButton::SetPressable(bool pressable) {
    for (const auto& face : {Coins, Inventory, Free}) face->SetInteractable(pressable);
}

std::optional<HintPayment> HintButton::ChoosePayment() const {
    UserState& user = *UserState::Instance;
    if (user.*kind.hasDailyHint) return HintPayment{.free = true};
    if (user.GetCurrency(kind.stock) > 0) return HintPayment{.charge = true};
    // A default payment has neither flag set and means bucks. With a price of 50 and 30 in hand
    // the shortfall is 20, and no payment is returned.
    return Shortfall() <= 0 ? std::optional(HintPayment()) : std::nullopt;
}

int HintButton::Shortfall() const {
    const int price = *DesignInformation::Instance.*kind.costInBucks;
    return SaturatingSubtract(price, UserState::Instance->GetCurrency(CurrencyType::Buck));
}

}  // namespace quenzel
