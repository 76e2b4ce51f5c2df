#pragma once

#include <deque>
#include <map>

#include "base/enum.h"
#include "engine/scene/scene_object.h"

namespace quenzel {

/// What a stand-in can be asked for.
QUENZEL_ENUM(StandInRequest, StoreStart, Purchase, Restore, InterstitialLoad, Interstitial, BannerLoad, VideoLoad,
             Video, Receipt, SocialStart);

/// How it answers. `Usual` asks the player where there is something to ask; no other answer shows anything.
/// `Cancel` backs out of a purchase or closes a video early, `Stall` never answers, and `CloseFirst` is a success in
/// which a video's closing is reported well before its reward.
QUENZEL_ENUM(StandInAnswer, Usual, Succeed, Fail, Cancel, Stall, Offline, CloseFirst);

inline bool IsFailure(StandInAnswer answer) {
    return answer == StandInAnswer::Fail || answer == StandInAnswer::Offline;
}

/// What the stand-ins share: a script of answers, a way to give them later, and a place in the scene tree.
class StandInHost {
public:
    StandInHost();
    ~StandInHost();
    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;

    /// Sets the answer to the next such request that has none yet.
    void Script(StandInRequest request, StandInAnswer answer) { script[request].push_back(answer); }
    /// The scripted answer if there is one, else `Offline` or `Usual` as the device's connection has it.
    StandInAnswer TakeAnswer(StandInRequest request);

    /// Calls `reply` on a later frame: never for `Stall`, and for `Offline` while the device has no connection.
    void Reply(StandInAnswer answer, Action reply, float delaySeconds = 0);
    void Reply(Action reply, float delaySeconds = 0) { Reply(StandInAnswer::Usual, std::move(reply), delaySeconds); }

    /// The parent of what the stand-ins show. It outlives scenes.
    SceneObject& Object() const { return runner->Object(); }

private:
    Ref<Component> runner;
    std::map<StandInRequest, std::deque<StandInAnswer>> script;
};

}  // namespace quenzel
