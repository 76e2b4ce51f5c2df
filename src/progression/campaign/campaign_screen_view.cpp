/*
 * Builds the campaign window from the running event's config: a scrolling map with scenery, trail
 * and ledges, a header with progress and countdown, and a footer. The number of nodes sets the
 * map's height, and `TrailPoint` places dots, ledges and the finger on one curve. References to
 * the parts are stored on the screen, whose own code later fills in nodes and pictures and drives
 * the animator. Children added later stand in front, so the order of the calls is also the order
 * of the layers.
 */
#include "engine/ui/hit_test.h"
#include "progression/campaign/campaign_screen.h"
#include "progression/events/running_event.h"
#include "state/design/fish_config.h"
#include "ui/root/ui_manager.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

using theme::Role;

constexpr float MapWidth = 1440;
/// The rise from one node to the next, and the water above the last and below the first.
constexpr float NodeRise = 520, HeadRoom = 1280, FootRoom = 760;
/// How far the trail swings to either side.
constexpr float TrailSwing = 250;
constexpr int DotsPerStretch = 9;
constexpr Vec2 CliffTile{300, 1200};
constexpr Vec2 LedgeSize{600, 400};
constexpr Color Shallows = Color::Hex(0x4fd0ee), Depths = Color::Hex(0x0a4a8f);

/// A point of the trail, from the middle of the map's bottom edge. Nodes stand at whole numbers, the last in the
/// middle.
Vec2 TrailPoint(float along, int nodeCount) {
    // With 5 nodes, node 0 stands at (-250, 760), node 1 at (250, 1280) and node 4 at (0, 2840).
    // The swing fades over the last stretch, which brings the top node to the middle.
    const float toGo = static_cast<float>(nodeCount - 1) - along;
    const float swing = std::cos(along * Pi) * Eased(Ease::InOut, Clamp01(toGo));
    return {-TrailSwing * swing, FootRoom + along * NodeRise};
}

void AddScenery(SceneObject& map) {
    const float height = map.Size().y;
    // It reaches past both ends, which a drag can pull into view.
    map.Add<Box>(BoxStyle{.top = Shallows, .bottom = Depths, .insets = Insets::Sides(0, -1500)});
    theme::Picture(map, "campaign/surface", {MapWidth, 1400}).Object().Pin(Anchor::Top);
    // One shoal for each rise, on the side across from the node at that height: node 0 swings
    // left, so the first shoal is at 330 to the right.
    for (int i = 0; FootRoom + i * NodeRise < height - HeadRoom; ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        SceneObject& shoal = theme::Picture(map, "campaign/shoal", {380, 220}).Object();
        theme::Bob(shoal.At(Anchor::Bottom, {side * 330, FootRoom + i * NodeRise}), 18, 4 + i % 3).scale.x = -side;
    }
    for (const float side : {-1.0f, 1.0f}) {
        // The step is 2 less than a tile's height, so neighbours overlap and leave no seam. The
        // left column starts at -300 and the right at 300, which sets their joints half a tile
        // apart.
        for (float y = side * CliffTile.y / 4; y < height + CliffTile.y; y += CliffTile.y - 2) {
            SceneObject& cliff = theme::Picture(map, "campaign/cliff", CliffTile).Object();
            // The middle of a tile lies 572 from the map's middle, so its outer side reaches 722,
            // just past the map's edge at 720. The negative scale mirrors the right-hand column.
            cliff.At(Anchor::Bottom, {side * (MapWidth - CliffTile.x + 4) / 2, y}).scale.x = -side;
        }
    }
    // Added last, so it covers the feet of the cliffs.
    theme::Picture(map, "campaign/sea_bed", {MapWidth, 1200}).Object().Pin(Anchor::Bottom, {0, -640});
}

void AddTrail(UICampaignScreen& screen, SceneObject& map, int nodeCount) {
    // Five nodes give 36 dots. Dot 9 falls on node 1, where the ledge added later covers it; the
    // last node gets none of its own.
    for (int dot = 0; dot < (nodeCount - 1) * DotsPerStretch; ++dot) {
        const Vec2 place = TrailPoint(static_cast<float>(dot) / DotsPerStretch, nodeCount);
        map.AddChild("Dot")
            .SetSize(Vec2(34))
            .At(Anchor::Bottom, place)
            .Add<Box>(BoxStyle{White, theme::Sand, BoxStyle::Round});
    }
    screen.nodeLocations.resize(nodeCount);
    // From the top down, so that what stands on a ledge is in front of the ledge above.
    for (int index = nodeCount - 1; index >= 0; --index) {
        SceneObject& location = map.AddChild("Location").At(Anchor::Bottom, TrailPoint(index, nodeCount));
        // The ledge of the last node is a quarter larger, and its offset grows with it.
        const float size = index == nodeCount - 1 ? 1.25f : 1;
        SceneObject& ledge = theme::Picture(location, "campaign/ledge", LedgeSize * size).Object();
        ledge.At(Anchor::Center, {0, -70 * size}).scale.x = index % 2 == 0 ? 1 : -1;
        // `Init` later builds the match or chest of this index on this object.
        screen.nodeLocations[index] = location;
    }
    // Comes after the ledges, so the finger points from in front of the first node.
    screen.Node1Finger = theme::PointingHand(map).At(Anchor::Bottom, TrailPoint(0, nodeCount) + Vec2(150, 40));
}

void AddMap(UICampaignScreen& screen, int nodeCount) {
    ScrollView& view = AddScrollView(screen.Object(), "Map");
    // Puts the map behind the controls, which the window has already made.
    view.Object().Fill().SendToBack();
    view.onMoving = {screen, [&screen](bool) { screen.OnScroll(); }};
    // For 5 nodes this is 760 + 4 * 520 + 1280 = 4120. The map is never made lower than the view,
    // so a short trail still fills it.
    const float height = FootRoom + static_cast<float>(std::max(nodeCount - 1, 0)) * NodeRise + HeadRoom;
    SceneObject& map = view.content->SetHeight(std::max(height, view.Object().Size().y));
    screen.scrollView = view;
    screen.mapContainer = map;
    AddScenery(map);
    AddTrail(screen, map, nodeCount);
}

/// Each chest stands on the bar where the matches before it end.
void AddProgress(UICampaignScreen& screen, SceneObject& header, const EventConfig& config) {
    const theme::Bar bar = theme::ProgressBar(header, {1080, 64}, Role::Reward, theme::Ground::Water);
    bar.object.At(Anchor::Top, {-20, -290});
    screen.progressBar = bar.controller;
    screen.progressText = theme::Label(header, "", theme::WaterText(54));
    screen.progressText->Object().Pin(Anchor::TopLeft, {170, -350});
    const theme::Labelled timeLeft = theme::Tag(header, "", theme::Ink, 76);
    timeLeft.object.Pin(Anchor::TopRight, {-150, -356});
    screen.duration = theme::Countdown(timeLeft.text, Tr("EventClock"));

    screen.ProgressBarTreasuresOpen = ChestPictures(true);
    screen.ProgressBarTreasuresClosed = ChestPictures(false);
    // At least 1, so that the shares below can be divided even without a match.
    const auto matches = static_cast<float>(std::max(config.LevelIndexForNodeIndex(Count(config.MapNodes)), 1));
    for (int index = 0; index < Count(config.MapNodes); ++index) {
        if (!config.MapNodes[index].IsTreasure) continue;
        // A chest after 3 of 12 matches stands at 0.25 of the bar.
        const float share = static_cast<float>(config.LevelIndexForNodeIndex(index)) / matches;
        // The icon has no picture until `RefreshTreasure` chooses the open or closed one. Icons
        // are added in node order, which is what lets them be found by treasure index.
        screen.ProgressBarTreasures.emplace_back(theme::Icon(bar.object, "", 124))->Object().At({share, 0.5f}, {0, 8});
    }
}

SceneObject& AddHeader(UICampaignScreen& screen, SceneObject& controls, const EventConfig& config) {
    SceneObject& header = controls.AddChild("Header").AlongTop(470);
    // It reaches above the screen, and over a notch there.
    const theme::FaceColors colors = theme::ColorsOf(Role::Navigate);
    // The ink box reaches 14 further down than the coloured one in front of it, and so shows as a
    // rim.
    header.Add<Box>(BoxStyle{.top = theme::Ink, .radius = 70, .insets = {0, -300, 0, -14}});
    header.Add<Box>(BoxStyle{.top = colors.bottom, .bottom = colors.lip, .radius = 70, .insets = {0, -300, 0, 0}});
    // Keeps touches on the header from reaching the map behind it.
    header.Add<TouchBlocker>();
    screen.CloseButton = theme::BackButton(header).OnClick(screen, &UICampaignScreen::OnBack).Object();
    theme::Label(header, Tr("EventTitle"), theme::WaterText(88, theme::Gold), 680)
        .Object()
        .At(Anchor::Top, {-110, -112});
    SceneObject& gems = theme::CurrencyCounter(header, "Store", CurrencyType::Buck, 370, true).object;
    theme::Tappable(gems.At(Anchor::TopRight, {-235, -112}))
        .OnClick(screen, &UICampaignScreen::OnCurrencyButton)
        .sound.clear();
    AddProgress(screen, header, config);
    return header;
}

SceneObject& AddFooter(UICampaignScreen& screen, SceneObject& controls, const EventConfig& config) {
    SceneObject& footer = controls.AddChild("Footer").AlongBottom(340);
    // The same condition as in `OnInfo`: without an intro slide there is nothing to open, so no
    // button either.
    if (config.introSlide1 != OverlayType::Unconfigured) {
        theme::FaceButton& info = theme::RoundButton(footer, "Info", "glyphs/info", Role::Navigate, 150);
        // The button's own sound is cleared because `OnInfo` plays one itself.
        info.OnClick(screen, &UICampaignScreen::OnInfo).sound.clear();
        info.Object().At(Anchor::Left, {140, 0});
    }
    if (const FishConfig* fish = PlayerEvent().GetActiveEventFishGrandPrize()) {
        theme::FaceButton& prize = theme::RoundButton(footer, "Prize", fish->Image, Role::Reward, 200);
        prize.OnClick(screen, &UICampaignScreen::OnFishRewardTapped);
        prize.glyph->Object().SetScale(1.4f);
        theme::CaptionBelow(prize.Object().At(Anchor::Right, {-180, 30}), Tr("GrandPrize"));
    }
    return footer;
}

void AnimateControls(UICampaignScreen& screen, SceneObject& header, SceneObject& footer) {
    Clip show(theme::PopSeconds), hide(theme::LeaveSeconds);
    // Header and footer share one clip, so they move together, by 240 in opposite directions.
    theme::SlideIn(theme::SlideIn(show, header, {0, 240}), footer, {0, -240});
    theme::SlideOut(theme::SlideOut(hide, header, {0, 240}), footer, {0, -240});
    screen.animator = screen.Object().Add<Animator>();
    // The flag "Hidden" is the one that `UpdateHiddenUI` sets; the name there and here must agree.
    screen.animator->AddState("Shown", show).When("Hidden", false);
    screen.animator->AddState("Hidden", hide).When("Hidden", true);
}

}  // namespace

UICampaignScreen& BuildCampaignScreen(SceneObject& root) {
    auto [screen, controls] = theme::Window<UICampaignScreen>(root, WindowType::CampaignMap);
    // With nothing to show, the window leaves as it starts.
    const EventConfig* config = UIManager::Instance ? PlayerEvent().Config : nullptr;
    if (!config) return screen;

    AddMap(screen, Count(config->MapNodes));
    SceneObject& header = AddHeader(screen, controls, *config);
    AnimateControls(screen, header, AddFooter(screen, controls, *config));
    // Added after the map and the controls so that it lies over both. It stays off until the intro
    // or a waiting chest turns it on.
    screen.inputScrim = screen.Object().AddChild("InputScrim").Fill().SetActive(false);
    screen.inputScrim->Add<TouchBlocker>();
    return screen;
}

}  // namespace quenzel
