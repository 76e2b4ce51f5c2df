#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "state/player/currency_type.h"

namespace quenzel {

enum class AutomaticTextType {
    UserCurrency = 0,
    BasicHintCost = 1,
    RocketHintCost = 2,
    BullseyeHintCost = 4,
    DefaultPremiumFishGachaCostBucks = 5,
    DefaultRegularFishGachaCostBucks = 6,
    CurrentPremiumFishGachaCostBucks = 7,
    CurrentRegularFishGachaCostBucks = 8,
};

/// Fills the text on its object with a price, once, or with a balance, which it counts along with.
class AutomaticText : public Component {
public:
    /// In full up to 9,999, then at most three digits and a letter: "12.3k".
    static std::string GetCurrencyAbbreviation(int amount);

    void Start() override { UpdateText(); }
    void OnDisable() override;
    void UpdateText();

    AutomaticTextType TextType = AutomaticTextType::UserCurrency;
    CurrencyType currencyType = CurrencyType::Coin;
    /// The seconds that a count takes. With none, the balance is written at once and in plain digits.
    float animatedSpeed = 1;

private:
    void OnBalance(int balance);
    void ShowBalance(int balance);
    Routine TickUp(int start, int targetVal);

    std::optional<int> prevVal;
};

}  // namespace quenzel
