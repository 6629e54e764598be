#pragma once

#include "model/grids.h"

#include <QColor>

#include <span>

namespace qx7 {

// The colour a step of a colour grid gives, one level per kind of the grid in its order.
// The colour mix adds light: red, green and blue as they are, white as grey light on all three,
// amber as (255, 191, 0) and UV as violet (128, 0, 255), each scaled by its level, the sum
// clipped at full. The CMY grid takes light away: cyan from red, magenta from green, yellow
// from blue.
QColor mixedColour(Grid grid, std::span<const int> levels);

} // namespace qx7
