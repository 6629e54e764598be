#pragma once

#include <QString>

// Every message a user can see from the core, spelt exactly as the controller's tools spell them.
namespace qx7::Msg {

// Channel table
inline QString colourBeyond24() { return QStringLiteral("Color attributes beyond 24"); }
inline QString rgbWithCmy() { return QStringLiteral("RGB and CMY can not occur simultaneously"); }
inline QString propertyExceeded()
{
    return QStringLiteral("This property exceeded the maximum number of");
}

// Entering the derived pages
inline QString colourLimit(int colourIndex)
{
    static const char *const names[6] = {"Red", "Green", "Blue", "White", "Amber", "Violet"};
    return QLatin1StringView(names[colourIndex]) + QStringLiteral(" 属性超出最大数量");
}
inline QString goboLimit() { return QStringLiteral("Gobo 属性超出最大数量"); }
inline QString showLimit() { return QStringLiteral("Show 属性超出最大数量"); }
// The CMY page still opens when refused; the user is told why its grid stayed idle.
inline QString cmyWheelLimit(int kind)
{
    static const char *const names[4] = {"Cyan", "Magenta", "Yellow", "Color"};
    return QLatin1StringView(names[kind]) + QStringLiteral(" 属性超出最大数量");
}

// Save validation
inline QString nameEmpty() { return QStringLiteral("Please enter the fixtyre name "); }
inline QString countZero() { return QStringLiteral("The number of channels can not be 0"); }
inline QString attributeEmpty() { return QStringLiteral("There attribute is empty"); }
inline QString valueEmpty() { return QStringLiteral("There default value is empty"); }
inline QString labelEmpty() { return QStringLiteral("There name is empty"); }
inline QString colourInputError() { return QStringLiteral("Color input error"); }
inline QString goboInputError() { return QStringLiteral("GoBo input error"); }
inline QString showInputError() { return QStringLiteral("Show input error"); }
inline QString enterColourMix() { return QStringLiteral("Please enter RGBWAU value of"); }
inline QString enterGoboShow() { return QStringLiteral("Please enter GoBo_Show value of"); }
inline QString enterCmyWheel() { return QStringLiteral("Please enter CMY-Color_W value of"); }

// Saving
inline QString replaceQuestion(const QString &path)
{
    return path + QStringLiteral(" already exists. Do you want to replace it?");
}

// Text fields that the profile must carry unchanged
inline QString nameTooLong()
{
    return QStringLiteral("The fixture name takes at most 8 bytes in the profile "
                          "(a Chinese character takes 2).");
}
inline QString labelTooLong()
{
    return QStringLiteral("A label takes at most 6 bytes in the profile "
                          "(a Chinese character takes 2).");
}
inline QString textNotEncodable(const QString &text)
{
    return QStringLiteral("\"%1\" contains characters the controller cannot store "
                          "(only GBK text without tabs or line breaks).")
        .arg(text);
}

// A Shutter/Strobe row beyond the four strobe records
inline QString noStrobeRecord(int channel)
{
    return QStringLiteral("Channel %1: only the first 4 Shutter/Strobe channels can carry a "
                          "speed range.")
        .arg(channel);
}

} // namespace qx7::Msg
