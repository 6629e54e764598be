#pragma once

#include <QString>

// The texts of the Open Fixture Library reader.
namespace qx7::Msg {

// Reading an Open Fixture Library fixture: what follows "… is not a readable fixture
// definition: " (definitionInvalid).
inline QString oflNotJson(const QString &error, qint64 offset)
{
    return QStringLiteral("OFL: the JSON is broken at character %1 (%2).")
        .arg(QString::number(offset), error);
}
inline QString oflNotFixture()
{
    return QStringLiteral("OFL: the JSON describes no fixture of the Open Fixture Library (it has "
                          "no \"modes\").");
}
inline QString oflProfileJson()
{
    return QStringLiteral("OFL: this is a profile written as JSON, not a fixture; \"ldf build\" "
                          "makes a profile of it.");
}
inline QString oflRedirect(const QString &target)
{
    return QStringLiteral("OFL: the file only points to the fixture \"%1\" of the library; "
                          "import that one.")
        .arg(target);
}
inline QString oflNoMode()
{
    return QStringLiteral("OFL: the fixture describes no mode, so there are no channels to "
                          "import.");
}
inline QString oflTooLarge(int limit)
{
    return QStringLiteral("OFL: the fixture describes more than %1 pixels or channels of a mode; "
                          "no fixture has that many.")
        .arg(QString::number(limit));
}

} // namespace qx7::Msg
