#include <gmock/gmock.h>

#include "base/random.h"
#include "driver/driver.h"
#include "engine/scene/world.h"

namespace quenzel {
namespace {

/// Where each object stands and whether it shows, one a line.
void Describe(const SceneObject& object, std::string& into) {
    const Vec3 at = object.WorldPosition();
    into += fmt::format("{} {} {:.3f} {:.3f} {:.3f} {:.3f}\n", object.name, object.IsActiveInScene(), at.x, at.y, at.z,
                        object.opacity);
    for (const SceneObject* child : object.Children()) Describe(*child, into);
}

/// The whole scene, and the chance that is left, once the opening puzzle has been played with the same seed and
/// touches.
std::string PlayTheOpening(bool drawn) {
    Driver game({.seed = 7});
    const auto playOn = [&](int quarters) {
        while (quarters-- > 0) {
            game.Wait(0.25);
            if (drawn) game.Capture();
        }
    };
    playOn(20);
    game.Spell("CAT");
    playOn(40);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
    std::string scene = fmt::format("chance {}\n", Random::Shared().Bits());
    Describe(World::Get().Root(), scene);
    return scene;
}

TEST(Run, DrawingChangesNothingThatTheGameCanSee) {
    const std::string unseen = PlayTheOpening(false);
    EXPECT_EQ(PlayTheOpening(true), unseen);
}

}  // namespace
}  // namespace quenzel
