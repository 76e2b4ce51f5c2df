#include "gallery/exhibits.h"
#include "services/store/iap_screen.h"
#include "ui/root/ui_manager.h"

namespace quenzel {

void ExhibitStore(Gallery& gallery) {
    gallery.Exhibit("store", [](Stage& stage) {
        Become(stage, {.adFree = false});
        BuildIAPScreen(UIManager::Instance->ActiveScene->Object());
        stage.Wait(1);
        stage.Picture("store");
        stage.Tap("Buy240Gems");
        stage.Tap("StoreConfirm");
        stage.Wait(1);
        stage.Picture("store-bought");
        stage.Tap("Close");
        for (const auto type :
             {OverlayType::IapOfferOverlay, OverlayType::ProgressionIncentOverlay, OverlayType::WildOfferOverlay})
            stage.PictureOf(type);
    });
}

}  // namespace quenzel
