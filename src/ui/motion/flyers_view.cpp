/*
 * Assembles the flyers: a reward's icon with its amount, and a bare icon. Both are kept out of
 * their parent's layout, which would otherwise compete with the flight for their position.
 */
#include "ui/motion/flyers.h"
#include "ui/theme/theme.h"

namespace quenzel {

FlyingReward& BuildFlyingReward(SceneObject& parent, float iconSize) {
    auto& flyer = IgnoreLayout(parent.AddChild("FlyingReward")).Add<FlyingReward>();
    flyer.IconConfigs = StandardLootIcons();
    flyer.Icon = theme::Icon(flyer.Object(), "", iconSize);
    flyer.Amount = theme::Label(flyer.Object(), "", theme::WaterText(std::max(iconSize * 0.4f, 40.0f)));
    // The offset scales with the icon: at 150 it is (45, -54), with text of 60.
    flyer.Amount->Object().At(Anchor::Center, Vec2(0.3f, -0.36f) * iconSize);
    return flyer;
}

FlyingObject& BuildFlyingIcon(SceneObject& parent, std::string picture, float size) {
    return IgnoreLayout(theme::Icon(parent, std::move(picture), size).Object()).Add<FlyingObject>();
}

}  // namespace quenzel
