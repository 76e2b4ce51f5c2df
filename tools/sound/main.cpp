// Synthesises the sound effects and the music from their recipes and scores.

#include "base/bad_input.h"
#include "base/files.h"
#include "base/json.h"
#include "common/tool.h"
#include "sound/synth.h"

namespace quenzel {
namespace {

constexpr int EffectSampleRate = 44100;
/// The music's soft instruments have nothing to say above 11 kHz.
constexpr int MusicSampleRate = 22050;

Json ReadJson(const std::filesystem::path& path) {
    return ParseJson(ReadFile(path), path.string());
}

// Writes one file for each member of the scores, named after its key. The first bad score ends the
// run, and the files written before it stay.
void RecordAll(const std::filesystem::path& scores, const Instruments& instruments, int sampleRate,
               const std::filesystem::path& folder) {
    const Json all = ReadJson(scores);
    for (const auto& [name, score] : AsObject(all).items()) {
        try {
            WriteFile(folder / (name + ".wav"), EncodeWav(Render(ReadScore(score, instruments), sampleRate)));
        } catch (const BadInput& fault) {
            // The fault from below tells of a step or an instrument but not where it stands, so
            // the file and the entry are put in front.
            throw BadInput("{}, {}: {}", scores.string(), name, fault.what());
        }
    }
}

// Effects and music share one set of instruments; they differ in sample rate and folder.
void MakeSounds(const std::filesystem::path& source, const std::filesystem::path& out) {
    const Instruments instruments = ReadInstruments(ReadJson(source / "sounds/instruments.json"));
    RecordAll(source / "sounds/effects.json", instruments, EffectSampleRate, out / "sounds");
    RecordAll(source / "sounds/music.json", instruments, MusicSampleRate, out / "music");
}

}  // namespace
}  // namespace quenzel

int main(int argc, char** argv) {
    return quenzel::RunAssetTool(argc, argv, quenzel::MakeSounds);
}
