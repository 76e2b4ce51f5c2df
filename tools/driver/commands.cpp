/*
 * Turns one line of text into one action on the driver and one JSON answer. Execute splits the
 * line into words, looks the first up in a table and hands the rest, with the driver and the
 * answer, to the command's function. Commands take their arguments from the front, in order, and
 * report failure by throwing, which Execute turns into an answer whose "ok" is false. A line with
 * words left over fails as well, but only after its command has run, so its effect stays.
 */
#include "driver/commands.h"

#include <charconv>

#include "base/json.h"
#include "base/text.h"
#include "driver/bot.h"
#include "driver/driver.h"
#include "driver/levels.h"
#include "driver/players.h"
#include "driver/view.h"
#include "engine/device/device.h"
#include "state/player/user_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

/// The words after a command's name.
class Arguments {
public:
    // Repeated spaces split into empty words, which are dropped here, so an argument is never
    // empty.
    explicit Arguments(std::string_view line) : words(Split(Trim(line), ' ')) { std::erase(words, ""); }

    int Left() const { return Count(words) - next; }

    // The reference stays valid while further words are read, because the list does not change
    // after construction.
    const std::string& Word() {
        if (Left() == 0) throw DriveError("An argument is missing");
        return words[next++];
    }

    // Joins with single spaces, so a run of spaces in the line comes back as one. Throws if no
    // word is left.
    std::string Rest() {
        std::string rest = Word();
        while (Left() > 0) rest += ' ' + Word();
        return rest;
    }

    double Number() {
        constexpr double Largest = 1e9;
        const std::string& word = Word();
        // For a number too large for a double, such as 1e999, from_chars reads to the end but
        // leaves the value untouched; starting below the range makes the check below reject it.
        // The check is written as a negation so that "nan" fails too.
        double number = -1;
        const char* end = word.data() + word.size();
        if (std::from_chars(word.data(), end, number).ptr != end || !(number >= 0 && number <= Largest)) {
            throw DriveError("{} is not a number from 0 to {}", word, Largest);
        }
        return number;
    }

    int Int() { return Saturate(Number()); }
    // Braces evaluate from left to right, so x is read before y. Arguments in parentheses would
    // have no fixed order.
    Vec2 Point() { return {Number(), Number()}; }

    template <class E>
    E Enum() {
        const std::string& word = Word();
        if (const auto value = ParseEnum<E>(word)) return *value;
        throw DriveError("Nothing is named {}", word);
    }

private:
    std::vector<std::string> words;
    int next = 0;
};

// Holds references to Execute's locals, so a command must not keep it after returning.
struct Call {
    Driver& driver;
    Arguments& in;
    Json& answer;
};

// Coordinates are rounded to whole numbers: a button at (120.6, 40.2) is listed at x 121, y 40.
Json Listed(const std::vector<view::Target>& targets, const char* nameKey) {
    Json list = Json::array();
    for (const view::Target& target : targets) {
        list.push_back(
            {{nameKey, target.name}, {"x", std::lround(target.point.x)}, {"y", std::lround(target.point.y)}});
    }
    return list;
}

void Look(Call call) {
    const auto window = call.driver.Window();
    // Between screens there is no window, and the answer then holds null instead of a name.
    call.answer["window"] = window ? Json(NameOf(*window)) : Json();
    call.answer["overlay"] = NameOf(call.driver.Overlay());
    call.answer["texts"] = Json::array();
    for (const Text* text : view::Texts()) call.answer["texts"].push_back(text->PlainText());
    call.answer["buttons"] = Listed(view::Buttons(), "name");
    call.answer["tiles"] = Listed(view::Tiles(), "letter");
    call.answer["unfound"] = call.driver.Unfound();
    call.answer["errors"] = call.driver.log.errors.size();
    call.answer["save"] = UserState::Instance->AsJSONObject();
}

// Exactly two words are read as coordinates, as in "tap 100 200"; otherwise the first word is a
// button's name.
void Tap(Call call) {
    call.in.Left() == 2 ? call.driver.Tap(call.in.Point()) : call.driver.Tap(call.in.Word());
}

// The points are all read before the finger goes down, so a missing coordinate fails without
// touching the game.
void Drag(Call call) {
    std::vector points{call.in.Point()};
    while (call.in.Left() > 0) points.push_back(call.in.Point());
    call.driver.Drag(points);
}

void Expect(Call call) {
    const std::string text = call.in.Rest();
    if (!call.driver.Shows(text)) throw DriveError("No text on screen holds \"{}\"", text);
}

// Arguments are optional from the right: "veteran 30 5" sets the level and the fish and leaves the
// decorations at their default.
void BecomeVeteran(Call call) {
    Veteran veteran;
    for (int* number : {&veteran.level, &veteran.fish, &veteran.decorations}) {
        if (call.in.Left() > 0) *number = call.in.Int();
    }
    Become(call.driver, veteran);
}

void Answer(Call call) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and the request comes first in the line.
    const auto request = call.in.Enum<StandInRequest>();
    call.driver.Script(request, call.in.Enum<StandInAnswer>());
}

void Network(Call call) {
    const std::string& state = call.in.Word();
    // Checked first, so that a misspelt word does not switch the network off.
    if (state != "on" && state != "off") throw DriveError("The network is on or off, not {}", state);
    Device::Get().internetReachable = state == "on";
}

void Give(Call call) {
    const int amount = call.in.Int();
    UserState::Instance->AddCurrency(amount, call.in.Enum<CurrencyType>());
}

const std::map<std::string_view, void (*)(Call)> Commands = {
    {"look", Look},
    {"tap", Tap},
    {"drag", Drag},
    {"spell", [](Call call) { call.driver.Spell(call.in.Word()); }},
    {"solve", [](Call call) { SolveLevel(call.driver); }},
    {"wait", [](Call call) { call.driver.Wait(call.in.Number()); }},
    {"away", [](Call call) { call.driver.Away(call.in.Number()); }},
    {"shot", [](Call call) { call.driver.Shot(call.in.Rest()); }},
    {"expect", Expect},
    {"restart", [](Call call) { call.driver.Restart(); }},
    {"play", [](Call call) { PlayOn(call.driver, call.in.Int()); }},
    {"monkey", [](Call call) { Monkey(call.driver, call.in.Int()); }},

    // The outside world
    {"answer", Answer},
    {"network", Network},

    // Short cuts that no player has
    {"veteran", BecomeVeteran},
    {"give", Give},
    {"overlay", [](Call call) { UIManager::Instance->ShowOverlay(call.in.Enum<OverlayType>()); }},
    {"screen", [](Call call) { UIManager::Instance->ShowScreen(call.in.Enum<WindowType>()); }},
};

}  // namespace

Json Execute(Driver& driver, std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string& name = arguments.Word();
        const auto command = Commands.find(name);
        if (command == Commands.end()) throw DriveError("There is no command {}", name);

        Json answer = {{"ok", true}};
        command->second({driver, arguments, answer});
        if (arguments.Left() > 0) throw DriveError("{} has no use for {}", name, arguments.Rest());
        return answer;
    } catch (const std::exception& error) {
        // Whatever the command had already put into its answer is dropped; a failure carries only
        // these two fields.
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace quenzel
