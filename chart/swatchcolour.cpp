/*
 * Turns the levels of one colour-grid step into its swatch colour. Each level is clamped and
 * scaled to 0..1. CMY takes its levels away from white, while the colour mix adds each colour's
 * full light in proportion to its level and clips every channel at full.
 */
#include "swatchcolour.h"

#include "model/catalogue.h"

#include <algorithm>
#include <array>

namespace qx7 {

QColor mixedColour(Grid grid, std::span<const int> levels)
{
    // A kind the step has no level for counts as off, so a short span gives a partial mix instead
    // of reading past its end.
    const auto level = [&](std::size_t kind) {
        return kind < levels.size() ? std::clamp(levels[kind], 0, MaxLevel) / double(MaxLevel)
                                    : 0.0;
    };
    if (grid == Grid::Cmy) {
        return QColor::fromRgbF(float(1 - level(0)), float(1 - level(1)), float(1 - level(2)));
    }
    // The light each colour of the mix gives at full level, as red, green and blue.
    using Light = std::array<double, 3>;
    static constexpr std::array<Light, 6> FullLight = [] {
        std::array<Light, 6> light {};
        light[MixRed] = { 1, 0, 0 };
        light[MixGreen] = { 0, 1, 0 };
        light[MixBlue] = { 0, 0, 1 };
        light[MixWhite] = { 1, 1, 1 };
        light[MixAmber] = { 1, 0.75, 0 };
        light[MixUV] = { 0.5, 0, 1 };
        return light;
    }();
    double rgb[3] = { 0, 0, 0 };
    // For example, red at full and amber at half give red 1.5, green 0.375 and blue 0; the red is
    // clipped to 1 below.
    for (std::size_t colour = 0; colour < FullLight.size(); ++colour) {
        for (std::size_t c = 0; c < 3; ++c)
            rgb[c] += level(colour) * FullLight[colour][c];
    }
    return QColor::fromRgbF(
        float(std::min(rgb[0], 1.0)), float(std::min(rgb[1], 1.0)), float(std::min(rgb[2], 1.0)));
}

} // namespace qx7
