#pragma once

namespace qx7 {

// The four pages of the editor, one visible at a time.
enum class Page {
    Main,      // "Fixture Properties ": the channel table
    ColourMix, // "RGBWAU"
    CmyWheel,  // "CMY-Color_W"
    GoboShow,  // "Gobo--Show"
};

} // namespace qx7
