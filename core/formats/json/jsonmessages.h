#pragma once

#include <QCoreApplication>
#include <QString>

// A JSON document that does not describe a profile: what is wrong with it, in the context
// "ProfileJson". Each text completes the message of Reason::NotAProfile ("… cannot be opened:
// %2."); field and table names are the document's own and stay untranslated.
namespace qx7::Msg {

inline QString jsonNotJson(const QString &error, int offset)
{
    return QCoreApplication::translate("ProfileJson", "it is not JSON (%1 at byte %2)")
        .arg(error)
        .arg(offset);
}
inline QString jsonTooLarge(qint64 limit)
{
    return QCoreApplication::translate(
        "ProfileJson", "it is larger than %1 bytes, far more than any profile")
        .arg(limit);
}
// A field of a JSON document the editor would not take when typed, named as in the document,
// and the message typing it gives.
inline QString jsonFieldRefused(const QString &field, const QString &why)
{
    return QCoreApplication::translate("ProfileJson", "%1: %2").arg(field, why);
}
inline QString jsonFormat(int format)
{
    return QCoreApplication::translate("ProfileJson", "its \"format\" is not %1").arg(format);
}
inline QString jsonChannelCount(int limit)
{
    return QCoreApplication::translate("ProfileJson", "\"channels\" must list 1 to %1 channels")
        .arg(limit);
}
inline QString jsonDocumentNotObject()
{
    return QCoreApplication::translate(
        "ProfileJson", "the document is not an object of the documented layout");
}
inline QString jsonChannelNotObject(int channel)
{
    return QCoreApplication::translate(
        "ProfileJson", "channel %1 is not an object of the documented layout")
        .arg(channel);
}
inline QString jsonTableNotObject(const QString &table)
{
    return QCoreApplication::translate(
        "ProfileJson", "%1 is not an object of the documented layout")
        .arg(table);
}
// A field of the document ("name") that is no string.
inline QString jsonNotText(const QString &field)
{
    return QCoreApplication::translate("ProfileJson", "%1 is not a string").arg(field);
}
// A field of a channel ("label") that is no string.
inline QString jsonChannelNotText(int channel, const QString &field)
{
    return QCoreApplication::translate("ProfileJson", "channel %1 %2 is not a string")
        .arg(QString::number(channel), field);
}
// A field of a channel ("index", "strobe minimum") that is no whole number in its range.
inline QString jsonChannelBadNumber(int channel, const QString &field, int low, int high)
{
    return QCoreApplication::translate(
        "ProfileJson", "channel %1 %2 is not a whole number from %3 to %4")
        .arg(QString::number(channel), field, QString::number(low), QString::number(high));
}
// A channel a table's header names that is no whole number in its range.
inline QString jsonTableBadChannel(const QString &table, int low, int high)
{
    return QCoreApplication::translate(
        "ProfileJson", "%1 channel is not a whole number from %2 to %3")
        .arg(table, QString::number(low), QString::number(high));
}
// A level of a table's row that is no whole number in its range.
inline QString jsonTableBadLevel(const QString &table, int low, int high)
{
    return QCoreApplication::translate(
        "ProfileJson", "%1 level is not a whole number from %2 to %3")
        .arg(table, QString::number(low), QString::number(high));
}
inline QString jsonRowWidth(const QString &table, qsizetype row, qsizetype width)
{
    return QCoreApplication::translate(
        "ProfileJson", "row %2 of the %1 table does not hold %3 levels")
        .arg(table)
        .arg(row)
        .arg(width);
}

} // namespace qx7::Msg
