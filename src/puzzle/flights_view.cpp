/*
 * Builds the objects that fly over the puzzle screen, each with a flyer component on its outer
 * object and the pictures or text on it or below it. Texts, and the picture of the fish, start
 * empty and are reached through the flyer's references.
 */
#include "puzzle/board/target_letter.h"
#include "puzzle/flights.h"
#include "ui/theme/theme.h"

namespace quenzel {

FlyingLetter& BuildFlyingLetter(SceneObject& parent) {
    SceneObject& object = parent.AddChild("FlyingLetter").SetSize(Vec2(TargetLetter::Size));
    auto& flyer = object.Add<FlyingLetter>();
    // The tile is painted by the same function as a found cell and has the same size, so the two
    // match before the multiplier is applied.
    flyer.Letter = PaintFoundTile(object);
    flyer.SetScaleMultiplier(1.2f);
    return flyer;
}

FlyingWord& BuildFlyingWord(SceneObject& parent) {
    auto& flyer = parent.AddChild("FlyingWord").Add<FlyingWord>();
    theme::Twinkle(flyer.Object(), {420, 160}, 14);
    flyer.Word = theme::Label(flyer.Object(), "", theme::WaterText(130, theme::Gold));
    return flyer;
}

FlyingObject& BuildGlowBall(SceneObject& parent) {
    FlyingObject& ball = BuildFlyingIcon(parent, "effects/glow", 340);
    ball.Object().Get<Image>().color = theme::Gold;
    theme::Spin(theme::Icon(ball.Object(), "effects/sparkle", 190).Object(), 0.7f);
    theme::Twinkle(ball.Object(), Vec2(220), 14);
    return ball.SetScaleMultiplier(1.3f);
}

FlyingObject& BuildRocket(SceneObject& parent) {
    SceneObject& object = parent.AddChild("FlyingRocket");
    // The bubbles come from the flyer's object and not from the picture, so the picture's turn and
    // pulse don't affect them. They start 70 below the middle and stream down, away from the nose.
    object.AddChild("Exhaust")
        .At(Anchor::Center, {0, -70})
        .Add<ParticleSystem>(ParticleStyle{.picture = "effects/bubble",
                                           .rate = 45,
                                           .life = {0.25f, 0.5f},
                                           .speed = {500, 900},
                                           .direction = -90,
                                           .spread = 12,
                                           .size = {26, 60}});
    // The picture's nose is in its top right corner, and a flyer points its top.
    SceneObject& rocket = theme::Icon(object, "icons/rocket", 190).Object();
    // A quarter of a right angle would not do: 45 degrees brings the corner to the top. The turn
    // is on the inner picture, which leaves the angle of the outer object to the flyer.
    rocket.angle = 45;
    theme::Pulse(rocket, 1.08f, 0.16f);
    return object.Add<FlyingObject>();
}

FlyingObject& BuildBullseye(SceneObject& parent) {
    return BuildFlyingIcon(parent, "icons/bullseye", 180).SetScaleMultiplier(1.7f).SetEndScaleMultiplier(0.7f);
}

FlyingFish& BuildFlyingFish(SceneObject& parent) {
    auto& flyer = parent.AddChild("FlyingFish").Add<FlyingFish>();
    flyer.image = theme::Icon(flyer.Object(), "", 260);
    flyer.text = theme::Label(flyer.Object(), "", theme::WaterText(96, theme::Gold));
    flyer.text->Object().At(Anchor::Center, {0, 130});
    flyer.SetWavyness(0.2f).SetEndScaleMultiplier(0.5f);
    return flyer;
}

}  // namespace quenzel
