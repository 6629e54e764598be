#include "profilefile.h"

#include "profilereader.h"

#include "model/fixture.h"
#include "model/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qx7 {

Result<Profile> readProfileFile(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto refused = [&shown](Reason reason, const QString &why = {}) {
        return Refusal{.reason = reason, .file = shown, .text = why};
    };
    const QFileInfo info(path);
    if (!info.exists())
        return refused(Reason::FileMissing);
    if (info.isDir())
        return refused(Reason::IsFolder);
    if (info.suffix().compare(QLatin1StringView("LDF"), Qt::CaseInsensitive) != 0)
        return refused(Reason::NotLdfFile);
    // A device or a pipe could be read for ever.
    if (!info.isFile())
        return refused(Reason::FileUnreadable, QStringLiteral("it is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Reason::FileUnreadable, file.errorString());
    const QByteArray bytes = file.read(MaxProfileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(Reason::FileUnreadable, file.errorString());
    if (bytes.size() > MaxProfileBytes)
        return refused(Reason::NotAProfile, Msg::profileTooLarge(MaxProfileBytes));
    Result<Profile> parsed = ProfileReader::parse(bytes);
    if (parsed.refusal)
        parsed.refusal->file = shown;
    return parsed;
}

Outcome openProfileFile(Fixture &fixture, const QString &path)
{
    const Result<Profile> read = readProfileFile(path);
    if (!read.value)
        return read;
    Outcome opened;
    // What was cut on reading comes first, then what the fixture could not place.
    opened.notes = read.notes + ProfileReader::applyProfile(fixture, *read.value);
    fixture.file.path = path;
    fixture.file.appendExtension = false;
    fixture.file.pathSet = true;
    return opened;
}

} // namespace qx7
