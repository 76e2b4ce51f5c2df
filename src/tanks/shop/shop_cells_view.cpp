/*
 * Builds the two kinds of shop cell on one common card, with the picture at the left and the name
 * at the top right. BuildCard returns the area below the name, which the shop cell fills with one
 * panel per lock state and the owned cell with a trait and a count. Texts start empty and the
 * panels are all left active, so a cell is ready to show only after its Init.
 */
#include "tanks/shop/shop_cells.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

// The 32 left over from the row height is the gap between cells: 350 - 32 = 318. ShopScreen
// scrolls by ShopRowHeight, so the list's spacing has to agree with this.
constexpr float CellHeight = ShopRowHeight - 32;
constexpr float PictureWidth = 410;
constexpr float Inset = 22;
// 22 + 410 + 36 = 468, the left edge shared by the name and the details.
constexpr float TextLeft = Inset + PictureWidth + 36;

constexpr TextStyle Left(TextStyle style) {
    return theme::Aligned(style, Anchor::Left);
}

/// The card with its picture and name. Gives the room below the name.
template <class Cell>
SceneObject& BuildCard(Cell& cell) {
    SceneObject& card = cell.Object().SetHeight(CellHeight);
    theme::Card(card);
    // Select is not virtual. The template binds the one that belongs to the concrete cell class.
    // The button has to sit on the cell's own object, where FishShopCell::Init looks it up to
    // disable it.
    theme::Tappable(card).OnClick(cell, &Cell::Select);

    SceneObject& well =
        card.AddChild("Well").SetSize({PictureWidth, CellHeight - 2 * Inset}).Pin(Anchor::Left, {Inset, 0});
    theme::WaterWell(well);
    cell.BackgroundImage = well.Add<Image>("", Image::Mode::Stretch);
    cell.BackgroundImage->cornerRadius = 32;
    cell.image = well.AddChild("Fish").Fill(Insets::All(12)).Add<Image>();
    cell.FishName =
        card.AddChild("Name").AlongTop(84, {TextLeft, Inset, Inset, 0}).Add<Text>("", Left(theme::InkText(64)));

    // The negative inset lets the ring reach 4 beyond the card on each side.
    cell.SelectionIndicator = card.AddChild("Selected").Fill(Insets::All(-4));
    // The cell's type depends on the template parameter, so the compiler needs the word template
    // here to read Add<Box> as a call.
    cell.SelectionIndicator->template Add<Box>(BoxStyle{
        .top = Transparent, .radius = 48, .borderWidth = 12, .border = theme::ColorsOf(theme::Role::Go).bottom});
    // The top inset is 22 + 80 = 102, which leaves 318 - 102 - 22 = 194 of height for the details.
    return card.AddChild("Details").Fill({TextLeft, Inset + 80, Inset, Inset});
}

Text& AddTrait(SceneObject& parent) {
    TextStyle style = theme::Wrapped(theme::Aligned(theme::SoftText(44), Anchor::TopLeft));
    style.lineSpacing = 1.1f;
    return parent.AddChild("Trait").AlongTop(100, {.top = 8}).Add<Text>("", style);
}

SceneObject& AddBottomRow(SceneObject& parent, float spacing = 14) {
    return AddRow(parent, "Row", {.spacing = spacing, .alignment = Anchor::Left}).AlongBottom(88);
}

// The trait lives inside this panel, so it disappears with the price when the species cannot be
// bought. Both currency icons are made, and Init shows the one that fits the price.
void AddBuyableState(FishShopCell& cell, SceneObject& details) {
    SceneObject& state = details.AddChild("Buyable").Fill();
    cell.BuyableState = state;
    cell.Trait = AddTrait(state);
    SceneObject& price = AddBottomRow(state);
    cell.CostIconShells = theme::Icon(price, theme::CurrencyPicture(CurrencyType::Shell), 84).Object();
    cell.CostIconBucks = theme::Icon(price, theme::CurrencyPicture(CurrencyType::Buck), 84).Object();
    cell.CostLabel = theme::Label(price, "", theme::InkText(68));
}

void AddLockedStates(FishShopCell& cell, SceneObject& details) {
    // The panels fill the same area on top of one another, which works because Init leaves only
    // the matching one active.
    const auto addState = [&details](const char* name) -> SceneObject& {
        return AddRow(details, name, {.spacing = 12, .alignment = Anchor::Left}).Fill();
    };
    SceneObject& byPuzzles = addState("PuzzleLocked");
    cell.PuzzleLockedState = byPuzzles;
    // Three labels make up one sentence, so that the number in the middle can be larger and darker
    // than the words around it.
    cell.PuzzleLockedText1 = theme::Label(byPuzzles, "", theme::SoftText(44));
    cell.PuzzleLockedText2 = theme::Label(byPuzzles, "", theme::InkText(54));
    cell.PuzzleLockedText3 = theme::Label(byPuzzles, "", theme::SoftText(44));

    cell.TankLockedState = addState("TankLocked");
    // A dark sign, on which the pale colour of the tank's name reads.
    SceneObject& sign = cell.TankLockedState->AddChild("Sign").SetSize({480, 150});
    sign.Add<Box>(BoxStyle{.top = theme::Ink, .radius = 40});
    cell.TankLockedText = theme::TextBox(sign, "", theme::InkText(50, White), {440, 136});

    cell.OtherLockedState = addState("OtherLocked");
    theme::Label(*cell.OtherLockedState, Tr("NotForSale"), theme::SoftText());

    cell.AllOwnedState = addState("AllOwned");
    theme::Icon(*cell.AllOwnedState, "icons/star", 80);
    theme::Label(*cell.AllOwnedState, Tr("AllOwned"), theme::SoftText());
}

}  // namespace

FishShopCell& BuildFishShopCell(SceneObject& parent) {
    auto& cell = parent.AddChild("Pick").Add<FishShopCell>();
    SceneObject& details = BuildCard(cell);
    AddBuyableState(cell, details);
    AddLockedStates(cell, details);

    // The background image was added to the well itself, so its object is the well. That lets the
    // veil and the badge be placed over the picture without BuildCard having to return it.
    SceneObject& well = cell.BackgroundImage->Object();
    cell.LockedVeil = well.AddChild("Veil").Fill();
    cell.LockedVeil->Add<Box>(BoxStyle{.top = White.WithAlpha(0.5f), .radius = 32});
    theme::Icon(*cell.LockedVeil, "icons/lock", 104).Object().Pin(Anchor::BottomRight, {-8, 8});

    // The row fits its length to its content, as the count beside the tick is hidden for a single
    // fish.
    SceneObject& owned =
        AddRow(well, "Owned", {.spacing = 6, .fitsLength = true}).SetHeight(72).Pin(Anchor::BottomLeft, {10, 10});
    cell.OwnedIndicator = owned;
    theme::Icon(owned, "icons/tick", 68);
    cell.OwnedCount = theme::Label(owned, "", theme::WaterText(48));
    return cell;
}

// An owned fish has no lock states, so its trait and label go straight into the details area.
OwnedFishCell& BuildOwnedFishCell(SceneObject& parent) {
    auto& cell = parent.AddChild("Own").Add<OwnedFishCell>();
    SceneObject& details = BuildCard(cell);
    cell.Trait = AddTrait(details);
    cell.OwnedLabel = theme::Label(AddBottomRow(details), "", theme::InkText(54));
    return cell;
}

}  // namespace quenzel
