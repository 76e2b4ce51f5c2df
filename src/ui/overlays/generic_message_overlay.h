#pragma once

#include "engine/ui/text.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

/// A message with one or two buttons, whose texts the caller gives. It closes before the answer's callback runs.
class GenericMessageOverlay : public FTUEOverlay {
public:
    void Init(FTUEOverlays& manager, std::string title, std::string message, Action confirmCb);
    void Init(FTUEOverlays& manager, std::string title, std::string message, Action confirmCb, Action cancelCb);
    /// An empty label leaves the button's own.
    void SetButtonText(const std::string& yes, const std::string& no);

    void OnOkayTapped();
    void OnNoTapped();
    /// Unlike other overlays it runs no close callback.
    void OnClose() override;

    Ref<SceneObject> TwoButtonView, SingleButtonView;
    Ref<Text> Title, Message;
    Ref<Text> okayText, yesText, noText;

private:
    Action okayCallback, noCallback;
};

/// A question whose two answers come through `UXState`. Closing it unanswered counts as no.
class TwoButtonOverlay : public FTUEOverlay {
public:
    void Start() override;
    void OnYes();
    void OnNo();
    void OnClose() override;

private:
    void Answer(const Action& answer);

    Action YesAction, NoAction;
    bool tookAction = false;
};

GenericMessageOverlay& BuildGenericMessageOverlay(SceneObject& parent);
TwoButtonOverlay& BuildTwoButtonOverlay(SceneObject& parent, std::string title, std::string question);

}  // namespace quenzel
