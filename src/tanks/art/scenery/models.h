/*
 * Gives the prop sculptors one common signature, so that a lookup by name can hand back any of
 * them as a plain function pointer. Each takes the sculptor to work with and two colours, whose
 * roles differ from prop to prop and are told by the parameter names below.
 */
#pragma once

#include <string_view>

#include "tanks/art/scenery/sculptor.h"

namespace quenzel {

/// Sculpts a prop about 1 high that stands on the origin and is seen from -z. The numbers in these functions are the
/// shapes themselves.
using PropModel = void (*)(const Sculptor& s, Color first, Color second);

/// Null for an unknown name.
PropModel FindPropModel(std::string_view name);

namespace models {

// Stone
void Rocks(const Sculptor& s, Color base, Color top);
void Pebbles(const Sculptor& s, Color base, Color top);
void Ridge(const Sculptor& s, Color base, Color top);
void Spire(const Sculptor& s, Color base, Color top);
void Arch(const Sculptor& s, Color stone, Color moss);
void Crystals(const Sculptor& s, Color base, Color tip);
void Vent(const Sculptor& s, Color stone, Color ember);

// Plants
void Grass(const Sculptor& s, Color base, Color tip);
// Sparser than Grass: 4 narrowed blades instead of 9, with fewer cells across each.
void FarWeed(const Sculptor& s, Color base, Color tip);
void Kelp(const Sculptor& s, Color base, Color tip);

// Animals that stay put
void Staghorn(const Sculptor& s, Color base, Color tip);
void Sponges(const Sculptor& s, Color base, Color rim);
void Anemone(const Sculptor& s, Color base, Color tip);
// The dome is all `groove`; the folds on it blend toward `ridge`, more so near the top.
void BrainCoral(const Sculptor& s, Color groove, Color ridge);
// `shell` also colours the inner lip of both halves, where the mantle ends.
void Clam(const Sculptor& s, Color shell, Color mantle);
// The smallest of the three swaps the roles: its body takes `spine`, and its spines a paler shade
// of it.
void Urchins(const Sculptor& s, Color body, Color spine);
void SeaStar(const Sculptor& s, Color arm, Color knob);
void SeaFan(const Sculptor& s, Color base, Color tip);
// The glowing heads fade from `light` toward white.
void Polyps(const Sculptor& s, Color stalk, Color light);
void TubeWorms(const Sculptor& s, Color tube, Color plume);
void SeaLily(const Sculptor& s, Color stalk, Color tip);

// What has sunk
void Anchor(const Sculptor& s, Color iron, Color rust);
void Chain(const Sculptor& s, Color iron, Color rust);
void Barrel(const Sculptor& s, Color wood, Color hoop);
void FallenBarrel(const Sculptor& s, Color wood, Color hoop);
void Amphora(const Sculptor& s, Color clay, Color band);
void Cannon(const Sculptor& s, Color metal, Color wood);
void Cannonballs(const Sculptor& s, Color iron, Color shine);
void Chest(const Sculptor& s, Color wood, Color gold);
void Gold(const Sculptor& s, Color gold, Color jewel);
void Column(const Sculptor& s, Color marble, Color moss);
void BrokenColumn(const Sculptor& s, Color marble, Color moss);
void Hull(const Sculptor& s, Color wood, Color trim);
void Mast(const Sculptor& s, Color wood, Color sail);
void Ribs(const Sculptor& s, Color shadow, Color bone);
void Skull(const Sculptor& s, Color shadow, Color bone);

}  // namespace models
}  // namespace quenzel
