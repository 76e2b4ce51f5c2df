#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"

namespace quenzel {

/// One sine wave of an instrument.
struct Partial {
    /// Its frequency as a multiple of the note's.
    double ratio = 1;
    double gain = 1;
    /// Seconds in which it falls to 1/e.
    double decay = 1;
};

struct Instrument {
    std::vector<Partial> partials;
    /// Seconds of the fade-in.
    double attack = 0;
    /// Seconds that it rings on, fading out, after the note's written end.
    double release = 0;
    /// Semitones by which a note starts off its pitch, and the seconds in which that falls to 1/e.
    double bend = 0;
    double bendTime = 1;
    /// Gain of a band of noise around the pitch.
    double breath = 0;
};

using Instruments = std::map<std::string, Instrument>;

struct Note {
    /// In seconds.
    double start = 0;
    double length = 0;
    /// In hertz.
    double frequency = 0;
};

struct Voice {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
};

/// A sound effect or a piece of music.
struct Score {
    std::vector<Voice> voices;
    /// The level of the loudest sample, in decibels below full scale.
    double peak = 0;
    /// How much of the room is heard, from 0 to 1.
    double reverb = 0;
    /// Seconds after which it starts over; 0 for a sound that plays once.
    double loopLength = 0;
};

/// Reads steps of `step` seconds, separated by blanks: a pitch ("C4", "F#5"), a chord ("C4+E4"), a rest (".") or a tie
/// that lengthens the step before ("-"). Bar lines ("|") take no time. Throws `BadInput` naming any other step.
std::vector<Note> ParseNotes(std::string_view text, double start, double step);

Instruments ReadInstruments(const Json& object);
/// Throws `BadInput` naming an unknown instrument or step.
Score ReadScore(const Json& object, const Instruments& instruments);

}  // namespace quenzel
