#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

/// Fits its object, whose parent covers the screen, to the safe area less the banner.
class SafeAreaResizer : public Component {
public:
    /// The size of the banner, which the ads manager sets when one has loaded.
    static Vec2& bannerDimentions();

    void Start() override;
    void RecalculateSafeDimentions(bool includeBanner);
};

/// Fits an object, whose parent covers the screen, to the safe area, once.
class ScreenSafeArea : public Component {
public:
    void Awake() override;
    void ApplySafeArea(Rect area);

    Ref<SceneObject> rectSafeArea;

private:
    Rect lastSafeArea;
};

}  // namespace quenzel
