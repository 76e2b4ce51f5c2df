#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

/// The base for a screen of its own that tells of a shortfall. The store tells it instead, so none has a template.
class NotEnoughMoneyScreen : public Component {
public:
    void Close() {
        Object().Destroy();
        CloseCallback();
    }

    Action CloseCallback;
};

}  // namespace quenzel
