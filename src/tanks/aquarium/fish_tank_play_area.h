#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/clip.h"
#include "state/rules_peers.h"
#include "tanks/aquarium/camera_controller.h"
#include "tanks/aquarium/fish_ai.h"
#include "tanks/aquarium/fish_coordinator.h"
#include "tanks/aquarium/single_fish_tank.h"
#include "ui/tank_parts.h"

namespace quenzel {

class AquariumArt;
class FTUEOverlay;
class MeshRenderer;
class WaterRipple;

// The tank's collider layers.
inline constexpr const char* WallLayer = "Default";
inline constexpr const char* DecoLayer = "DecoLayer";
inline constexpr const char* FishLayer = "Fish";

/// The frame-rate request of a fish that shows itself. Each growing decoration holds one of its own under this name.
inline constexpr const char* UpgradeRequest = "Upgrade";

/// The aquarium: the selected tank with its decorations, and an agent for every fish that the player has in it.
class FishTankPlayArea : public KeptTank, public RulesTank {
public:
    using FishPtr = std::shared_ptr<Fish>;

    /// The one that the UI root keeps; null until it has started.
    static FishTankPlayArea* Kept();

    void Start() override;
    void Update() override;
    void SetTimeOffset(float timeOffset) override;

    // Tanks and decorations

    /// The one that the player has selected.
    void ShowTank();
    void ShowTank(int index);
    void TankWasBought() { ShowTank(); }
    void TankWasSelected() { ShowTank(); }
    /// Grows it in, and then has the cutscene that it plays under count up the happiness and close, unless that
    /// cutscene has been closed meanwhile.
    void DecoWasAdded(Decoration& deco, const FTUEOverlay* cutscene = nullptr) { Run(GrowInDeco(deco, cutscene)); }
    Routine GrowInDeco(Ref<Decoration> deco, const FTUEOverlay* cutscene = nullptr);
    /// Fades it in instead.
    Routine RevealDeco(Ref<Decoration> deco);

    // Fish

    /// Replaces every agent with new ones, a few of them in view.
    void ShowFish();
    void ClearFish();
    void AddFish(const FishPtr& record, bool forceOnscreen) override;
    void AddFish(const FishPtr& record, Vec3 position, Vec3 direction, bool playReveal);
    void FishAwaitsReveal(const FishPtr& record) override;
    /// Has a new fish make its entrance, and the cutscene close.
    void FishWasAdded(const FishPtr& record);
    void FishWasRemoved(const FishPtr& record) override;
    /// Null for a fish that is not in the tank.
    FishAI* AgentOf(const FishPtr& record) const;

    // Feeding

    void FeedAllFish();
    void FeedSingleFish(FishAI& agent);
    void RepositionFoodParticles();

    // The swim volume

    Vec3 GetRandomSpawnPos() const;
    Vec3 GetRandomOnscreenPos() const;
    bool IsInsideTank(Vec3 point) const { return tankBB.Contains(point); }
    bool IsPointOnTankYPlane(Vec3 point) const;
    /// Sends a fish that has strayed back toward the middle. Returns whether it had.
    bool RepositionIfOutOfBounds(FishAI& agent) const;

    // Set by the scene

    std::shared_ptr<AquariumArt> art;
    Ref<CameraController> cam;
    Ref<BoxCollider> tankBoundsVisualizer;
    /// Without one, the camera keeps to the swim volume.
    Ref<BoxCollider> cameraBoundsVisualizer;
    std::vector<Ref<SingleFishTank>> Tanks;
    Ref<WaterRipple> waterRipple;
    std::vector<Ref<MeshRenderer>> TimeOffsetMeshRenderers;
    /// Moves the dummy along a new fish's entrance, which starts at the origin.
    Clip fishRevealAnim;
    Ref<SceneObject> fishAnimationDummyObj;
    /// Drops food on "Feed0" to "Feed4" and on "SingleFeed".
    Ref<Animator> feedParticlesAnimator;
    Ref<SceneObject> singleFeedPosition;

    Bounds tankBB, camBoundsBB;
    Ref<SceneObject> currentBG;
    /// In the order added.
    std::vector<Ref<FishAI>> allFish;
    std::map<FishPtr, Ref<FishAI>> FishMap;
    FishCoordinator coordinator{*this};

private:
    void Dismiss(FishAI& agent);
    Routine GrowParts(Ref<Decoration> deco);

    /// Fish that were gained and have not made their entrance yet.
    std::vector<FishPtr> awaitingReveal;
    /// How long they have waited with no overlay open that could still bring them in.
    float revealOverdue = 0;
    /// Only the last to end brings the puzzle music back.
    int runningGrowIns = 0;
};

/// Builds the tank's scene.
FishTankPlayArea& BuildFishTank(SceneObject& root, std::shared_ptr<AquariumArt> art);

}  // namespace quenzel
