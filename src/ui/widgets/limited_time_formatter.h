#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/text.h"

namespace quenzel {

/// Makes the text on its object count down to `EndTime`.
class LimitedTimeFormatter : public Component {
public:
    using OnTimerExpiredEvent = CallbackList<Text&>;

    /// "1d 1h 1m". Each term is in the largest unit that what is left exceeds, so an exact hour is "60m".
    static std::string formatTime(std::int64_t secondsAgo, int numTerms);
    /// Takes what the term shows off the seconds. Empty when none are left, or more than ten years.
    static std::string getNextFormatTimeTerm(std::int64_t& secondsAgo);
    /// "25:00:00"
    static std::string formatTimeColons(std::int64_t secondsAgo);

    void Start() override { UpdateText(); }
    void Update() override { UpdateText(); }
    void UpdateText();
    std::int64_t SecondsLeft() const;
    bool IsExpired() const { return SecondsLeft() == 0; }

    /// In game-clock seconds; 0 for no countdown.
    std::int64_t EndTime = 0;
    /// The most terms shown.
    int Units = 3;
    bool ColonFormat = false;
    /// The whole text, with "{time}" where the time goes.
    std::string formatText;
    /// The key of a text that replaces `formatText`.
    std::string formatToken;
    /// What stands for the time from the end on: this text, or if it is empty, the one with the key `ExpiredToken`.
    std::string ExpiredText;
    std::string ExpiredToken = "Expired";
    /// Raised once each time the end is reached.
    OnTimerExpiredEvent OnTimerExpired;

private:
    std::string TimePart(Text& text);

    bool hasEnded = false;
};

}  // namespace quenzel
