/*
 * Brings a decoration into the tank in one of two ways: its parts grow one after another to music,
 * or the whole of it fades in. GrowInDeco runs the first from end to end and leaves the growing to
 * GrowParts, which gets one span per part from PlanGrowth and scales each part by SizeAt, frame by
 * frame. Grow-ins that overlap share the count runningGrowIns, so that only one that ends with no
 * other running changes the music back. RevealDeco is the second way, and uses neither the plan
 * nor the count.
 */
#include "tanks/aquarium/grow_in.h"

#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/space/mesh_renderer.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "ui/overlays/ftue_overlay.h"
#include "ui/root/frame_rate.h"

namespace quenzel {
namespace {

constexpr float FirstPartSeconds = 1, FirstGapSeconds = 0.1f;
/// Each part, and the gap before it, takes this share of the time of the one before.
constexpr float Quickening = 0.8f;

constexpr float FocusSeconds = 1;
constexpr float AdmireSeconds = 1;
/// The cutscene's count-up, and a breath after it.
constexpr float IncomeSeconds = 4;
/// The music and the particles go on for so long after the cutscene.
constexpr float AfterglowSeconds = 5;
constexpr float FadeSeconds = 1.5f;

// Keeps the full scale aside, since the object's own is zeroed while it waits to grow. `particles`
// stays empty when there are fewer effects than parts.
struct Part {
    Ref<SceneObject> object;
    Vec3 fullScale;
    Ref<SceneObject> particles;
};

/// Counts one running grow-in for as long as it lives, however its routine ends.
class [[nodiscard]] RunningGrowIn {
public:
    explicit RunningGrowIn(int& count) : running(++count) {}
    ~RunningGrowIn() { --running; }
    RunningGrowIn(const RunningGrowIn&) = delete;
    RunningGrowIn& operator=(const RunningGrowIn&) = delete;

    // The caller counts itself, so 1 means that no other runs. Of two that overlap, the first to
    // finish sees 2 and the second sees 1.
    bool IsLast() const { return running == 1; }

private:
    int& running;
};

}  // namespace

// A span of no length gives full size, which avoids a division by zero and shows every part at
// once when none is on screen.
float GrowthSpan::SizeAt(float time) const {
    return end > start ? Clamp01((time - start) / (end - start)) : 1;
}

// Spans keep the order of the input; only the turns are shuffled. With three parts on screen they
// run 0 to 1, 1.08 to 1.88 and 1.944 to 2.584 seconds, as the pace drops from 1 to 0.8 to 0.64. A
// part off screen then grows from 0 to 2.584.
std::vector<GrowthSpan> PlanGrowth(const std::vector<bool>& isOnScreen) {
    std::vector<int> order;
    for (int i = 0; i < Count(isOnScreen); ++i) {
        if (isOnScreen[i]) order.push_back(i);
    }
    Shuffle(order);

    std::vector<GrowthSpan> spans(isOnScreen.size());
    float clock = 0, pace = 1;
    for (const int part : order) {
        if (clock > 0) clock += FirstGapSeconds * pace;
        spans[part] = {clock, clock + FirstPartSeconds * pace};
        clock = spans[part].end;
        pace *= Quickening;
    }
    for (int i = 0; i < Count(spans); ++i) {
        if (!isOnScreen[i]) spans[i].end = clock;
    }
    return spans;
}

Routine FishTankPlayArea::GrowInDeco(Ref<Decoration> deco, const FTUEOverlay* cutscene) {
    const HoldFrameRate smooth = HoldFrameRate::OfItsOwn(UpgradeRequest);
    const RunningGrowIn running(runningGrowIns);
    // A trigger that outlives its cutscene would play in whichever cutscene opens next.
    const Ref<const FTUEOverlay> watched = cutscene;
    // `cutscene` is only compared with null and never followed, as it may be gone after a wait.
    // Without a cutscene, the triggers are set regardless.
    const auto cue = [&](const char* trigger) {
        if (!cutscene || watched) UXState::Instance->CutsceneTrigger = trigger;
    };
    Audio::Get().PlayMusic("ReefUpgrade");
    if (deco->FocusCamera) {
        cam->MoveCameraTo(deco->CamXPos, FocusSeconds);
        co_await Seconds(FocusSeconds);
    }
    co_await GrowParts(deco);
    co_await Seconds(AdmireSeconds);

    if (UXState::Instance->OldHappiness != UserState::Instance->UserTanksState.GetTotalHappiness(false)) {
        cue("AnimateIncome");
        co_await Seconds(IncomeSeconds);
    }
    cue("Close");
    co_await Seconds(AfterglowSeconds);
    deco->ParticleRoot->SetActive(false);
    if (running.IsLast()) Audio::Get().PlayMusic("PuzzleMusic");
}

Routine FishTankPlayArea::GrowParts(Ref<Decoration> deco) {
    std::vector<Part> parts;
    // Parts shrink to nothing before their root is activated, so none shows at full size during
    // the delay.
    for (SceneObject* part : deco->DecoObject->Children()) parts.push_back({part, std::exchange(part->scale, Vec3(0))});
    for (std::size_t i = 0; SceneObject * particles : deco->ParticleRoot->Children()) {
        particles->SetActive(false);
        if (i < parts.size()) parts[i++].particles = particles;
    }
    deco->DecoObject->SetActive(true);
    deco->ParticleRoot->SetActive(true);
    if (deco->ParticleDelay > 0) co_await Seconds(deco->ParticleDelay);

    std::vector<bool> isOnScreen;
    // Judged by each part's origin alone, and only now, when the camera has had its time to move.
    // A point behind the camera has no positive z.
    for (const Part& part : parts) {
        const Vec3 point = cam->cam->WorldToViewport(part.object->WorldPosition());
        isOnScreen.push_back(point.z > 0 && Rect{Vec2(0), Vec2(1)}.Contains(point));
    }
    const std::vector<GrowthSpan> spans = PlanGrowth(isOnScreen);
    const float duration = spans.empty() ? 0 : std::ranges::max(spans, {}, &GrowthSpan::end).end;

    // Sizes are set before the end is tested, so the last pass leaves every part at exactly its
    // full scale. With no parts it ends without waiting a frame.
    for (float time = 0;; time += FrameTime()) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const float size = spans[i].SizeAt(time);
            if (size > 0 && parts[i].particles) parts[i].particles->SetActive(true);
            parts[i].object->scale = parts[i].fullScale * size;
        }
        if (time >= duration) break;
        co_await EndOfFrame();
    }
}

Routine FishTankPlayArea::RevealDeco(Ref<Decoration> deco) {
    cam->lockCamera = true;
    cam->MoveCameraTo(deco->CamXPos, FocusSeconds);
    co_await Seconds(FocusSeconds);

    std::vector<std::pair<std::shared_ptr<Material>, Material::Pass>> materials;
    // Every usual pass is noted before any is changed, so renderers that share a material all
    // record the true one. The first step below then sets alpha to 0 before any wait, so the
    // decoration does not flash up opaque.
    for (const MeshRenderer* renderer : deco->DecoObject->SetActive(true).FindAllBelow<MeshRenderer>()) {
        materials.emplace_back(renderer->material, renderer->material->pass);
    }
    for (float time = 0;; time += FrameTime()) {
        const float alpha = Clamp01(time / FadeSeconds);
        for (const auto& [material, usualPass] : materials) {
            material->Set("_Color", White.WithAlpha(alpha));
            material->pass = alpha < 1 ? Material::Pass::Blended : usualPass;
            material->solid = usualPass == Material::Pass::Opaque;
        }
        if (alpha == 1) break;
        co_await EndOfFrame();
    }
    cam->lockCamera = false;
}

}  // namespace quenzel
