#include "services/store/orv_iap_button.h"

#include "base/log.h"
#include "platform/platform.h"
#include "services/store/overlay_iap_delegate.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

/// Lets the spinner be drawn before the store takes over the screen.
constexpr float RequestDelaySeconds = 0.1f;

}  // namespace

void OrvIAPButton::DoPurchase() {
    if (!iapDelegate->TryBuyIap(*this)) return;
    UXState::Instance->IsUserRestoringPurchase = false;
    if (buttonType != ButtonType::Purchase) return;

    // The delegate does the waiting, since an offer's button can run out in the meantime.
    const auto request = [id = productId] {
        Log::Info("Purchasing {}", id);
        Platform::Get().store.InitiatePurchase(id);
    };
    iapDelegate->RunAfter(RequestDelaySeconds, {*iapDelegate, request});
}

// The texts are refreshed even for the same product, since the store may have opened in the meantime.
void OrvIAPButton::SetProduct(std::string product) {
    if (productId != product) productId = std::move(product);
    if (buttonType == ButtonType::Purchase && Platform::Get().store.IsInitialized()) UpdateText();
}

void OrvIAPButton::UpdateText() {
    const Product* product = GetProduct();
    if (!product) return;
    if (titleText) titleText->text = product->title;
    if (descriptionText) descriptionText->text = product->description;
    if (priceText) priceText->text = product->priceText;
    onProductShown(*product);
}

const Product* OrvIAPButton::GetProduct() const {
    return Platform::Get().store.FindProduct(productId);
}

}  // namespace quenzel
