/*
 * Fills the match widgets with the worth and picture of fish and with the player's portrait.
 */
#include "puzzle/match/match_widgets.h"

#include "engine/resources/localisation.h"
#include "state/design/design_information.h"
#include "state/helpers/quenzel_extensions.h"
#include "state/player/user_state.h"

namespace quenzel {

void BoardFishUI::Init(const BoardFish& fish) {
    points->text = std::to_string(fish.Value);
    fishImage->picture = fish.Fish->FishConfig().Image;
}

void PlayerFishTooltip::InitWithBoardFish(const std::vector<BoardFish>& fish, bool isPlayer) {
    // Cells from an earlier call go first, so the tooltip can be filled again for another team.
    QuenzelExtensions::DestroyAndClear(cells);
    for (const BoardFish& one : fish) cells.emplace_back(BuildBoardFishUI(*fishContainer))->Init(one);
    title->text = Tr(isPlayer ? "YourFish" : "TheirFish");
}

void PortraitImage::UpdateImage() {
    // Without a user state there is no portrait to ask for, and the image keeps its picture.
    if (!UserState::Instance) return;
    const auto show = [this](const std::string& id) {
        Object().Get<Image>().picture = DesignInformation::Instance->ImageForPlayer(id, isSmiling);
    };
    UserState::Instance->GetValueAndBindPortrait({*this, show});
}

}  // namespace quenzel
