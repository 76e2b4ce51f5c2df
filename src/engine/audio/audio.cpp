/*
 * Turns names into files, holds the sound, music and pause settings, and passes what should be
 * heard to a speaker that may be null. Music changes go through `SyncMusic`, which stops the
 * present track and starts the wanted one if music is on.
 */
#include "engine/audio/audio.h"

#include "base/log.h"
#include "engine/audio/speaker.h"
#include "engine/clock.h"
#include "engine/resources/assets.h"

namespace quenzel {
namespace {

constexpr std::size_t RememberedSounds = 256;

}  // namespace

Audio::Audio(bool audible) : speaker(audible ? Speaker::Open() : nullptr) {}

Audio::~Audio() = default;

void Audio::SetSoundOn(bool on) {
    soundOn = on;
    if (speaker && !on) speaker->StopSounds();
}

void Audio::SetMusicOn(bool on) {
    // Only a real change syncs, since syncing would restart the track.
    if (std::exchange(musicOn, on) != on) SyncMusic();
}

void Audio::Play(std::string_view name) {
    if (name.empty()) return;
    // Looked up before the settings are tested, so a missing file is logged even when muted.
    const auto& file = FindFile("sounds", name);
    if (!file || !soundOn || paused) return;
    const std::int64_t frame = Clock::Get().FrameCount();
    // An equal frame means a sound was already recorded, so `back()` has an element. Only the
    // latest name counts: A, B, A in one frame plays all three.
    if (std::exchange(lastSoundFrame, frame) == frame && recentSounds.back() == name) return;

    recentSounds.emplace_back(name);
    if (recentSounds.size() > RememberedSounds) recentSounds.pop_front();
    if (speaker) speaker->PlaySound(*file);
}

void Audio::PlayMusic(std::string_view name) {
    if (name == music || (!name.empty() && !FindFile("music", name))) return;
    music = name;
    SyncMusic();
}

void Audio::StopMusic() {
    PlayMusic("");
}

void Audio::SetPaused(bool pause) {
    paused = pause;
    if (speaker) speaker->SetPaused(pause);
}

const std::optional<std::string>& Audio::FindFile(std::string_view folder, std::string_view name) {
    const auto [entry, isNew] = files.try_emplace(fmt::format("{}/{}.wav", folder, name));
    // A failed search stays in the map as an empty entry, so it is neither repeated nor logged
    // again.
    if (isNew) {
        entry->second = Assets::Get().Find(entry->first);
        if (!entry->second) Log::Error("The asset {} is missing", entry->first);
    }
    return entry->second;
}

void Audio::SyncMusic() {
    if (!speaker) return;
    speaker->StopMusic();
    if (musicOn && !music.empty()) speaker->LoopMusic(*FindFile("music", music));
}

}  // namespace quenzel
