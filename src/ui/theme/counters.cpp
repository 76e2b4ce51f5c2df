/*
 * Maps currencies and rewards to picture names and builds the parts that show balances, prices and
 * remaining time. `CurrencyPicture` is the common source: rewards that are currencies, prices and
 * counters all take their icon from it, so a changed picture shows in all three. The live parts
 * work by adding a component to a text's object.
 */
#include "ui/theme/counters.h"

#include "base/text.h"
#include "state/design/design_information.h"

namespace quenzel::theme {

// The picture names do not follow the enumerators: `Shell` shows "icons/coin" and `Buck`
// "icons/gem", while `Coin` and `Gem` have the "old" pictures. `EarnedHappiness`, or a value
// outside the list, ends at the return after the switch.
std::string CurrencyPicture(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Coin: return "icons/old_coin";
        case CurrencyType::BasicHint: return "icons/hint";
        case CurrencyType::RocketHint: return "icons/rocket";
        case CurrencyType::PiggyBank: return "icons/piggy_bank";
        case CurrencyType::EventStamina: return "icons/event_energy";
        case CurrencyType::DailyPuzzlesComplete: return "icons/calendar";
        case CurrencyType::Gem: return "icons/old_gem";
        case CurrencyType::Xp: return "icons/xp";
        case CurrencyType::BullseyeHint: return "icons/bullseye";
        case CurrencyType::Shell: return "icons/coin";
        case CurrencyType::Buck: return "icons/gem";
        case CurrencyType::Stamina: return "icons/energy";
        case CurrencyType::EarnedHappiness: break;
    }
    return "icons/happiness";
}

std::string RewardPicture(Reward::Type type) {
    if (const auto currency = RewardToCurrency(type)) return CurrencyPicture(*currency);
    // Whatever is neither a currency nor a fish gets the food picture.
    return type == Reward::Type::Fish ? "icons/mystery_fish" : "icons/food";
}

std::string RewardPicture(const Reward& reward) {
    // The id is looked up for every reward that is not a currency. When no species is found, the
    // picture for the reward's type is used.
    const FishConfig* species = reward.IsCurrency() ? nullptr : DesignInformation::Instance->FishConfigForId(reward.id);
    return species ? species->Image : RewardPicture(reward.type);
}

std::string Price(CurrencyType currency, int amount) {
    return fmt::format("<icon={}> {}", CurrencyPicture(currency), WithThousands(amount));
}

Counter CurrencyCounter(SceneObject& parent, std::string name, CurrencyType currency, float width, bool withPlus) {
    constexpr float IconSize = 132, PlusSize = 62;
    SceneObject& object = KeepBreadth(parent.AddChild(std::move(name))).SetSize({width, TouchSize});
    // The glass begins 132 * 0.3 = 39.6 in from the left, so the icon, centred at 66, overlaps its
    // end.
    Glass(object).style.insets = {IconSize * 0.3f, 14, 0, 14};

    Image& icon = Icon(object, CurrencyPicture(currency), IconSize);
    icon.Object().At(Anchor::Left, {IconSize / 2, 0});
    if (withPlus) {
        SceneObject& plus = object.AddChild("Plus").SetSize(Vec2(PlusSize)).At(Anchor::Left, {IconSize - 24, -38});
        const FaceColors colors = ColorsOf(Role::Go);
        plus.Add<Box>(BoxStyle{colors.top, colors.bottom, BoxStyle::Round, 4, colors.lip});
        Icon(plus, "glyphs/plus", PlusSize * 0.66f);
    }

    // The amount starts at 138, which is 6 past the icon's size, and its text stays empty until
    // `AutomaticText` fills it.
    SceneObject& number = object.AddChild("Amount").Fill({.left = IconSize + 6, .right = 24});
    number.Add<Text>("", WaterText(62));
    auto& amount = number.Add<AutomaticText>();
    amount.currencyType = currency;
    return {object, icon, amount};
}

LimitedTimeFormatter& Countdown(Text& text, std::string format, int units) {
    auto& countdown = text.Object().Add<LimitedTimeFormatter>();
    countdown.formatText = std::move(format);
    countdown.Units = units;
    return countdown;
}

}  // namespace quenzel::theme
