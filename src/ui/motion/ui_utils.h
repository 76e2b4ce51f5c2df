#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

/// Tweens: routines that move one property over several frames and end on its exact final value. Each reads its start
/// value at its first step, and ends early if its target is destroyed. Durations are in seconds.
namespace quenzel::UIUtils {

/// The frame time, at most 0.1 s, so that a long frame slows a tween instead of making it jump.
float DeltaTime();

float EaseInFloat(float start, float end, float normT);
Vec3 EaseInVec3(Vec3 start, Vec3 end, float normT);
float EaseOutFloat(float start, float end, float normT);
Vec3 EaseOutVec3(Vec3 start, Vec3 end, float normT);
Vec3 BezierVec3(Vec3 P0, Vec3 P1, Vec3 P2, float t);
Vec3 BezierVec3(Vec3 P0, Vec3 P1, Vec3 P2, Vec3 P3, float t);
/// Geometric interpolation between two positive numbers.
float Logerp(float a, float b, float t);
std::string GetInitialLetter(std::string_view s);

Routine MoveObjectTo(Ref<SceneObject> rootObject, Vec3 endPosWorld, float duration);
Routine MoveObjectToLocal(Ref<SceneObject> rootObject, Vec3 endPosLocal, float duration);
Routine MoveObjectBezier(Ref<SceneObject> rootObject, Vec3 P0, Vec3 P1, Vec3 P2, float duration);
Routine MoveObjectBezier(Ref<SceneObject> rootObject, Vec3 P0, Vec3 P1, Vec3 P2, Vec3 P3, float duration);
Routine MoveAndScaleObjectTo(Ref<SceneObject> rootObject, Vec3 endPosWorld, Vec3 endScale, float duration);
/// Darts out and eases in while the size keeps changing.
Routine HyperMoveAndScaleObjectTo(Ref<SceneObject> rootObject, Vec3 endPosWorld, Vec3 endScale, float duration);
Routine ScaleObject(Ref<SceneObject> rootObject, Vec3 endScale, float duration);
/// Grows to `size` times its scale and back.
Routine PopItem(Ref<SceneObject> rootObject, float size, float duration);
/// Fades every picture and box below `root`, but no text.
Routine FadeObjectFromTo(Ref<SceneObject> root, float startAlpha, float endAlpha, float duration);

/// Flips a card by squeezing it, 20 frames a flip. Edge-on, the listed objects are shown or hidden by turns.
Routine FlipTileEffect(Ref<SceneObject> rootObject, std::vector<Ref<SceneObject>> revealOnFlip, bool startFlipped,
                       int numFlips);

// These four run on the whole frame time.
Routine MoveObjectZ(Ref<SceneObject> obj, float deltaZ, float duration);
Routine MoveObjectZEaseOut(Ref<SceneObject> obj, float deltaZ, float duration);
Routine MoveObjectZEaseIn(Ref<SceneObject> obj, float deltaZ, float duration);
/// Turns a tile about its upright axis. The shadow, which may be absent, narrows as the tile comes edge-on.
Routine FlipTileEffect3d(Ref<SceneObject> tileObject, Ref<SceneObject> shadow, int numFlips, float duration);

/// Counts up at `desiredTickSpeed` a second, or as near to it as the two durations allow, swelling as it goes.
Routine TickUpNumberTextField(Ref<Text> textField, int startValue, int endValue, float desiredTickSpeed,
                              float minDuration, float maxDuration, bool fade = true);

/// Runs `task` on `root` at the smooth frame rate.
RoutineHandle StartCoroutineHF(Component& root, Routine task);
Routine HighFrameRateCoroutine(Ref<Component> root, Routine task);

}  // namespace quenzel::UIUtils
