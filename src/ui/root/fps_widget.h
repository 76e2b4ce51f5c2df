#pragma once

#include <vector>

#include "engine/ui/text.h"

namespace quenzel {

/// A debug readout of the frame rate. Taps step through test rates, and then put it away.
class FPSWidget : public Component {
public:
    void Update() override;
    void OnTap();

    Ref<Text> targetFps, currentFps;
    std::vector<int> framerates;

private:
    int nextFramerateIndex = 0;
};

}  // namespace quenzel
