/*
 * Entry points that each stage one group of exhibits on the given gallery; main calls them all.
 */
#pragma once

#include "gallery/gallery.h"

namespace quenzel {

void ExhibitAquarium(Gallery& gallery);
void ExhibitMenu(Gallery& gallery);
void ExhibitTheme(Gallery& gallery);
void ExhibitPuzzle(Gallery& gallery);
void ExhibitStore(Gallery& gallery);
void ExhibitEvents(Gallery& gallery);
void ExhibitCollecting(Gallery& gallery);

}  // namespace quenzel
