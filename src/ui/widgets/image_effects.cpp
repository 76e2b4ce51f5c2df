/*
 * Fits a picture over its parent, and greys an image through a material.
 */
#include "ui/widgets/image_effects.h"

#include "engine/draw/material.h"
#include "engine/draw/pictures.h"

namespace quenzel {

void AspectFill::UpdateRect() {
    if (!IsActiveAndEnabled()) return;
    const Vec2 picture = Pictures::Get().Size(Object().Get<Image>().picture);
    m_AspectRatio = picture.y > 0 ? picture.x / picture.y : 1;

    // Refilling clears the overflow of the last pass. A 2:1 picture in a 1000 by 1000 parent then
    // gets a width delta of 1000, so it is 2000 wide.
    SceneObject& object = Object().Fill();
    const Vec2 parent = GetParentSize();
    if (parent.x > parent.y * m_AspectRatio) {
        object.sizeDelta.y = GetSizeDeltaToProduceSize(parent.x / m_AspectRatio, 1);
    } else {
        object.sizeDelta.x = GetSizeDeltaToProduceSize(parent.y * m_AspectRatio, 0);
    }
}

float AspectFill::GetSizeDeltaToProduceSize(float size, int axis) const {
    return size - GetParentSize()[axis] * (Object().anchorMax - Object().anchorMin)[axis];
}

void GreyscaleImage::Start() {
    Image = Object().Get<quenzel::Image>();
    // A material of its own keeps the amount from affecting other images.
    Image->material = std::make_shared<Material>("greyscale");
    OnAnimated();
}

void GreyscaleImage::OnAnimated() {
    // An animation may call this before `Start` has set the image.
    if (!Image || !Image->material) return;
    Image->material->SetFloat("_GrayScale", GreyscaleAmount);
    Image->material->SetFloat("_Brightness", (1 - GreyscaleAmount) * 0.25f);
}

}  // namespace quenzel
