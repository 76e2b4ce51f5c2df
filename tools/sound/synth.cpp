/*
 * Renders a score to stereo samples and packs them as a WAV file. Each note is built from sine
 * waves and noise along one pitch curve, shaped by its envelope and mixed into both channels. Only
 * then do the echo, the loop or the trimming, and the final level follow, each working on the
 * result of the one before.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/random.h"

namespace quenzel {
namespace {

using Samples = std::vector<double>;
using std::numbers::pi;

/// Seconds in which the room's echo falls by 60 dB.
constexpr double ReverbTime = 1.6;
/// A sound ends where it stays below this share of its peak.
constexpr double Silence = 0.003;

std::size_t SampleCount(double seconds, int sampleRate) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// A smooth step from 0 to 1, flat at both ends so that fades do not click. A quarter of the way
// gives 0.0625 * 2.5, about 0.16.
double Ease(double share) {
    const double t = std::clamp(share, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// The note's pitch at each sample, in radians a sample.
Samples PitchCurve(const Instrument& instrument, const Note& note, int sampleRate) {
    // The curve's size sets how many samples the note gets, so it has to cover the release too.
    Samples pitch(SampleCount(note.length + instrument.release, sampleRate), 2 * pi * note.frequency / sampleRate);
    if (instrument.bend == 0) return pitch;
    for (std::size_t i = 0; i < pitch.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        // A bend of 12 starts at twice the frequency and is down to about 1.29 times after
        // `bendTime`; a negative bend starts below the pitch.
        pitch[i] *= std::exp2(instrument.bend / 12 * std::exp(-time / instrument.bendTime));
    }
    return pitch;
}

void AddPartial(Samples& samples, const Samples& pitch, const Partial& partial, int sampleRate) {
    const double fall = std::exp(-1 / (partial.decay * sampleRate));
    double level = partial.gain;
    double phase = 0;
    // Stops once the partial is 100 dB below full scale, which spares long notes the inaudible
    // rest.
    for (std::size_t i = 0; i < samples.size() && level > 1e-5; ++i, level *= fall) {
        const double turn = pitch[i] * partial.ratio;
        // Anything above half the sample rate would fold back as a false tone.
        if (turn < pi) samples[i] += level * std::sin(phase);
        // Summed up sample by sample, since the pitch may move. It runs on while the partial is
        // muted, so the wave comes back in step.
        phase += turn;
    }
}

/// White noise through a band-pass filter that follows the pitch.
void AddBreath(Samples& samples, const Samples& pitch, double gain, Random& random) {
    constexpr double Damping = 0.5;
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The cap keeps the filter stable on high notes. At 44100 samples a second it takes hold
        // above about 7 kHz.
        const double tuning = std::min(pitch[i], 1.0);
        low += tuning * band;
        band += tuning * (random.Float(-1, 1) - low - Damping * band);
        samples[i] += gain * band;
    }
}

Samples PlayNote(const Instrument& instrument, const Note& note, int sampleRate, Random& random) {
    const Samples pitch = PitchCurve(instrument, note, sampleRate);
    Samples samples(pitch.size());
    for (const Partial& partial : instrument.partials) AddPartial(samples, pitch, partial, sampleRate);
    if (instrument.breath > 0) AddBreath(samples, pitch, instrument.breath, random);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        // The second factor stays at 1 until the written end, as Ease clamps it, then falls to 0.
        // With a length of 0.5 and a release of 0.1 it is 0.5 at 0.55 seconds.
        samples[i] *= Ease(time / instrument.attack) * Ease(1 - (time - note.length) / instrument.release);
    }
    return samples;
}

void Mix(Samples& mix, const Samples& samples, std::size_t start, double gain) {
    // Only ever grows the mix, so a short note does not cut off a longer one before it.
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) mix[start + i] += gain * samples[i];
}

/// Damped echoes side by side, smeared by all-pass filters. `size` stretches the room, to set the ears apart.
Samples Reverberation(const Samples& dry, double size, int sampleRate) {
    constexpr std::array EchoDelays = {0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479};
    constexpr double Brightness = 0.55;
    Samples wet(dry.size());
    for (const double delay : EchoDelays) {
        Samples line(SampleCount(delay * size, sampleRate));
        // Makes each echo lose 60 dB over ReverbTime whatever its delay: one of 0.04 seconds goes
        // round 40 times in 1.6 seconds, at about 0.84 a turn.
        const double feedback = std::pow(0.001, delay * size / ReverbTime);
        double damped = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The line is used as a ring: this slot still holds what was stored one delay ago, and
            // has to be read before it is overwritten.
            double& echo = line[i % line.size()];
            damped += Brightness * (echo - damped);
            wet[i] += damped / EchoDelays.size();
            echo = dry[i] + feedback * damped;
        }
    }
    for (const double delay : {0.0113, 0.0051, 0.0017}) {
        Samples line(SampleCount(delay * size, sampleRate));
        for (std::size_t i = 0; i < wet.size(); ++i) {
            const double delayed = line[i % line.size()];
            // Feeding back and subtracting the same share leaves every frequency as loud as before
            // and only spreads it in time. The two factors have to match.
            const double fed = line[i % line.size()] = wet[i] + 0.6 * delayed;
            wet[i] = delayed - 0.6 * fed;
        }
    }
    return wet;
}

// Adds what rings on past the end to the beginning, where it would be heard on the next round:
// with a length of 100, sample 250 lands on 50. `length` must not be 0.
void FoldIntoLoop(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

double Peak(const Recording& recording) {
    double peak = 0;
    for (const Samples& channel : recording.channels) {
        for (const double sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Cuts the end only, and by both channels together, which have to be equally long. In a silent
// recording no sample is below the floor of 0, so nothing is cut.
void TrimSilence(Recording& recording) {
    const double floor = Silence * Peak(recording);
    const auto& [left, right] = recording.channels;
    std::size_t length = left.size();
    while (length > 0 && std::max(std::abs(left[length - 1]), std::abs(right[length - 1])) < floor) --length;
    const double fade = 0.01 * recording.sampleRate;
    for (Samples& channel : recording.channels) {
        channel.resize(length);
        // Brings the last 10 ms down to exactly 0, so that the cut does not click.
        for (std::size_t i = 0; i < length; ++i) channel[i] *= Ease(static_cast<double>(length - 1 - i) / fade);
    }
}

void Normalise(Recording& recording, double decibels) {
    const double peak = Peak(recording);
    // A silent recording has no level to raise, and the division below would fail.
    if (peak == 0) return;
    // One gain for both channels keeps the balance between them. At -20 decibels the loudest
    // sample becomes 0.1.
    const double gain = std::pow(10, decibels / 20) / peak;
    for (Samples& channel : recording.channels) {
        for (double& sample : channel) sample *= gain;
    }
}

void AppendLittleEndian(std::string& bytes, std::int64_t value, int size) {
    // Lowest byte first: 44100 is AC44 in hexadecimal and is written 44 AC 00 00. Negative samples
    // come out in two's complement.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Recording Render(const Score& score, int sampleRate) {
    Recording recording{.sampleRate = sampleRate};
    Random random;
    for (const Voice& voice : score.voices) {
        // Keeps the power the same across the stereo field: -1 is all left, 0 gives each side
        // about 0.71, 1 is all right.
        const double angle = (voice.pan + 1) * pi / 4;
        for (const Note& note : voice.notes) {
            const Samples samples = PlayNote(voice.instrument, note, sampleRate, random);
            const std::size_t start = SampleCount(note.start, sampleRate);
            Mix(recording.channels[0], samples, start, voice.gain * std::cos(angle));
            Mix(recording.channels[1], samples, start, voice.gain * std::sin(angle));
        }
    }

    const std::size_t loopLength = SampleCount(score.loopLength, sampleRate);
    double roomSize = 1;
    for (Samples& channel : recording.channels) {
        // Makes room for the echo to die away, as Reverberation returns no more samples than it is
        // given.
        channel.resize(channel.size() + SampleCount(ReverbTime, sampleRate));
        if (score.reverb > 0) Mix(channel, Reverberation(channel, roomSize, sampleRate), 0, score.reverb);
        if (loopLength > 0) FoldIntoLoop(channel, loopLength);
        // The right ear gets a room 7% larger, so its echoes fall at other moments than the left
        // ear's.
        roomSize *= 1.07;
    }
    // A loop has to keep its exact length, and a fade at its end would be heard as a gap.
    if (loopLength == 0) TrimSilence(recording);
    Normalise(recording, score.peak);
    return recording;
}

std::string EncodeWav(const Recording& recording) {
    constexpr int FrameSize = 4;
    const std::int64_t dataSize = std::ssize(recording.channels[0]) * FrameSize;
    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format block and 8 for the
    // head of the data make 36.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of the format block.
    AppendLittleEndian(bytes, 1, 2);   // Uncompressed.
    AppendLittleEndian(bytes, std::ssize(recording.channels), 2);
    AppendLittleEndian(bytes, recording.sampleRate, 4);
    AppendLittleEndian(bytes, recording.sampleRate * FrameSize, 4);
    AppendLittleEndian(bytes, FrameSize, 2);
    AppendLittleEndian(bytes, 16, 2);  // Bits a sample.
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (std::size_t i = 0; i < recording.channels[0].size(); ++i) {
        for (const Samples& channel : recording.channels) {
            // Left and right alternate, one frame at a time. The clamp keeps a sample above full
            // scale from wrapping round to the opposite sign.
            AppendLittleEndian(bytes, std::lround(std::clamp(channel[i], -1.0, 1.0) * 32767), 2);
        }
    }
    return bytes;
}

}  // namespace quenzel
