#pragma once

#include <QCoreApplication>
#include <QString>

// What only the QLC+ format tells the user, in the context "QlcFormat"; what every import tells
// is in formats/importmessages.h.
namespace qx7::Msg {

// Refusals of a .qxf file (Reason::DefinitionInvalid)
inline QString qlcNotXml(const QString &file, const QString &error, qint64 line, qint64 column)
{
    return QCoreApplication::translate(
        "QlcFormat", "%1 is not a readable QLC+ fixture definition: %2 (line %3, column %4).")
        .arg(file, error, QString::number(line), QString::number(column));
}
inline QString qlcNotDefinition(const QString &file)
{
    return QCoreApplication::translate(
        "QlcFormat", "%1 is not a QLC+ fixture definition (no <FixtureDefinition>).")
        .arg(file);
}
inline QString qlcTooManyAttributes(const QString &file, qsizetype limit)
{
    //: %1 is the file, %2 a number.
    return QCoreApplication::translate("QlcFormat",
        "%1 is not a readable QLC+ fixture definition: an element has more than %2 attributes.")
        .arg(file, QString::number(limit));
}

} // namespace qx7::Msg
