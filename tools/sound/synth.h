#pragma once

#include <array>
#include <string>
#include <vector>

#include "sound/score.h"

namespace quenzel {

struct Recording {
    int sampleRate = 0;
    /// Left and right, of one length, from -1 to 1.
    std::array<std::vector<double>, 2> channels;
};

/// Plays the score. What rings on past the end of a loop is heard at its start, so that it has no seam.
Recording Render(const Score& score, int sampleRate);

/// The bytes of a 16-bit stereo WAV file.
std::string EncodeWav(const Recording& recording);

}  // namespace quenzel
