/*
 * Divides a rectangle on the screen by the screen's size and uses the results as anchors, so that
 * an object fills that share of its parent.
 */
#include "ui/root/safe_area.h"

#include "engine/screen.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

void AnchorTo(SceneObject& object, Rect area) {
    object.anchorMin = area.min / Screen::Get().Size();
    object.anchorMax = area.max / Screen::Get().Size();
}

}  // namespace

Vec2& SafeAreaResizer::bannerDimentions() {
    return UIManager::Instance->bannerSize;
}

void SafeAreaResizer::Start() {
    RecalculateSafeDimentions(UIManager::Instance && UIManager::Instance->banner->IsBannerShowing());
}

void SafeAreaResizer::RecalculateSafeDimentions(bool includeBanner) {
    Rect area = Screen::Get().SafeArea();
    // Only the edge with the larger y moves. The size is read through UIManager::Instance, so a
    // caller that passes true needs the manager to exist.
    if (includeBanner) area.max.y -= bannerDimentions().y;
    AnchorTo(Object(), area);
}

void ScreenSafeArea::Awake() {
    if (Screen::Get().SafeArea() != lastSafeArea) ApplySafeArea(Screen::Get().SafeArea());
}

void ScreenSafeArea::ApplySafeArea(Rect area) {
    AnchorTo(*rectSafeArea, area);
    lastSafeArea = area;
}

}  // namespace quenzel
