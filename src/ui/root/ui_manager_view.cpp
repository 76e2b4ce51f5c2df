/*
 * Builds the object tree of the UI root and stores its pieces in UIManager's fields, where the
 * manager's methods find them later. The notices get canvases of their own under the root and
 * start inactive, with empty texts that the manager fills before it shows them. BuildUIManager
 * creates the manager first, because the other builders attach to its object and bind their
 * buttons to its methods.
 */
#include "ui/root/fps_widget.h"
#include "ui/root/ui_manager.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

SceneObject& BuildBootBackground(SceneObject& parent) {
    SceneObject& background = parent.AddChild("Background").Fill();
    background.Add<Box>(BoxStyle{.top = Color::Hex(0x46d3e8), .bottom = Color::Hex(0x0a4a8f)});
    theme::Label(background, Tr("GameTitle"), theme::WaterText(220));
    return background;
}

void BuildUpdatePanel(UIManager& ui) {
    SceneObject& panel = AddCanvas(ui.Object(), "Update", theme::Layer::Notice).SetActive(false);
    // The frame has no close control, so the player leaves by Later or Update, and both handlers
    // clear ShowUpdate.
    const theme::DialogFrame frame = theme::BuildDialogFrame(panel, Tr("UpdateAvailable"), {.closable = false});
    theme::Icon(theme::PopsIn(frame.body), "app_icon", 300);
    ui.updateAvailable = panel;
    ui.updatePrompt = theme::Paragraph(frame.body, "");

    auto [row, later, update] = theme::ButtonPair(frame.body, Tr("Later"), Tr("Update"));
    later.OnClick(ui, &UIManager::DeclineUpdate);
    update.OnClick(ui, &UIManager::AcceptUpdate);
}

/// A notice over every screen that the player has to acknowledge, with a text that is filled in when it shows.
std::pair<SceneObject&, Text&> BuildNotice(UIManager& ui, const char* name, std::string title,
                                           void (UIManager::*acknowledge)()) {
    SceneObject& panel = AddCanvas(ui.Object(), name, theme::Layer::Notice).SetActive(false);
    const theme::DialogFrame frame = theme::BuildDialogFrame(panel, std::move(title), {.closable = false});
    Text& prompt = theme::Paragraph(frame.body, "");
    // The only button, so the notice cannot be put away without the manager recording that it was
    // read.
    theme::PrimaryButton(frame.body, "Okay", Tr("Okay")).OnClick(ui, acknowledge);
    return {panel, prompt};
}

void BuildRescuePanel(UIManager& ui) {
    auto [panel, prompt] =
        BuildNotice(ui, "SettingsRescued", Tr("SettingsDamagedTitle"), &UIManager::AcknowledgeRescue);
    ui.settingsRescued = panel;
    ui.rescuePrompt = prompt;
}

void BuildNotSavingPanel(UIManager& ui) {
    auto [panel, prompt] = BuildNotice(ui, "NotSaving", Tr("ProgressNotSavedTitle"), &UIManager::AcknowledgeNotSaving);
    ui.notSaving = panel;
    ui.notSavingPrompt = prompt;
}

// Speeds spread from 60 percent of `speed` up to all of it, so 900 gives 540 to 900. The emitter
// sits 80 units below the bottom anchor, and the positive gravity quickens the bubbles as they
// climb.
ParticleSystem& AddRisingBubbles(SceneObject& parent, float rate, float speed) {
    return parent.AddChild("Bubbles")
        .At(Anchor::Bottom, {0, -80})
        .Add<ParticleSystem>(ParticleStyle{
            .picture = "effects/bubble",
            .rate = rate,
            .life = {1.1f, 1.7f},
            .area = {1440, 100, 0},
            .speed = {speed * 0.6f, speed},
            .spread = 6,
            .gravity = {0, 700, 0},
            .wobble = 26,
            .size = {40, 150},
        });
}

void BuildEffects(UIManager& ui) {
    SceneObject& carried = AddCanvas(ui.Object(), "Effects", theme::Layer::Effects);
    // The Sparkler has to sit directly on the canvas that also holds the Bubbler, because HandOver
    // finds that canvas as the Sparkler's parent.
    ui.Sparkler = theme::Twinkle(carried, carried.Size(), 120);
    ui.Bubbler = AddRisingBubbles(carried, 60, 900);
    ui.Sparkler->style.prewarmed = false;
    ui.Sparkler->emission = ui.Bubbler->emission = false;

    // This canvas is not among those that HandOver moves, so it stays under the root while screens
    // change.
    ui.UnlockFishBubbles = AddRisingBubbles(AddCanvas(ui.Object(), "UnlockEffects", theme::Layer::Effects), 70, 1500);
    // With the longest bubble life, 1.7, this makes up the 2.5 seconds that FishUnlockBurst waits,
    // so the three numbers have to change together.
    ui.UnlockFishBubbles->style.duration = 0.8f;
    ui.UnlockFishBubbles->Object().SetActive(false);
}

FPSWidget& BuildFPSWidget(SceneObject& parent) {
    // Under the header, clear of the debug panel and of the menu's side buttons.
    SceneObject& plate = theme::Row(parent, theme::TouchSize).SetWidth(380).Pin(Anchor::Top, {0, -400});
    plate.name = "Fps";
    theme::Glass(plate.SetActive(false));

    auto& widget = plate.Add<FPSWidget>();
    widget.framerates = {15, 30, 60, 120};
    widget.currentFps = theme::Label(plate, "", theme::WaterText());
    theme::Label(plate, "/", theme::WaterText());
    widget.targetFps = theme::Label(plate, "", theme::WaterText(64, theme::Gold));
    theme::Tappable(plate).OnClick(widget, &FPSWidget::OnTap);
    return widget;
}

}  // namespace

UIManager& BuildUIManager(SceneObject& root, std::vector<FTUEOverlays::OverlayConfig> overlays) {
    auto& ui = AddCanvas(root, "UIManager").Add<UIManager>();
    // Covers the wait for the fish tank; FishTankLoaded hides it.
    ui.BackgroundImage = BuildBootBackground(ui.Object());
    ui.OverlayManager = AddCanvas(ui.Object(), "Overlays", theme::Layer::Overlay).SetActive(false).Add<FTUEOverlays>();
    ui.OverlayManager->OverlaysConfig = std::move(overlays);
    BuildUpdatePanel(ui);
    BuildRescuePanel(ui);
    BuildNotSavingPanel(ui);
    BuildEffects(ui);
    ui.fpsWidget = BuildFPSWidget(AddCanvas(ui.Object(), "Debug", theme::Layer::Debug));
    return ui;
}

}  // namespace quenzel
