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
        entry->second = Decode(file);
        if (!entry->second) Log::Error("The sound {} cannot be decoded: {}", file, SDL_GetError());
    }
    return entry->second.get();
}

std::shared_ptr<Mix_Chunk> Speaker::Decode(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &bytes, &length)) return nullptr;
    const std::shared_ptr<Uint8> wav(bytes, SDL_FreeWAV);

    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (spec.format == format && spec.channels == channels && spec.freq == rate) {
        return {Mix_QuickLoad_RAW(bytes, length), [wav](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }};
    }

    // SDL_mixer's own loader would keep the whole buffer that its conversion worked in, twice the result's size or
    // more for music at half the device's rate. Converting piece by piece keeps only the result, the same samples.
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, format, static_cast<Uint8>(channels), rate),
        SDL_FreeAudioStream);
    if (!stream) return nullptr;
    const auto frameBytes = [](Uint16 samples, int count) { return SDL_AUDIO_BITSIZE(samples) / 8 * count; };
    const Uint64 frames = length / frameBytes(spec.format, spec.channels);
    const auto size =
        static_cast<std::size_t>((frames * rate + spec.freq - 1) / spec.freq) * frameBytes(format, channels);
    auto samples = std::make_shared<std::vector<Uint8>>();
    samples->reserve(size);
    const auto take = [&] {
        while (const int available = SDL_AudioStreamAvailable(stream.get())) {
            const std::size_t start = samples->size();
            samples->resize(start + available);
            SDL_AudioStreamGet(stream.get(), samples->data() + start, available);
        }
    };
    constexpr Uint32 Piece = 1 << 16;
    for (Uint32 start = 0; start < length; start += Piece) {
        SDL_AudioStreamPut(stream.get(), bytes + start, static_cast<int>(std::min(Piece, length - start)));
        take();
    }
    // What the resampler holds back is pushed out by the silence after the end.
    const std::vector<Uint8> silence(Piece);
    while (samples->size() < size) {
        SDL_AudioStreamPut(stream.get(), silence.data(), Piece);
        take();
    }
    samples->resize(size);
    return {Mix_QuickLoad_RAW(samples->data(), static_cast<Uint32>(size)),
            [samples](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }};
}

}  // namespace quenzel
