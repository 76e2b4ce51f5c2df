/*
 * Hands out ids of streaming pictures and loads those that are not there yet. `GetSprite` answers
 * at once for an empty name or a loaded picture, and joins the waiting callbacks if a load is in
 * flight. Otherwise it starts `LoadFromStreamingAssets`, which answers all that wait.
 */
#include "ui/widgets/sprite_loader.h"

#include "base/bad_input.h"
#include "base/log.h"
#include "engine/draw/pictures.h"
#include "engine/resources/assets.h"
#include "ui/root/ui_manager.h"

namespace quenzel::SpriteLoader {
namespace {

/// Both the asset's name and the id of the picture made from it.
std::string IdOf(const std::string& name) {
    return "streaming/" + name;
}

bool Decode(const std::string& id) {
    try {
        return Pictures::Get().Decode(id, Assets::Get().Read(id));
    } catch (const BadInput& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

}  // namespace

Routine GetSprite(std::string name, Callback<std::string> callback) {
    UIManager& ui = *UIManager::Instance;
    if (name.empty()) {
        callback({});
    } else if (ui.inFlightRequests.contains(name)) {
        ui.inFlightRequests[name].Add(callback);
    } else if (Pictures::Get().Has(IdOf(name))) {
        callback(IdOf(name));
    } else {
        // The callback goes in before the load starts, because the entry marks the name as in
        // flight and is where the load finds whom to answer.
        ui.inFlightRequests[name].Add(callback);
        co_await ui.Run(LoadFromStreamingAssets(name));
    }
}

Routine SetSprite(std::string name, Ref<Image> image) {
    return GetSprite(std::move(name), {*image, [image](std::string picture) {
                                           if (!picture.empty()) image->picture = std::move(picture);
                                       }});
}

Routine LoadFromStreamingAssets(std::vector<std::string> names) {
    for (const std::string& name : names) {
        if (!Pictures::Get().Has(IdOf(name))) co_await UIManager::Instance->Run(LoadFromStreamingAssets(name));
    }
}

Routine LoadFromStreamingAssets(std::string name) {
    co_await EndOfFrame();
    const std::string picture = Decode(IdOf(name)) ? IdOf(name) : std::string();
    // The entry is taken out before the callbacks run, so a request made by one of them does not
    // join a list that is being worked through.
    if (const auto waiting = UIManager::Instance->inFlightRequests.extract(name)) waiting.mapped()(picture);
}

}  // namespace quenzel::SpriteLoader
