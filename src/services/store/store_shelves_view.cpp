/*
 * Fills the store's list from top to bottom, with `BuildStoreShelves` calling one builder for each
 * group of goods. Gem packs and fish bundles are picked out of the platform's product list by what
 * they pay, while ad removal and the currency bundles go by ids written here. Products for money
 * get an `OrvIAPButton` set up by `Sell`; bundles for the game's currencies get a
 * `CurrencyIAPCell` set up by `SellBundle`. The layout helpers leave titles empty, to be filled by
 * the caller or through the button or cell that is handed the text.
 */
#include "platform/platform.h"
#include "services/store/currency_iap_cell.h"
#include "services/store/store_parts.h"
#include "services/store/store_shelves.h"
#include "state/design/design_information.h"
#include "state/player/payouts.h"

namespace quenzel {
namespace {

constexpr const char* RemoveAdsProduct = "RemoveAds";
constexpr float ShelfWidth = 1440 - 2 * 48, Gutter = 32, Rim = 20, CardRadius = 52;
constexpr Vec2 PriceButton{360, 136};

void AddHeading(SceneObject& list, std::string title) {
    SceneObject& row = theme::Row(list, 96, 36);
    const auto addRule = [&row] {
        Flexible(row.AddChild("Rule").SetHeight(8))
            .Add<Box>(BoxStyle{.top = White.WithAlpha(0.35f), .radius = BoxStyle::Round});
    };
    addRule();
    theme::Label(row, std::move(title), theme::WaterText(80));
    addRule();
}

SceneObject& AddShelf(SceneObject& list, int columns, float height) {
    // Adding one gutter before dividing makes up for the last column, which has none after it.
    // Three columns give (1344 + 32) / 3 - 32, about 426.7, and two give 656, so a full row with
    // its gutters spans `ShelfWidth`.
    const float width = (ShelfWidth + Gutter) / static_cast<float>(columns) - Gutter;
    return AddGrid(list, "Shelf",
                   {.cellSize = {width, height}, .columns = columns, .spacing = {Gutter, 52}, .fitsHeight = true});
}

/// Paints the object as a tinted window with the picture in a glow.
void PaintDisplay(SceneObject& object, std::string picture, theme::Role role) {
    const theme::FaceColors colors = theme::ColorsOf(role);
    // The display sits `Rim` inside its card, so its radius is smaller by the same amount, 52 - 20
    // = 32, which keeps the two curves parallel.
    object.Add<Box>(BoxStyle{
        .top = colors.top.WithAlpha(0.35f), .bottom = colors.top.WithAlpha(0.85f), .radius = CardRadius - Rim});
    object.AddChild("Glow").Fill().Add<Image>("effects/glow");
    object.AddChild("Picture").Fill(Insets::All(6)).Add<Image>(std::move(picture));
}

/// An upright card: a picture, a title and, placed by the caller, a button.
theme::Labelled AddTile(SceneObject& shelf, std::string picture, theme::Role role) {
    SceneObject& tile = theme::Panel(shelf.AddChild("Tile"), CardRadius);
    // The lower 262 units are kept for what stands under the picture: the button takes 26 to 162
    // and the title 166 to 256. A change to `PriceButton.y` or `PlaceOnTile` has to be matched
    // here.
    PaintDisplay(tile.AddChild("Display").Fill({Rim, Rim, Rim, 262}), std::move(picture), role);
    return {tile, tile.AddChild("Title").AlongBottom(90, {Rim, 0, Rim, 166}).Add<Text>("", theme::InkText(60))};
}

struct Strip {
    SceneObject& object;
    Text& title;
    /// The column under the title.
    SceneObject& details;
};

/// A card across the list: a picture, a title over details and, placed by the caller, a button.
Strip AddStrip(SceneObject& list, std::string picture, theme::Role role) {
    constexpr float Height = 340;
    SceneObject& strip = theme::Panel(list.AddChild("Strip").SetHeight(Height), CardRadius);
    PaintDisplay(strip.AddChild("Display").SetSize(Vec2(Height - 2 * Rim)).Pin(Anchor::Left, {Rim, 0}),
                 std::move(picture), role);
    SceneObject& details = AddColumn(strip, "Details", {.spacing = 6, .stretches = true});
    // The picture ends at 20 + 300 = 320, so the column starts at 350. On the right it stops 410
    // short of the edge, clear of a button that `PlaceOnStrip` sets 30 in and that is 360 wide.
    details.Fill({.left = Height + 10, .right = PriceButton.x + 50});
    return {strip, theme::Heading(details, "", theme::InkText(64)), details};
}

void PlaceOnTile(SceneObject& button) {
    button.Pin(Anchor::Bottom, {0, 26});
}

void PlaceOnStrip(SceneObject& button) {
    button.Pin(Anchor::Right, {-30, 0});
}

void Sell(IAPScreen& screen, OrvIAPButton& button, std::string productId) {
    button.iapDelegate = screen.iapDelegate;
    button.SetProduct(std::move(productId));
}

// A pack pays gems and nothing else. Price and gems must both be above zero because `BonusPercent`
// divides by the price and by the first pack's rate.
bool IsGemPack(const Product& product) {
    return product.payouts.size() == 1 && product.price > 0 && TotalOf(product, CurrencyType::Buck) > 0;
}

/// How many more gems a pack gives for the money than the first, in percent, rounded down to a multiple of five.
int BonusPercent(const Product& pack, const Product& first) {
    // If the first pack gives 100 gems for 1 and this one 1230 for 10, the rates are 100 and 123.
    // That is 23 percent more, and dividing and multiplying by 5 as integers makes it 20.
    const auto rate = [](const Product& product) { return TotalOf(product, CurrencyType::Buck) / product.price; };
    return Saturate((rate(pack) / rate(first) - 1) * 100) / 5 * 5;
}

void AddGemPacks(IAPScreen& screen) {
    AddHeading(*screen.scrollContent, Tr("Buck-Plural"));
    SceneObject& shelf = AddShelf(*screen.scrollContent, 3, 640);
    const Product* first = nullptr;
    for (const Product& pack : Platform::Get().store.Products()) {
        if (!IsGemPack(pack)) continue;
        // The earliest gem pack in the product list is the yardstick for the rest, so the list's
        // order decides the bonuses. Measured against itself it gets 0 and thus no sticker, as
        // does a pack with a worse rate.
        if (!first) first = &pack;
        const int gems = TotalOf(pack, CurrencyType::Buck);
        auto [tile, title] = AddTile(shelf, GemsPicture(gems), theme::Role::Premium);
        title.text = theme::Price(CurrencyType::Buck, gems);
        OrvIAPButton& button = AddBuyButton(tile, "Buy" + pack.id, PriceButton);
        PlaceOnTile(button.Object());
        Sell(screen, button, pack.id);
        if (const int bonus = BonusPercent(pack, *first); bonus > 0) AddSticker(tile, Tr("StoreBonus", bonus));
    }
}

void AddRemoveAds(IAPScreen& screen) {
    auto [strip, title, details] = AddStrip(*screen.scrollContent, "store/no_ads", theme::Role::Navigate);
    OrvIAPButton& button = AddBuyButton(strip, "BuyRemoveAds", PriceButton);
    PlaceOnStrip(button.Object());
    // Title and description are empty so far. The button gets both texts before `Sell` sets the
    // product they describe.
    button.titleText = title;
    button.descriptionText = theme::Paragraph(details, "", theme::BodyText(44));
    Sell(screen, button, RemoveAdsProduct);
    screen.removeAdsButton = button.Object().Get<Button>();
    screen.AdFreeButtons.push_back(strip);
}

bool IsKeptForAnOffer(const Product& product) {
    const DesignInformation& design = *DesignInformation::Instance;
    return std::ranges::count(design.limitedTimerOffers, product.id, &LimitedTimeOffer::iapOfferId) > 0 ||
           std::ranges::count(design.DailyOffers, product.id, &DailyOffer::IapId) > 0;
}

void AddFishBundles(IAPScreen& screen) {
    for (const Product& bundle : Platform::Get().store.Products()) {
        // A bundle named in a timed or daily offer is left out, so that it isn't also on the
        // permanent shelves.
        if (!FishOf(bundle) || IsKeptForAnOffer(bundle)) continue;
        const ProductCard card = AddProductCard(*screen.scrollContent, "Buy" + bundle.id);
        AddSticker(card.object, Tr("StoreWithFish"), theme::Role::Reward);
        ShowProductIn(card.showcase, card.button);
        Sell(screen, card.button, bundle.id);
        card.contents.AddPayouts(&bundle);
    }
}

/// Makes a bundle's cell of a tile or a strip.
CurrencyIAPCell& SellBundle(IAPScreen& screen, std::string iapId, theme::Labelled card, void (*place)(SceneObject&)) {
    auto& cell = card.object.Add<CurrencyIAPCell>();
    auto [button, icon, price] = AddCurrencyButton(card.object, "Buy" + iapId, PriceButton);
    place(button.OnClick(cell, &CurrencyIAPCell::OnBuy).Object());
    cell.priceIcon = icon;
    cell.priceText = price;

    auto [banner, amount] = AddSticker(card.object, Tr("StoreDiscount"));
    // The banner starts hidden, and the cell holds both it and its text, so a discount can be
    // shown later without building anything.
    cell.dealBanner = banner.SetActive(false);
    cell.dealAmount = amount;
    cell.titleText = card.text;
    cell.iapId = std::move(iapId);
    cell.parent = screen;
    return cell;
}

void AddCurrencyBundles(IAPScreen& screen) {
    SceneObject& list = *screen.scrollContent;
    AddHeading(list, Tr("Shell-Plural"));
    SceneObject& shelf = AddShelf(list, 2, 640);
    for (const auto& [id, picture] : {std::pair{"CoinPouch", "store/coin_pouch"}, {"CoinChest", "store/coin_chest"}}) {
        SellBundle(screen, id, AddTile(shelf, picture, theme::Role::Reward), PlaceOnTile);
    }

    AddHeading(list, Tr("BasicHint-Plural"));
    for (const auto& [id, picture] :
         {std::pair{"HintPack", "store/hint_pack"}, {"MegaHintPack", "store/mega_hint_pack"}}) {
        auto [strip, title, details] = AddStrip(list, picture, theme::Role::Go);
        // A strip has room for a row of contents, so its cell gets one here; the coin tiles above
        // go without.
        SellBundle(screen, id, {strip, title}, PlaceOnStrip).cellParent = AddRewardRow(details, 156);
    }
}

}  // namespace

// Each step appends to the same list, so the order of calls is the order on screen. Ad removal and
// the fish bundles add no heading and therefore follow on under the one for gems.
void BuildStoreShelves(IAPScreen& screen) {
    AddGemPacks(screen);
    AddRemoveAds(screen);
    AddFishBundles(screen);
    AddCurrencyBundles(screen);
}

}  // namespace quenzel
