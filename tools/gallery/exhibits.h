#pragma once

#include "gallery/gallery.h"

namespace quenzel {

void ExhibitTheme(Gallery& gallery);

}  // namespace quenzel
