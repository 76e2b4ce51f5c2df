#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

struct Mix_Chunk;

namespace quenzel {

/// The audio device. Files are decoded on first use; one that cannot be is logged once.
class Speaker {
public:
    /// Null when there is no audio device.
    static std::unique_ptr<Speaker> Open();
    Speaker();

    void PlaySound(const std::string& file);
    void StopSounds();
    /// Fades in.
    void LoopMusic(const std::string& file);
    /// Fades out.
    void StopMusic();
    void SetPaused(bool pause);

    ~Speaker();

private:
    class Track;

    Mix_Chunk* Load(const std::string& file);
    /// In the device's format. Null if the file cannot be read.
    static std::shared_ptr<Mix_Chunk> Decode(const std::string& file);
    /// Mixes the tracks that are read as they play into what the device is about to play.
    static void MixTracks(void* speaker, unsigned char* stream, int length);

    std::map<std::string, std::shared_ptr<Mix_Chunk>> chunks;
    int musicChannel = 0;
    /// Music is read from its file as it plays, so that a track holds only what is about to be heard. They take the
    /// same turns as the channels that play music from chunks, for a file that cannot be read that way.
    std::array<std::unique_ptr<Track>, 2> tracks;
    /// Over the tracks and `paused`, which the device's thread reads.
    std::mutex mixing;
    bool paused = false;
};

}  // namespace quenzel
