/*
 * Switches the application between the style and palette it started with and a dark Fusion look,
 * and derives the page grids' colours from whichever palette is current. setDarkLook captures the
 * starting look on its first call, before any change, so turning the dark look off restores it.
 * The file's flag records which look is set. The choice is stored as text under one settings key.
 * GridLook reads the application palette on every call, so its colours follow a switch at once.
 */
#include "appearance.h"

#include "leveltablemodel.h"

#include <QApplication>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace qx7 {

namespace Appearance {

namespace {

const QString DarkKey = u"look/dark"_s;

// What the application started with, to go back to.
struct Desktop
{
    QString style;
    QPalette palette;
    bool taken = false;
};

Desktop &desktop()
{
    static Desktop look;
    return look;
}

// Starts as the desktop's look, so a first call with false changes nothing but capture the start.
bool dark = false;

} // namespace

bool isDark(const QPalette &palette)
{
    // Lightness runs from 0 to 255, so a Base below the middle counts as dark; darkPalette's base
    // (30, 30, 32) has lightness 31.
    return palette.color(QPalette::Base).lightness() < 128;
}

QPalette darkPalette()
{
    QPalette palette;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(225, 225, 225);
    const QColor disabled(128, 128, 128);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(255, 96, 96));
    palette.setColor(QPalette::Light, QColor(70, 70, 74));
    palette.setColor(QPalette::Midlight, QColor(58, 58, 62));
    palette.setColor(QPalette::Mid, QColor(38, 38, 40));
    palette.setColor(QPalette::Dark, QColor(20, 20, 22));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    palette.setColor(QPalette::Highlight, QColor(38, 110, 180));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::Link, QColor(110, 170, 240));
    palette.setColor(QPalette::LinkVisited, QColor(170, 140, 230));
    for (const QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText }) {
        // Disabled text takes the placeholder grey, and disabled fields take the window colour so
        // they stand apart from the darker Base.
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

void setDarkLook(bool on)
{
    Desktop &start = desktop();
    // Captured only once, so switching back always returns to the look the application had before
    // the first switch.
    if (!start.taken) {
        start.style = QApplication::style()->name();
        start.palette = QApplication::palette();
        start.taken = true;
    }
    if (on == dark)
        return;
    dark = on;
    if (on) {
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        QApplication::setPalette(darkPalette());
    } else {
        QApplication::setStyle(QStyleFactory::create(start.style));
        QApplication::setPalette(start.palette);
    }
}

bool darkLook()
{
    return dark;
}

void applyRemembered(QSettings &settings)
{
    // Only a string value counts, matching the "true" or "false" text that remember writes.
    const QVariant stored = settings.value(DarkKey);
    // Anything but a stored "true" is the desktop's look.
    setDarkLook(stored.typeId() == QMetaType::QString && stored.toString() == u"true"_s);
}

void remember(QSettings &settings, bool on)
{
    settings.setValue(DarkKey, on ? u"true"_s : u"false"_s);
    settings.sync();
}

QColor blend(const QColor &ground, const QColor &colour, double amount)
{
    // Rounds to the nearest integer: blending 30 towards 0 by 0.45 gives 30 − 13.5 + 0.5 = 17.
    const auto mix = [amount](int a, int b) { return int(a + (b - a) * amount + 0.5); };
    return QColor(mix(ground.red(), colour.red()), mix(ground.green(), colour.green()),
        mix(ground.blue(), colour.blue()));
}

} // namespace Appearance

namespace GridLook {

namespace {

// The colours the pages are drawn in on a light palette.
const QColor White(255, 255, 255);
const QColor Grey(212, 212, 212);
const QColor Lime(0, 255, 0);
const QColor CaptionBlue(185, 209, 234);

QPalette shown()
{
    // Read anew on every call, so each colour follows the palette setDarkLook last set.
    return QApplication::palette();
}

} // namespace

QColor inUseCell()
{
    const QPalette palette = shown();
    return Appearance::isDark(palette) ? palette.color(QPalette::Base) : White;
}
QColor idleCell()
{
    const QPalette palette = shown();
    // With the dark look's base (30, 30, 32), darkening by 45% gives an idle cell of (17, 17, 18).
    return Appearance::isDark(palette)
        ? Appearance::blend(palette.color(QPalette::Base), QColor(0, 0, 0), 0.45)
        : Grey;
}
QColor inUseHeader()
{
    const QPalette palette = shown();
    // With base (30, 30, 32), mixing in 35% lime gives (20, 109, 21).
    return Appearance::isDark(palette)
        ? Appearance::blend(palette.color(QPalette::Base), Lime, 0.35)
        : Lime;
}
QColor caption()
{
    const QPalette palette = shown();
    return Appearance::isDark(palette)
        ? Appearance::blend(palette.color(QPalette::Base), CaptionBlue, 0.3)
        : CaptionBlue;
}
QColor text()
{
    const QPalette palette = shown();
    return Appearance::isDark(palette) ? palette.color(QPalette::Text) : QColor(0, 0, 0);
}

} // namespace GridLook

} // namespace qx7
