/*
 * Puts fish into the shared tank, lets game time pass and checks where they swim, whom they follow
 * and how they react to walls, food, rewards and upgrades. Tests place fish through Add, or
 * through Own followed by a call that shows them, and keep references whose state they read again
 * after the wait. Fields set by hand on a fish take effect in the frames that follow, so the order
 * of placing, setting and waiting matters.
 */
#include "engine/animation/animator.h"
#include "engine/clock.h"
#include "engine/draw/particle_system.h"
#include "support/aquarium_test.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A NaN or an infinity in one term makes the whole sum not finite, so a single check covers
// position, heading, both speeds and rotation.
bool IsSound(const FishAI& fish) {
    return std::isfinite(glm::length(fish.Position()) + glm::length(fish.heading) + fish.speed + fish.animator->speed +
                         glm::length(fish.Object().rotation));
}

class SwimmingTest : public AquariumTest {
protected:
    // On each axis this takes the distance from the centre less the half size and raises negatives
    // to 0, so a fish inside gives exactly 0. With a half width of 100, a fish 130 from the centre
    // along x and inside on the other axes gives 30.
    static float DistanceOutside(const FishAI& fish) {
        return glm::length(glm::max(glm::abs(fish.Position() - Tank().tankBB.center) - Tank().tankBB.extents, 0.0f));
    }

    // Viewport coordinates run from 0 to 1 across the view, so the unit square is what the camera
    // shows.
    static bool IsInView(const FishAI& fish) {
        return Rect{Vec2(0), Vec2(1)}.Contains(Tank().cam->cam->WorldToViewport(fish.Position()));
    }

    static bool AnyoneFeeds() {
        const auto feeds = [](const auto& fish) { return fish->feedingState != FishAI::FeedingState::NotFeeding; };
        return std::ranges::any_of(Tank().allFish, feeds);
    }
};

TEST_F(SwimmingTest, AHundredFishKeepToTheTankAndTheirSchoolsForTenMinutes) {
    const auto& species = DesignInformation::Instance->FishConfigs;
    // The first twenty are YellowTang, enough to form schools. The rest cycle through the designed
    // species, which may add more of them.
    for (std::size_t i = 0; i < 100; ++i) Own(i < 20 ? "YellowTang" : species[i % species.size()].Id);
    Tank().ShowFish();
    Tank().Tanks.front()->ForceEnableAllDecorations();

    int inside = 0, schooling = 0, aligned = 0;
    for (int second = 1; second <= 600; ++second) {
        // Feeding comes at seconds 100, 300 and 500. It is ended through the coordinator after
        // three seconds, and the fish then have five to stop. These waits come on top of the 600
        // seconds that are sampled.
        if (second % 200 == 100) {
            Tank().FeedAllFish();
            game.Wait(3);
            Tank().coordinator.OnFishFeedingComplete();
            ASSERT_TRUE(game.WaitUntil([] { return !AnyoneFeeds(); }, 5));
        }
        game.Wait(1);
        for (const Ref<FishAI>& fish : Tank().allFish) {
            ASSERT_TRUE(IsSound(*fish));
            ASSERT_LT(DistanceOutside(*fish), 80) << "not even a school that has just fed leaves the tank far behind";
            // Adds up one sample per fish and second. Divided by 600 it is the average number of
            // fish inside at once, and the whole-number division means that at least 91 of the 100
            // are needed.
            inside += DistanceOutside(*fish) == 0;
            if (fish->config->Id != "YellowTang" || fish->flock.empty()) continue;
            ++schooling;
            // For headings of unit length, a dot product above 0.7 means that the two differ by
            // less than about 45 degrees.
            aligned += glm::dot(fish->heading, fish->flock.front()->heading) > 0.7f;
        }
    }
    EXPECT_GT(inside / 600, 90);
    EXPECT_GT(schooling / 600, 14);
    EXPECT_GT(aligned, schooling * 0.9);
    EXPECT_FALSE(AnyoneFeeds());
}

TEST_F(SwimmingTest, TheOnlyFishIsUsuallyInView) {
    const FishAI& fish = Add({0, 0, 0});
    int seen = 0;
    // One sample a second for twenty minutes; more than 720 of the 1200 must find the fish in
    // view.
    for (int second = 0; second < 1200; ++second) {
        game.Wait(1);
        seen += IsInView(fish);
    }
    EXPECT_GT(seen, 1200 * 0.6);
}

TEST_F(SwimmingTest, NothingBreaksAtZeroDistancesOrInStoppedAndVeryLongFrames) {
    // Nine fish end up on one point, three for each heading, and three more share another.
    // Distances between them are zero, and the last heading has no direction to normalise.
    for (const Vec3 heading : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0)}) {
        for (const char* species : {"Clownfish", "YellowTang", "YellowTang"}) Add({0, 0, 0}, heading, species);
        Add(Tank().tankBB.extents, heading);
    }
    // Frames of no length, of a nanosecond and of an hour follow one another, so a division by the
    // frame time or an unbounded step would show up in IsSound.
    for (const double seconds : {0.0, 0.0, 3600.0, 0.0, 1e-9, 3600.0}) {
        Engine::Get().Step(seconds);
        for (const Ref<FishAI>& fish : Tank().allFish) ASSERT_TRUE(IsSound(*fish));
    }
}

TEST_F(SwimmingTest, FishSchoolWithTheirKindOrWithTheirPartnerOfTheSameRank) {
    const auto& species = DesignInformation::Instance->FishConfigs;
    const auto follower = std::ranges::find_if(species, [](const auto& any) { return !any.SchoolingPartner.empty(); });
    ASSERT_NE(follower, species.end());

    // They all head along x, so a larger x is further ahead. The followers stand at 10 and 15,
    // their partners at 35 and 20.
    FishAI& ahead = Add({30, 0, 0}, {1, 0, 0}, "YellowTang");
    FishAI& behind = Add({0, 0, 0}, {1, 0, 0}, "YellowTang");
    FishAI& firstPartner = Add({35, 20, 0}, {1, 0, 0}, follower->SchoolingPartner);
    Add({20, 20, 0}, {1, 0, 0}, follower->SchoolingPartner);
    Add({10, 20, 0}, {1, 0, 0}, follower->Id);
    FishAI& firstFollower = *Tank().allFish.back();
    Add({15, 25, 0}, {1, 0, 0}, follower->Id);
    game.Wait(0.5);

    EXPECT_THAT(behind.flock, ElementsAre(&ahead));
    EXPECT_THAT(ahead.flock, IsEmpty()) << "what is right behind it goes unseen";
    // Rank follows the order of adding: the first follower joins the first partner at 35, although
    // the second partner at 20 is nearer.
    EXPECT_THAT(firstFollower.flock, ElementsAre(&firstPartner));
    EXPECT_TRUE(behind.neighbourAvoiding);
    EXPECT_NE(behind.neighbourAvoiding, &ahead);
}

TEST_F(SwimmingTest, AFishBrakesAtItsLimitAndTurnsFromWalls) {
    FishAI& fish = Add({Tank().tankBB.extents.x - 50, 0, 0});
    // The goal lies far beyond the wall, which is 50 ahead, so the fish has to meet it. The speeds
    // are set after SetGoal so that they replace what it was given.
    fish.SetGoal(fish.Position() + Vec3(500, 0, 0), 60);
    fish.isDarting = false;
    fish.speed = 12;
    fish.targetSpeed = 6;
    game.Wait(0.5);
    // Half a second of braking at the limit takes off half the limit. The wall must not matter
    // yet, or the braking would not be measured alone.
    EXPECT_NEAR(fish.speed, 12 - FishAI::MaxDefaultAcceleration / 2, 0.01);
    EXPECT_FALSE(fish.isAvoidingWall);

    ASSERT_TRUE(game.WaitUntil([&] { return fish.isAvoidingWall; }, 2));
    ASSERT_TRUE(game.WaitUntil([&] { return !fish.isAvoidingWall; }, 15));
    EXPECT_EQ(DistanceOutside(fish), 0);
}

TEST_F(SwimmingTest, AFishWithARewardIsCalledIntoViewAndLingers) {
    const auto& species = DesignInformation::Instance->FishConfigs;
    const auto giver = std::ranges::find_if(species, [](const auto& any) { return !any.RewardGenerators.empty(); });
    ASSERT_NE(giver, species.end());
    FishAI& fish = Add({180, 0, 0}, {0, 0, 1}, giver->Id);
    // With the reward due at time 0, a single step must already set the fish hurrying at 25; once
    // collected into view it slows to 6 or less.
    fish.fishObject->NextRewardReady = 0;
    game.Step();
    EXPECT_EQ(fish.targetSpeed, 25);
    ASSERT_TRUE(game.WaitUntil([&] { return !fish.offscreenCollect; }, 12));
    EXPECT_LE(fish.targetSpeed, 6);
}

TEST(RewardSpacingTest, PicksTheMiddleOfTheMostRoom) {
    const struct {
        std::vector<RewardHeight> others;
        float lowest, highest, expected;
    } cases[] = {
        {{}, 0, 200, 100},          {{{0, 110}}, 0, 200, 100}, {{{0, 95}}, 0, 200, 120},
        {{{0, 105}}, 0, 200, 80},   {{{0, 95}}, 0, 100, 75},   {{{2, 140}, {1, 98}, {0, 70}}, 0, 200, 119},
        {{{0, 100}}, 90, 110, 100},
    };
    // The wished height is 100 in each case. A neighbour at 110 leaves it alone, but one at 95
    // pushes it up to 120, or down to 75 when the top is 100. Among 140, 98 and 70 the widest gap
    // is from 98 to 140, whose middle is 119. Between 90 and 110 there is too little room to move.
    for (const auto& [others, lowest, highest, expected] : cases) {
        EXPECT_EQ(SpacedRewardHeight(100, others, lowest, highest), expected);
    }
}

TEST_F(SwimmingTest, FeedingBringsFarFishToTheFood) {
    const FishAI& far = Add({195, 0, -60});
    Tank().cam->MoveCameraTo(-100, 0);
    Tank().FeedAllFish();
    Tank().feedParticlesAnimator->SetTrigger("Feed2");
    // The right edge of the view is at 1, so the fish starts a fifth of a view's width outside it.
    // Without this the later check of being in view could pass with no swim.
    EXPECT_NEAR(Tank().cam->cam->WorldToViewport(far.Position()).x, 1.2, 0.01);

    ASSERT_TRUE(game.WaitUntil([&] { return far.feedingState == FishAI::FeedingState::Eating; }, 4));
    EXPECT_TRUE(IsInView(far));
    EXPECT_GT(Tank().feedParticlesAnimator->Object().Get<ParticleSystem>().LiveCount(), 0);
}

TEST_F(SwimmingTest, ANewFishPausesThenMakesItsEntranceInView) {
    Tank().FishWasAdded(Own());
    const FishAI& fish = *Tank().allFish.back();
    const Vec3 start = fish.Position();
    EXPECT_EQ(NextTrigger(), "Close");
    EXPECT_EQ(fish.Position(), start);

    // The view is checked before every frame of the entrance, not just at its end.
    while (fish.playingReveal) {
        ASSERT_TRUE(IsInView(fish));
        game.Step();
    }
    EXPECT_NE(fish.Position(), start);
}

TEST_F(SwimmingTest, AnUpgradedFishShowsItselfAndCloses) {
    const FishAI& fish = Add({-190, 0, 40});
    Tank().coordinator.OnUpgradeFish(fish.fishObject);
    // The request named Upgrade has to last from the income animation until the closing one.
    EXPECT_EQ(NextTrigger(), "AnimateIncome");
    EXPECT_TRUE(IsInView(fish));
    EXPECT_TRUE(IsRequested("Upgrade"));
    EXPECT_EQ(NextTrigger(), "Close");
    EXPECT_FALSE(IsRequested("Upgrade"));
}

}  // namespace
}  // namespace quenzel::test
