#pragma once

#include "engine/ui/text.h"

namespace quenzel {

class IAPScreen;

/// Offers a video in place of the store's not-enough panel, when there is one to show.
class RewardVideoPopus : public Component {
public:
    /// What its video pays beyond the placement's reward.
    static constexpr int ExtraBucks = 500;
    /// All that its video pays.
    static int Payment();

    void OnEnable() override { ActiveRewardPopus(); }
    void ActiveRewardPopus();
    void WatchVideo();

    Ref<IAPScreen> _IAPScreen;
    Ref<SceneObject> _notEnoughWindow, _successScreen, _denyScreen;
    /// Whether a video was to be had when it last looked.
    bool Aviable = false;

private:
    void OnVideoFinished(bool watched);
};

RewardVideoPopus& BuildRewardVideoPopus(IAPScreen& screen);

}  // namespace quenzel
