#pragma once

#include "engine/space/camera.h"

namespace quenzel {

class AquariumArt;
class FishAI;
class FishModel;
struct FishConfig;

/// Shows a species' model at its object.
class FishRenderer : public Component, public Spatial {
public:
    explicit FishRenderer(std::shared_ptr<FishModel> model) : model(std::move(model)) {}

    void AddTo(Shot& shot, const Mat4& world) const override;

    /// Where it is in its stroke, in radians.
    float phase = 0;

private:
    std::shared_ptr<FishModel> model;
};

/// A fish of the species, whose agent is still to be given its `Init`. A species with no model of its own borrows one.
FishAI& BuildFish(SceneObject& parent, AquariumArt& art, const FishConfig& species);

}  // namespace quenzel
