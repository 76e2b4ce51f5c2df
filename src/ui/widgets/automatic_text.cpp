/*
 * Writes a price or the player's balance into the text beside it. A price is looked up once per
 * `UpdateText`, while a balance arrives through a callback bound to `UserState`, which may start a
 * count. `prevVal` holds the latest balance, even while the count still shows less.
 */
#include "ui/widgets/automatic_text.h"

#include "base/text.h"
#include "engine/clock.h"
#include "engine/ui/text.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

constexpr float ShortestCount = 0.001f;

int PriceFor(AutomaticTextType type, const DesignInformation& design) {
    using enum AutomaticTextType;
    switch (type) {
        case BasicHintCost: return design.BasicHintCostBucks;
        case RocketHintCost: return design.RocketHintCostBucks;
        case BullseyeHintCost: return design.BullseyeHintCostBucks;
        // `at` throws if the price list is empty.
        case DefaultPremiumFishGachaCostBucks: return design.FishPricePremiumBucks.at(0);
        case DefaultRegularFishGachaCostBucks: return design.FishPriceRegularBucks.at(0);
        case CurrentPremiumFishGachaCostBucks: return design.CurrentPremiumFishPrice();
        case CurrentRegularFishGachaCostBucks: return design.CurrentRegularFishPrice();
        case UserCurrency: break;
    }
    return 0;
}

}  // namespace

std::string AutomaticText::GetCurrencyAbbreviation(int amount) {
    if (amount <= 9999) return WithThousands(amount);
    const auto [divisor, suffix] = amount < 1'000'000       ? std::pair(1e3, "k")
                                   : amount < 1'000'000'000 ? std::pair(1e6, "m")
                                                            : std::pair(1e9, "b");
    // Cuts and does not round: 12,345 becomes "12.345", then "12.3k". 123,456 becomes "123.",
    // loses the point and ends as "123k"; 999,999 stays "999k".
    std::string digits = fmt::to_string(amount / divisor).substr(0, 4);
    if (digits.ends_with('.')) digits.pop_back();
    return digits + suffix;
}

void AutomaticText::UpdateText() {
    Text* text = Object().Find<Text>();
    if (!text || !DesignInformation::Instance) return;
    if (TextType != AutomaticTextType::UserCurrency) {
        text->text = std::to_string(PriceFor(TextType, *DesignInformation::Instance));
    } else if (UserState::Instance) {
        UserState::Instance->GetValueAndBindCurrency({*this, &AutomaticText::OnBalance}, currencyType);
    }
}

void AutomaticText::OnBalance(int balance) {
    // Stored before counting, so a change in mid-count starts from the old target: 250 arriving
    // during 100 to 200 jumps to 200 first. The first balance has no predecessor and is shown at
    // once.
    const std::optional<int> previous = std::exchange(prevVal, balance);
    if (previous == balance) return;
    StopRoutines();
    if (previous && animatedSpeed >= ShortestCount && Object().IsActiveInScene()) {
        Run(TickUp(*previous, balance));
    } else {
        ShowBalance(balance);
    }
}

// Being hidden cuts a count short.
void AutomaticText::OnDisable() {
    // Prices never set `prevVal`, so their text is left alone.
    if (prevVal) ShowBalance(*prevVal);
}

void AutomaticText::ShowBalance(int balance) {
    Object().Get<Text>().text =
        animatedSpeed < ShortestCount ? std::to_string(balance) : GetCurrencyAbbreviation(balance);
}

Routine AutomaticText::TickUp(int start, int targetVal) {
    for (float t = 0; t < animatedSpeed; t += FrameTime()) {
        ShowBalance(Saturate(Lerp<double>(start, targetVal, t / animatedSpeed)));
        co_await EndOfFrame();
    }
    // The loop ends without showing the exact target, so it is written here.
    ShowBalance(targetVal);
}

}  // namespace quenzel
