#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/service.h"

namespace quenzel {

class Speaker;

/// Sounds and music by name: "Tap" is `sounds/Tap.wav` among the assets, and music lies in `music/`. A name that has no
/// file is logged as an error once, whether or not anything can be heard.
class Audio : public Service<Audio> {
public:
    /// When it is not `audible`, or there is no audio device, all works the same in silence.
    explicit Audio(bool audible);
    ~Audio();

    bool IsSoundOn() const { return soundOn; }
    void SetSoundOn(bool on);
    bool IsMusicOn() const { return musicOn; }
    /// The track that was last asked for plays whenever music is on.
    void SetMusicOn(bool on);

    /// An empty name plays nothing. Asked for twice running in one frame, as by a button and its handler, it plays
    /// once.
    void Play(std::string_view name);
    /// Loops a track in place of the present one. Asking for that one again lets it play on.
    void PlayMusic(std::string_view name);
    void StopMusic();

    /// Holds everything while the game is in the background.
    void SetPaused(bool pause);

    /// The track that was last asked for; empty for none.
    const std::string& Music() const { return music; }
    /// The latest sounds that were played with sound on, oldest first.
    const std::deque<std::string>& RecentSounds() const { return recentSounds; }

private:
    const std::optional<std::string>& FindFile(std::string_view folder, std::string_view name);
    void SyncMusic();

    std::unique_ptr<Speaker> speaker;
    std::map<std::string, std::optional<std::string>> files;
    std::deque<std::string> recentSounds;
    std::int64_t lastSoundFrame = -1;
    std::string music;
    bool soundOn = true;
    bool musicOn = true;
    bool paused = false;
};

inline void PlaySound(std::string_view name) {
    Audio::Get().Play(name);
}

}  // namespace quenzel
