/*
 * Checks camera conversions, ray casts, taps and particles against results worked out by hand.
 * Each test builds a small scene under Root() and asks the engine's shared services about it; the
 * ray tests line up cubes along the z axis and cast down it.
 */
#include "engine/draw/particle_system.h"
#include "engine/input/input.h"
#include "engine/space/camera.h"
#include "engine/space/physics.h"
#include "support/engine_test.h"

namespace quenzel::test {
namespace {

// Allows a distance of 0.01 in total, not for each coordinate.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.x, arg.y, arg.z);
    return glm::distance(arg, Vec3(x, y, z)) < 0.01f;
}

struct TapCounter : Component, PressHandler {
    void OnPointerClick(const PointerEvent&) override { ++taps; }

    int taps = 0;
};

class SpaceTest : public EngineTest {
protected:
    /// A cube with sides of 20.
    SceneObject& AddCube(Vec3 position, std::string layer = "Default") {
        SceneObject& cube = Root().AddChild("Cube");
        cube.offset = position;
        cube.Add<BoxCollider>(Bounds{.extents = Vec3(10)}, std::move(layer));
        return cube;
    }

    static std::optional<RayHit> CastAhead(Vec3 origin, float length = 1000) {
        return Physics::Get().Cast({origin, {0, 0, 1}}, length, "Default");
    }
};

TEST_F(SpaceTest, CameraConvertsBetweenWorldViewportAndScreen) {
    Camera& camera = Root().AddChild("Camera").Add<Camera>();
    camera.fieldOfView = 90;
    camera.Object().offset = {100, 0, -90};
    // The field of view spans the width: at depth 90 and 90 degrees, half the width is 90 and half
    // the height 160. The point lies 45 to the right and 160 up, so x is 0.5 + 45 / 180 = 0.75 and
    // y is 1.
    EXPECT_THAT(camera.WorldToViewport({145, 160, 0}), IsAt(0.75, 1, 90));
    EXPECT_THAT(camera.WorldToScreen({10, 0, 0}), IsAt(0, 1280, 90));
    EXPECT_THAT(camera.ScreenToWorld({1080, 2560, 90}), IsAt(145, 160, 0));
    EXPECT_LT(camera.WorldToViewport({100, 0, -100}).z, 0);
    EXPECT_THAT(camera.FrustumCorners(9),
                testing::ElementsAre(IsAt(-9, -16, 9), IsAt(-9, 16, 9), IsAt(9, 16, 9), IsAt(9, -16, 9)));
}

TEST_F(SpaceTest, RaysHitTheNearestBoxOfTheirLayerFromOutside) {
    AddCube({0, 0, 200});
    SceneObject& near = AddCube({0, 0, 100});
    AddCube({0, 0, 50}, "Other");
    Frames();
    const auto hit = CastAhead({3, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsAt(3, 0, 90));
    EXPECT_THAT(hit->normal, IsAt(0, 0, -1));
    // The near cube's front face is at 100 - 10 = 90, just out of reach.
    EXPECT_FALSE(CastAhead({3, 0, 0}, 89));
    EXPECT_FALSE(CastAhead({11, 0, 0}));
    // A ray that starts inside a cube passes it by and meets the next one, at 200 - 10 = 190.
    EXPECT_NEAR(CastAhead({0, 0, 100})->distance, 90, 0.01);

    near.SetScale(2).rotation = glm::angleAxis(Pi / 4, Vec3(0, 1, 0));
    Frames();
    EXPECT_THAT(CastAhead({3, 0, 0})->normal, IsAt(0.707, 0, -0.707));
    near.SetActive(false);
    EXPECT_NEAR(CastAhead({3, 0, 0})->distance, 190, 0.01);
}

TEST_F(SpaceTest, TapsGoToTheNearestColliderThatHearsThem) {
    Root().AddChild("Camera").Add<Camera>();
    // This cube is in front but has no handler, so the tap goes on to the one behind it.
    AddCube({0, 0, 100});
    const TapCounter& near = AddCube({0, 0, 200}, "Fish").Add<TapCounter>();
    const TapCounter& far = AddCube({0, 0, 300}, "Fish").Add<TapCounter>();
    Input::Get().Press({720, 1280});
    Input::Get().Release({720, 1280});
    Frames(3);
    EXPECT_EQ(near.taps, 1);
    EXPECT_EQ(far.taps, 0);
}

TEST_F(SpaceTest, ParticlesComeInBurstsAndAtARateWithoutUsingTheGamesChance) {
    Random untouched = Random::Shared();
    auto& system = Root().AddChild("Bubbles").Add<ParticleSystem>(ParticleStyle{.burst = 5, .rate = 20, .life = {2}});
    RunFor(1);
    // The burst of 5 and 20 from one second's rate; with a life of 2 none has gone yet.
    EXPECT_NEAR(system.LiveCount(), 25, 1);
    system.emission = false;
    RunFor(2.1);
    EXPECT_EQ(system.LiveCount(), 0);
    EXPECT_TRUE(system.IsPlaying());
    // The copy was taken before the particles, so equal bits mean that they drew nothing from the
    // shared generator.
    EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
}

}  // namespace
}  // namespace quenzel::test
