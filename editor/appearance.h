#pragma once

#include <QColor>
#include <QPalette>

class QSettings;

namespace qx7 {

// The editor's look: the desktop's own, or the dark stage look (Fusion with a dark palette)
// for dark venues on desktops that have no dark palette of their own. The choice is kept in the
// editor's settings.
namespace Appearance {

// Whether `palette` draws light text on dark ground.
bool isDark(const QPalette &palette);
// The dark stage look's palette.
QPalette darkPalette();

// Switches the whole application to the dark stage look or back to the style and palette it
// started with.
void setDarkLook(bool dark);
bool darkLook();

// The choice as `settings` keep it, applied; and stored.
void applyRemembered(QSettings &settings);
void remember(QSettings &settings, bool dark);

// `colour` dimmed towards `ground` by `amount` (0 leaves `ground`, 1 leaves `colour`).
QColor blend(const QColor &ground, const QColor &colour, double amount);

} // namespace Appearance

} // namespace qx7
