#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "ui/overlays/ftue_overlay.h"
#include "ui/widgets/progress_bar.h"

namespace quenzel {

class Decoration;
struct DecoConfig;

/// Offers the current tank's next decoration. Happiness unlocks it, and nothing is spent.
class BuyDecoOverlay : public FTUEOverlay {
public:
    /// With no decoration left to offer, it closes.
    void Start() override;
    /// Leads on to the cutscene in which the decoration grows.
    void Buy();
    void CloseError() { FTUEError->SetActive(false); }

    Ref<AnimatedProgressBar> progressBar;
    Ref<SceneObject> Checkmarks;
    /// These hold "{0}", for the tank's name and the decoration's.
    Ref<Text> Title, Name;
    Ref<Image> BuyImage;
    Ref<SceneObject> FTUEObject, FTUEError;

private:
    const DecoConfig* NextDecoConfig = nullptr;
    Ref<Decoration> NextDecoration;
    /// What the decoration before it, or else the tank, asked for.
    int previousThreshold = 0;
};

/// Offers the next tank, or says how much happiness it still needs.
class BuyTankOverlay : public FTUEOverlay {
public:
    /// With every tank owned, it closes.
    void Start() override;
    void OnBuy();
    /// Shows the tank that was bought. Closing does so too, if the clip has not come to it.
    void SwapTank();
    void OnClose() override;

    /// A tank is paid for with happiness, so it has no price to show.
    Ref<Text> PriceText, BuyTitle, BuySubtitle, TankBoughtName, MissingHappiness;
    Ref<Image> BuyImage;
    Ref<SceneObject> CanBuyState, CantBuyState;

private:
    bool isSwapDue = false;
};

/// One of a row of buttons for choosing a tank.
class TankButton : public Component {
public:
    void Init(int tankIndex);
    void SetSelected() { SetState(SelectedState); }
    void SetUnselected() { SetState(UnselectedState); }
    void SetLocked() { SetState(LockedState); }
    void SetBuyButton() { SetState(BuyButtonState); }
    void SetState(const Ref<SceneObject>& state);
    void UpdateUI();
    static void SetText(const std::vector<Ref<Text>>& labels, const std::string& text);

    Ref<SceneObject> SelectedState, UnselectedState, LockedState, BuyButtonState;
    std::vector<Ref<Text>> TankNumberLabels, FillMeterLabels, CostLabels;
    int TankIndex = 0;
};

BuyDecoOverlay& BuildBuyDecoOverlay(SceneObject& parent);
void BuildCheckmark(SceneObject& parent, bool filled);
BuyTankOverlay& BuildBuyTankOverlay(SceneObject& parent);

}  // namespace quenzel
