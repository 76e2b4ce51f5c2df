#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace quenzel {

/// The audio device. Files are decoded on first use; one that cannot be is logged once.
class Speaker {
public:
    /// Null when there is no audio device.
    static std::unique_ptr<Speaker> Open();
    ~Speaker();

    void PlaySound(const std::string& file);
    void StopSounds();
    /// Fades in.
    void LoopMusic(const std::string& file);
    /// Fades out.
    void StopMusic();
    void SetPaused(bool pause);

private:
    Mix_Chunk* Load(const std::string& file);
    /// In the device's format. Null if the file cannot be read.
    static std::shared_ptr<Mix_Chunk> Decode(const std::string& file);

    std::map<std::string, std::shared_ptr<Mix_Chunk>> chunks;
    int musicChannel = 0;
};

}  // namespace quenzel
