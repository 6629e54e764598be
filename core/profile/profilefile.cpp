#include "profilefile.h"

#include "profilereader.h"

#include "model/fixture.h"
#include "model/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qx7 {

ProfileFileRead readProfileFile(const QString &path)
{
    ProfileFileRead result;
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error = Msg::fileMissing(shown);
        return result;
    }
    if (info.isDir()) {
        result.error = Msg::isFolder(shown);
        return result;
    }
    if (info.suffix().compare(QLatin1StringView("LDF"), Qt::CaseInsensitive) != 0) {
        result.error = Msg::notLdfFile(shown);
        return result;
    }
    // A device or a pipe could be read for ever.
    if (!info.isFile()) {
        result.error = Msg::fileUnreadable(shown, QStringLiteral("it is not a regular file"));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = Msg::fileUnreadable(shown, file.errorString());
        return result;
    }
    const QByteArray bytes = file.read(MaxProfileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = Msg::fileUnreadable(shown, file.errorString());
        return result;
    }
    if (bytes.size() > MaxProfileBytes) {
        result.error = Msg::profileRefused(shown, Msg::profileTooLarge(MaxProfileBytes));
        return result;
    }
    ProfileReader::ParseResult parsed = ProfileReader::parse(bytes);
    if (!parsed.profile) {
        result.error = Msg::profileRefused(shown, parsed.error);
        return result;
    }
    result.profile = std::move(parsed.profile);
    result.notice = std::move(parsed.notice);
    return result;
}

ProfileOpen openProfileFile(Fixture &fixture, const QString &path)
{
    ProfileOpen result;
    const ProfileFileRead read = readProfileFile(path);
    if (!read.profile) {
        result.messages << read.error;
        return result;
    }
    result.messages = ProfileReader::applyProfile(fixture, *read.profile);
    if (!read.notice.isEmpty())
        result.messages.prepend(read.notice);
    fixture.file.path = path;
    fixture.file.appendExtension = false;
    fixture.file.pathSet = true;
    result.opened = true;
    return result;
}

} // namespace qx7
