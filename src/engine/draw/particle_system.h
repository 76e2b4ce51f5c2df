#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/space/camera.h"
#include "engine/ui/graphic.h"

namespace quenzel {

/// How particles are born and behave. Distances are in the emitter's own units, angles in degrees, times in seconds.
struct ParticleStyle {
    /// Each particle draws its own value between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    std::string picture = "effects/dot";
    /// Born at once when the system starts to play.
    int burst = 0;
    /// Born each second while it plays with emission on.
    float rate = 0;
    /// How long it plays; 0 for as long as it is not stopped.
    float duration = 0;
    /// Whether it starts to play whenever it is shown.
    bool playsWhenShown = true;
    /// Whether it starts as if it had been playing for a particle's whole life.
    bool prewarmed = false;

    Range life{1};
    /// The size of the box about the emitter in which they are born.
    Vec3 area{0};
    Range speed;
    /// They set off up to `spread` to either side of `direction`, which counts counter-clockwise from +x.
    float direction = 90;
    float spread = 180;
    Vec3 gravity{0};
    /// The rate at which they lose the speed they set off with.
    float drag = 0;
    /// How far they weave from side to side.
    float wobble = 0;

    Range size{40};
    /// What the size is multiplied by at birth and at death.
    float startScale = 1;
    float endScale = 1;
    /// A turn each second. Those that spin start at any angle.
    Range spin;
    /// Each takes one of these.
    std::vector<Color> colors{White};
    /// What its colour is multiplied by at death.
    Color endTint = White;
    /// The shares of its life that it takes to appear and to vanish.
    float fadeIn = 0.1f;
    float fadeOut = 0.35f;
    /// From 0, where they cover what is behind them, to 1, where they only add light to it.
    float glow = 0;
};

/// Small pictures that fly from its object and move with it: flat below a canvas, facing the camera in the 3D view.
/// A particle's path is worked out only when it is drawn, and its chances are not the game's.
class ParticleSystem : public Graphic, public Spatial {
public:
    explicit ParticleSystem(ParticleStyle style = {});

    /// Starts from the beginning; particles that are alive go on.
    void Play();
    /// Lets the particles that are alive go on.
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    /// Adds so many particles now, whether or not it plays, about a point of the emitter's space.
    void Emit(int count, Vec3 center = Vec3(0));

    bool IsPlaying() const { return playing; }
    int LiveCount() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Paint(Painter& painter, Rect rect) const override;
    void AddTo(Shot& shot, const Mat4& world) const override;

    ParticleStyle style;
    /// Whether `style.rate` is in force.
    bool emission = true;

private:
    struct Particle {
        double birth;
        float life;
        Vec3 center;
        std::uint64_t seed;
    };

    struct Sprite {
        Vec3 position;
        /// From its middle to the middle of its right edge.
        Vec2 halfWidth;
        Color color;
    };

    void Spawn(double birth, Vec3 center);
    Sprite Pose(const Particle& particle, float age) const;
    std::vector<Sprite> Sprites() const;

    Random random;
    std::deque<Particle> particles;
    bool playing = false;
    float playTime = 0;
    /// The fraction of a particle that is due.
    float owed = 0;
};

}  // namespace quenzel
