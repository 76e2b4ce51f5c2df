/*
 * Holds the building blocks that the store's views share: notices, buy buttons, reward rows,
 * pictures and whole product cards. A card joins a showcase, a title, a reward row and an
 * `OrvIAPButton`. The button fills in the texts when it finds its product, and `ShowProductIn`
 * hooks the picture and caption onto the same moment. The builders leave the product and the
 * delegate to the caller.
 */
#include "services/store/store_parts.h"

#include "state/design/fish_config.h"
#include "state/player/payouts.h"

namespace quenzel {
namespace {

/// Each heap, after the least amount that it stands for.
constexpr std::pair<int, const char*> GemHeaps[] = {
    {10'000, "store/gems_ship"},  {5'000, "store/gems_chest"}, {2'000, "store/gems_barrel"},
    {1'000, "store/gems_bucket"}, {500, "store/gems_pouch"},
};

// The first match wins, in the order fish, ad removal, gems, coins, hints. A product with 500 gems
// and some coins thus shows the gem pouch, and one with a fish shows the fish whatever else it
// holds.
std::string ProductPicture(const Product& product) {
    if (const FishConfig* fish = FishOf(product)) return fish->GetImageForGachaCarousel();
    if (std::ranges::any_of(product.payouts, RemovesAds)) return "store/no_ads";
    if (const int gems = TotalOf(product, CurrencyType::Buck)) return GemsPicture(gems);
    return TotalOf(product, CurrencyType::Shell) > 0 ? "store/coin_chest" : "store/mega_hint_pack";
}

}  // namespace

// The panel starts hidden. Without `close` it has no button at all, since the frame is not
// closable either, so the caller must then add a way out to `body`.
NoticeParts AddNotice(SceneObject& parent, Notice notice, Action close) {
    SceneObject& panel = parent.AddChild("Notice").Fill().SetActive(false);
    const theme::DialogFrame frame = theme::BuildDialogFrame(
        panel, std::move(notice.title), {.closable = false, .titleRole = notice.role, .width = 1200});
    theme::Showcase(theme::PopsIn(frame.body), 520, std::move(notice.picture));
    Text& message = theme::Paragraph(frame.body, std::move(notice.message));
    if (close) theme::PrimaryButton(frame.body, "Close", Tr("Okay")).OnClick(std::move(close));
    return {panel, frame.body, frame.title, message};
}

SceneObject& AddBundleBought(SceneObject& parent, Action close) {
    const Notice notice{Tr("BundleBoughtTitle"), "icons/gift_open", Tr("BundleBought"), theme::Role::Reward};
    return AddNotice(parent, notice, std::move(close)).panel;
}

OrvIAPButton& AddBuyButton(SceneObject& parent, std::string name, Vec2 size) {
    theme::FaceButton& face = theme::PrimaryButton(parent, std::move(name), Tr("Buy"), size);
    auto& button = face.Object().Add<OrvIAPButton>();
    // The face's label doubles as the price, so it reads "Buy" until `UpdateText` finds the
    // product and writes the price over it.
    button.priceText = face.label;
    // A tap uses the button's `iapDelegate` unchecked, so the caller must set that before the
    // button can be tapped.
    face.OnClick(button, &OrvIAPButton::PurchaseProduct);
    return button;
}

RewardRow& AddRewardRow(SceneObject& parent, float cellSize) {
    // A cell of 210 gives a row 280 high with gaps of about 26.
    return theme::Row(parent, cellSize * 4 / 3, cellSize / 8).Add<RewardRow>(cellSize);
}

CurrencyButton AddCurrencyButton(SceneObject& parent, std::string name, Vec2 size) {
    theme::FaceButton& button = theme::PillButton(parent, std::move(name), "", theme::Role::Navigate, size);
    // The button's own label stays blank. An icon and a second label in the same style take its
    // place, both empty for the caller to fill.
    SceneObject& row = theme::Row(*button.face->top, size.y, 12);
    Image& icon = theme::Icon(row, "", size.y * 0.6f);
    return {button, icon, theme::Label(row, "", button.label->style)};
}

std::string GemsPicture(int amount) {
    // The table must stay sorted from the largest amount down, because the first entry that fits
    // is taken. An amount of 1,500 fails at 10,000, 5,000 and 2,000 and gets the bucket, while 499
    // fits none and gets the handful.
    for (const auto& [least, picture] : GemHeaps) {
        if (amount >= least) return picture;
    }
    return "store/gems_handful";
}

Text& AddShowcaseCaption(const theme::ShowcaseParts& showcase) {
    return showcase.backdrop.Object()
        .AddChild("Caption")
        .AlongBottom(80, {16, 0, 16, 16})
        .Add<Text>("", theme::WaterText(50));
}

void ShowProductIn(const theme::ShowcaseParts& showcase, OrvIAPButton& button) {
    Text& caption = AddShowcaseCaption(showcase);
    // This runs when `UpdateText` finds the product, so hook it up before `SetProduct` or the
    // first picture is missed. A product without a fish clears the caption, which matters when a
    // button changes its product.
    button.onProductShown.Add({caption, [&caption, &picture = showcase.picture](const Product& product) {
                                   const FishConfig* fish = FishOf(product);
                                   caption.text = fish ? fish->Name : "";
                                   picture.picture = ProductPicture(product);
                               }});
}

LimitedTimeFormatter& AddTimeLeft(SceneObject& parent, float height) {
    const Color red = theme::ColorsOf(theme::Role::Select).lip;
    return theme::Countdown(theme::Tag(parent, "", red, height).text, "<icon=icons/clock> {time}");
}

theme::Labelled AddSticker(SceneObject& parent, std::string text, theme::Role role) {
    constexpr float Height = 84;
    SceneObject& sticker = AddRow(parent, "Sticker", {.padding = {26, 0, 26, 8}, .fitsLength = true}).SetHeight(Height);
    // The sticker is pinned to a corner and left out of the layout, so it takes no room from the
    // card's other parts.
    theme::Raise(IgnoreLayout(sticker).Pin(Anchor::TopLeft, {-10, 28}), role, Height, 26);
    sticker.angle = 4;
    return {sticker, theme::Label(sticker, std::move(text), theme::FaceText(role, 44))};
}

ProductCard AddProductCard(SceneObject& parent, std::string buttonName) {
    constexpr float Height = 580, Rim = 28, ShowcaseWidth = 520;
    SceneObject& card = theme::Panel(parent.AddChild("Card").SetHeight(Height), 56);
    const theme::ShowcaseParts showcase = theme::Showcase(card, Height - 2 * Rim);
    showcase.backdrop.Object().SetWidth(ShowcaseWidth).Pin(Anchor::Left, {Rim, 0});

    SceneObject& column = AddColumn(card, "Details", {.spacing = 4, .stretches = true});
    // The details start at 520 + 56 = 576, one rim to the right of the showcase. Of the height of
    // 524 the reward row takes 280, the footer 140 and the two gaps 8, which leaves 96 for the
    // title.
    column.Fill({ShowcaseWidth + 2 * Rim, Rim, Rim, Rim});
    Text& title = theme::Heading(column, "");
    RewardRow& contents = AddRewardRow(column, 210);
    SceneObject& footer = theme::Row(column, 140, 24);
    OrvIAPButton& button = AddBuyButton(footer, std::move(buttonName), {380, 140});
    // The price is already linked by `AddBuyButton`. With the title linked too, one `UpdateText`
    // fills both.
    button.titleText = title;
    return {card, showcase, title, contents, footer, button};
}

LimitedTimeFormatter& MarkAsOffer(const ProductCard& card, std::string sticker) {
    // The fill is fully transparent, so only the golden border is seen over the card.
    card.object.Add<Box>(
        BoxStyle{.top = theme::Gold.WithAlpha(0), .radius = 56, .borderWidth = 10, .border = theme::Gold});
    AddSticker(card.object, std::move(sticker));
    LimitedTimeFormatter& timeLeft = AddTimeLeft(card.footer, 76);
    // The countdown was added after the button. Bringing the button to the front makes it the last
    // in the footer again, after the time.
    card.button.Object().BringToFront();
    return timeLeft;
}

}  // namespace quenzel
