/*
 * Reads the species' drawings from JSON and turns their written curves into points.
 * LoadFishDesigns makes one FishDesign per entry, starting from a copy of an earlier one if the
 * entry says "Like", and FishDesign::Read then lays the entry's own values over it. Shapes arrive
 * as texts that ParsePoints splits into numbers; Flatten and Trunk::Outline later make them into
 * short, straight steps. Reaches gathers those steps to tell how far the drawing extends, and
 * Extent joins them into one box.
 */
#include "tanks/art/fish/fish_design.h"

#include <sstream>

#include "base/json.h"
#include "base/text.h"
#include "engine/resources/assets.h"
#include "state/design/design_reader.h"
#include "tanks/art/spline.h"

namespace quenzel {
namespace {

constexpr const char* FileName = "aquarium/fish.json";
constexpr int StepsPerPoint = 6;
constexpr float MaxCoordinate = 200;

/// Calls `take` with the numbers of each word, and whether it ends in "!".
template <class Vector, class Take>
void ParsePoints(DesignReader& in, const std::string& text, const Take& take) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        std::istringstream numbers(ReplaceAll(word, ",", " "));
        Vector point;
        for (int i = 0; i < Vector::length(); ++i) {
            // Reading a number stops at a "!", so "3,4!" gives 3 and 4 without the mark being
            // removed first. The size is tested only once the read has succeeded.
            in.Check(numbers >> point[i] && std::abs(point[i]) <= MaxCoordinate, "has a faulty point, " + word);
        }
        take(point, word.ends_with('!'));
    }
}

// Needs a curve with at least one point, which Paths::Read ensures by dropping empty ones. Four
// points give 24 when closed, and 19 when open: three spans of six and the last point. An open
// curve of one point gives just that point.
std::vector<Vec2> Flatten(const std::vector<Paths::Point>& curve, bool closed) {
    const int count = Count(curve);
    // Neighbours wrap round on a closed curve; on an open one the end points stand in for those
    // beyond them.
    const auto at = [&](int i) { return curve[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec2> points;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Paths::Point from = at(i), to = at(i + 1);
        // A corner acts as its own neighbour, so the points on its far side don't bend this span.
        const Vec2 before = from.isCorner ? from.place : at(i - 1).place;
        const Vec2 after = to.isCorner ? to.place : at(i + 2).place;
        // Stops short of the span's end, which the next span adds as its own start.
        for (int step = 0; step < StepsPerPoint; ++step) {
            points.push_back(SplineBetween(before, from.place, to.place, after, Share(step, StepsPerPoint)));
        }
    }
    if (!closed) points.push_back(curve.back().place);
    return points;
}

/// Reads a value that is written as a text, as a record would be read.
template <class T>
bool ReadWritten(DesignReader& in, std::string_view key, T& field) {
    // A missing key leaves the field as it was, so a value copied through "Like" survives.
    if (!in.Has(key)) return false;
    DesignReader text = in.Child(key);
    field.Read(text);
    return true;
}

void ReadColor(DesignReader& in, std::string_view key, std::optional<Color>& field) {
    if (Color color; in.Optional(key, color)) field = color;
}

void ReadTrunks(DesignReader& in, std::vector<Trunk>& trunks) {
    // "Body" replaces all the trunks, inherited spines included, while "Spines" adds to whatever
    // is there. A species that is like another and gives only "Spines" therefore keeps the other's
    // trunks.
    if (Trunk body; ReadWritten(in, "Body", body)) trunks = {body};
    if (!in.Has("Spines")) return;
    for (DesignReader& spine : in.Child("Spines").Entries()) trunks.emplace_back(Trunk{.winds = true}).Read(spine);
}

}  // namespace

void Paths::Read(DesignReader& in) {
    std::string text;
    in.ReadInto(text);
    // Cleared first, so that a text read over an inherited shape replaces it.
    curves.clear();
    for (const std::string& piece : Split(text, ';')) {
        std::vector<Point> curve;
        ParsePoints<Vec2>(in, piece, [&](Vec2 place, bool isCorner) { curve.push_back({place, isCorner}); });
        if (!curve.empty()) curves.push_back(curve);
    }
}

std::vector<std::vector<Vec2>> Paths::Flattened(bool closed) const {
    std::vector<std::vector<Vec2>> lines;
    for (const auto& curve : curves) lines.push_back(Flatten(curve, closed));
    return lines;
}

// Appends to the stations without clearing them, so it must be called on a fresh trunk, as
// ReadTrunks does.
void Trunk::Read(DesignReader& in) {
    std::string text;
    in.ReadInto(text);
    ParsePoints<Vec3>(in, text, [&](Vec3 station, bool) { stations.push_back(station); });
    in.Check(stations.size() >= 3, "needs at least three stations");
}

// For a plain trunk the station 10,8,-6 gives a back at 10,8 and a belly at 10,-6. For a winding
// one the rib lies square to the spine: where that heads along x, the station 10,5,3 gives 10,8
// and 10,2.
Trunk::Rib Trunk::RibAt(float share) const {
    const Vec3 station = SplineThrough(stations, share);
    if (!winds) return {{station.x, station.y}, {station.x, station.z}};
    constexpr float Nearby = 0.02f;
    // The heading comes from two places just either side of this one; the conversion to Vec2 drops
    // the radius from it.
    const Vec2 ahead =
        Normalized(Vec2(SplineThrough(stations, share + Nearby) - SplineThrough(stations, share - Nearby)));
    // The spline can dip below zero between small radii, which would swap the two sides.
    const Vec2 across = Vec2(-ahead.y, ahead.x) * std::max(station.z, 0.0f);
    return {Vec2(station) + across, Vec2(station) - across};
}

// Goes out along the back and returns along the belly, so the points form one loop. Three stations
// make 12 steps, and so 26 points.
std::vector<Vec2> Trunk::Outline() const {
    const int steps = StepsPerPoint * (Count(stations) - 1);
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) points.push_back(RibAt(Share(i, steps)).back);
    for (int i = steps; i >= 0; --i) points.push_back(RibAt(Share(i, steps)).belly);
    return points;
}

void FinDesign::Read(DesignReader& in) {
    in.Check(ReadWritten(in, "Outline", Outline), "needs \"Outline\"");
    ReadColor(in, "Base", Base);
    ReadColor(in, "Tip", Tip);
}

void MarkDesign::Read(DesignReader& in) {
    ReadWritten(in, "Fill", Fill);
    ReadWritten(in, "Stroke", Stroke);
    ReadWritten(in, "Spots", Spots);
    in.Optional("Spacing", Spacing);
    // Checked even when the key is absent, which the default of 9 passes.
    in.Check(Spacing >= 1, "needs a \"Spacing\" of at least 1");
    in.Optional("Width", Width);
    in.Optional("Color", Color);
    ReadColor(in, "Border", Border);
    in.Optional("BorderWidth", BorderWidth);
    in.Optional("Soft", Soft);
    in.Optional("On", On);
}

void FishDesign::Read(DesignReader& in) {
    in.Required("Id", Id);
    in.Optional("Size", Size);
    in.Check(Size > 0, "needs a \"Size\" above 0");
    in.Optional("Swims", Swims);
    in.Optional("Banks", Banks);
    in.Optional("GoalSteering", GoalSteering);
    in.Optional("WallSteering", WallSteering);

    ReadTrunks(in, trunks);
    // Trunks copied from an earlier species count too, so one with "Like" may leave both out.
    in.Check(!trunks.empty(), "needs \"Body\" or \"Spines\"");
    in.Optional("Girth", Girth);
    in.Required("Back", Back);
    in.Required("Belly", Belly);
    in.Required("FinBase", FinBase);
    in.Required("FinTip", FinTip);
    ReadColor(in, "FinEdge", FinEdge);
    in.Optional("Scales", Scales);
    in.Optional("Rays", Rays);
    in.Optional("Fins", Fins);
    in.Optional("Marks", Marks);

    ReadWritten(in, "Eyes", Eyes);
    in.Optional("EyeSize", EyeSize);
    in.Optional("Iris", Iris);
    ReadWritten(in, "Mouth", Mouth);
    ReadWritten(in, "SideFin", SideFin);
    in.Optional("SideFinSize", SideFinSize);
}

std::vector<Rect> FishDesign::Reaches() const {
    std::vector<Rect> reaches;
    const auto include = [&](const std::vector<std::vector<Vec2>>& lines, float margin) {
        for (const Vec2 point : lines | std::views::join) reaches.push_back({point - margin, point + margin});
    };
    for (const Trunk& trunk : trunks) include({trunk.Outline()}, 0);
    for (const FinDesign& fin : Fins) include(fin.Outline.Flattened(true), 0);
    include(Eyes.Flattened(false), EyeSize);
    for (const MarkDesign& mark : Marks) {
        // Marks on the body or the fish don't extend the drawing; only free ones can reach beyond
        // it.
        if (mark.On != MarkDesign::Ground::Free) continue;
        include(mark.Fill.Flattened(true), mark.Soft / 2);
        // Half the width and half the fade lie outside the line: a width of 1.5 with a fade of 1
        // reaches 1.25 from it.
        include(mark.Stroke.Flattened(false), (mark.Width + mark.Soft) / 2);
    }
    return reaches;
}

Rect FishDesign::Extent() const {
    const std::vector<Rect> reaches = Reaches();
    // Needs at least one reach. A design that has been read has one, since it must have a trunk
    // and a trunk must have stations.
    Rect extent = reaches.front();
    for (const Rect& reach : reaches) extent = {glm::min(extent.min, reach.min), glm::max(extent.max, reach.max)};
    return extent;
}

std::vector<FishDesign> LoadFishDesigns() {
    const Json file = Assets::Get().ReadJson(FileName);
    std::vector<FishDesign> designs;
    const DesignReader in(file, FileName);
    for (DesignReader& entry : in.Entries()) {
        FishDesign design;
        if (std::string model; entry.Optional("Like", model)) {
            // Searches only the entries already read, so a chain of likenesses works if it is in
            // order, and none can go round in a circle.
            const auto earlier = std::ranges::find(designs, model, &FishDesign::Id);
            entry.Check(earlier != designs.end(), "is like a species that does not come before it");
            design = *earlier;
        }
        entry.ReadInto(design);
        designs.push_back(std::move(design));
    }
    in.Check(!designs.empty(), "needs at least one species");
    return designs;
}

}  // namespace quenzel
