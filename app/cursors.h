#pragma once

#include "art/artpictures.h"

namespace stavemere {

using art::HandCursor;

} // namespace stavemere
