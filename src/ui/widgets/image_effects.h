#pragma once

#include "engine/ui/image.h"

namespace quenzel {

/// Sizes the image on its object to cover the parent with its shape kept, overflowing on one axis.
class AspectFill : public Component {
public:
    void OnEnable() override { UpdateRect(); }
    void LateUpdate() override { UpdateRect(); }
    void SetDirty() { UpdateRect(); }

    void UpdateRect();
    Vec2 GetParentSize() const { return Object().Parent()->Size(); }
    float GetSizeDeltaToProduceSize(float size, int axis) const;

private:
    float m_AspectRatio = 1;
};

/// Drains the colour from the image on its object.
class GreyscaleImage : public Component {
public:
    explicit GreyscaleImage(float amount = 1) : GreyscaleAmount(amount) {}

    void Start() override;
    /// Applies the amount.
    void OnAnimated() override;

    /// From 0 to 1.
    float GreyscaleAmount;

private:
    Ref<quenzel::Image> Image;
};

}  // namespace quenzel
