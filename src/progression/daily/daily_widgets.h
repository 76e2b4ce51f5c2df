#pragma once

#include <chrono>
#include <string>

#include "engine/scene/scene_object.h"

namespace quenzel {

class Image;
class Text;

/// Counts down to the next daily puzzle, and shows the face of its button that goes with today's status.
class DailyTimer : public Component {
public:
    /// "03:07" for three hours and seven minutes.
    static std::string ToReadableString(std::chrono::seconds span);

    void OnEnable() override { Run(Timer()); }
    void RefreshTimer();

    Ref<Text> _display;
    Ref<SceneObject> DailyPuzzleComplete, DailyPuzzlePlay;

private:
    Routine Timer();
};

/// Whether today's puzzle has ended a streak whose reward is collected, so that there is nothing to count.
bool IsStreakJustCompleted();

/// Hides the streak's counter while there is nothing to count.
class DailyPuzzleCounterActivate : public Component {
public:
    void OnEnable() override { _counter->SetActive(!IsStreakJustCompleted()); }

    Ref<SceneObject> _counter;
};

/// Today's month and day.
class DateTimeDisplay : public Component {
public:
    void Start() override;

    Ref<Text> _mouthDisplay, _dateDisplay;
};

/// Today's leaf of a calendar, which can be ticked off.
class CalendarWidget : public Component {
public:
    void Start() override { Init(checkedByDefault); }
    void Init(bool isComplete);

    Ref<SceneObject> checkmark;
    Ref<Text> day;
    bool checkedByDefault = false;
};

class FillingPip : public Component {
public:
    void SetFillPercent(float percent);

    Ref<Image> FillingPipImage;
};

CalendarWidget& BuildCalendarWidget(SceneObject& parent, bool checked);
/// A large leaf with the month's name.
DateTimeDisplay& BuildDateTimeDisplay(SceneObject& parent);
/// A star that fills from the left.
FillingPip& BuildFillingPip(SceneObject& parent, float size);

}  // namespace quenzel
