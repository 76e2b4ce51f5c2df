/*
 * Turns the JSON of instruments and scores into the structures that the synthesiser plays. Written
 * steps become notes with a start, a length and a frequency, so that nothing after this needs to
 * know about steps or pitch names.
 */
#include "sound/score.h"

#include <cmath>

#include "base/bad_input.h"
#include "base/json.h"
#include "base/text.h"

namespace quenzel {
namespace {

double Frequency(std::string_view pitch) {
    // A letter's position is its distance from C in semitones, the blanks standing for the black
    // keys: E is 4, F is 5, A is 9.
    constexpr std::string_view Semitones = "C D EF G A B";
    constexpr int ConcertA = 4 * 12 + 9;
    const auto letter = pitch.size() < 2 ? std::string_view::npos : Semitones.find(pitch[0]);
    const bool isSharp = pitch.size() > 2 && pitch[1] == '#';
    const auto octave = letter == std::string_view::npos ? std::nullopt : ParseInt(pitch.substr(isSharp ? 2 : 1));
    if (!octave) throw BadInput("\"{}\" is not a pitch", pitch);
    // F#5 gives 5 * 12 + 5 + 1 = 66, nine above concert A at 57, so about 740 Hz.
    const int semitone = *octave * 12 + static_cast<int>(letter) + (isSharp ? 1 : 0);
    return 440 * std::exp2((semitone - ConcertA) / 12.0);
}

double Number(const Json& object, std::string_view key, double fallback) {
    return HasMember(object, key) ? AsDouble(Member(object, key)) : fallback;
}

/// Long parts are written as a list of lines.
std::string NotesText(const Json& notes) {
    if (!notes.is_array()) return AsText(notes);
    std::string text;
    // The blank keeps the last step of a line apart from the first of the next. ParseNotes skips
    // the empty tokens that doubled blanks leave.
    for (const Json& line : notes) text += AsText(line) + " ";
    return text;
}

// `step` is the score's own, used where the voice does not set one.
Voice ReadVoice(const Json& object, const Instruments& instruments, double step) {
    const std::string name = AsText(Member(object, "instrument"));
    const auto instrument = instruments.find(name);
    if (instrument == instruments.end()) throw BadInput("there is no instrument \"{}\"", name);
    return {.instrument = instrument->second,
            .notes = ParseNotes(NotesText(Member(object, "notes")), Number(object, "start", 0),
                                Number(object, "step", step)),
            .gain = Number(object, "gain", 1),
            .pan = Number(object, "pan", 0)};
}

}  // namespace

std::vector<Note> ParseNotes(std::string_view text, double start, double step) {
    std::vector<Note> notes;
    // Where the notes of the latest step begin. A tie leaves it alone, so a whole chord is
    // lengthened; a rest moves it past the last note, so a tie after a rest lengthens nothing.
    // With steps of 0.5, "C4+E4 - . G4" gives C4 and E4 a length of 1 and starts G4 at 1.5.
    std::size_t firstSounding = 0;
    for (const std::string& token : Split(text, ' ')) {
        if (token.empty() || token == "|") continue;
        if (token != "-") firstSounding = notes.size();
        if (token != "-" && token != ".") {
            // The length starts at 0 because the loop below adds this very step.
            for (const std::string& pitch : Split(token, '+')) notes.push_back({start, 0, Frequency(pitch)});
        }
        for (std::size_t i = firstSounding; i < notes.size(); ++i) notes[i].length += step;
        start += step;
    }
    return notes;
}

Instruments ReadInstruments(const Json& object) {
    Instruments instruments;
    for (const auto& [name, recipe] : AsObject(object).items()) {
        Instrument& instrument = instruments[name];
        // The synthesiser divides by the attack, the release, the bend time and the decay, so none
        // of their fallbacks is 0.
        instrument = {.attack = Number(recipe, "attack", 0.003),
                      .release = Number(recipe, "release", 0.1),
                      .bend = Number(recipe, "bend", 0),
                      .bendTime = Number(recipe, "bendTime", 1),
                      .breath = Number(recipe, "breath", 0)};
        for (const Json& partial : AsArray(Member(recipe, "partials"))) {
            instrument.partials.push_back(
                {Number(partial, "ratio", 1), Number(partial, "gain", 1), Number(partial, "decay", 1)});
        }
    }
    return instruments;
}

Score ReadScore(const Json& object, const Instruments& instruments) {
    const double step = Number(object, "step", 0.08);
    Score score{.peak = Number(object, "peak", -10),
                .reverb = Number(object, "reverb", 0),
                .loopLength = step * Number(object, "loopSteps", 0)};
    for (const Json& voice : AsArray(Member(object, "voices"))) {
        score.voices.push_back(ReadVoice(voice, instruments, step));
    }
    return score;
}

}  // namespace quenzel
