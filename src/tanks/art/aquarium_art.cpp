/*
 * Loads the models of all species and tanks, and registers a picture for each species, tank and
 * decoration. Load fills both lists before it hands out portrait callbacks, which run later and
 * refer back into those lists. Lookups by id go through FindModel, and ModelOrSubstitute adds a
 * fallback that tank portraits use too.
 */
#include "tanks/art/aquarium_art.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/draw/pictures.h"

namespace quenzel {
namespace {

constexpr glm::ivec2 FishPictureSize{448, 352};
constexpr glm::ivec2 DecorationPictureSize{512, 448};
constexpr glm::ivec2 TankPictureSize{720, 540};

/// Where the fish in a tank's picture swim, and the degrees that they are turned from facing away.
constexpr Vec4 FishPlaces[] = {{-32, 78, -70, 105}, {52, 92, -40, -100}, {22, 56, -60, -110}, {-78, 98, 10, 95}};

}  // namespace

std::shared_ptr<AquariumArt> AquariumArt::Load() {
    const auto art = std::make_shared<AquariumArt>();
    for (FishDesign& design : LoadFishDesigns()) art->species.push_back(std::make_shared<FishModel>(std::move(design)));
    for (const TankDesign& design : LoadTankDesigns()) art->tanks.emplace_back(design);

    const auto provide = [](std::string id, glm::ivec2 size, auto portrait) {
        Pictures::Get().Provide(std::move(id), {size, Picture::Scene([=] { return portrait(size); })});
    };
    for (const auto& model : art->species) {
        provide("fish/" + model->Design().Id, FishPictureSize, [model](Vec2 shape) { return model->Portrait(shape); });
    }
    // The callbacks hold plain references into `tanks`, so each also captures `art` to keep the
    // list alive. Adding to `tanks` after this could move its elements and leave the references
    // dangling.
    for (const TankModel& tank : art->tanks) {
        provide("tanks/" + tank.id, TankPictureSize,
                [art, &tank](Vec2 shape) { return art->TankPortrait(tank, shape); });
        for (const DecorationModel& decoration : tank.decorations) {
            provide("decorations/" + decoration.id, DecorationPictureSize,
                    [art, &decoration](Vec2 shape) { return decoration.Portrait(shape); });
        }
    }
    return art;
}

std::shared_ptr<FishModel> AquariumArt::FindModel(std::string_view id) const {
    const auto found = std::ranges::find_if(species, [&](const auto& model) { return model->Design().Id == id; });
    return found == species.end() ? nullptr : *found;
}

std::shared_ptr<FishModel> AquariumArt::ModelOrSubstitute(std::string_view id) const {
    const auto model = FindModel(id);
    // `front` needs a species to exist, which Load ensures because LoadFishDesigns rejects an
    // empty file.
    return model ? model : species.front();
}

Shot AquariumArt::TankPortrait(const TankModel& tank, Vec2 shape) const {
    Shot shot = tank.Portrait(shape);
    // Fish beyond the fourth are left out, as there are only four places.
    for (int i = 0; i < std::min(Count(tank.picturedFish), Count(FishPlaces)); ++i) {
        const Mat4 place = glm::translate(Mat4(1), Vec3(FishPlaces[i]));
        // Rotating after the translation in this order turns the fish about its own place, not
        // about the middle of the tank.
        ModelOrSubstitute(tank.picturedFish[i])
            ->AddTo(shot, {glm::rotate(place, glm::radians(FishPlaces[i].w), Vec3(0, 1, 0))});
    }
    return shot;
}

}  // namespace quenzel
