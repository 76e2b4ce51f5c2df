#include "platform/local/stand_in_views.h"

#include "engine/animation/curve.h"
#include "engine/clock.h"
#include "engine/resources/localisation.h"
#include "engine/screen.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/ad_mediation.h"
#include "platform/store.h"

namespace quenzel {
namespace {

// Higher orders lie on top: an advert covers the banner, and the purchase sheet covers both. The
// gaps leave room for more layers.
constexpr int BannerOrder = 1000;
constexpr int AdOrder = 1100;
constexpr int SheetOrder = 1200;

constexpr Color Ink = Color::Hex(0x12355b);
constexpr Color FaintInk = Color::Hex(0x5b7a9d);
constexpr Color Paper = Color::Hex(0xfff7e6);
constexpr Color Night = Color::Hex(0x031b36);
constexpr Color Deep = Color::Hex(0x0d5394);

// The colours of a raised surface: a gradient from `top` to `bottom`, and the darker `lip` that
// shows beneath it.
struct Face {
    Color top, bottom, lip;
};

constexpr Face Green{Color::Hex(0x8fe34f), Color::Hex(0x3fb52e), Color::Hex(0x23801f)};
constexpr Face Gold{Color::Hex(0xffd95a), Color::Hex(0xffa726), Color::Hex(0xc26d0a)};
constexpr Face Blue{Color::Hex(0x5ccbff), Color::Hex(0x1f8fe8), Color::Hex(0x135fae)};
constexpr Face Coral{Color::Hex(0xff9580), Color::Hex(0xf4566a), Color::Hex(0xb42c4b)};
constexpr Face Card{Paper, Paper, Color::Hex(0xd3ac6b)};

constexpr float LipHeight = 14;

/// Pops its object in.
class Entrance : public Component {
public:
    // Keeps the object from flashing up at full size before the first update.
    void Awake() override { Object().opacity = 0; }

    void Update() override {
        constexpr float Seconds = 0.25f;
        constexpr float StartScale = 0.85f;
        // `age` runs from 0 to 1 over a quarter of a second, so a frame of 0.05 s adds 0.2. Once
        // it is 1, scale and opacity are still set each frame, which overwrites changes made to
        // them elsewhere.
        age = Clamp01(age + FrameTime() / Seconds);
        Object().SetScale(Lerp(StartScale, 1.0f, Eased(Ease::OutBack, age)));
        Object().opacity = Eased(Ease::Out, age);
    }

private:
    float age = 0;
};

/// A button that gives way under the finger.
class SoftButton : public Button {
public:
    void OnPointerDown(const PointerEvent&) override { Object().SetScale(0.94f); }
    // Returns to a scale of 1, so a button that rests at another size would lose it.
    void OnPointerUp(const PointerEvent&) override { Object().SetScale(1); }
};

/// Counts the video down, and says when it has been watched.
class VideoPlayer : public Component {
public:
    explicit VideoPlayer(Action watched) : watched(std::move(watched)) {}

    void Awake() override { Run(Play()); }

    // `BuildVideo` must set these four, since `Play` uses them without a check.
    Ref<SceneObject> bar;
    Ref<Image> picture;
    Ref<Text> status;
    Ref<Text> advice;

private:
    Routine Play() {
        constexpr float SwayDegrees = 7;
        constexpr float SwaysPerSecond = 0.6f;
        for (float time = 0; time < PlaceholderVideoSeconds; time += FrameTime()) {
            // The right anchor is the share watched: 2.5 s into a video of 10 s it is 0.25.
            bar->anchorMax.x = time / PlaceholderVideoSeconds;
            // Rounding up keeps the countdown at 1 or more while the video runs: with 7.5 s left
            // it says 8, with 0.2 s left 1.
            status->text = Tr("AdRewardIn", Saturate(std::ceil(PlaceholderVideoSeconds - time)));
            // Swings 7 degrees to either side, once in about 1.67 s.
            picture->Object().angle = SwayDegrees * std::sin(2 * Pi * SwaysPerSecond * time);
            co_await NextFrame();
        }
        // The last frame of the loop stops a little short of the end and at some angle, so both
        // are set to their final values here.
        bar->anchorMax.x = 1;
        picture->Object().angle = 0;
        picture->picture = "icons/gift_open";
        status->text = Tr("AdRewardEarned");
        advice->text = Tr("AdCloseToCollect");
        // Comes last, when the view already says that the reward is earned. Closing is left to the
        // player.
        watched();
    }

    Action watched;
};

void AddFace(SceneObject& object, Face face, float radius) {
    // The lip goes in first so that it lies behind the face. It has the same height but sits 14
    // lower, so a strip of 14 shows below the object's own bounds; layouts need to leave space for
    // it.
    object.Add<Box>(BoxStyle{.top = face.lip, .radius = radius, .insets = {.top = LipHeight, .bottom = -LipHeight}});
    object.Add<Box>(BoxStyle{.top = face.top, .bottom = face.bottom, .radius = radius});
}

/// A line or paragraph across its parent, `top` below the upper edge.
Text& AddRow(SceneObject& parent, float top, float height, std::string text, TextStyle style) {
    return parent.AddChild("Text").AlongTop(height, {80, top, 80, 0}).Add<Text>(std::move(text), style);
}

TextStyle Paragraph(Color color) {
    return {.font = Font::Body, .size = 54, .color = color, .wraps = true};
}

SceneObject& AddButton(SceneObject& parent, std::string name, Face face, Vec2 size, Action action) {
    SceneObject& button = parent.AddChild(std::move(name)).SetSize(size);
    AddFace(button, face, BoxStyle::Round);
    // A sheen on the upper part. On a button 170 high the lower inset is 95.2, which leaves 170 -
    // 12 - 95.2 = 62.8 for it.
    button.Add<Box>(BoxStyle{.top = White.WithAlpha(0.3f),
                             .bottom = White.WithAlpha(0.08f),
                             .radius = BoxStyle::Round,
                             .insets = {26, 12, 26, size.y * 0.56f}});
    button.Add<SoftButton>().OnClick(std::move(action)).sound = "Click";
    return button;
}

SceneObject& AddTextButton(SceneObject& parent, std::string name, Face face, std::string label, Action action) {
    SceneObject& button = AddButton(parent, std::move(name), face, {500, 170}, std::move(action));
    button.AddChild("Label")
        .Fill(Insets::Sides(40))
        .Add<Text>(std::move(label), TextStyle{.size = 72, .outlineWidth = 7, .outline = face.lip});
    return button;
}

SceneObject& AddAdBadge(SceneObject& parent) {
    SceneObject& badge = parent.AddChild("Badge").SetSize({130, 76});
    badge.Add<Box>(BoxStyle{.top = Gold.top, .bottom = Gold.bottom, .radius = 22});
    badge.Add<Text>(Tr("AdBadge"), TextStyle{.size = 46, .color = Ink});
    return badge;
}

/// Covers the game, and returns the empty card in its middle.
SceneObject& AddAdCard(SceneObject& canvas, Action clicked, Action close) {
    canvas.Add<Box>(BoxStyle{.top = Deep, .bottom = Night});
    // Keeps touches beside the card from reaching the game underneath.
    canvas.Add<TouchBlocker>();

    const float top = Screen::Get().unsafeTop;
    // Both offsets grow by the unsafe strip at the top of the screen. Below it, the centres of
    // badge and close button are level at 130: 92 + 76 / 2 and 60 + 140 / 2.
    AddAdBadge(canvas).Pin(Anchor::TopLeft, {60, -92 - top});
    SceneObject& closeButton = AddButton(canvas, "AdClose", Coral, {140, 140}, std::move(close));
    // The button hangs on the canvas and not on the card, so it neither pops in nor counts as a
    // click on the advert.
    closeButton.Pin(Anchor::TopRight, {-60, -60 - top});
    closeButton.AddChild("Glyph").Fill(Insets::All(30)).Add<Image>("glyphs/close");

    SceneObject& card = canvas.AddChild("AdCard").SetSize({1200, 1440});
    AddFace(card, Card, 72);
    card.Add<Entrance>();
    card.Add<Button>().OnClick(std::move(clicked));
    return card;
}

// Returns the picture in front of the rays, which `VideoPlayer` turns and later swaps.
Image& AddPoster(SceneObject& card, std::string picture) {
    SceneObject& poster = card.AddChild("Poster").AlongTop(760, Insets::All(50));
    poster.Add<Box>(BoxStyle{.top = Blue.top, .bottom = Blue.lip, .radius = 44});
    poster.AddChild("Rays").SetSize({740, 740}).Add<Image>("effects/rays").color = White.WithAlpha(0.45f);
    return poster.AddChild("Picture").SetSize({440, 440}).Add<Image>(std::move(picture));
}

/// Returns the part that fills up, by its right anchor.
SceneObject& AddProgressBar(SceneObject& card, float top) {
    constexpr float Height = 52;
    SceneObject& track = card.AddChild("Track").AlongTop(Height, {110, top, 110, 0});
    track.Add<Box>(BoxStyle{.top = Ink.WithAlpha(0.15f), .radius = BoxStyle::Round});
    // Reaching left of its span keeps the bar round while it is empty.
    SceneObject& bar = track.AddChild("Span").Fill({.left = Height}).AddChild("Bar").Fill();
    bar.Add<Box>(
        BoxStyle{.top = Green.top, .bottom = Green.bottom, .radius = BoxStyle::Round, .insets = {.left = -Height}});
    return bar;
}

}  // namespace

SceneObject& BuildBanner(SceneObject& parent, Action clicked) {
    // Scales with the screen's density, so at twice `BaseDensity` the banner is twice as large.
    const Vec2 size = StandardBannerSize * (Screen::Get().Density() / BaseDensity);
    SceneObject& canvas = AddCanvas(parent, "Banner", BannerOrder);
    SceneObject& banner = canvas.AddChild("AdBanner").SetSize(size).Pin(Anchor::Top, {0, -Screen::Get().unsafeTop});
    banner.Add<Box>(BoxStyle{.top = Night.WithAlpha(0.6f),
                             .radius = 36,
                             .borderWidth = 3,
                             .border = White.WithAlpha(0.25f),
                             .insets = {.top = 20, .bottom = 8}});
    // No touch blocker here, unlike in the full-screen views: the game stays playable around the
    // banner.
    banner.Add<Button>().OnClick(std::move(clicked));
    AddAdBadge(banner).Pin(Anchor::Left, {32, -6});
    banner.AddChild("Text").Fill({190, 20, 190, 8}).Add<Text>(Tr("AdPlaceholder"), Paragraph(White));
    return canvas;
}

SceneObject& BuildInterstitial(SceneObject& parent, Action clicked, Action close) {
    SceneObject& canvas = AddCanvas(parent, "Interstitial", AdOrder);
    // `close` is copied and not moved, because the continue button below needs it as well.
    SceneObject& card = AddAdCard(canvas, std::move(clicked), close);
    AddPoster(card, "icons/fish_bowl");
    // Rows do not flow, so each needs its own offset: this one ends at 850 + 130 = 980 and the
    // next begins at 985. A taller row means moving those below it.
    AddRow(card, 850, 130, Tr("AdPlaceholder"), {.size = 88, .color = Ink});
    AddRow(card, 985, 170, Tr("AdPlaceholderInfo"), Paragraph(FaintInk));
    AddTextButton(card, "AdContinue", Green, Tr("Continue"), close).Pin(Anchor::Bottom, {0, 80});
    return canvas;
}

SceneObject& BuildVideo(SceneObject& parent, Action clicked, Action watched, Action close) {
    SceneObject& canvas = AddCanvas(parent, "Video", AdOrder);
    // The close button works from the start, so `close` can come without `watched` before it; the
    // caller has to tell the two cases apart.
    SceneObject& card = AddAdCard(canvas, std::move(clicked), std::move(close));
    auto& player = canvas.Add<VideoPlayer>(std::move(watched));
    player.picture = AddPoster(card, "icons/gift");
    AddRow(card, 850, 130, Tr("AdPlaceholderVideo"), {.size = 88, .color = Ink});
    player.bar = AddProgressBar(card, 1020);
    // Blank until `Play` writes the countdown into it.
    player.status = AddRow(card, 1110, 110, {}, {.size = 68, .color = Ink});
    player.advice = AddRow(card, 1230, 120, Tr("AdCloseEarly"), Paragraph(FaintInk));
    return canvas;
}

// Calls `decided` with true for confirm and false for cancel, on every tap. Ignoring a second tap
// is up to the caller, as `LocalStore` does by clearing its reference to the sheet.
SceneObject& BuildPurchaseSheet(SceneObject& parent, const Product& product, Callback<bool> decided) {
    SceneObject& canvas = AddCanvas(parent, "PurchaseSheet", SheetOrder);
    canvas.Add<Box>(BoxStyle{.top = Night.WithAlpha(0.6f)});
    canvas.Add<TouchBlocker>();

    SceneObject& sheet = canvas.AddChild("Sheet").SetSize({1280, 1040});
    sheet.Pin(Anchor::Bottom, {0, 90 + Screen::Get().unsafeBottom});
    AddFace(sheet, Card, 72);
    sheet.Add<Entrance>();
    AddRow(sheet, 50, 80, Tr("TestPurchase"), {.size = 52, .color = Blue.bottom});
    AddRow(sheet, 130, 130, product.title, {.size = 92, .color = Ink});
    AddRow(sheet, 260, 150, product.description, Paragraph(FaintInk));

    // Spans 440 to 720 from the top of the sheet. The buttons begin at 1040 - 80 - 170 = 790, so a
    // taller notice has 70 to grow into.
    SceneObject& notice = sheet.AddChild("Notice").AlongTop(280, {80, 440, 80, 0});
    notice.Add<Box>(BoxStyle{.top = White, .radius = 44, .borderWidth = 4, .border = Card.lip.WithAlpha(0.5f)});
    AddRow(notice, 30, 130, product.priceText, {.size = 100, .color = Ink});
    AddRow(notice, 160, 90, Tr("NoMoneyCharged"), {.size = 56, .color = Green.lip});

    // Each action holds its own copy of `decided`, since the taps come after this function has
    // returned.
    const auto answer = [decided](bool confirmed) { return Action::Unowned([=] { decided(confirmed); }); };
    // The offsets place the centres: buttons 500 wide at -290 and 290 leave a gap of 80 between
    // them and 100 to either edge of the sheet.
    AddTextButton(sheet, "StoreCancel", Coral, Tr("TestPurchaseCancel"), answer(false)).At(Anchor::Bottom, {-290, 165});
    AddTextButton(sheet, "StoreConfirm", Green, Tr("TestPurchaseConfirm"), answer(true)).At(Anchor::Bottom, {290, 165});
    return canvas;
}

}  // namespace quenzel
