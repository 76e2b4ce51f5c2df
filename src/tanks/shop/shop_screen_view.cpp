/*
 * Builds the shop's dialog: a wallet, two tabs, a page for buying fish, a page for releasing owned
 * ones, and two notices laid over them. BuildShopScreen creates the ShopScreen, and the helpers
 * below it hang objects from the dialog and store handles to them in the screen's fields. Apart
 * from hiding the notices, the code here leaves pages, tab highlights and footers as built, so the
 * screen must choose between them through those handles. Clicks are bound to the screen's own
 * methods.
 */
#include "tanks/shop/shop_screen.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

using theme::Role;

// Both pages share these lengths. A list, the page's gap and one footer come to 1190 + 16 + 310 =
// 1516 on either page, so changing tabs does not change the dialog's layout. Two footers showing
// at once would break that.
constexpr float ListHeight = 1190;
constexpr float FooterHeight = 310;
constexpr Vec2 FooterButton{800, 196};

/// Gives the raised look that the tab has while it is the chosen one.
SceneObject& AddTab(ShopScreen& shop, SceneObject& row, const char* name, const std::string& text,
                    void (ShopScreen::*choose)()) {
    // The sunken well with its plain text is the look of a tab that is not chosen. The click
    // belongs to the tab itself, whichever look is showing.
    SceneObject& tab = Flexible(row.AddChild(name)).SetHeight(theme::TouchSize + 6);
    theme::Well(tab, 40);
    tab.Add<Text>(text, theme::InkText(60, theme::SandInk));
    theme::Tappable(tab).OnClick(shop, choose);

    // Fills the tab and repeats its text, because it covers the text in the well. Showing or
    // hiding this one object is enough to change the look.
    SceneObject& chosen = tab.AddChild("Chosen").Fill();
    theme::Raise(chosen, Role::Reward, theme::TouchSize, 40)
        .top->AddChild("Label")
        .Fill()
        .Add<Text>(text, theme::FaceText(Role::Reward, 60));
    return chosen;
}

SceneObject& AddPage(SceneObject& body, const char* name) {
    return AddColumn(body, name, {.spacing = 16, .stretches = true, .fitsLength = true});
}

// The fixed height holds whatever the footer contains, so one footer can take another's place
// without moving the list.
SceneObject& AddFooter(SceneObject& page, const char* name) {
    return AddColumn(page, name, {.spacing = 18, .stretches = true}).SetHeight(FooterHeight);
}

/// A button whose face is a row, which is returned, beginning with the text.
SceneObject& AddPriceButton(SceneObject& footer, const char* name, const std::string& text, Role role, Action action) {
    // The button gets an empty text of its own, since the text goes into the row instead, where
    // icons and a price can follow it.
    theme::FaceButton& button = theme::PillButton(footer, name, "", role, FooterButton);
    button.OnClick(std::move(action));
    SceneObject& row = AddRow(*button.face->top, "Price", {.spacing = 18}).Fill();
    theme::Label(row, text, theme::FaceText(role));
    return row;
}

// Both footers are built on the same page and stored separately; they are alternatives, for no
// fish chosen and for a chosen one.
void BuildBuyPage(ShopScreen& shop, SceneObject& body) {
    SceneObject& page = AddPage(body, "BuyPage");
    shop.BuyFishState = page;
    shop.ShopScrollRect = theme::ScrollList(page, ListHeight);

    shop.NoFishSelectedState = AddFooter(page, "NoneSelected");
    theme::Paragraph(*shop.NoFishSelectedState, Tr("PickAFish"), theme::SoftText(56));

    SceneObject& selected = AddFooter(page, "Selected");
    shop.FishSelectedState = selected;
    // Empty until a fish is chosen, like the price below; the stored handles are the way to fill
    // them in.
    shop.SelectedFishName = theme::Heading(selected, "", theme::InkText(60));
    SceneObject& price = AddPriceButton(selected, "Buy", Tr("Buy"), Role::Go, {shop, &ShopScreen::DoBuy});
    // Icons for both currencies stand in the row, each with its own handle, so that the one that
    // does not fit the fish's price can be hidden.
    shop.SelectedFishCostIconShells = theme::Icon(price, theme::CurrencyPicture(CurrencyType::Shell), 100).Object();
    shop.SelectedFishCostIconBucks = theme::Icon(price, theme::CurrencyPicture(CurrencyType::Buck), 100).Object();
    shop.SelectedFishPrice = theme::Label(price, "", theme::FaceText(Role::Go));

    // This hand hangs from the footer and so vanishes with it, while the next one hangs from the
    // page and does not depend on a fish being chosen.
    shop.BuyButtonFinger = theme::PointingHand(selected).At(Anchor::Bottom, {320, 80});
    shop.FishListFinger = theme::PointingHand(page);
}

void BuildOwnedPage(ShopScreen& shop, SceneObject& body) {
    SceneObject& page = AddPage(body, "OwnedPage");
    shop.ManageFishState = page;
    shop.OwnedList = theme::ScrollList(page, ListHeight).content;

    shop.OwnedFishNoneSelectedState = AddFooter(page, "NoneSelected");
    theme::Paragraph(*shop.OwnedFishNoneSelectedState, Tr("AboutReleasing"), theme::SoftText(52));

    // An owned fish leads to one of two footers: this one with a release button, or the one below,
    // which has a text and no button, so no release can start from it.
    SceneObject& sell = AddFooter(page, "Sell");
    shop.OwnedFishSelectedStateSell = sell;
    shop.OwnedFishSellName = theme::Heading(sell, "", theme::InkText(60));
    SceneObject& reward = AddPriceButton(sell, "Release", Tr("Release"), Role::Select, {shop, &ShopScreen::SellFish});
    // No handle is kept for this icon: a release is shown as paying in shells, and just the amount
    // changes.
    theme::Icon(reward, theme::CurrencyPicture(CurrencyType::Shell), 100);
    shop.OwnedFishSellReward = theme::Label(reward, "", theme::FaceText(Role::Select, 72), 240);

    SceneObject& keep = AddFooter(page, "Keep");
    shop.OwnedFishSelectedStateCantSell = keep;
    shop.OwnedFishCantSellName = theme::Heading(keep, "", theme::InkText(60));
    theme::Paragraph(keep, Tr("KeepSomeFish"), theme::SoftText(52));
}

/// A small dialog over the shop, hidden at first. Gives its title and its text.
std::pair<Text*, Text*> BuildNotice(SceneObject& notice, std::string title, std::string text, Action dismiss) {
    // The notice is inactive from the start and has to be activated to be seen. It has no close
    // button, so the Okay button is the way out, and `dismiss` has to hide it again.
    const theme::DialogFrame frame =
        theme::BuildDialogFrame(notice.Fill().SetActive(false), std::move(title), {.closable = false, .width = 1100});
    Text& paragraph = theme::Paragraph(theme::PopsIn(frame.body), std::move(text));
    theme::PrimaryButton(frame.body, "Okay", Tr("Okay"), theme::MediumButton).OnClick(std::move(dismiss));
    // The pointers lead to parts inside the notice and are good for as long as it exists.
    return {&frame.title, &paragraph};
}

}  // namespace

ShopScreen& BuildShopScreen(SceneObject& parent) {
    auto [shop, body] = theme::Dialog<ShopScreen>(parent, Tr("FishShop"), {.width = 1300});
    shop.HideWhatsBelow = true;
    body.offset.y = -90;
    body.Get<Stack>().style = {.spacing = 28, .padding = {56, 140, 56, 44}, .stretches = true, .fitsLength = true};
    // Handlers already on the dialog's close button are cleared first, so that a press runs
    // TryClose alone and the screen decides whether it closes.
    Button& close = body.FindChild("Close")->Get<Button>();
    close.onClick.Clear();
    close.OnClick(shop, &ShopScreen::TryClose);

    // It comes once the menu's own balances have made way, so that the two are never seen over each other.
    constexpr float WalletDelay = 0.55f;
    // The wallet is a child of the body but is kept out of its column, so it takes no room there
    // and is placed from the top edge instead.
    SceneObject& wallet = IgnoreLayout(theme::Row(body, theme::TouchSize, 60)).At(Anchor::Top, {0, 210});
    theme::PopsIn(wallet, WalletDelay);
    theme::CurrencyCounter(wallet, "Coins", CurrencyType::Shell, 400);
    // Of the two counters, just this one reacts to a tap.
    theme::Tappable(theme::CurrencyCounter(wallet, "Gems", CurrencyType::Buck, 400, true).object)
        .OnClick(shop, &ShopScreen::OnCurrencyButton);

    // The tabs are added before the pages because the body stacks its children in order.
    SceneObject& tabs = theme::Row(body, 140);
    shop.BuyFishSelectionIndicator = AddTab(shop, tabs, "BuyTab", Tr("Buy"), &ShopScreen::OnBuyFishButton);
    shop.ManageFishSelectionIndicator = AddTab(shop, tabs, "OwnedTab", Tr("MyFish"), &ShopScreen::OnManageFishButton);
    BuildBuyPage(shop, body);
    BuildOwnedPage(shop, body);

    // The notices hang from the screen's object and not from the body, so the body's column does
    // not lay them out.
    shop.TutorialError = shop.Object().AddChild("TutorialError");
    BuildNotice(*shop.TutorialError, Tr("NotSoFast"), Tr("BuyAFishFirst"), {shop, &ShopScreen::CloseError});
    shop.notEnoughView = shop.Object().AddChild("NotEnough");
    // These words are set anew for each occasion, so both handles are kept. The notice above has
    // fixed words, and its result is dropped.
    std::tie(shop.notEnoughTitleText, shop.notEnoughText) =
        BuildNotice(*shop.notEnoughView, "", "", {shop, &ShopScreen::CloseNotEnough});
    return shop;
}

}  // namespace quenzel
