#include "startup.h"

#include "editortexts.h"

#include <QGuiApplication>

namespace qx7 {

void setApplicationTitle()
{
    // Not the display name: Qt appends that to every window title on X11 and Windows, and the
    // caption must read exactly "Orvia QX7 Profile Creator". The application name becomes the
    // X11 window class, which task bars match with the installed desktop entry of this name.
    QGuiApplication::setApplicationName(Text::applicationTitle());
    QGuiApplication::setDesktopFileName(Text::desktopFileName());
}

} // namespace qx7
