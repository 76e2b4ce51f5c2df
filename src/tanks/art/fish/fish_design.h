#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/maths.h"

namespace quenzel {

class DesignReader;

// A species is drawn from the side, facing right, with y up and about 100 units from tail to nose.

/// Smooth curves, written as "x,y x,y! x,y; x,y ...". A "!" makes a corner and a ";" begins another curve.
struct Paths {
    struct Point {
        Vec2 place;
        bool isCorner;
    };

    void Read(DesignReader& in);
    /// Each curve in short, straight steps.
    std::vector<std::vector<Vec2>> Flattened(bool closed) const;

    std::vector<std::vector<Point>> curves;
};

/// A rounded, solid part of a fish, written as stations "a,b,c a,b,c ..." from its rear end.
struct Trunk {
    /// From one side of the outline to the other.
    struct Rib {
        Vec2 back;
        Vec2 belly;
    };

    void Read(DesignReader& in);
    /// `share` runs from 0 to 1.
    Rib RibAt(float share) const;
    std::vector<Vec2> Outline() const;

    std::vector<Vec3> stations;
    /// Whether the stations are x, y and a radius along a winding spine, instead of x, top and bottom.
    bool winds = false;
};

struct FinDesign {
    void Read(DesignReader& in);

    Paths Outline;
    /// In place of the species' fin colours.
    std::optional<Color> Base, Tip;
};

/// A piece of the pattern: a filled shape, a stroke, or spots.
struct MarkDesign {
    /// What it is painted on. `Free` also paints on water, for whiskers and spines.
    QUENZEL_NESTED_ENUM(Ground, Body, Fish, Free);

    void Read(DesignReader& in);

    Paths Fill;
    /// A curve of one point is a dot.
    Paths Stroke;
    /// Two corners of an area that is strewn with dots, `Spacing` apart.
    Paths Spots;
    float Spacing = 9;
    float Width = 1.5f;
    quenzel::Color Color = White;
    std::optional<quenzel::Color> Border;
    float BorderWidth = 1.3f;
    /// The width over which its edge fades.
    float Soft = 0;
    Ground On = Ground::Body;
};

struct FishDesign {
    /// How it moves itself along.
    QUENZEL_NESTED_ENUM(Stroke, Tail, Wings, Hover);

    void Read(DesignReader& in);

    /// Closely spaced places all round the edge of the drawing.
    std::vector<Rect> Reaches() const;
    /// The bounds of the drawing.
    Rect Extent() const;
    /// Tank units to a unit of the drawing.
    float Scale() const { return Size / 100; }

    std::string Id;
    /// In tank units, of 100 units of the drawing.
    float Size = 26;
    Stroke Swims = Stroke::Tail;
    /// Above 0 the drawing is its back, which it turns toward the viewer by so many degrees.
    float Banks = 0;
    float GoalSteering = 0.15f;
    float WallSteering = 3;

    std::vector<Trunk> trunks;
    /// The trunks' width as a share of their height.
    float Girth = 0.45f;
    Color Back, Belly, FinBase, FinTip;
    std::optional<Color> FinEdge;
    /// The size of its scales; 0 for a smooth skin.
    float Scales = 0;
    /// How strongly the rays of its fins show.
    float Rays = 0.16f;
    std::vector<FinDesign> Fins;
    std::vector<MarkDesign> Marks;

    Paths Eyes;
    float EyeSize = 6.5f;
    Color Iris = Color::Hex(0x10203a);
    Paths Mouth;
    /// Where the pair of side fins is hinged, if it has one.
    Paths SideFin;
    float SideFinSize = 17;
};

/// Reads `aquarium/fish.json`. Throws `BadInput` naming the item at fault.
std::vector<FishDesign> LoadFishDesigns();

}  // namespace quenzel
