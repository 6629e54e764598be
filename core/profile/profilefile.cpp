#include "profilefile.h"

#include "profilereader.h"

#include "model/fixture.h"
#include "model/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

namespace qx7 {

Result<Profile> readProfileFile(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto refused = [&shown](Reason reason, const QString &why = {}) {
        return Refusal{.reason = reason, .file = shown, .text = why};
    };
    const QFileInfo info(path);
    if (!info.exists()) {
        // A folder on the way that may not be searched hides whether the file is there.
        struct stat status = {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == EACCES)
            return refused(Reason::FileUnreadable, Msg::permissionDenied());
        return refused(Reason::FileMissing);
    }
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
    return parseProfileBytes(bytes, shown);
}

Result<Profile> parseProfileBytes(const QByteArray &bytes, const QString &shown)
{
    if (bytes.size() > MaxProfileBytes)
        return Refusal { .reason = Reason::NotAProfile,
            .file = shown,
            .text = Msg::profileTooLarge(MaxProfileBytes) };
    Result<Profile> parsed = ProfileReader::parse(bytes);
    if (parsed.refusal)
        parsed.refusal->file = shown;
    return parsed;
}

namespace {

// A profile read puts itself into the fixture; a refused one changes nothing.
Outcome applyRead(Fixture &fixture, const Result<Profile> &read)
{
    if (!read.value)
        return read;
    Outcome opened;
    // What was cut on reading comes first, then what the fixture could not place.
    opened.notes = read.notes + ProfileReader::applyProfile(fixture, *read.value);
    return opened;
}

} // namespace

Outcome openProfileBytes(Fixture &fixture, const QByteArray &bytes, const QString &shown)
{
    return applyRead(fixture, parseProfileBytes(bytes, shown));
}

Outcome openProfileFile(Fixture &fixture, const QString &path)
{
    const Outcome opened = applyRead(fixture, readProfileFile(path));
    if (opened.refused())
        return opened;
    fixture.file.path = path;
    fixture.file.appendExtension = false;
    fixture.file.pathSet = true;
    return opened;
}

} // namespace qx7
