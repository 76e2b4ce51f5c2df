#include "state/player/save_slot.h"

#include "base/bad_input.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/resources/settings.h"

namespace quenzel::SaveSlot {
namespace {

std::string TextAt(const char* key) {
    return Settings::Get().GetText(key, std::to_string(Settings::Get().GetInt(key)));
}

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

/// The last copy that loaded, if there is one, takes the saved game's place.
void PutLastGoodInPlace() {
    Settings& settings = Settings::Get();
    settings.Remove(GameKey);
    if (settings.Has(LastGoodKey)) settings.SetText(GameKey, TextAt(LastGoodKey));
    settings.Remove(LastGoodKey);
}

}  // namespace

Json Load() {
    Settings& settings = Settings::Get();
    // As a rescued settings file can be, that lost the saved game's row but kept this one's.
    if (!settings.Has(GameKey) && settings.Has(LastGoodKey)) {
        Log::Warning("The saved game is missing, and the last copy that loaded takes its place");
        PutLastGoodInPlace();
    }
    if (!settings.Has(GameKey)) return nullptr;

    const std::string text = TextAt(GameKey);
    try {
        Json game = ParseGame(text);
        settings.SetText(LastGoodKey, text);
        return game;
    } catch (const BadInput& error) {
        const std::string keptAs = FreeUnreadableKey();
        settings.SetText(keptAs, text);
        Log::Error("{}. It is kept under \"{}\" in the settings.", error.what(), keptAs);
    }

    PutLastGoodInPlace();
    return Load();
}

}  // namespace quenzel::SaveSlot
