#pragma once

#include "engine/scene/scene_object.h"

// What the stand-ins show. A real service draws over the game by itself, so these use nothing of the game's theme.
// Each returns a canvas of its own, which the caller destroys.

namespace quenzel {

struct Product;

/// How long the placeholder video has to be watched.
inline constexpr float PlaceholderVideoSeconds = 5;

SceneObject& BuildBanner(SceneObject& parent, Action clicked);
SceneObject& BuildInterstitial(SceneObject& parent, Action clicked, Action close);
SceneObject& BuildVideo(SceneObject& parent, Action clicked, Action watched, Action close);
SceneObject& BuildPurchaseSheet(SceneObject& parent, const Product& product, Callback<bool> decided);

}  // namespace quenzel
