#include "engine/audio/speaker.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <vector>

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
/// Bytes of a music file read at a time.
constexpr int ReadPiece = 1 << 12;

}  // namespace

/// A looping track of music that reads its file as it plays and converts it to the device's format on the way, so it
/// holds no more than the next moment of sound. It fades in as it starts.
class Speaker::Track {
public:
    /// Null unless the file is a wave of 16-bit samples and the device plays 16-bit samples.
    static std::unique_ptr<Track> Open(const std::string& file) {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) return nullptr;
        std::unique_ptr<Track> track(new Track(SDL_RWFromFile(file.c_str(), "rb"), rate, channels));
        SDL_RWops* in = track->file.get();
        if (!in || SDL_ReadBE32(in) != 0x52494646 /* RIFF */) return nullptr;
        SDL_ReadLE32(in);
        if (SDL_ReadBE32(in) != 0x57415645 /* WAVE */) return nullptr;
        int fileChannels = 0, fileRate = 0;
        constexpr Sint64 ChunkHeaderBytes = 8;
        for (;;) {
            // A file that ends before its samples has no more chunks to skip to.
            if (SDL_RWtell(in) + ChunkHeaderBytes > SDL_RWsize(in)) return nullptr;
            const Uint32 id = SDL_ReadBE32(in), size = SDL_ReadLE32(in);
            const Sint64 body = SDL_RWtell(in);
            if (body < 0 || SDL_RWsize(in) - body < size) return nullptr;
            if (id == 0x666d7420 /* "fmt " */ && size >= 16) {
                const Uint16 kind = SDL_ReadLE16(in);
                fileChannels = SDL_ReadLE16(in);
                fileRate = static_cast<int>(SDL_ReadLE32(in));
                SDL_ReadLE32(in);
                const Uint16 frameBytes = SDL_ReadLE16(in), bits = SDL_ReadLE16(in);
                if (kind != 1 || bits != 16 || fileChannels < 1 || fileChannels > 8 || fileRate <= 0 ||
                    frameBytes != 2 * fileChannels)
                    return nullptr;
            } else if (id == 0x64617461 /* data */) {
                if (!fileRate || size < Uint32(4 * fileChannels)) return nullptr;
                track->start = body;
                track->end = body + (size - size % (2 * fileChannels));
                break;
            }
            SDL_RWseek(in, body + size + size % 2, RW_SEEK_SET);
        }
        track->stream.reset(SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(fileChannels), fileRate, AUDIO_S16SYS,
                                               static_cast<Uint8>(channels), rate));
        return track->stream ? std::move(track) : nullptr;
    }

    /// Adds the next `length` bytes of itself to the device's samples. False once it has faded out.
    bool MixInto(Sint16* samples, int length) {
        if (buffer.size() < static_cast<std::size_t>(length)) buffer.resize(length);
        while (SDL_AudioStreamAvailable(stream.get()) < length) {
            Uint8 piece[ReadPiece];
            const Sint64 at = SDL_RWtell(file.get());
            const auto want = static_cast<std::size_t>(std::min<Sint64>(ReadPiece, end - at));
            const std::size_t read = at < 0 ? 0 : SDL_RWread(file.get(), piece, 1, want);
            if (read == 0 && want > 0) return false;
            if (read > 0 && SDL_AudioStreamPut(stream.get(), piece, static_cast<int>(read)) != 0) return false;
            if (at + static_cast<Sint64>(read) >= end) SDL_RWseek(file.get(), start, RW_SEEK_SET);
        }
        const int got = SDL_AudioStreamGet(stream.get(), buffer.data(), length);
        const auto* mine = reinterpret_cast<const Sint16*>(buffer.data());
        const int count = std::max(got, 0) / 2;
        for (int i = 0; i < count; ++i) {
            if (i % channels == 0) gain = std::clamp(gain + step, 0.0f, 1.0f);
            const float mixed = static_cast<float>(samples[i]) + static_cast<float>(mine[i]) * gain;
            samples[i] = static_cast<Sint16>(std::clamp(mixed, -32768.0f, 32767.0f));
        }
        return gain > 0 || step > 0;
    }

    void FadeOut() { step = -std::abs(step); }

private:
    Track(SDL_RWops* file, int rate, int channels)
        : file(file, SDL_RWclose), channels(channels), step(1000.0f / MusicFadeMilliseconds / rate) {}

    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream{nullptr, SDL_FreeAudioStream};
    /// Where the samples are in the file.
    Sint64 start = 0, end = 0;
    int channels;
    std::vector<Uint8> buffer;
    /// From 0 to 1, and how much it changes from one frame of samples to the next.
    float gain = 0;
    float step;
};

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

Speaker::Speaker() {
    Mix_HookMusic(MixTracks, this);
}

Speaker::~Speaker() {
    Mix_HookMusic(nullptr, nullptr);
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
    std::unique_ptr<Track> track = Track::Open(file);
    const bool streamed = track != nullptr;
    {
        const std::lock_guard lock(mixing);
        std::swap(track, tracks[musicChannel]);
    }
    // A file that cannot be read as it plays is played whole from a chunk.
    if (streamed) return;
    if (Mix_Chunk* chunk = Load(file)) Mix_FadeInChannel(musicChannel, chunk, Forever, MusicFadeMilliseconds);
}

void Speaker::StopMusic() {
    Mix_FadeOutChannel(musicChannel, MusicFadeMilliseconds);
    const std::lock_guard lock(mixing);
    if (tracks[musicChannel]) tracks[musicChannel]->FadeOut();
}

void Speaker::SetPaused(bool pause) {
    pause ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels);
    const std::lock_guard lock(mixing);
    paused = pause;
}

void Speaker::MixTracks(void* speaker, unsigned char* stream, int length) {
    auto& self = *static_cast<Speaker*>(speaker);
    const std::lock_guard lock(self.mixing);
    if (self.paused) return;
    for (std::unique_ptr<Track>& track : self.tracks) {
        if (track && !track->MixInto(reinterpret_cast<Sint16*>(stream), length)) track.reset();
    }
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
    SDL_AudioSpec recorded;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &recorded, &bytes, &length)) return nullptr;
    const std::shared_ptr<Uint8> wav(bytes, SDL_FreeWAV);

    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (recorded.format == format && recorded.channels == channels && recorded.freq == rate) {
        return {Mix_QuickLoad_RAW(bytes, length), [wav](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }};
    }

    // SDL_mixer's own loader would keep the whole buffer that its conversion worked in, twice the result's size or
    // more for music at half the device's rate. Converting piece by piece keeps only the result, the same samples.
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(recorded.format, recorded.channels, recorded.freq, format, static_cast<Uint8>(channels),
                           rate),
        SDL_FreeAudioStream);
    if (!stream) return nullptr;
    const auto frameBytes = [](Uint16 samples, int count) { return SDL_AUDIO_BITSIZE(samples) / 8 * count; };
    const Uint64 frames = length / frameBytes(recorded.format, recorded.channels);
    const auto size =
        static_cast<std::size_t>((frames * rate + recorded.freq - 1) / recorded.freq) * frameBytes(format, channels);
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
