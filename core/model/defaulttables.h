/*
 * Holds the default step tables for colour groups: one 24-entry array per colour channel and group
 * size, index 0 being row 1, so a row's colour is read across one group's arrays at the same
 * index. Groups of six, five, four and three colours and a CMY group each have their own arrays.
 */
#pragma once

#include <array>

// Default colour steps the derived pages fill into a new or changed group, row 1 first.
namespace qx7::Defaults {

using Steps = std::array<int, 24>;

// Six colours: R G B W A U.
constexpr Steps sixColoursRed = { 255, 255, 255, 255, 200, 150, 100, 0, 0, 0, 0, 0, 0, 0, 0, 100,
    150, 200, 255, 255, 0, 0, 0, 255 };
// Index 1 is row 2: with sixColoursRed[1] at 255 and this entry at 150, row 2 mixes full red with
// green at 150.
constexpr Steps sixColoursGreen = { 0, 150, 200, 255, 255, 255, 255, 255, 255, 255, 255, 255, 200,
    100, 0, 0, 0, 0, 0, 255, 0, 0, 0, 255 };
constexpr Steps sixColoursBlue = { 0, 0, 0, 0, 0, 0, 0, 0, 100, 150, 200, 255, 255, 255, 255, 255,
    255, 255, 255, 255, 0, 0, 0, 255 };
// Rows 21, 22 and 23 light only white, amber and UV in turn at 255, with red, green and blue at 0;
// row 24 sets red, green, blue and white to 255.
constexpr Steps sixColoursWhite
    = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 255 };
constexpr Steps sixColoursAmber
    = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0 };
constexpr Steps sixColoursUv
    = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0 };

// Five colours.
constexpr Steps fiveColoursRed = { 255, 255, 255, 255, 255, 200, 150, 100, 0, 0, 0, 0, 0, 0, 0, 0,
    100, 150, 200, 255, 255, 0, 0, 255 };
constexpr Steps fiveColoursGreen = { 0, 100, 150, 200, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    200, 100, 0, 0, 0, 0, 0, 255, 0, 0, 255 };
constexpr Steps fiveColoursBlue = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 150, 200, 255, 255, 255, 255,
    255, 255, 255, 255, 255, 0, 0, 255 };
constexpr Steps fiveColoursWhite
    = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 255 };
// Row 22 is white alone, row 23 amber alone, and row 24 sets red, green, blue and white to 255.
constexpr Steps fiveColoursAmber
    = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0 };

// Four colours.
constexpr Steps fourColoursRed = { 255, 255, 255, 255, 255, 200, 150, 100, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 100, 150, 200, 255, 255, 0, 255 };
constexpr Steps fourColoursGreen = { 0, 100, 150, 200, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    200, 150, 100, 0, 0, 0, 0, 0, 255, 0, 255 };
constexpr Steps fourColoursBlue = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 150, 200, 255, 255, 255, 255,
    255, 255, 255, 255, 255, 255, 0, 255 };
// Row 23 is white alone and row 24 sets all four colours to 255.
constexpr Steps fourColoursWhite
    = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255 };

// Three colours.
constexpr Steps threeColoursRed = { 255, 255, 255, 255, 255, 255, 200, 150, 100, 50, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 100, 150, 200, 255, 255 };
// Row 1 is red alone and row 24 sets all three to 255.
constexpr Steps threeColoursGreen = { 0, 50, 100, 150, 200, 255, 255, 255, 255, 255, 255, 255, 255,
    255, 255, 200, 150, 100, 0, 0, 0, 0, 0, 255 };
constexpr Steps threeColoursBlue = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 150, 200, 255, 255, 255,
    255, 255, 255, 255, 255, 255, 255 };

// Cyan, magenta and yellow of a complete CMY group.
constexpr Steps cmyCyan = { 255, 255, 255, 255, 255, 255, 200, 150, 100, 50, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 100, 150, 200, 255 };
// Row 1 is cyan alone and row 24 is cyan with yellow, magenta being 0 at both ends.
constexpr Steps cmyMagenta = { 0, 50, 100, 150, 200, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    255, 200, 150, 100, 50, 0, 0, 0, 0, 0 };
constexpr Steps cmyYellow = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 150, 200, 255, 255, 255, 255,
    255, 255, 255, 255, 255, 255 };

} // namespace qx7::Defaults
