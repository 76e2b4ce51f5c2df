/*
 * Takes the pictures and gathers what is wrong in them. Exhibit runs a script on a new Stage, and
 * Picture writes the shot, notes the open overlay and checks the visible texts. Both add to the
 * gallery's one list of faults, so a failure ends its own exhibit but not the run. CheckCoverage
 * reads the noted overlays, and so has to come last.
 */
#include "gallery/gallery.h"

#include <regex>

#include "app/registries.h"
#include "driver/view.h"
#include "ui/root/ui_manager.h"

namespace quenzel {

void Stage::Picture(const std::string& name) {
    Shot(gallery.folder / (name + ".png"));
    ++gallery.pictures;
    gallery.overlaysSeen.insert(Overlay());

    // Finds a placeholder left in a text, such as {count}; a bare {} does not match.
    static const std::regex Token(R"(\{\w+\})");
    for (const Text* text : view::Texts()) {
        const std::string plain = text->PlainText();
        const auto fault = [&](const char* what) {
            gallery.faults.push_back(fmt::format("{}: \"{}\" {}", name, plain, what));
        };
        if (std::regex_search(plain, Token)) fault("is not filled in");
        if (text->Overflows()) fault("overflows its box");
    }
}

void Stage::PictureOf(OverlayType overlay, double settleSeconds) {
    UIManager::Instance->ShowOverlay(overlay);
    Wait(settleSeconds);
    Await(overlay, 0);
    Picture("overlay-" + NameOf(overlay));
}

void Gallery::Exhibit(const std::string& name, const std::function<void(Stage&)>& script, EngineOptions options) {
    if (name.find(filter) == std::string::npos) return;
    std::filesystem::create_directories(folder);
    // Made before the stage and read after the stage is gone, so errors from start-up and shutdown
    // count too.
    const Log::Recorder log;
    try {
        Stage stage(*this, std::move(options));
        script(stage);
    } catch (const std::exception& error) {
        faults.push_back(fmt::format("{}: {}", name, error.what()));
    }
    for (const std::string& error : log.errors) faults.push_back(fmt::format("{}: {}", name, error));
}

void Gallery::CheckCoverage() {
    // A filtered run skips exhibits, so a missing overlay would prove nothing.
    if (!filter.empty()) return;
    for (const auto& config : OverlayTemplates()) {
        if (!overlaysSeen.contains(config.overlayType))
            faults.push_back(NameOf(config.overlayType) + " is in no picture");
    }
}

}  // namespace quenzel
