/*
 * Assembles a clip from number tracks, pose callbacks and timed events, then writes the tracked
 * numbers for a given time. Tracks keep raw pointers, so the owner's lifetime is checked before
 * each read or write. A blend starts from the list that `PresentValues` returns, matched to the
 * tracks by index.
 */
#include "engine/animation/clip.h"

#include "engine/audio/audio.h"

namespace quenzel {

Clip& Clip::Scale(SceneObject& object, Curve curve) {
    return ScaleX(object, curve).ScaleY(object, curve).Track(object, object.scale.z, curve);
}

Clip& Clip::Track(const Tracked& owner, float& number, Curve curve) {
    tracks.push_back({owner.GetLifetime(), &number, std::move(curve)});
    return *this;
}

Clip& Clip::Field(Component& component, float& field, Curve curve) {
    // `Blend` writes all tracks before it calls any pose, so `OnAnimated` sees the new value.
    return Track(component, field, std::move(curve)).Drive({component, [&component](float) {
                                                                component.OnAnimated();
                                                            }});
}

Clip& Clip::Drive(Callback<float> pose) {
    poses.push_back(std::move(pose));
    return *this;
}

Clip& Clip::Event(float time, Action action) {
    time = std::clamp(time, 0.0f, length);
    // The upper bound puts an event after those with the same time, so ties keep the order in
    // which they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(action)});
    return *this;
}

Clip& Clip::Sound(float time, std::string name) {
    return Event(time, Action::Unowned([name = std::move(name)] { PlaySound(name); }));
}

Clip& Clip::Show(float time, SceneObject& object) {
    return Event(time, {object, [&object] { object.SetActive(true); }});
}

Clip& Clip::Hide(float time, SceneObject& object) {
    return Event(time, {object, [&object] { object.SetActive(false); }});
}

std::vector<float> Clip::PresentValues() const {
    std::vector<float> values;
    // An expired owner still takes a slot, or later values would shift onto the wrong tracks.
    for (const NumberTrack& track : tracks) values.push_back(track.owner.expired() ? 0 : *track.number);
    return values;
}

void Clip::Blend(float time, const std::vector<float>& from, float weight) const {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].owner.expired()) continue;
        const float value = tracks[i].curve.At(time);
        *tracks[i].number = weight < 1 ? Lerp(from[i], value, weight) : value;
    }
    for (const Callback<float>& pose : poses) pose(time);
}

}  // namespace quenzel
