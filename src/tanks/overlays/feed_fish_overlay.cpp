/*
 * Runs the reward after a level, with control passing between coroutines and the animator. The
 * intro clip calls OnShowCoinExplosion, which sends the shells to the counter in chunks;
 * OnStartFeedParticles then feeds the fish and starts the feeding clip, whose events show the
 * hearts and stop the feeding. Closing can cut in at any point, so OnClose repeats the steps that
 * reveal the shells and end the feeding.
 */
#include "tanks/overlays/feed_fish_overlay.h"

#include "engine/audio/audio.h"
#include "state/helpers/orv_utils.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/overlays/icon_flight.h"
#include "tanks/tooltips/tooltip_layer.h"
#include "ui/motion/ui_utils.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

constexpr int MaxFullChunks = 20;
constexpr int ChunkStep = 5;

/// The hearts take so long for each feeding tier, up to a second.
constexpr float HeartSecondsPerTier = 0.5f;
constexpr float MostHeartSeconds = 1;
/// While every fish is still on its way to the food, the hearts look again so many times a step.
constexpr float LooksPerStep = 5;
/// Below this the time left for hearts, which only ever shrinks by a share, counts as spent.
constexpr float HeartSecondsSpent = 0.001f;

/// The smallest multiple of `ChunkStep` that leaves at most `MaxFullChunks` full chunks, or single shells when there
/// are no more than that.
int ChunkSize(int shells) {
    if (shells <= MaxFullChunks) return 1;
    // shells / size <= MaxFullChunks exactly when size > shells / (MaxFullChunks + 1).
    const int least = shells / (MaxFullChunks + 1) + 1;
    // Rounds up to a multiple of 5. For 105 shells, least is 105 / 21 + 1 = 6, which becomes 10:
    // ten full chunks and one of 5. A size of 5 would have given 21.
    return (least + ChunkStep - 1) / ChunkStep * ChunkStep;
}

void AddHeart(const Ref<FishAI>& fish, const std::string& heart) {
    if (fish) TooltipLayer::Get().AddFishFloaterTooltip(*fish, heart);
}

Routine SpewMoreHearts(Ref<FishAI> fish, std::string heart) {
    for (int count = 0; count < RandomInt(1, 4); ++count) {
        co_await Seconds(RandomFloat(0.2f, 0.5f));
        AddHeart(fish, heart);
    }
}

/// Fish that have reached the food get their hearts first, and more of them.
Routine DoDisplayHeartFloaters(int feedingType, std::string heart) {
    // This is a copy, so erasing the fish that are done leaves the tank's own list alone.
    std::vector<Ref<FishAI>> candidates = FishTankPlayArea::Kept()->allFish;
    const auto hasEaten = [](const Ref<FishAI>& fish) {
        // A fish that is gone counts as fed. It then leaves the list without holding up the
        // others, and AddHeart skips it.
        return !fish || fish->feedingState != FishAI::FeedingState::DartingToFood;
    };
    float timeLeft = std::min(HeartSecondsPerTier * static_cast<float>(feedingType), MostHeartSeconds);
    float step = timeLeft / static_cast<float>(std::max(Count(candidates), 1));

    while (!candidates.empty() && timeLeft > HeartSecondsSpent) {
        const auto fed = std::ranges::find_if(candidates, hasEaten);
        const bool anyFed = fed != candidates.end();
        if (anyFed) {
            AddHeart(*fed, heart);
            UIManager::Instance->Run(SpewMoreHearts(*fed, heart));
            candidates.erase(fed);
        }
        co_await Seconds(anyFed ? step : step / LooksPerStep);
        timeLeft -= step;
        // Shares what is left evenly among the fish still waiting. After a fed fish this is not
        // needed, as time and list have each lost one share: 1 s for four fish becomes 0.75 s for
        // three, still 0.25 s each.
        if (!anyFed) step = timeLeft / static_cast<float>(candidates.size());
    }
    for (const Ref<FishAI>& fish : candidates) {
        AddHeart(fish, heart);
        co_await Seconds(step);
    }
}

}  // namespace

std::vector<ShellChunk> SplitIntoChunks(int shells) {
    const int size = ChunkSize(shells);
    std::vector<ShellChunk> chunks;
    // The remainder comes last, so 107 shells make ten tens and a seven. Zero shells give no
    // chunks, and nothing is divided.
    for (int left = shells; left > 0; left -= size) {
        chunks.push_back(
            {std::min(size, left), static_cast<float>(Count(chunks) + 1) / static_cast<float>(shells / size)});
    }
    return chunks;
}

int FeedingTier(int fishCount) {
    // One or two fish give 1, three or four give 2, five or six give 3.
    return std::min((fishCount + 1) / 2, 4);
}

void FeedFishOverlay::OnClose() {
    UserState::Instance->Shells.UnhideAllCurrency();
    OnStopFeeding();
    FTUEOverlay::OnClose();
}

void FeedFishOverlay::OnShowCoinExplosion() {
    UIUtils::StartCoroutineHF(*this, DoCoinExplosion());
}

Routine FeedFishOverlay::DoCoinExplosion() {
    const auto& level = UXState::Instance->LastPuzzleState;
    // Without a level no shell flies, but the wait and the feeding below still follow.
    const std::vector<ShellChunk> chunks = SplitIntoChunks(level ? level->Puzzle->CoinsForCompletion() : 0);
    // Each chunk runs as its own coroutine, so they overlap in the air. The single wait below
    // covers the launches and one whole flight.
    for (const ShellChunk& chunk : chunks) Run(FlyShellIcon(chunk.size, chunk.launch * spawnDuration));
    co_await Seconds(spawnDuration + firstFlyDuration + lingerDuration + secondFlyDuration);

    UserState::Instance->Shells.UnhideAllCurrency();
    PlaySound("FeedFish");
    OnStartFeedParticles();
}

Routine FeedFishOverlay::FlyShellIcon(int shells, float delay) {
    co_await Seconds(delay);
    SceneObject& icon = BuildFlyingShell(*FlyingShellOrigin, shells > 1 ? "x" + std::to_string(shells) : "");
    const IconFlight flight{600, 800, 40, firstFlyDuration, lingerDuration, secondFlyDuration};
    co_await FlyIcon(icon, FlyingShellDestination->WorldPosition(), flight);
    // Reveals just this chunk's shells, so the counter climbs as each icon lands.
    UserState::Instance->Shells.UnhideCurrency(shells);
    PlaySound("BrainWordsFoundTick");
}

void FeedFishOverlay::OnStartFeedParticles() {
    FishTankPlayArea& tank = *FishTankPlayArea::Kept();
    tank.FeedAllFish();
    isFeeding = true;
    RequestFrameRate("Feeding");
    // DisplayHeartFloaters reads the tier later, from the feeding clip, so it has to be set before
    // that clip starts.
    feedingType = FeedingTier(UserState::Instance->UserTanksState.TotalFish());
    OrvUtils::SetAnimatorTrigger(tank.feedParticlesAnimator, "Feed" + std::to_string(feedingType));
    Run(WaitForFishFeeding(0));
}

Routine FeedFishOverlay::WaitForFishFeeding(float duration) {
    co_await Seconds(duration);
    // Despite its name, this trigger starts the feeding clip rather than ending it.
    OrvUtils::SetAnimatorTrigger(Animator, "CompleteFeeding");
}

void FeedFishOverlay::DisplayHeartFloaters() {
    UIManager::Instance->Run(DoDisplayHeartFloaters(feedingType, HeartSprite));
}

void FeedFishOverlay::OnStopFeeding() {
    // Both the end of the feeding clip and OnClose come here. The first call clears the flag, so
    // the tank is told once and the frame rate request is removed once.
    if (!std::exchange(isFeeding, false)) return;
    FishTankPlayArea::Kept()->coordinator.OnFishFeedingComplete();
    RemoveFrameRateRequest("Feeding");
}

void FeedFishOverlay::OnUpdateCurrency() {
    PlaySound("CoinEarned");
    UserState::Instance->Shells.UnhideAllCurrency();
}

}  // namespace quenzel
