#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "state/screens.h"

namespace quenzel {

class FTUEOverlay;

/// The overlay manager. It shows one overlay at a time and has no queue: whoever asks for an overlay decides in its
/// close callback what comes next.
class FTUEOverlays : public Component {
public:
    using OverlayType = quenzel::OverlayType;

    struct OverlayConfig {
        OverlayType overlayType = OverlayType::Unconfigured;
        std::function<FTUEOverlay&(SceneObject& parent)> overlay;
    };

    /// Closes the overlay on screen first. If that one's callback opens another, this request is dropped and `cb` runs
    /// at once. A type that has no template shows nothing, and `cb` never runs.
    void ShowOverlay(OverlayType overlayType, Action cb);
    void ShowGenericOverlay(OverlayType overlayType, const std::string& title, const std::string& message, Action okay,
                            Action cancel, const std::string& yes, const std::string& no);
    /// Does nothing for null, or for an overlay that is closing already.
    void CloseOverlay(FTUEOverlay* overlay);
    void CloseActiveOverlay();

    bool IsShowingOverlay() const { return static_cast<bool>(ActiveOverlay); }
    void SetActiveOverlay(FTUEOverlay* overlay, OverlayType type);
    /// One of the type's entries at random; an empty one if it has none.
    OverlayConfig OverlayConfigForType(OverlayType type) const;
    auto OverlayForType(OverlayType type) const { return OverlayConfigForType(type).overlay; }

    std::vector<OverlayConfig> OverlaysConfig;
    Ref<FTUEOverlay> ActiveOverlay;
    OverlayType ActiveType = OverlayType::Unconfigured;

private:
    bool Suppresses(OverlayType overlayType) const;
    void Present(FTUEOverlay& overlay, Action cb, const OverlayConfig& cfg);

    /// The overlay whose `Show` is under way. The window has not heard of it yet.
    Ref<FTUEOverlay> opening;
};

}  // namespace quenzel
