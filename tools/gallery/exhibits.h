#pragma once

#include "gallery/gallery.h"

namespace quenzel {

void ExhibitAquarium(Gallery& gallery);
void ExhibitTheme(Gallery& gallery);
void ExhibitStore(Gallery& gallery);

}  // namespace quenzel
