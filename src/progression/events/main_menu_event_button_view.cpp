/*
 * Builds the event button with its ready, locked and cooling-down parts and the two countdowns.
 * The whole object starts inactive, and `Init` activates it when its event is running. From then
 * on `MainMenuEventButton` switches the groups and supplies the end times and the price through
 * the references set here.
 */
#include "progression/events/main_menu_event_button.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

constexpr float EventButtonSize = 200;
// Goes into the tease's message as the level to reach.
constexpr int TeaseUnlockLevel = 20;

/// It stands to the left of the button: the time to wait, over the price of not waiting.
void AddCooldown(MainMenuEventButton& event) {
    SceneObject& group = event.Object().AddChild("Cooldown").At(Anchor::Left, {-170, -20});
    event.CooldownGroup = group;
    const theme::Labelled wait = theme::Tag(group, "");
    wait.object.At(Anchor::Center, {0, 104});
    event.cooldownTimer = theme::Countdown(wait.text, Tr("EventClock"));

    // Made without a caption, since the coin and the price are laid on its face instead.
    theme::FaceButton& skip = theme::PrimaryButton(group, "SkipWait", "", {290, theme::TouchSize});
    skip.OnClick(event, &MainMenuEventButton::OnSkipCooldownTapped);
    SceneObject& price = theme::Row(*skip.face->top, 100, 10);
    theme::Icon(price, theme::CurrencyPicture(CurrencyType::Coin), 76);
    event.CooldownPrice = theme::Label(price, "", theme::FaceText(theme::Role::Go, 60), 160);
}

}  // namespace

MainMenuEventButton& BuildMainMenuEventButton(SceneObject& parent, EventId id) {
    SceneObject& object = parent.AddChild("EventButton").SetSize(Vec2(EventButtonSize)).SetActive(false);
    auto& event = object.Add<MainMenuEventButton>();
    event.EventId = std::move(id);
    event.teaseViewUnlockLevel = TeaseUnlockLevel;

    event.ReadyGroup = object.AddChild("Ready").Fill();
    // The glow is twice as wide as the button, 400 against 200, and is added before it so that it
    // shows around the edge.
    theme::Radiance(*event.ReadyGroup, EventButtonSize * 2);
    event.button = theme::RoundButton(object, "Event", "icons/trophy", theme::Role::Select, EventButtonSize)
                       .OnClick(event, &MainMenuEventButton::OnEventTap);
    event.PendingGroup = theme::Icon(object, "icons/lock", 96).Object().At(Anchor::TopRight, {-20, -20});

    Text& timeLeft = theme::CaptionBelow(object, "");
    // The banner is the caption's own object, so hiding it hides the countdown with it.
    event.TimeLeftBanner = timeLeft.Object();
    event.eventTimer = theme::Countdown(timeLeft);
    AddCooldown(event);
    // Has to follow `AddCooldown`, which creates the second timer.
    for (const auto& timer : {event.eventTimer, event.cooldownTimer}) {
        timer->OnTimerExpired.Add({event, &MainMenuEventButton::OnTimerExpired});
    }
    return event;
}

}  // namespace quenzel
