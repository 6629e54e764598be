#include "profilefile.h"

#include "profilereader.h"
#include "profiletemplate.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/messages.h"
#include "tables/pageentry.h"
#include "text/boundedread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace qx7 {

bool hasSuffix(const QString &path, QLatin1StringView suffix)
{
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

Result<Profile> readProfileFile(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto refused = [&shown](Reason reason, const QString &why = {}) {
        return Refusal { .reason = reason, .file = shown, .text = why };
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
    if (info.suffix().compare(ProfileSuffix, Qt::CaseInsensitive) != 0)
        return refused(Reason::NotLdfFile);
    // A device or a pipe could be read for ever.
    if (!info.isFile())
        return refused(Reason::FileUnreadable, Msg::notRegularFile());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Reason::FileUnreadable, file.errorString());
    const QByteArray bytes = readAtMost(file, MaxProfileBytes);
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

// Puts a table's levels into the grid columns bound to its channels, and reports the channels
// whose levels found no column.
class TableFiller
{
public:
    explicit TableFiller(const ProfileTable &table)
        : m_table(table), m_placed(table.channels.size(), false)
    { }

    // Fills `column` from every working column of the table whose channel is `channel`, each
    // level through the cell rule (above 255 becomes "255"). From the last row up, so that the
    // rule sees the rows below already as read: the rows beyond the table are emptied, and
    // nothing filled lies below them to leave a "0".
    void fill(LevelTable &grid, int column, int channel)
    {
        if (channel == 0)
            return;
        for (int w = 0; w < m_table.channels.size(); ++w) {
            if (m_table.channels[w] != channel)
                continue;
            for (int r = grid.rowCount() - 1; r >= 0; --r) {
                grid.setCell(column, r,
                    r < m_table.rowCount ? QString::number(m_table.row(r)[w]) : QString());
            }
            m_placed[w] = true;
        }
    }

    void reportUnplaced(const char *tag, QStringList &messages) const
    {
        // A channel named twice is placed in both working columns or in neither.
        for (int w = 0; w < m_table.channels.size(); ++w) {
            if (!m_placed[w])
                messages << Msg::tableChannelUnused(tag, m_table.channels[w]);
        }
    }

private:
    const ProfileTable &m_table;
    QList<bool> m_placed; // per working column
};

} // namespace

QStringList applyProfile(Fixture &fixture, const Profile &profile)
{
    QStringList messages;
    // Nothing of the fixture edited before survives: bindings or levels of channels the profile
    // does not have would otherwise reach the next save.
    Fixture f;
    f.name = profile.name;
    f.applyCount(static_cast<int>(profile.channels.size()));

    for (int i = 0; i < f.channelCount; ++i) {
        const ProfileChannel &c = profile.channels[i];
        ChannelRow &row = f.rows[i];
        if (c.attribute)
            row.attribute = *c.attribute;
        else
            messages << Msg::unknownAttributeCode(i + 1, QString(QChar::fromLatin1(c.code)));
        // The file's default as the value box takes it: above 255 becomes "255".
        f.setValue(i, QString::number(c.defaultValue));
        if (row.attribute == Attr::ShutterStrobe) {
            if (const int record = f.strobeRecordOf(i); record < StrobeRecords) {
                f.strobeRanges[record] = { c.minimum, c.maximum, row.defaultValue.toInt() };
            } else {
                messages << Msg::strobeRangeNotKept(i + 1, c.minimum, c.maximum);
            }
        }
        f.writeLabel(i, c.label);
        if (row.look() == ValueLook::Fixed)
            row.defaultValue = QStringLiteral("0");
    }

    // Each table the file has: the derived pages that show its grids are entered without being
    // shown (each once: the gobo and show page binds both of its tables), then the levels go
    // into the columns bound to the table's channels.
    PageMarks entered;
    for (const ProfileTemplate::TableLayout *layout : ProfileTemplate::Tables) {
        const std::optional<ProfileTable> &table = profile.table(layout->table);
        if (!table)
            continue;
        for (Page page : DerivedPages) {
            bool hasTable = false;
            for (Grid grid : gridsOf(page))
                hasTable = hasTable || gridShape(grid).table == layout->table;
            if (!hasTable || entered[page])
                continue;
            entered[page] = true;
            if (const Result<Page> entry = enterPage(f, page, Origin::Loader); entry.refused())
                messages << entry.message();
        }
        TableFiller filler(*table);
        for (Grid grid : AllGrids) {
            if (gridShape(grid).table != layout->table)
                continue;
            for (int column = 0; column < gridShape(grid).columns(); ++column)
                filler.fill(f.grid(grid), column, f.boundChannel(grid, column));
        }
        filler.reportUnplaced(layout->tag, messages);
    }
    fixture = std::move(f);
    return messages;
}

namespace {

// A profile read puts itself into the fixture; a refused one changes nothing.
Outcome applyRead(Fixture &fixture, const Result<Profile> &read)
{
    if (!read.value)
        return read;
    Outcome opened;
    // What was cut on reading comes first, then what the fixture could not place.
    opened.notes = read.notes + applyProfile(fixture, *read.value);
    return opened;
}

} // namespace

Outcome openProfileBytes(Fixture &fixture, const QByteArray &bytes, const QString &shown)
{
    return applyRead(fixture, parseProfileBytes(bytes, shown));
}

Outcome openProfileFile(Fixture &fixture, const QString &path)
{
    return applyRead(fixture, readProfileFile(path));
}

} // namespace qx7
