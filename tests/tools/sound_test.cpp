/*
 * Parses short note strings and renders small scores, checking timing, loudness and the joint of a
 * loop in the samples themselves.
 */
#include <gmock/gmock.h>

#include "base/bad_input.h"
#include "sound/synth.h"

namespace quenzel {
namespace {

constexpr int SampleRate = 22050;

// Notes follow each other every quarter of a second, but the release of one second lets them ring
// on past that.
Score Ringing(std::string_view notes) {
    const Instrument bell{.partials = {{.decay = 1}}, .attack = 0.01, .release = 1};
    return {.voices = {{.instrument = bell, .notes = ParseNotes(notes, 0, 0.25)}}, .peak = -6, .reverb = 0.5};
}

TEST(SoundTool, ReadsChordsTiesAndRests) {
    using testing::DoubleEq, testing::DoubleNear, testing::FieldsAre;
    // From second 1 in steps of 0.5, the tie stretches the chord to a full second, the bar line
    // takes no time and the tied rest lasts until 3.
    EXPECT_THAT(ParseNotes("A4+A5 - | . - C#4", 1, 0.5),
                testing::ElementsAre(FieldsAre(1, 1, DoubleEq(440)), FieldsAre(1, 1, DoubleEq(880)),
                                     FieldsAre(3, 0.5, DoubleNear(277.18, 0.01))));
    for (const char* wrong : {"H4", "C", "C#", "C4+"}) EXPECT_THROW(ParseNotes(wrong, 0, 1), BadInput) << wrong;
}

TEST(SoundTool, AnEffectStartsAndEndsInSilenceAndPeaksAtItsLevel) {
    const Recording recording = Render(Ringing("C5 E5"), SampleRate);
    double peak = 0;
    for (const auto& channel : recording.channels) {
        EXPECT_EQ(channel.front(), 0);
        EXPECT_EQ(channel.back(), 0);
        for (const double sample : channel) peak = std::max(peak, std::abs(sample));
    }
    // A peak of -6 decibels is 10 to the power of -6/20, about 0.501.
    EXPECT_NEAR(peak, 0.501, 0.001);
}

TEST(SoundTool, ALoopHasNoSeam) {
    Score score = Ringing(". . . C3");
    score.loopLength = 1;
    const std::vector<double> samples = Render(score, SampleRate).channels[0];
    ASSERT_EQ(std::ssize(samples), SampleRate);
    // The line through the last two samples is continued by one step, and the first sample must
    // lie there.
    EXPECT_NEAR(samples[0], 2 * samples.back() - samples[SampleRate - 2], 0.002);
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 500), 0.1) << "the last note rings on";
}

}  // namespace
}  // namespace quenzel
