#include "state/player/save_slot.h"

#include "base/bad_input.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/resources/settings.h"

namespace quenzel::SaveSlot {
namespace {

Json ParseGame(const std::string& text) {
    Json game = ParseJson(text, "The saved game");
    if (!game.is_object()) throw BadInput("The saved game is not a JSON object");
    return game;
}

std::string FreeUnreadableKey() {
    for (int number = 1;; ++number) {
        std::string key = UnreadableKeyPrefix + std::to_string(number);
        if (!Settings::Get().Has(key)) return key;
    }
}

}  // namespace

Json Load(std::string& keptAs) {
    Settings& settings = Settings::Get();
    const bool isSaved = settings.Has(GameKey);
    const std::string text = settings.GetText(GameKey, std::to_string(settings.GetInt(GameKey)));
    if (isSaved) {
        try {
            Json game = ParseGame(text);
            settings.SetText(LastGoodKey, text);
            return game;
        } catch (const BadInput& error) {
            keptAs = FreeUnreadableKey();
            settings.SetText(keptAs, text);
            Log::Error("{}. It is kept under \"{}\" in the settings.", error.what(), keptAs);
        }
    }

    // As a rescued settings file can be, that lost the saved game's row but kept an earlier one.
    for (const std::string& earlier : settings.Latest({GameKey, LastGoodKey})) {
        if (isSaved && earlier == text) continue;
        try {
            Json game = ParseGame(earlier);
            Log::Warning("The saved game is {}, and the last copy of it that can be read takes its place",
                         isSaved ? "unreadable" : "missing");
            settings.SetText(GameKey, earlier);
            settings.SetText(LastGoodKey, earlier);
            return game;
        } catch (const BadInput&) {
            // An older one may yet be read.
        }
    }
    settings.Remove(GameKey);
    settings.Remove(LastGoodKey);
    return nullptr;
}

}  // namespace quenzel::SaveSlot
