#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "tanks/art/fish/fish_model.h"
#include "tanks/art/scenery/tank_model.h"

namespace quenzel {

/// The models of every species and tank, from the files in `aquarium/`.
class AquariumArt {
public:
    /// Reads the files, and provides the pictures "fish/ID", "tanks/ID" and "decorations/ID". No mesh or picture is
    /// made until it is drawn. Throws `BadInput` naming the item at fault.
    static std::shared_ptr<AquariumArt> Load();

    const std::vector<std::shared_ptr<FishModel>>& Species() const { return species; }
    /// Null for an unknown id.
    std::shared_ptr<FishModel> FindModel(std::string_view id) const;
    /// The first species stands in for an unknown one.
    std::shared_ptr<FishModel> ModelOrSubstitute(std::string_view id) const;

    /// In the order of the design's tanks.
    const std::vector<TankModel>& Tanks() const { return tanks; }

private:
    Shot TankPortrait(const TankModel& tank, Vec2 shape) const;

    std::vector<std::shared_ptr<FishModel>> species;
    std::vector<TankModel> tanks;
};

}  // namespace quenzel
