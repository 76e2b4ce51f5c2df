/*
 * Moves, scales and turns objects over several frames. The tweens of a single object share one
 * routine, `Tween`, which records the starting pose and calls a small step function with the share
 * of time passed; the public functions supply just that step. Fading and the squeezed flip have
 * loops of their own, since the first changes many graphics and the second counts frames. The last
 * two functions wrap any routine in a request for a smooth frame rate.
 */
#include "ui/motion/ui_utils.h"

#include "base/text.h"
#include "engine/animation/curve.h"
#include "engine/clock.h"
#include "ui/root/frame_rate.h"

namespace quenzel::UIUtils {
namespace {

/// What a tween is run with: its target as it was at the first step, and the share of the duration that has passed.
struct Pose {
    // Steps compute from these fixed values and not from the current ones, so nothing accumulates
    // from frame to frame.
    Vec3 worldPosition, localPosition, scale;
    Quat rotation;
};
using Step = std::function<void(SceneObject& target, const Pose& start, float n)>;

/// The last step has n = 1 exactly.
Routine Tween(Ref<SceneObject> target, float duration, Step step, float (*clock)() = DeltaTime) {
    if (!target) co_return;
    const Pose start{target->WorldPosition(), target->LocalPosition(), target->scale, target->rotation};
    // With a duration of 0.25 and frames of 0.1 s, n runs 0, 0.4, 0.8 and then 1 from the call
    // after the loop. A duration of 0 skips the loop, so there is no division by zero and the
    // target goes straight to its end.
    for (float curT = 0; curT < duration; curT += clock()) {
        step(*target, start, curT / duration);
        co_await EndOfFrame();
        // The target may have been destroyed during the wait, so it is checked again before
        // anything touches it.
        if (!target) co_return;
    }
    step(*target, start, 1);
}

/// Unlike `Lerp`, this gives exactly `end` at 1.
Vec3 Mix(Vec3 start, Vec3 end, float share) {
    return glm::mix(start, end, share);
}

float Out(float n) {
    return Eased(Ease::Out, n);
}

Routine MoveInDepth(Ref<SceneObject> obj, float deltaZ, float duration, Ease ease) {
    // Captured by value, because the step is used long after this function has returned. It writes
    // the whole local position, so x and y are held at their starting values, and another move of
    // the same object at the same time would be overwritten.
    const auto step = [=](SceneObject& target, const Pose& start, float n) {
        target.SetLocalPosition(start.localPosition + Vec3(0, 0, deltaZ * Eased(ease, n)));
    };
    return Tween(std::move(obj), duration, step, FrameTime);
}

}  // namespace

float DeltaTime() {
    return std::min(FrameTime(), 0.1f);
}

float EaseInFloat(float start, float end, float normT) {
    return Lerp(start, end, Eased(Ease::In, normT));
}

Vec3 EaseInVec3(Vec3 start, Vec3 end, float normT) {
    return Mix(start, end, Eased(Ease::In, normT));
}

float EaseOutFloat(float start, float end, float normT) {
    return Lerp(start, end, Out(normT));
}

Vec3 EaseOutVec3(Vec3 start, Vec3 end, float normT) {
    return Mix(start, end, Out(normT));
}

Vec3 BezierVec3(Vec3 P0, Vec3 P1, Vec3 P2, float t) {
    // Repeated mixing gives the Bezier curve: at t = 0.5 it is a quarter of `P0`, half of `P1` and
    // a quarter of `P2`. The curve touches the outer points and is only drawn toward the middle
    // one.
    return Mix(Mix(P0, P1, t), Mix(P1, P2, t), t);
}

Vec3 BezierVec3(Vec3 P0, Vec3 P1, Vec3 P2, Vec3 P3, float t) {
    return Mix(BezierVec3(P0, P1, P2, t), BezierVec3(P1, P2, P3, t), t);
}

float Logerp(float a, float b, float t) {
    // Equal steps of t multiply by equal factors: from 1 to 100, halfway is 10.
    return a * std::pow(b / a, Clamp01(t));
}

std::string GetInitialLetter(std::string_view s) {
    return std::string(FirstCharacters(s, 1));
}

Routine MoveObjectTo(Ref<SceneObject> rootObject, Vec3 endPosWorld, float duration) {
    return Tween(std::move(rootObject), duration, [=](SceneObject& target, const Pose& start, float n) {
        target.SetWorldPosition(EaseOutVec3(start.worldPosition, endPosWorld, n));
    });
}

Routine MoveObjectToLocal(Ref<SceneObject> rootObject, Vec3 endPosLocal, float duration) {
    return Tween(std::move(rootObject), duration, [=](SceneObject& target, const Pose& start, float n) {
        // A local target moves along with the parent. `MoveObjectTo` sets a world position every
        // frame, so there a moving parent does not carry the object off its course.
        target.SetLocalPosition(EaseOutVec3(start.localPosition, endPosLocal, n));
    });
}

Routine MoveObjectBezier(Ref<SceneObject> rootObject, Vec3 P0, Vec3 P1, Vec3 P2, float duration) {
    // The starting pose is ignored, so an object that is not at `P0` jumps there on the first
    // step.
    return Tween(std::move(rootObject), duration, [=](SceneObject& target, const Pose&, float n) {
        target.SetWorldPosition(BezierVec3(P0, P1, P2, n));
    });
}

Routine MoveObjectBezier(Ref<SceneObject> rootObject, Vec3 P0, Vec3 P1, Vec3 P2, Vec3 P3, float duration) {
    return Tween(std::move(rootObject), duration, [=](SceneObject& target, const Pose&, float n) {
        target.SetWorldPosition(BezierVec3(P0, P1, P2, P3, n));
    });
}

Routine MoveAndScaleObjectTo(Ref<SceneObject> rootObject, Vec3 endPosWorld, Vec3 endScale, float duration) {
    return Tween(std::move(rootObject), duration, [=](SceneObject& target, const Pose& start, float n) {
        target.SetWorldPosition(EaseOutVec3(start.worldPosition, endPosWorld, n));
        target.scale = EaseOutVec3(start.scale, endScale, n);
    });
}

Routine HyperMoveAndScaleObjectTo(Ref<SceneObject> rootObject, Vec3 endPosWorld, Vec3 endScale, float duration) {
    return Tween(std::move(rootObject), duration, [=](SceneObject& target, const Pose& start, float n) {
        // The share is eased twice for the position: halfway through, `EaseOutVec3` gets 0.875
        // here but 0.5 for the scale.
        target.SetWorldPosition(EaseOutVec3(start.worldPosition, endPosWorld, 1 - std::pow(1 - n, 3.0f)));
        target.scale = EaseOutVec3(start.scale, endScale, n);
    });
}

Routine ScaleObject(Ref<SceneObject> rootObject, Vec3 endScale, float duration) {
    return Tween(std::move(rootObject), duration, [=](SceneObject& target, const Pose& start, float n) {
        // Linear, unlike the scaling in `MoveAndScaleObjectTo`.
        target.scale = Mix(start.scale, endScale, n);
    });
}

Routine PopItem(Ref<SceneObject> rootObject, float size, float duration) {
    return Tween(std::move(rootObject), duration, [=](SceneObject& target, const Pose& start, float n) {
        // Both halves give `size` at n = 0.5, so the scale does not jump where they meet.
        const float factor = n < 0.5f ? EaseOutFloat(1, size, 2 * n) : EaseOutFloat(size, 1, 2 * n - 1);
        // The depth scale is 1 during the pop. The last step puts back the recorded scale whole,
        // free of rounding.
        target.scale = n < 1 ? Vec3(Vec2(start.scale) * factor, 1) : start.scale;
    });
}

Routine FadeObjectFromTo(Ref<SceneObject> root, float startAlpha, float endAlpha, float duration) {
    if (!root) co_return;
    // The list is made once, so graphics added during the fade are left out. They are held as
    // `Ref`s because any of them may be destroyed meanwhile, and the rest go on fading.
    std::vector<Ref<Graphic>> images;
    for (Graphic* graphic : root->FindAllBelow<Graphic>()) {
        if (!dynamic_cast<Text*>(graphic)) images.emplace_back(graphic);
    }
    const auto setAlpha = [&images](float alpha) {
        for (const Ref<Graphic>& image : images) {
            // The alpha is replaced, not multiplied, so a picture that was half transparent also
            // ends at `endAlpha`.
            if (image) image->color.a = alpha;
        }
    };
    for (float curT = 0; curT < duration; curT += DeltaTime()) {
        setAlpha(Lerp(startAlpha, endAlpha, curT / duration));
        co_await NextFrame();
    }
    setAlpha(endAlpha);
}

Routine FlipTileEffect(Ref<SceneObject> rootObject, std::vector<Ref<SceneObject>> revealOnFlip, bool startFlipped,
                       int numFlips) {
    constexpr int FramesPerHalf = 10;
    bool willReveal = startFlipped;
    // Even halves narrow the card and odd ones widen it. The objects change over as a widening
    // half begins, when the width is zero and the change can't be seen. With `startFlipped` false,
    // the first flip hides them and the second shows them.
    for (int half = 0; half < 2 * numFlips; ++half) {
        const bool widening = half % 2 == 1;
        if (widening) {
            for (const Ref<SceneObject>& object : revealOnFlip) {
                if (object) object->SetActive(willReveal);
            }
            willReveal = !willReveal;
        }
        for (int frame = 0; frame < FramesPerHalf; ++frame) {
            if (!rootObject) co_return;
            // Dividing by 9 makes the tenth frame reach exactly 1, so the card ends at full width.
            // The scale is set outright, so a card whose scale was not 1 does not get it back.
            const float progress = static_cast<float>(frame) / (FramesPerHalf - 1);
            rootObject->scale = {widening ? progress : 1 - progress, 1, 1};
            co_await NextFrame();
        }
    }
}

Routine MoveObjectZ(Ref<SceneObject> obj, float deltaZ, float duration) {
    return MoveInDepth(std::move(obj), deltaZ, duration, Ease::Linear);
}

Routine MoveObjectZEaseOut(Ref<SceneObject> obj, float deltaZ, float duration) {
    return MoveInDepth(std::move(obj), deltaZ, duration, Ease::Out);
}

Routine MoveObjectZEaseIn(Ref<SceneObject> obj, float deltaZ, float duration) {
    return MoveInDepth(std::move(obj), deltaZ, duration, Ease::In);
}

Routine FlipTileEffect3d(Ref<SceneObject> tileObject, Ref<SceneObject> shadow, int numFlips, float duration) {
    const float startShadowScale = shadow ? shadow->scale.x : 0;
    const Step step = [=](SceneObject& tile, const Pose& start, float n) {
        // Each flip is half a turn, so an odd number leaves the back showing. Multiplying from the
        // left turns the tile about its parent's upright axis, however it was rotated at the
        // start.
        tile.rotation = glm::angleAxis(Pi * static_cast<float>(numFlips) * n, Vec3(0, 1, 0)) * start.rotation;
        // This is 1 when the tile lies flat to the view, from either side, and 0 edge-on. A tile
        // that starts unrotated and flips once is at 45 degrees when n = 0.25, which gives 0.71
        // and a shadow of 0.78 of its width.
        const float facing = std::abs((tile.rotation * Vec3(0, 0, 1)).z);
        if (shadow) shadow->scale.x = startShadowScale * Lerp(0.25f, 1.0f, facing);
    };
    co_await Tween(tileObject, duration, step, FrameTime);
}

RoutineHandle StartCoroutineHF(Component& root, Routine task) {
    // The wrapper runs on `root` as one routine and starts the task there as another.
    return root.Run(HighFrameRateCoroutine(root, std::move(task)));
}

Routine HighFrameRateCoroutine(Ref<Component> root, Routine task) {
    FrameRateRequest request(SmoothFrameRate);
    request.Activate();
    // Waiting here keeps the request active until the task has ended; without the wait it would be
    // withdrawn at once.
    co_await root->Run(std::move(task));
    request.Deactivate();
}

}  // namespace quenzel::UIUtils
