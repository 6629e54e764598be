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

// Importing a QLC+ fixture definition
inline QString qlcCannotOpen(const QString &file, const QString &reason)
{
    return QStringLiteral("Cannot open %1: %2").arg(file, reason);
}
inline QString qlcNotXml(const QString &file, const QString &error, qint64 line, qint64 column)
{
    return QStringLiteral("%1 is not a readable QLC+ fixture definition: %2 (line %3, column %4).")
        .arg(file, error, QString::number(line), QString::number(column));
}
inline QString qlcNotDefinition(const QString &file)
{
    return QStringLiteral("%1 is not a QLC+ fixture definition (no <FixtureDefinition>).")
        .arg(file);
}
inline QString qlcNoMode(const QString &file)
{
    return QStringLiteral("%1 describes no mode, so there are no channels to import.").arg(file);
}
inline QString qlcNoSuchMode(const QString &file, const QString &mode)
{
    return QStringLiteral("%1 has no mode \"%2\".").arg(file, mode);
}
inline QString qlcNoModeNumber(const QString &file, int number, qsizetype modes)
{
    return QStringLiteral("%1 has %2 modes; there is no mode %3.")
        .arg(file, QString::number(modes), QString::number(number));
}
inline QString qlcModeEmpty(const QString &file, const QString &mode)
{
    return QStringLiteral("Mode \"%2\" of %1 has no channels.").arg(file, mode);
}
inline QString qlcTooManyChannels(const QString &file, const QString &mode, qsizetype channels)
{
    return QStringLiteral("Mode \"%2\" of %1 has %3 channels; a fixture of the controller has at "
                          "most 36. Choose a smaller mode.")
        .arg(file, mode, QString::number(channels));
}
inline QString qlcNoName(const QString &file)
{
    return QStringLiteral("The model name in %1 cannot be stored in a profile; type a fixture "
                          "name.")
        .arg(file);
}
inline QString qlcNoCounterpart(int channel, const QString &name)
{
    return QStringLiteral("Channel %1 \"%2\" has no counterpart among the controller's attributes: "
                          "it became Generic Channel.")
        .arg(QString::number(channel), name);
}
inline QString qlcUndescribed(int channel, const QString &name)
{
    return QStringLiteral("Channel %1 \"%2\" is not described in the file: it became Generic "
                          "Channel.")
        .arg(QString::number(channel), name);
}
// `why` completes "…, but …".
inline QString qlcSurplus(int channel, const QString &name, const QString &attribute,
                          const QString &why)
{
    return QStringLiteral("Channel %1 \"%2\" would be %3, but %4: it became Generic Channel.")
        .arg(QString::number(channel), name, attribute, why);
}
inline QString qlcOccurrenceWhy(const QString &attribute, int limit)
{
    return QStringLiteral("a fixture takes at most %1 channels of %2")
        .arg(QString::number(limit), attribute);
}
inline QString qlcColourWhy()
{
    return QStringLiteral("a fixture takes at most 24 colour channels");
}
inline QString qlcRgbCmyWhy()
{
    return QStringLiteral("a fixture cannot have red, green or blue together with cyan, magenta "
                          "or yellow");
}
inline QString qlcNoStrobeRange(int channel, const QString &name)
{
    return QStringLiteral("Channel %1 \"%2\": the file gives no strobe range, so the range "
                          "stays 0 to 255.")
        .arg(QString::number(channel), name);
}

} // namespace qx7::Msg
