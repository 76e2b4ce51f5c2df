#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"

namespace quenzel {

/// Makes its object's rectangle a button. It has no look of its own; the object's name is the button's.
class Button : public Component, public PressHandler {
public:
    Button& OnClick(Action action);

    /// `handler` is a member function of the owner, or anything that can be called.
    template <class Owner, class Handler>
    Button& OnClick(Owner& owner, Handler handler) {
        return OnClick(Action(owner, std::move(handler)));
    }

    bool IsInteractable() const { return interactable; }
    /// A button that is not interactable still takes touches, and ignores them.
    void SetInteractable(bool enable);

    /// Acts as if it had been tapped.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

    /// Played on a click; empty for none.
    std::string sound;
    CallbackList<> onClick;
    Callback<bool> onInteractableChanged;

private:
    bool interactable = true;
};

}  // namespace quenzel
