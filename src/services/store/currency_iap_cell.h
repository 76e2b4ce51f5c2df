#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/design/design_records.h"

namespace quenzel {

class IAPScreen;
class RewardRow;

/// What a bundle gives this player: its coins may be multiples of the income.
std::vector<Reward> ActualRewardsOf(const CurrencyBasedIAP& bundle);
/// Reports the attempt and, if the player has the price, makes the exchange and saves. Gives what the player lacks,
/// which is 0 when the bundle was bought.
int TryBuyBundle(const CurrencyBasedIAP& bundle, const std::vector<Reward>& rewards);

/// The store's cell for a bundle that costs one of the game's currencies.
class CurrencyIAPCell : public Component {
public:
    void Start() override;
    void OnBuy();

    std::string iapId;
    Ref<IAPScreen> parent;
    Ref<Text> titleText, priceText;
    Ref<Image> priceIcon;
    /// These may be absent.
    Ref<RewardRow> cellParent;
    Ref<SceneObject> dealBanner;
    Ref<Text> dealAmount;

private:
    void InitBase();
    void SetupUI();

    const CurrencyBasedIAP* iap = nullptr;
};

}  // namespace quenzel
