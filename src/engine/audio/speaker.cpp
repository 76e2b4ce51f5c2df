#include "engine/audio/speaker.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "base/log.h"
#include "engine/device/quiet_probe.h"

namespace quenzel {
namespace {

constexpr int SampleRate = 44'100;
constexpr int BufferSamples = 1024;
/// Tracks take turns on two channels, so that one fades out while the next fades in.
constexpr int MusicChannels = 2;
constexpr int SoundChannels = 22;
constexpr int SoundGroup = 1;
constexpr int MusicFadeMilliseconds = 600;
constexpr int AllChannels = -1;
constexpr int Forever = -1;

}  // namespace

std::unique_ptr<Speaker> Speaker::Open() {
    const QuietProbe quiet;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(MusicChannels + SoundChannels);
    Mix_GroupChannels(MusicChannels, MusicChannels + SoundChannels - 1, SoundGroup);
    return std::make_unique<Speaker>();
}

Speaker::~Speaker() {
    Mix_HaltChannel(AllChannels);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::PlaySound(const std::string& file) {
    const int idle = Mix_GroupAvailable(SoundGroup);
    if (Mix_Chunk* sound = Load(file)) Mix_PlayChannel(idle >= 0 ? idle : Mix_GroupOldest(SoundGroup), sound, 0);
}

void Speaker::StopSounds() {
    Mix_HaltGroup(SoundGroup);
}

void Speaker::LoopMusic(const std::string& file) {
    musicChannel = (musicChannel + 1) % MusicChannels;
    Mix_HaltChannel(musicChannel);
    Mix_Volume(musicChannel, MIX_MAX_VOLUME);
    if (Mix_Chunk* track = Load(file)) Mix_FadeInChannel(musicChannel, track, Forever, MusicFadeMilliseconds);
}

void Speaker::StopMusic() {
    Mix_FadeOutChannel(musicChannel, MusicFadeMilliseconds);
}

void Speaker::SetPaused(bool pause) {
    pause ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels);
}

Mix_Chunk* Speaker::Load(const std::string& file) {
    const auto [entry, isNew] = chunks.try_emplace(file);
    if (isNew) {
        // The file is closed here: the mixer leaves it open when it cannot make sense of the first bytes.
        SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
        entry->second.reset(source ? Mix_LoadWAV_RW(source, 0) : nullptr, Mix_FreeChunk);
        if (source) SDL_RWclose(source);
        if (!entry->second) Log::Error("The sound {} cannot be decoded: {}", file, Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace quenzel
