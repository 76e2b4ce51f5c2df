/*
 * Checks the live tank: its fish and flocks, the camera's panning and swaying, ripples, grow-ins
 * and the bubbles over the fish, and apart from these the growth plan and faulty art files. The
 * fixture sends finger input, steps frames and then reads the play area, the camera rig and the
 * tooltip layer directly. Music, cutscene triggers and frame-rate requests are shared by the whole
 * game, so the grow-in tests note the number of requests beforehand and wait out each animation in
 * game time.
 */
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/space/mesh_renderer.h"
#include "engine/space/water_ripple.h"
#include "support/aquarium_test.h"
#include "tanks/aquarium/grow_in.h"
#include "tanks/aquarium/water_effects.h"
#include "tanks/art/aquarium_art.h"
#include "tanks/tooltips/tooltip_layer.h"
#include "ui/theme/theme.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

class PlayAreaTest : public AquariumTest {
protected:
    static CameraController& Rig() { return *Tank().cam; }
    static Decoration& FirstDecoration() { return *Tank().Tanks.front()->Decorations.front(); }
    static int BubbleCount() { return Count(TooltipLayer::Get().Object().Children()); }

    /// Puts a finger down and moves it by `step` in each of five frames.
    Vec2 Swipe(float step) {
        Vec2 finger(720, 1500);
        Input::Get().Press(finger);
        game.Step();
        for (int i = 0; i < 5; ++i) {
            Input::Get().Move(finger += Vec2(step, 0));
            game.Step();
        }
        // The finger is still down, and Lift needs this place to release it. A step of -10 brings
        // it from 720 to 670.
        return finger;
    }

    void Lift(Vec2 finger) {
        Input::Get().Release(finger);
        // The release takes effect in this frame, before the test looks at the result.
        game.Step();
    }
};

TEST_F(PlayAreaTest, EverySpeciesTankAndDecorationOfTheDesignHasItsArt) {
    const DesignInformation& design = *DesignInformation::Instance;
    for (const FishConfig& species : design.FishConfigs)
        EXPECT_TRUE(Tank().art->FindModel(species.Template)) << species.Id;
    // The loop uses one index for both lists, so the test must stop here if their lengths differ.
    ASSERT_EQ(Tank().Tanks.size(), design.FishTankConfig.size());
    for (std::size_t i = 0; i < Tank().Tanks.size(); ++i) {
        std::vector<std::string> designed, built;
        for (const DecoConfig& deco : design.FishTankConfig[i].Decorations) designed.push_back(deco.Id);
        for (const auto& deco : Tank().Tanks[i]->Decorations) built.push_back(deco->Object().name);
        // Names are compared in order, so a missing, extra or swapped decoration fails.
        EXPECT_EQ(built, designed);
    }
}

TEST_F(PlayAreaTest, AFewFishStartInViewAndARemovedOneLeavesNoTrace) {
    for (int i = 0; i < 3; ++i) Own("YellowTang");
    Tank().ShowFish();
    EXPECT_EQ(Tank().coordinator.TotalFishOnScreen(), 3);

    const FishAI& leader = Add({10, 0, 0}, {1, 0, 0}, "YellowTang");
    const FishAI& follower = Add({0, 0, 0}, {1, 0, 0}, "YellowTang");
    // Holding the record keeps it alive once the fish is gone, so it can still be looked up.
    const std::shared_ptr<Fish> record = leader.fishObject;
    // The follower must really have a flock, or the removal would have no link to clear.
    ASSERT_FALSE(follower.flock.empty());
    Tank().FishWasRemoved(record);
    game.Step(2);
    EXPECT_FALSE(Tank().FishMap.contains(record));
    // Three shown and two added, less the one removed.
    EXPECT_EQ(Tank().allFish.size(), 4u);
    EXPECT_EQ(Tank().coordinator.allFish, Tank().allFish);
}

TEST_F(PlayAreaTest, AFishWhoseRevealNeverComesJoinsAnywayAndOnlyOnce) {
    const auto fish = Own();
    User().tank->FishAwaitsReveal(fish);
    // No reveal is ever sent. The fish's patience ends between the first and the second second,
    // and it then joins by itself.
    game.Wait(1);
    EXPECT_FALSE(Tank().AgentOf(fish));
    game.Wait(1);
    EXPECT_TRUE(Tank().AgentOf(fish));
    // This late call finds the fish in place and must not make a second agent for it.
    Tank().FishWasAdded(fish);
    EXPECT_EQ(Tank().allFish.size(), 1u);
}

TEST_F(PlayAreaTest, AnotherTankSceneReplacesTheKeptOne) {
    // The Ref turns false once its object is destroyed, which shows that the old play area is
    // gone.
    const Ref<FishTankPlayArea> old = Tank();
    TooltipLayer::Get().AddFishNameTooltip(Add({0, 0, 0}));
    // With no transition to play, five frames are enough for the switch.
    UI().ActiveScene->HasTransitionOut = false;
    UI().ShowScreen(WindowType::FishTank);
    game.Step(5);
    EXPECT_FALSE(old);
    EXPECT_EQ(Tank().allFish.size(), 1u);
    EXPECT_EQ(BubbleCount(), 0);
}

TEST_F(PlayAreaTest, AFlickPansCoastsAndStopsWithinTheBounds) {
    const Vec2 finger = Swipe(-10);
    // A finger that moves left sends the camera right.
    EXPECT_GT(Rig().X(), 0);
    EXPECT_TRUE(IsRequested("BoardCameraPanning"));
    Lift(finger);
    const float momentum = Rig().momentum.x;
    game.Wait(0.5);
    EXPECT_NEAR(Rig().momentum.x, momentum / 2, 0.01);
    EXPECT_TRUE(IsRequested("BoardCameraInertia"));

    // A swipe of 600 to the right throws the camera against its lower bound. It must rest exactly
    // there and give up both frame-rate requests.
    Lift(Swipe(120));
    game.Wait(8);
    EXPECT_EQ(Rig().X(), Rig().minX);
    EXPECT_FALSE(IsRequested("BoardCameraPanning") || IsRequested("BoardCameraInertia"));
}

TEST_F(PlayAreaTest, ATapRipplesWithoutMovingTheCameraAndADragOnlyRipplesWherePanningIsBlocked) {
    game.Wait(0.1);
    game.Tap(Vec2(720, 1500));
    EXPECT_EQ(Tank().waterRipple->LiveCount(), 1);
    EXPECT_EQ(Audio::Get().RecentSounds().back(), "TapOceanScape");
    EXPECT_EQ(Rig().X(), 0);

    // The first ripple dies out here, so the two counted below both come from the drag.
    game.Wait(WaterRipple::Duration);
    // This canvas takes the touches and blocks the pan, but still lets them ripple the water.
    AddCanvas(UI().Object(), "Still").Add<RippleTouchComponent>(/*blockPan=*/true);
    Lift(Swipe(100));
    EXPECT_EQ(Rig().X(), 0);
    EXPECT_EQ(Tank().waterRipple->LiveCount(), 2);
    EXPECT_TRUE(UXState::Instance->IsTappingUI);
}

TEST_F(PlayAreaTest, TheCameraSwaysUnlessHeldAndEasesToWhereItIsSent) {
    game.Wait(2);
    // Freezes the sway where it stands, so the offset can be compared exactly after the move.
    Rig().SwaySpeedMultiplier = 0;
    const Vec3 held = Rig().cam->Object().offset;
    EXPECT_NE(held, Vec3(0));

    Rig().MoveCameraTo(400, 1);
    game.Wait(0.5);
    // Half the time has covered three quarters of the way, as a quadratic ease-out does: 400 * (1
    // - 0.5 * 0.5) = 300.
    EXPECT_NEAR(Rig().X(), 300, 8);
    game.Wait(0.6);
    EXPECT_EQ(Rig().X(), 400);
    EXPECT_EQ(Rig().cam->Object().offset, held);
}

TEST(GrowthPlanTest, PartsOnScreenTakeTurnsAndTheRestGrowAllAlong) {
    std::vector<GrowthSpan> spans = PlanGrowth({true, true, false, true, true});
    // The part off screen, at index 2, grows until the last turn ends. The turns start 1.08, 0.864
    // and 0.6912 apart, each gap 0.8 of the one before, and the last turn takes 0.512 from 2.6352.
    EXPECT_NEAR(spans[2].end, 3.1472, 1e-4);
    std::vector<float> starts;
    for (const int part : {0, 1, 3, 4}) starts.push_back(spans[part].start);
    // The turns are shuffled among the parts, so only the sorted times are predictable.
    std::ranges::sort(starts);
    EXPECT_THAT(starts, ElementsAre(0, FloatNear(1.08f, 1e-4f), FloatNear(1.944f, 1e-4f), FloatNear(2.6352f, 1e-4f)));

    // Two parts can only both move by swapping, so the second one has to start first.
    EXPECT_EQ(PlanGrowth({true, true})[1].start, 0) << "a shuffle leaves nothing in place";
    // With no part on screen there is no time to grow over, and the part has its full size at
    // once.
    EXPECT_EQ(PlanGrowth({false})[0].SizeAt(0), 1);
}

TEST_F(PlayAreaTest, ADecorationGrowsInAndThenClosesTheCutscene) {
    Decoration& deco = FirstDecoration();
    const auto grownParts = [&] {
        // A part counts as grown only when its scale is exactly 1.
        return std::ranges::count(deco.DecoObject->Children(), Vec3(1), &SceneObject::scale);
    };
    const auto requests = [] { return UI().FrameRateManager.Requests().size(); };
    const std::size_t before = requests();
    // A shown value that differs from the total makes the income play before the cutscene closes.
    // The next test sets the two equal, and there Close is the first trigger.
    UXState::Instance->OldHappiness = -1;
    Tank().DecoWasAdded(deco);
    game.Wait(1.5);
    EXPECT_EQ(Rig().X(), deco.CamXPos);
    EXPECT_EQ(grownParts(), 0);
    EXPECT_EQ(Audio::Get().Music(), "ReefUpgrade");

    EXPECT_EQ(NextTrigger(), "AnimateIncome");
    EXPECT_EQ(grownParts(), Count(deco.DecoObject->Children()));
    EXPECT_EQ(NextTrigger(), "Close");
    // The reef music and the raised frame rate outlast the cutscene and must have ended by now.
    game.Wait(5.1);
    EXPECT_EQ(Audio::Get().Music(), "PuzzleMusic");
    EXPECT_EQ(requests(), before);
    EXPECT_FALSE(deco.ParticleRoot->IsActive());
}

TEST_F(PlayAreaTest, OnlyTheLastOfTwoGrowInsBringsBackThePuzzleMusicAndTheRestingRate) {
    const auto& decorations = Tank().Tanks.front()->Decorations;
    const auto requests = [] { return UI().FrameRateManager.Requests().size(); };
    const std::size_t before = requests();
    UXState::Instance->OldHappiness = UserState::Instance->UserTanksState.GetTotalHappiness(false);
    Tank().DecoWasAdded(*decorations[0]);
    EXPECT_EQ(NextTrigger(), "Close");
    // Starts while the first grow-in is still winding down, whose end must then change neither the
    // music nor the request that the second one needs.
    Tank().DecoWasAdded(*decorations[1]);
    game.Wait(5.1);
    EXPECT_EQ(Audio::Get().Music(), "ReefUpgrade");
    EXPECT_EQ(requests(), before + 1);

    EXPECT_EQ(NextTrigger(), "Close");
    game.Wait(5.1);
    EXPECT_EQ(Audio::Get().Music(), "PuzzleMusic");
    EXPECT_EQ(requests(), before);
}

TEST_F(PlayAreaTest, ADecorationFadesInWithTheCameraLocked) {
    const Material& material = *FirstDecoration().DecoObject->FindAllBelow<MeshRenderer>().front()->material;
    Tank().Run(Tank().RevealDeco(FirstDecoration()));
    game.Wait(1.75);
    // The fade is half done at 1.75 seconds. A second later the material is drawn as opaque again
    // and the camera is free.
    EXPECT_NEAR(material.Find<Color>("_Color")->a, 0.5, 0.03);
    EXPECT_TRUE(Rig().lockCamera);
    game.Wait(1);
    EXPECT_EQ(material.pass, Material::Pass::Opaque);
    EXPECT_FALSE(Rig().lockCamera);
}

TEST_F(PlayAreaTest, ATapShowsANameOrRunsTheBubblesActionUntilTheBubblesAreHidden) {
    TooltipLayer& layer = TooltipLayer::Get();
    FishAI& fish = Add({0, 0, 0});
    // Two taps on the same fish must leave one name bubble, not two.
    for (int tap = 0; tap < 2; ++tap) {
        layer.OnFishTapped(fish);
        game.Wait(1.5);
    }
    EXPECT_TRUE(game.Shows("Clownfish"));
    EXPECT_EQ(BubbleCount(), 1);

    int collected = 0;
    layer.AddFishImageTooltip(fish, Reward::Type::Shell, Action::Unowned([&] { ++collected; }));
    layer.OnFishTapped(fish);
    layer.HideAllTooltips();
    // The bubble is hidden by now, so this tap must not run the action again and the count stays
    // at 1.
    layer.OnFishTapped(fish);
    game.Wait(0.5);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(BubbleCount(), 0);
    EXPECT_FALSE(layer.GetActiveTooltip(fish));
}

TEST_F(PlayAreaTest, FishAndTheirRewardsTakeTapsOnTheMenuButNotUnderAnOverlay) {
    Become(game, {.fish = 0});
    game.RestartWith([] { User().TryHintRefresh(); });
    FishAI& fish = Add({0, 0, 0});
    // The place is worked out anew for each tap, since the fish and the camera move.
    const auto tapFish = [&] { game.Tap(Vec2(Rig().cam->WorldToScreen(fish.Position()))); };
    game.Wait(1);
    tapFish();
    EXPECT_TRUE(TooltipLayer::Get().GetActiveTooltip(fish));

    int collected = 0;
    TooltipLayer::Get().AddFishImageTooltip(fish, Reward::Type::Shell, Action::Unowned([&] { ++collected; }));
    game.Wait(0.5);
    game.Tap("FishReward");
    EXPECT_EQ(collected, 1);
    UI().ShowGenericOverlay(OverlayType::GernericSingleButtonOverlay, "Title", "Message");
    tapFish();
    EXPECT_EQ(collected, 1);
}

TEST_F(PlayAreaTest, AHeartRemovesOnlyItselfAndBubblesGoWithTheirFish) {
    TooltipLayer& layer = TooltipLayer::Get();
    FishAI& fish = Add({0, 0, 0});
    layer.AddFishImageTooltip(fish, Reward::Type::Shell, {});
    layer.AddFishFloaterTooltip(fish, "icons/heart");
    // Two seconds outlast the heart, so the bubble that is left is the reward.
    game.Wait(2);
    EXPECT_EQ(BubbleCount(), 1);
    EXPECT_TRUE(layer.GetActiveTooltip(fish));

    // A reward and a heart are up together now, and removing the fish must clear both.
    layer.AddFishFloaterTooltip(fish, "icons/heart");
    Tank().FishWasRemoved(fish.fishObject);
    game.Step(2);
    EXPECT_EQ(BubbleCount(), 0);
}

TEST_F(PlayAreaTest, TheViewerShowsTheSpeciesInTurnFromTheSecond) {
    const auto& species = DesignInformation::Instance->FishConfigs;
    UI().ActiveScene->HasTransitionOut = false;
    UI().ShowScreen(WindowType::DebugTank);
    game.Wait(3.5);
    EXPECT_TRUE(game.Shows(species[1].Name));
    game.Wait(1);
    EXPECT_TRUE(game.Shows(species[2].Name));
    // Just one fish is drawn, so the species shown before has really gone.
    EXPECT_EQ(Camera::Main()->TakeShot().items.size(), 2u) << "one body and its fins";
    game.Tap("Back");
    game.Await(WindowType::MainMenuScene);
}

TEST(AquariumArtTest, AFaultyFileIsRefusedByName) {
    // A letter stands where a number belongs, a Like names no known entry, and a list of tanks is
    // empty.
    const std::pair<const char*, const char*> faults[] = {
        {"aquarium/fish.json", R"([{"Id": "Blob", "Body": "0,1,-1 5,x,3 9,0,0"}])"},
        {"aquarium/fish.json", R"([{"Id": "Blob", "Like": "Nobody"}])"},
        {"aquarium/tanks.json", "[]"},
    };
    for (const auto& [file, text] : faults) {
        // Each round has its own folder, so only one file is faulty at a time.
        const TemporaryFolder assets;
        WriteFile(assets.Path() / file, text);
        // The faulty file comes in as an extra asset, and starting the driver must throw with that
        // file's name in the message.
        const auto boot = [&] { Driver driver({.extraAssets = {assets.Path()}}); };
        EXPECT_THAT(boot, testing::ThrowsMessage<std::runtime_error>(HasSubstr(file)));
    }
}

}  // namespace
}  // namespace quenzel::test
