#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the Open Fixture Library reader.
namespace qx7::Msg {

// Reading an Open Fixture Library fixture: what follows "… is not a readable fixture
// definition: " (definitionInvalid).
inline QString oflNotJson(const QString &error, qint64 offset)
{
    //: Why a fixture was refused. %1 is the position of the character where the JSON breaks,
    //: %2 what is wrong there.
    return QCoreApplication::translate("OflReader", "OFL: the JSON is broken at character %1 (%2).")
        .arg(QString::number(offset), error);
}
inline QString oflNotFixture()
{
    return QCoreApplication::translate("OflReader",
        "OFL: the JSON describes no fixture of the Open Fixture Library (it has no \"modes\").");
}
inline QString oflProfileJson()
{
    return QCoreApplication::translate("OflReader",
        "OFL: this is a profile written as JSON, not a fixture; \"ldf build\" makes a profile of "
        "it.");
}
inline QString oflRedirect(const QString &target)
{
    //: %1 is the key of the fixture the file points to ("maker/fixture").
    return QCoreApplication::translate("OflReader",
        "OFL: the file only points to the fixture \"%1\" of the library; import that one.")
        .arg(target);
}
inline QString oflNoMode()
{
    return QCoreApplication::translate(
        "OflReader", "OFL: the fixture describes no mode, so there are no channels to import.");
}
inline QString oflTooLarge(int limit)
{
    return QCoreApplication::translate("OflReader",
        "OFL: the fixture describes more than %1 pixels or channels of a mode; no fixture has "
        "that many.")
        .arg(QString::number(limit));
}

inline QString oflTooManyModes(int limit)
{
    //: %1 is a number of modes.
    return QCoreApplication::translate(
        "OflReader", "OFL: the fixture describes more than %1 modes; no fixture has that many.")
        .arg(QString::number(limit));
}
inline QString oflTooManySlots(int limit)
{
    //: %1 is a number of channels.
    return QCoreApplication::translate("OflReader",
        "OFL: the fixture's modes have more than %1 channels together; no fixture has that many.")
        .arg(QString::number(limit));
}

} // namespace qx7::Msg
