/*
 * Builds the scene objects of a node and of a chest and connects them to their components, ready
 * for Init to fill in numbers, sprites and status. Each look lives under a root of its own in the
 * same place, so a change of status only changes which root is active. The chest's animator
 * carries the states that RevealForIntro triggers and AwaitReveal watches.
 */
#include "progression/campaign/campaign_widgets.h"
#include "progression/events/running_event.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

using theme::Role;

constexpr float StoneSize = 210;
constexpr float AvatarSize = 250;

/// One look of a node's button, with the node's number and a mark on its corner.
theme::Labelled AddStone(SceneObject& button, Role role, std::string mark) {
    SceneObject& root = button.AddChild("Stone").Fill();
    // Only the Go look pulses and glows; the glow's size is 210 * 2.6 = 546, well beyond the
    // stone.
    if (role == Role::Go) theme::Radiance(theme::Pulse(root), StoneSize * 2.6f);
    SceneObject& top = *theme::Raise(root.AddChild("Face").Fill(), role, StoneSize).top;
    // The number stays empty until UICampaignNode::Init writes it.
    Text& number = theme::TextBox(top, "", theme::FaceText(role, 110), Vec2(StoneSize * 0.8f));
    if (!mark.empty()) theme::Icon(root, std::move(mark), 96).Object().At(Anchor::TopRight, {-20, -22});
    return {root, number};
}

}  // namespace

UICampaignNode& BuildCampaignNode(SceneObject& location, std::string name) {
    SceneObject& object = location.AddChild("Node");
    auto& node = object.Add<UICampaignNode>();

    SceneObject& rival = object.AddChild("Rival").SetSize(Vec2(AvatarSize)).At(Anchor::Center, {-130, 120});
    node.avatar = theme::Icon(rival, "icons/mystery_fish", AvatarSize);
    theme::Bob(node.avatar->Object(), 8, 3);
    // Kept in avatarButton because RefreshStatus makes it interactable only while the node is
    // available.
    node.avatarButton = rival.Add<Button>().OnClick(node, &UICampaignNode::OnTap);

    SceneObject& button = object.AddChild(std::move(name)).SetSize({StoneSize, StoneSize + 16});
    theme::Tappable(button.At(Anchor::Center, {110, 90})).OnClick(node, &UICampaignNode::OnTap).sound.clear();
    // The three looks are stacked inside one button, and RefreshStatus leaves one of them active.
    const theme::Labelled available = AddStone(button, Role::Go, "");
    const theme::Labelled unavailable = AddStone(button, Role::Disabled, "icons/lock");
    const theme::Labelled completed = AddStone(button, Role::Reward, "icons/tick");
    node.availableRoot = available.object;
    node.availableText = available.text;
    node.unavailableRoot = unavailable.object;
    node.unavailableText = unavailable.text;
    node.completedRoot = completed.object;
    node.completedText = completed.text;

    const theme::Labelled wait = theme::Tag(object, "", theme::Ink, 96);
    node.countdownWidget = wait.object.At(Anchor::Center, {0, -90});
    // RefreshStatus sets the end time on this formatter and shows or hides the whole tag around
    // it.
    node.countdownText = theme::Countdown(wait.text, Tr("EventClock"));
    return node;
}

UICampaignTreasure& BuildCampaignTreasure(SceneObject& location, std::string name, bool isGrandPrize) {
    const float size = isGrandPrize ? 420 : 290;
    // The lift grows with the size, to 134.4 for the grand prize and 92.8 for the others, so that
    // a larger chest does not hang too far below the middle.
    SceneObject& object = location.AddChild(std::move(name)).SetSize(Vec2(size)).At(Anchor::Center, {0, size * 0.32f});
    auto& chest = object.Add<UICampaignTreasure>();
    theme::Tappable(object).OnClick(chest, &UICampaignTreasure::OnTap).sound.clear();
    chest.closedSprites = ChestPictures(false);
    chest.openSprites = ChestPictures(true);

    chest.unopenedRoot = object.AddChild("Unopened").Fill();
    if (isGrandPrize) theme::PopsIn(theme::Radiance(*chest.unopenedRoot, size * 2.4f).Object());
    chest.closedImages.emplace_back(theme::Icon(*chest.unopenedRoot, "icons/chest", size));
    theme::Twinkle(*chest.unopenedRoot, Vec2(size), 2);

    chest.openedRoot = object.AddChild("Opened").Fill();
    chest.openImages.emplace_back(theme::Icon(*chest.openedRoot, "icons/chest_open", size));
    theme::Icon(*chest.openedRoot, "icons/tick", 104).Object().At(Anchor::BottomRight, {-20, 50});

    // The chest sinks onto its ledge.
    constexpr float Fall = 0.4f, Settle = 0.3f;
    chest.introRoot = object.AddChild("Intro").Fill();
    // This second closed picture joins closedImages too, so ShowSprite gives the falling chest the
    // same sprite as the one that replaces it.
    SceneObject& falling =
        chest.closedImages.emplace_back(theme::Icon(*chest.introRoot, "icons/chest", size))->Object();
    // The chest falls from 380 above for 0.4 s, lands with the sound and the sparkles, hops to 36
    // at 0.55 s and rests at 0.7 s.
    Clip reveal(Fall + Settle);
    reveal.Opacity(falling, {{0, 0}, {0.15f, 1}})
        .ShiftY(falling,
                {{0, 380}, {Fall, 0, Ease::In}, {Fall + Settle / 2, 36, Ease::Out}, {Fall + Settle, 0, Ease::In}})
        .Sound(Fall, "NodeAnimate")
        .Event(Fall, {theme::SparkleBurst(object, size), &ParticleSystem::Play});
    // Set before the states that use it: Reveal runs on into the state of this name, and
    // AwaitReveal waits for it.
    chest.introIdleName = "Revealed";
    chest.animator = object.Add<Animator>();
    // Keeps the chest invisible while its intro root is already active, until the trigger comes.
    chest.animator->AddState("Hidden", Clip().Opacity(falling, 0));
    chest.animator->AddState("Reveal", reveal).On("Reveal").Then(chest.introIdleName);
    chest.animator->AddState(chest.introIdleName);
    return chest;
}

}  // namespace quenzel
