#pragma once

#include "engine/scene/scene_object.h"
#include "tanks/aquarium/single_fish_tank.h"

namespace quenzel {

class Image;
class Text;
struct DecoConfig;
struct Fish;
struct FishTankConfig;

/// A shortcut to one purchase, with its picture and price. The menu offers none at present.
class QuickPurchaseButton : public Component {
public:
    void InitFishUpgrade(const Fish& fish, Action callback);
    void InitMultiFishUpgrade(int numberOfFish, Action callback);
    void InitBuyTank(const FishTankConfig& nextTank, Action callback);
    void InitTeaseTank(const FishTankConfig& nextTank, Action callback);
    void InitTankUpgrade(const DecoConfig& config, const Decoration& decoration, Action callback);
    void OnTap() { Callback(); }

    Ref<quenzel::Image> Image;
    Ref<Text> PriceText, NumberOfFishText;

private:
    Action Callback;
};

}  // namespace quenzel
