/*
 * Builds small scenes, draws them to a real display, reads the frame back and checks the colour at
 * chosen points. Draw must come after the scene is set up and before At, which looks at the last
 * captured frame. Most scenes are squares of 400 units on a black canvas, so that black means
 * nothing was drawn there; the mesh tests hide the canvas and use a camera instead. Points are
 * given in screen units from the bottom left, and each lies well inside the area that it stands
 * for.
 */
#include "engine/device/display.h"
#include "engine/draw/painter.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/pictures.h"
#include "engine/screen.h"
#include "engine/space/mesh_renderer.h"
#include "engine/space/water_ripple.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/line.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

MATCHER_P(Looks, color, "") {
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    // Alpha is left out. The bound is on the distance over all three channels: 0.04 off in one
    // passes, while 0.03 off in each comes to 0.052 and fails.
    return glm::length(Vec3(arg.r - color.r, arg.g - color.g, arg.b - color.b)) < 0.05f;
}

class DrawingTest : public EngineTest {
protected:
    // Covers the whole canvas, so a point that no shape covers reads as black and not as whatever
    // the display was cleared to.
    DrawingTest() { canvas->Add<Box>(BoxStyle{Black}); }

    /// A square of 400 units about a screen point.
    SceneObject& Square(Vec2 center) {
        return canvas->AddChild("Square").At(Anchor::BottomLeft, center).SetSize({400, 400});
    }

    /// A picture of two pixels: red on the left, blue on the right.
    static void ProvideFlag() {
        Bitmap flag({2, 1});
        flag.bytes = {255, 0, 0, 255, 0, 0, 255, 255};
        // The lambda holds its own copy of the bitmap, because the pixels may be asked for after
        // this function has returned.
        Pictures::Get().Provide("flag", {flag.size, Picture::Pixels([flag] { return flag; })});
    }

    /// A camera at the origin, with the UI out of its way.
    Camera& AddCamera() {
        canvas->SetActive(false);
        return Root().AddChild("Camera").Add<Camera>();
    }

    /// An upright card of 20 by 20 that faces the camera.
    MeshRenderer& AddCard(Vec3 position) {
        // The builder runs when the mesh is first needed, and the count tells the tests whether
        // that has happened.
        const auto mesh = std::make_shared<LazyMesh>([this] {
            ++cardsBuilt;
            Mesh card{.indices = {0, 1, 2, 0, 2, 3}};
            for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                // Corners from 0 to 1 become positions from -10 to 10. The same corners travel
                // along as picture coordinates, so the left edge shows the flag's red.
                card.vertices.push_back({.position = Vec3(corner * 20.0f - 10.0f, 0), .extra = Vec4(corner, 0, 0)});
            }
            return card;
        });
        const auto material = std::make_shared<Material>("sprite");
        // ProvideFlag must have been called by now, or there is no flag to find.
        material->Set("picture", Pictures::Get().Find("flag"));
        SceneObject& object = Root().AddChild("Card");
        object.offset = position;
        return object.Add<MeshRenderer>(mesh, material);
    }

    void Draw() {
        Frames();
        frame = display.Capture();
    }

    Color At(float x, float y) const {
        // Screen units count up from the bottom and pixel rows down from the top, hence the flip:
        // on a screen 2560 high, y = 400 is 2160 units down.
        const glm::ivec2 pixel = Vec2(x, Screen::Get().Size().y - y) * Screen::Get().PixelsPerUnit();
        return frame.Pixel(pixel.x, pixel.y);
    }

    Display display;
    Bitmap frame;
    // A Ref and not a plain reference, so that a test which restarts the engine can point it at a
    // new canvas.
    Ref<SceneObject> canvas = AddCanvas(Root(), "Canvas");
    int cardsBuilt = 0;
};

TEST_F(DrawingTest, BoxesHaveGradientsBordersAndRoundCorners) {
    Square({400, 400})
        .Add<Box>(BoxStyle{.top = Red, .bottom = Blue, .radius = 150, .borderWidth = 20, .border = Green});
    Draw();
    // The box runs from 200 to 600, so 500 is three quarters of the way up from blue to red, and
    // 590 lies in the border of 20. The corner's circle is centred at 350, 350, and the point 220,
    // 220 is about 184 from there, outside the radius of 150.
    EXPECT_THAT(At(400, 500), Looks(Color{0.75f, 0, 0.25f}));
    EXPECT_THAT(At(400, 590), Looks(Green));
    EXPECT_THAT(At(220, 220), Looks(Black));
}

TEST_F(DrawingTest, OpacityClippingAndLayersFollowTheTree) {
    SceneObject& window = Square({400, 400});
    window.Add<Clipper>();
    window.opacity = 0.5f;
    SceneObject& content = window.AddChild("Content").SetSize({800, 100});
    content.opacity = 0.5f;
    content.Add<Box>();
    AddCanvas(*canvas, "Above", 1).AddChild("Dot").SetSize({100, 100}).Add<Box>(BoxStyle{Green});
    Square({720, 1280}).Add<Box>(BoxStyle{Red});
    Square({1000, 2000}).SetActive(false).Add<Box>();
    Draw();
    // The white content is halved by its own opacity and again by its parent's, which leaves a
    // quarter over black. It reaches to x = 800, but the parent clips it at 600.
    EXPECT_THAT(At(400, 400), Looks(Color{0.25f, 0.25f, 0.25f}));
    EXPECT_THAT(At(700, 400), Looks(Black));
    // The dot's canvas has the higher order, so it stays on top of the red square that was added
    // after it.
    EXPECT_THAT(At(720, 1280), Looks(Green));
    EXPECT_THAT(At(1000, 2000), Looks(Black));
}

TEST_F(DrawingTest, PicturesAreFittedFilledAndGreyed) {
    ProvideFlag();
    Square({300, 300}).Add<Image>("flag");
    Image& clock = Square({900, 300}).Add<Image>("flag", Image::Mode::Filled);
    clock.fillMethod = Image::FillMethod::Radial;
    clock.fillAmount = 0.25f;
    Image& grey = Square({300, 900}).Add<Image>("flag");
    grey.material = std::make_shared<Material>("greyscale");
    grey.material->SetFloat("_GrayScale", 1);
    Draw();
    // The flag is twice as wide as high, so fitted into 400 units it is a strip 200 high, from 200
    // to 400, and y = 450 lies above it.
    EXPECT_THAT(At(150, 300), Looks(Red));
    EXPECT_THAT(At(150, 450), Looks(Black));
    // The filled picture is stretched over its whole square, and a quarter of the circle shows the
    // upper right part alone, where the flag is blue.
    EXPECT_THAT(At(1050, 450), Looks(Blue));
    EXPECT_THAT(At(1050, 150), Looks(Black));
    EXPECT_THAT(At(150, 900), Looks(Color{0.3f, 0.3f, 0.3f}));
}

TEST_F(DrawingTest, ASlicedPictureKeepsItsBorderAndATintMultiplies) {
    // Forty pixels square: a red frame ten wide about white.
    Bitmap frameOf({40, 40});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The distance to the nearest edge decides: the outer ten pixels get no green or blue
            // and stay red, the rest is white.
            const std::uint8_t inside = std::min({x, y, 39 - x, 39 - y}) < 10 ? 0 : 255;
            std::ranges::copy(std::array<std::uint8_t, 4>{255, inside, inside, 255}, frameOf.At(x, y));
        }
    }
    Pictures::Get().Provide("frame", {frameOf.size, Picture::Pixels([frameOf] { return frameOf; })});
    Image& sliced = Square({400, 400}).Add<Image>("frame", Image::Mode::Sliced);
    sliced.border = Insets::All(10);
    Square({1000, 400}).Add<Image>("frame", Image::Mode::Stretch).color = Color{0, 0, 1};
    Draw();
    EXPECT_THAT(At(205, 400), Looks(Red));
    // Sliced, the border stays 10 units wide, so 40 units in is already white. Stretched, the same
    // ten pixels of forty become 100 units, and the point 40 units in is still on the frame.
    EXPECT_THAT(At(240, 400), Looks(White));
    EXPECT_THAT(At(840, 400), Looks(Black)) << "red tinted blue";
    EXPECT_THAT(At(1000, 400), Looks(Blue));
}

TEST_F(DrawingTest, TextIsCentredOutlinedAndColoured) {
    const TextStyle style{.size = 400, .color = Red, .outlineWidth = 40, .outline = Blue};
    Square({400, 400}).Add<Text>("l", style);
    // The colour in the markup wins over the red of the style.
    Square({1000, 400}).Add<Text>("<color=#00ff00>l</color>", style);
    Draw();
    EXPECT_THAT(At(400, 400), Looks(Red));
    EXPECT_THAT(At(455, 400), Looks(Blue));
    EXPECT_THAT(At(500, 400), Looks(Black));
    EXPECT_THAT(At(1000, 400), Looks(Green));
}

TEST_F(DrawingTest, LinesAndParticlesShow) {
    // Points count from the square's centre, so the line passes 500, 500 on the screen. The
    // repeated last point makes a segment without length, which must not spoil the line.
    Square({400, 400}).Add<Line>(40).points = {{0, 0}, {200, 200}, {200, 200}};
    Square({1000, 400})
        .Add<ParticleSystem>(
            ParticleStyle{.burst = 1, .speed = {1000}, .spread = 0, .size = {200}, .colors = {Green}, .fadeOut = 0});
    // At 1000 units a second the particle rises 500 in this time, from 400 to 900. Its size of 200
    // makes up for the extra frame that Draw adds.
    RunFor(0.5);
    Draw();
    EXPECT_THAT(At(500, 500), Looks(White));
    EXPECT_THAT(At(500, 400), Looks(Black));
    EXPECT_THAT(At(1000, 900), Looks(Green));
}

TEST_F(DrawingTest, ShapesThatDoNotOverlapShareBatches) {
    // The squares are 400 high and 500 apart, so they leave gaps of 100. Four boxes, four texts
    // and the background would be nine batches if each shape had its own.
    for (const float y : {300, 800, 1300, 1800}) {
        SceneObject& row = Square({400, y});
        row.Add<Box>();
        row.Add<Text>("Row");
    }
    Painter painter(Screen::Get().Size(), 1);
    PaintCanvases(painter);
    EXPECT_LE(painter.Batches().size(), 3u);
}

TEST_F(DrawingTest, MeshesShowWhereTheCameraSaysAndAreBuiltOnlyToBeDrawn) {
    ProvideFlag();
    const Camera& camera = AddCamera();
    AddCard({10, 20, 200});
    // Behind the camera, while the card after it is on a layer that the camera does not show, so
    // one item is left in the shot.
    AddCard({0, 0, -200});
    AddCard({0, 0, 100}).layer = 11;
    Frames();
    EXPECT_EQ(cardsBuilt, 0);

    Draw();
    const Vec3 left = camera.WorldToScreen({2, 20, 200}), right = camera.WorldToScreen({18, 20, 200});
    EXPECT_THAT(At(left.x, left.y), Looks(Red));
    EXPECT_THAT(At(right.x, right.y), Looks(Blue));
    EXPECT_EQ(camera.TakeShot().items.size(), 1u);
}

TEST_F(DrawingTest, ARippleBendsTheViewAndLeavesNoTrace) {
    ProvideFlag();
    WaterRipple& ripple = AddCamera().Object().Add<WaterRipple>();
    AddCard({0, 0, 30});
    Draw();
    // Copied, since each Draw replaces the frame.
    const Bitmap calm = frame;

    ripple.Emit({720, 1280});
    RunFor(0.3);
    Draw();
    EXPECT_FALSE(frame.bytes == calm.bytes);
    // The ripple is 0.3 s old already, so it is over by the end of this. Nothing else in the scene
    // moves, which is why the bytes can be compared exactly.
    RunFor(WaterRipple::Duration);
    Draw();
    EXPECT_TRUE(frame.bytes == calm.bytes);
}

TEST_F(DrawingTest, WhatCannotBeDrawnIsReportedOnce) {
    const TemporaryFolder assets;
    WriteFile(assets.Path() / "shaders/broken.glsl", "nonsense");
    WriteFile(assets.Path() / "shaders/inner.glsl", "// Wraps a faulty file.\n#include \"broken.glsl\"\n");
    WriteFile(assets.Path() / "shaders/after.glsl", "#include \"ui.glsl\"\nnonsense\n");
    WriteFile(assets.Path() / "pictures/garbled.png", "nonsense");
    // The first 40 bytes hold the PNG signature and header, 33 bytes, so the size can be read
    // while the pixels are missing.
    WriteFile(assets.Path() / "pictures/cut.png",
              ReadFile(ProgramFolder() / "assets/pictures/app_icon.png").substr(0, 40));
    options.extraAssets = {assets.Path()};
    RestartEngine();
    // The restart took the old scene with it, and Square needs a canvas in the new one.
    canvas = AddCanvas(Root(), "Canvas");

    for (const char* id : {"missing", "garbled", "cut"}) Square({400, 400}).Add<Image>(id);
    for (const char* shader : {"broken", "inner", "after"}) {
        Square({400, 400}).Add<Image>("app_icon").material = std::make_shared<Material>(shader);
    }
    Draw();
    // The second drawing meets the same six faults and must add no errors to the first six.
    Draw();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing"), HasSubstr("garbled"), HasSubstr("cut.png"),
                                          HasSubstr("shader broken is faulty: broken.glsl:1"),
                                          HasSubstr("shader inner is faulty: broken.glsl:1"),
                                          HasSubstr("shader after is faulty: after.glsl:2")));
}

TEST_F(DrawingTest, ACaptureDecodesToTheSamePicture) {
    Square({400, 400}).Add<Box>(BoxStyle{Red});
    Draw();
    display.Capture(folder.Path() / "frame.png");
    // Stops the test here on failure, because the next line uses the picture that it finds without
    // checking.
    ASSERT_TRUE(Pictures::Get().Decode("frame", ReadFile(folder.Path() / "frame.png")));
    EXPECT_TRUE(display.Develop(*Pictures::Get().Find("frame")).bytes == frame.bytes);
    // Data that is no picture is refused, and its name must stay unknown instead of leading to an
    // empty picture.
    EXPECT_FALSE(Pictures::Get().Decode("page", "<html>"));
    EXPECT_FALSE(Pictures::Get().Has("page"));
}

}  // namespace
}  // namespace quenzel::test
