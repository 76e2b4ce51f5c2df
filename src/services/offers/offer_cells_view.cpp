/*
 * Builds the store cells for running and daily offers. A product card supplies the button,
 * showcase and contents area; a cell component is added to the card's object and given references
 * to those parts. The cells come back without an offer, so Init has to follow.
 */
#include "services/offers/daily_offer_shop_cell.h"
#include "services/offers/ui_limited_time_cell.h"
#include "services/store/store_parts.h"

namespace quenzel {
namespace {

// Unlike the other two daily kinds, this one does not tie the showcase to the button with
// ShowProductIn; the cell holds the picture, backdrop and caption itself.
DailyOfferShopCell& MakeFishCell(const ProductCard& card) {
    auto& cell = card.object.Add<DailyOfferShopCellFish>();
    cell.fishImage = card.showcase.picture;
    cell.fishImageBackground = card.showcase.backdrop;
    cell.fishName = AddShowcaseCaption(card.showcase);
    card.button.descriptionText = theme::TextBox(card.contents.Object(), "", theme::BodyText(52), {680, 260});
    return cell;
}

DailyOfferShopCell& MakeMultipleItemsCell(const ProductCard& card) {
    auto& cell = card.object.Add<DailyOfferShopCellMultipleItems>();
    ShowProductIn(card.showcase, card.button);
    cell.rewards = card.contents;
    return cell;
}

DailyOfferShopCell& MakeOneItemCell(const ProductCard& card) {
    auto& cell = card.object.Add<DailyOfferShopCellOneItem>();
    ShowProductIn(card.showcase, card.button);
    cell.quantityField = theme::TextBox(card.contents.Object(), Tr("DailyOfferQuantity"),
                                        theme::WaterText(140, theme::Gold), {680, 220});
    return cell;
}

}  // namespace

UILimitedTimeCell& BuildLimitedTimeCell(SceneObject& parent) {
    const ProductCard card = AddProductCard(parent, "BuyOffer");
    ShowProductIn(card.showcase, card.button);
    auto& cell = card.object.Add<UILimitedTimeCell>();
    cell.button = card.button;
    cell.cellParent = card.contents;
    cell.timeFormatter = MarkAsOffer(card, Tr("OfferSticker"));
    // When the time runs out, OnExpire destroys the whole card, because the cell component sits on
    // the card's object.
    cell.timeFormatter->OnTimerExpired.Add({cell, &UILimitedTimeCell::OnExpire});
    return cell;
}

DailyOfferShopCell& BuildDailyOfferShopCell(SceneObject& parent, DailyOffer::Cell kind) {
    const ProductCard card = AddProductCard(parent, "BuyDailyOffer");
    // Any kind but Fish and MultipleItems falls through to the one-item cell.
    DailyOfferShopCell& cell = kind == DailyOffer::Cell::Fish            ? MakeFishCell(card)
                               : kind == DailyOffer::Cell::MultipleItems ? MakeMultipleItemsCell(card)
                                                                         : MakeOneItemCell(card);
    cell.buyButton = card.button;
    cell.EndTime = MarkAsOffer(card, Tr("DailyOfferSticker"));
    return cell;
}

}  // namespace quenzel
