#pragma once

#include "services/store/orv_iap_button.h"
#include "services/store/reward_row.h"
#include "ui/theme/theme.h"

namespace quenzel {

// What the views of the store, the offers and the videos have in common.

struct Notice {
    std::string title, picture, message;
    theme::Role role = theme::Role::Navigate;
};

struct NoticeParts {
    /// Covers its parent, and is hidden at first.
    SceneObject& panel;
    SceneObject& body;
    Text& title;
    Text& message;
};

/// A dialog inside a screen or an overlay. With `close` it ends in a button named "Close"; without, add your own.
NoticeParts AddNotice(SceneObject& parent, Notice notice, Action close = {});
SceneObject& AddBundleBought(SceneObject& parent, Action close);

/// A green button that shows its product's price.
OrvIAPButton& AddBuyButton(SceneObject& parent, std::string name, Vec2 size);
RewardRow& AddRewardRow(SceneObject& parent, float cellSize);

struct CurrencyButton {
    Button& button;
    Image& icon;
    Text& price;
};

/// A blue button for a price in one of the game's currencies. Its icon and price are empty at first.
CurrencyButton AddCurrencyButton(SceneObject& parent, std::string name, Vec2 size);

/// The picture of a heap of gems; the larger the amount, the grander.
std::string GemsPicture(int amount);
/// Has a showcase follow the button's product: its fish with the name beneath, or else a picture of what it holds.
void ShowProductIn(const theme::ShowcaseParts& showcase, OrvIAPButton& button);
/// Empty at first, along a showcase's lower edge.
Text& AddShowcaseCaption(const theme::ShowcaseParts& showcase);

/// A red pill with a clock and the time left.
LimitedTimeFormatter& AddTimeLeft(SceneObject& parent, float height);
/// A slanted label on the parent's top left corner.
theme::Labelled AddSticker(SceneObject& parent, std::string text, theme::Role role = theme::Role::Select);

/// The store's cell for a product that holds several things.
struct ProductCard {
    SceneObject& object;
    theme::ShowcaseParts showcase;
    Text& title;
    RewardRow& contents;
    /// The row that ends in the button.
    SceneObject& footer;
    OrvIAPButton& button;
};

ProductCard AddProductCard(SceneObject& parent, std::string buttonName);
/// Marks a card as an offer that ends.
LimitedTimeFormatter& MarkAsOffer(const ProductCard& card, std::string sticker);

}  // namespace quenzel
