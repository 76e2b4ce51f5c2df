#pragma once

#include <string>

#include "engine/ui/text.h"

namespace quenzel {

class OrvIAPButton;

/// A screen or overlay that has store buttons.
class IIapScreenInterface {
public:
    /// Gives true to let the purchase go on.
    virtual bool OnTryBuy(const OrvIAPButton& button) = 0;
    virtual void OnIapSuccess() = 0;

protected:
    ~IIapScreenInterface() = default;
};

/// Sees a host's purchases through, and shows the panels that tell how they went.
class OverlayIapDelegate : public Component {
public:
    /// Gives true if the purchase may go on, and then waits for its outcome. With no host it may not.
    bool TryBuyIap(const OrvIAPButton& button);
    void OnIapSuccess();
    void OnIapFailed();

    void ShowIAPFailurePrompt2();
    void CloseIAPFailurePrompt(int promptNumber);
    void SendIAPFeedback();
    void CloseIAPFailureOffline();

    /// Takes the plural name of the currency that is lacking.
    void ShowNotEnough(const std::string& currencyType);
    void CloseNotEnough();
    void ShowCurrencyIapSuccess();
    void CloseCurrencyIapSuccess();

    Ref<IIapScreenInterface> parent;
    /// Each may be absent.
    Ref<SceneObject> IapFailedOffline, IapFailedScreen1, IapFailedScreen2, IapNotEnough, CurrencyIapSuccess;
    Ref<Text> notEnoughText;

private:
    void HideFailurePrompts();
};

/// Adds the delegate with its failure panels. They cover what the host has so far, so a view adds it last.
OverlayIapDelegate& BuildIapDelegate(SceneObject& host);
/// Gives a delegate the panels for bundles that cost a currency.
void AddBundlePanels(OverlayIapDelegate& delegate);

/// Covers the host while the store is at work, in place of the spinner that `spinner`, a field of the host, holds. It
/// goes when the store answers. A store may never answer, so after a while the player can close it too.
void ShowStoreSpinner(Component& host, Ref<SceneObject>& spinner, std::string text = {});

}  // namespace quenzel
