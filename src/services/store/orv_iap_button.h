#pragma once

#include <string>

#include "engine/ui/text.h"
#include "platform/store.h"

namespace quenzel {

class OverlayIapDelegate;

/// Buys one product for real money, and keeps the texts around it in step with the catalogue.
class OrvIAPButton : public Component {
public:
    enum class ButtonType { Purchase, Restore };

    void PurchaseProduct() { DoPurchase(); }
    void DoPurchase();
    void SetProduct(std::string product);
    /// Leaves everything as it is if the catalogue lacks the product.
    void UpdateText();
    /// Null if the catalogue lacks it.
    const Product* GetProduct() const;

    std::string productId;
    ButtonType buttonType = ButtonType::Purchase;
    Ref<OverlayIapDelegate> iapDelegate;
    /// Each may be absent.
    Ref<Text> titleText, descriptionText, priceText;
    /// Lets a view show more of the product than its texts.
    CallbackList<const Product&> onProductShown;
};

}  // namespace quenzel
