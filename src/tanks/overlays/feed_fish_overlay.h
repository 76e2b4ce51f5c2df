#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

struct ShellChunk {
    int size;
    /// When it leaves, as a share of the time over which the chunks are launched.
    float launch;

    bool operator==(const ShellChunk&) const = default;
};

/// Splits a level's shells into at most 20 equal chunks, of 1 or of a multiple of 5, and a smaller one for the rest.
std::vector<ShellChunk> SplitIntoChunks(int shells);

/// From 0 for no fish to 4 for seven or more.
int FeedingTier(int fishCount);

/// The reward moment after a level: its shells fly into the counter, and then the fish are fed.
class FeedFishOverlay : public FTUEOverlay {
public:
    /// However it closes, no shell stays hidden and no fish goes on feeding.
    void OnClose() override;

    void OnShowCoinExplosion();
    void OnStartFeedParticles();
    void DisplayHeartFloaters();
    void OnStopFeeding();
    void OnUpdateCurrency();
    void OnIncomeTap() { Close(); }

    /// The shells start at the first and land on the second.
    Ref<SceneObject> FlyingShellOrigin, FlyingShellDestination;
    std::string HeartSprite;
    float spawnDuration = 1.25f;
    float firstFlyDuration = 1.5f;
    float lingerDuration = 0;
    float secondFlyDuration = 0.5f;

private:
    Routine DoCoinExplosion();
    Routine FlyShellIcon(int shells, float delay);
    Routine WaitForFishFeeding(float duration);

    int feedingType = 0;
    bool isFeeding = false;
};

FeedFishOverlay& BuildFeedFishOverlay(SceneObject& parent);
SceneObject& BuildFlyingShell(SceneObject& parent, std::string label);

}  // namespace quenzel
