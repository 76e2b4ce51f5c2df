/*
 * Builds the extras popup as a list of cards, and a second popup for the brain level.
 * BuildExtrasPopup lays out its rows with AddEntry and puts a button at the end of each with
 * AddButton. The free bucks row has a reward panel of its own and works in place. The other four
 * rows lead elsewhere: their buttons first close this popup, then run a method of the menu or open
 * the brain popup.
 */
#include "menu/panels/extras_view.h"

#include "menu/main_menu.h"
#include "menu/menu_parts.h"
#include "progression/daily/brain_level_up_overlay.h"
#include "progression/daily/daily_reward_gems.h"
#include "state/design/design_information.h"

namespace quenzel {
namespace {

using theme::Role;

// References into one finished row. They own nothing and serve while the list is being built.
struct Entry {
    SceneObject& card;
    SceneObject& well;
    Text& caption;
    /// Where its button goes.
    SceneObject& end;
};

// The well and the end have fixed sizes, and the words between them are flexible, so a long title
// or caption gets whatever width the other two leave.
Entry AddEntry(SceneObject& list, std::string picture, std::string title, std::string caption) {
    SceneObject& card = AddRow(list, "Entry", {.spacing = 26, .padding = Insets::Sides(24)}).SetHeight(236);
    theme::Card(card);
    SceneObject& well = card.AddChild("Well").SetSize({190, 190});
    theme::WaterWell(well);
    theme::Icon(well, std::move(picture), 150);
    SceneObject& words = Flexible(AddColumn(card, "Words", {.stretches = true})).SetHeight(200);
    theme::Heading(words, std::move(title), theme::Aligned(theme::InkText(58), Anchor::Left));
    Text& small = theme::Paragraph(words, std::move(caption), theme::Aligned(theme::SoftText(42), Anchor::Left));
    // The end is created last, after the well and the words. It starts empty at the size of a
    // small button, which is the size AddButton uses.
    return {card, well, small, card.AddChild("End").SetSize(theme::SmallButton)};
}

Button& AddButton(const Entry& entry, std::string name, std::string text, Role role) {
    return theme::PillButton(entry.end, std::move(name), std::move(text), role, theme::SmallButton);
}

void AddFreeBucks(SceneObject& list) {
    const Entry entry = AddEntry(list, "icons/gem", Tr("FreeBucks", DailyRewardGems::RewardBucks),
                                 Tr("FreeBucksInfo", DailyRewardGems::_rewardCooldownHours.count()));
    auto& panel = entry.card.Add<DailyGemsRewardPanel>();
    Button& collect = AddButton(entry, "FreeGems", Tr("Collect"), Role::Go);
    collect.OnClick(panel, &DailyGemsRewardPanel::GetRewardButton).sound = "GemCollect";
    // This second handler joins the one for GetRewardButton, so one tap both asks for the reward
    // and plays the burst.
    collect.OnClick(theme::SparkleBurst(entry.end), &ParticleSystem::Play);
    panel._aviableButton = collect.Object();
    panel._aviableImage = theme::Twinkle(entry.well, {150, 150}).Object();
    panel._tuttorialPanel = theme::PointingHand(entry.end).At(Anchor::Center, {60, 40}).SetScale(0.7f);
    panel._tuttorialPanel->angle = 170;

    // The waiting view fills the same end as the collect button. The panel gets references to
    // both, so that it can show one in place of the other.
    SceneObject& wait = entry.end.AddChild("Wait").Fill();
    theme::Well(wait, BoxStyle::Round);
    SceneObject& timer = theme::Row(wait, theme::SmallButton.y, 14);
    theme::Icon(timer, "icons/clock", 76);
    panel._notReadyButton = wait;
    panel._timerBar = timer;
    panel._timerDisplay = theme::Label(timer, "", theme::InkText(56, theme::SandInk));
}

/// The result opens it.
Action BuildBrainPopup(SceneObject& popups) {
    const menu_parts::PopupParts parts = menu_parts::Popup(popups, Tr("BrainLevel"));
    BrainLevelUpOverlay& panel = BuildBrainLevelUpOverlay(parts.body);
    return {panel, [&panel, &popup = parts.popup] {
                // The popup is switched on first, so that Init and the tick-up work on an overlay
                // whose popup is already showing.
                popup.SetActive(true);
                panel.Init();
                panel.StartTickUp();
            }};
}

}  // namespace

SceneObject& BuildExtrasPopup(SceneObject& popups, MainMenu& menu) {
    const menu_parts::PopupParts parts = menu_parts::Popup(popups, Tr("Extras"));
    SceneObject& list = parts.body;
    list.Get<Stack>().style.spacing = 32;
    // Handlers are added in the order close, then action, so this popup is dismissed before the
    // next thing opens. The captured reference to parts is good for the length of this function,
    // which is as long as the lambda is used.
    const auto leadsTo = [&parts](Button& button, Action action) {
        button.OnClick(parts.close, &Button::Click).OnClick(std::move(action));
    };
    const DesignInformation& design = *DesignInformation::Instance;

    AddFreeBucks(list);
    const Entry box = AddEntry(list, "icons/gift", Tr("PrizeBox"), Tr("PrizeBoxInfo"));
    // The menu is given the whole card, not the button on it, so hiding PrizeBoxButton takes the
    // picture and the words away as well.
    menu.PrizeBoxButton = box.card;
    leadsTo(AddButton(box, "PrizeBox", Tr("OpenBox"), Role::Reward), {menu, &MainMenu::ShowDailyPrizeBox});

    const Entry regular = AddEntry(list, "icons/mystery_fish", Tr("RegularGacha"), Tr("RegularGachaInfo"));
    // The price is turned into text here, so the label shows the price as it stood when the popup
    // was built.
    leadsTo(AddButton(regular, "Gacha", theme::Price(CurrencyType::Buck, design.CurrentRegularFishPrice()), Role::Go),
            {menu, &MainMenu::OnBuyFish});
    const Entry premium = AddEntry(list, "icons/mystery_fish", Tr("PremiumGacha"), Tr("PremiumGachaInfo"));
    // The style is taken by reference, so the two assignments below recolour this well and leave
    // those of the other rows alone.
    BoxStyle& water = premium.well.Get<Box>().style;
    water.top = theme::ColorsOf(Role::Premium).top;
    water.bottom = theme::ColorsOf(Role::Premium).lip;
    theme::Twinkle(premium.well, {150, 150}, 3);
    leadsTo(AddButton(premium, "PremiumGacha", theme::Price(CurrencyType::Buck, design.CurrentPremiumFishPrice()),
                      Role::Go),
            {menu, &MainMenu::OnBuyFishPremium});

    const Entry brain = AddEntry(list, "icons/brain", Tr("BrainLevel"), Tr("BrainLevelInfo"));
    // The brain popup is built once, along with the list. The tap merely runs the action that came
    // back.
    leadsTo(AddButton(brain, "Brain", Tr("View"), Role::Navigate), BuildBrainPopup(popups));
    return parts.popup;
}

}  // namespace quenzel
