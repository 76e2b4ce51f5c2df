/*
 * Turns the tank file into designs: `LoadTankDesigns` reads the list, and each design's `Read`
 * takes its own keys from the reader. Props are listed in groups that share a model and colours,
 * and `ReadProps` flattens these into one `PropDesign` for each place. Heights are resolved
 * against the sand while reading, so positions come out in the tank's space.
 */
#include "tanks/art/scenery/tank_design.h"

#include "base/json.h"
#include "base/random.h"
#include "engine/resources/assets.h"
#include "state/design/design_reader.h"
#include "tanks/art/scenery/models.h"
#include "tanks/art/scenery/stage.h"
#include "tanks/art/spline.h"

namespace quenzel {
namespace {

constexpr const char* FileName = "aquarium/tanks.json";

/// Props of one model and colouring, as the file lists them.
struct PropGroup {
    void Read(DesignReader& in) {
        PropDesign prop;
        in.Required("Model", prop.model);
        // `SculptProp` calls the model it finds without looking again, so an unknown name has to
        // be stopped here.
        in.Check(FindPropModel(prop.model) != nullptr, "names no known model");
        std::vector<Color> colors;
        in.NonEmpty("Colors", colors);
        // With a single colour, both are the same; colours between the first and the last are not
        // used.
        prop.first = colors.front();
        prop.second = colors.back();
        in.Optional("Solid", prop.solid);
        in.Optional("Effect", prop.effect);
        in.Optional("EffectHeight", prop.effectHeight);

        std::vector<std::vector<float>> places;
        in.Optional("At", places);
        if (std::vector<float> row; in.Optional("Row", row)) {
            in.Check(row.size() == 6, "needs a count, a width, two depths and two sizes in \"Row\"");
            // Adds to the places from "At", so a group may have both.
            Strew(row, places);
        }
        for (std::vector<float>& place : places) {
            in.Check(place.size() >= 3 && place[2] > 0, "needs x, z and a size in each place");
            // A place is x, z, size, turn and lift above the sand. Missing values become 0, so
            // {10, 20, 30} stands unturned on the ground.
            place.resize(5);
            prop.position = {place[0], stage::GroundHeight(place[0], place[1]) + place[4], place[1]};
            prop.size = place[2];
            prop.turn = place[3];
            props.push_back(prop);
        }
    }

    /// Spreads so many loosely across a width, between two depths and two sizes.
    static void Strew(const std::vector<float>& row, std::vector<std::vector<float>>& places) {
        const int count = Saturate(row[0]);
        // Seeded from the row's own numbers, so that a row comes out the same on each load. A new
        // width, far depth or last size reshuffles it.
        Random chance(Saturate(row[1] * row[3] + row[5]));
        for (int i = 0; i < count; ++i) {
            // Each prop keeps to the middle 70% of its own slot, so neighbours do not bunch up.
            // For the second of 4 across a width of 200, `across` is 0.2875 to 0.4625 and x is
            // -42.5 to -7.5.
            const float across = Share(i, count) + chance.Float(0.15f, 0.85f) / row[0];
            places.push_back({(across - 0.5f) * row[1], chance.Float(row[2], row[3]), chance.Float(row[4], row[5])});
        }
    }

    std::vector<PropDesign> props;
};

// Keeps the order of the file, which matters for decorations: their first part is the one that the
// camera goes to.
std::vector<PropDesign> ReadProps(DesignReader& in, std::string_view key) {
    std::vector<PropGroup> groups;
    in.Required(key, groups);
    std::vector<PropDesign> props;
    for (const PropGroup& group : groups) props.insert(props.end(), group.props.begin(), group.props.end());
    // Groups may be present and still hold no places. `DecorationModel` takes the first part
    // unconditionally, so an empty list must not get through.
    in.Check(!props.empty(), fmt::format("needs something in \"{}\"", key));
    return props;
}

}  // namespace

void WaterDesign::Read(DesignReader& in) {
    in.Required("Surface", Surface);
    in.Required("Middle", Middle);
    in.Required("Depth", Depth);
    in.Required("Sun", Sun);
    in.Required("Shade", Shade);
    in.Required("Sand", Sand);
    in.Required("Shafts", Shafts);
    in.Required("Caustics", Caustics);
    in.Required("Motes", Motes);
}

// The sand's colour is not passed on, as `BuildSand` puts it into the vertices.
void WaterDesign::ApplyTo(ShaderValues& values) const {
    values.Set("surfaceColor", Surface);
    values.Set("middleColor", Middle);
    values.Set("depthColor", Depth);
    values.Set("sunColor", Sun);
    values.Set("shadeColor", Shade);
    values.Set("shaftColor", Shafts);
    values.Set("causticColor", Caustics);
    values.Set("haze", Haze);
}

// Reaches from just under the ground to 0.85 of the size: for a size of 20, y runs from -1 to 17,
// x from -8 to 8 and z from -5 to 5.
Bounds PropDesign::Obstacle() const {
    return {Vec3(0, size * 0.4f, 0), Vec3(0.4f, 0.45f, 0.25f) * size};
}

void DecorationDesign::Read(DesignReader& in) {
    in.Required("Id", Id);
    Parts = ReadProps(in, "Parts");
    // There is no upper limit here; `DecorationModel` lowers it to the number of parts.
    in.AtLeast(1, "Pictured", Pictured);
}

void TankDesign::Read(DesignReader& in) {
    in.Required("Id", Id);
    in.Required("Water", Water);
    Scenery = ReadProps(in, "Scenery");
    in.Optional("Decorations", Decorations);
    in.Optional("PicturedFish", PicturedFish);
}

std::vector<TankDesign> LoadTankDesigns() {
    const Json file = Assets::Get().ReadJson(FileName);
    DesignReader in(file, FileName);
    std::vector<TankDesign> designs;
    in.ReadInto(designs);
    in.Check(!designs.empty(), "needs at least one tank");
    return designs;
}

}  // namespace quenzel
