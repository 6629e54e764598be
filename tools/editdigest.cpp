// Drives random edit sequences from a fixed seed through the core's public operations and prints
// one digest of everything they produce: the saved bytes or Save's refusal after every step, the
// check list, every message, the bytes of each profile in the corpora and each import. Run it
// before and after a change that must leave behaviour and bytes alone; the two digests must
// match. With --log every output is printed as well, so that two logs can be compared with diff.
//
//   qx7-editdigest [--sequences N] [--seed S] [--log] DATA_DIR...
//
// Each DATA_DIR is searched for profiles (*.LDF and the fuzz corpus' files) and QLC+ fixture
// definitions (*.qxf).

#include "digest.h"

#include "formats/formats.h"
#include "formats/mapping.h"
#include "model/channeloperations.h"
#include "model/fixture.h"
#include "profile/profilecheck.h"
#include "profile/profilefile.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <random>

using namespace qx7;
using namespace Qt::StringLiterals;

namespace {

// What "Save" would write, or why it refuses; then the check list.
void saveOutputs(OutputDigest &d, const Fixture &f)
{
    // Save's output is the built bytes only when validate does not refuse; the check list follows
    // either way, so each call adds two outputs.
    const Outcome valid = ProfileWriter::validate(f);
    if (valid.refused())
        d.add("refused", valid.message());
    else
        d.addBytes("saved", ProfileWriter::buildProfile(f));
    d.add("check", problemTexts(checkFixture(f)));
}

// Replays random edits on one fixture and page; every choice comes from m_rng, so equal seeds and
// inputs give equal calls and an equal digest.
class Editor
{
public:
    // The profiles, definitions and digest are held by reference and must outlive the editor; main
    // keeps them.
    Editor(std::uint32_t seed, const QList<QByteArray> &profiles,
        const QList<Import::Definition> &definitions, OutputDigest &digest)
        : m_rng(seed), m_profiles(profiles), m_definitions(definitions), m_d(digest)
    { }

    // Each sequence starts from an empty fixture on the Main page and runs 5 to 44 steps,
    // recording Save and the check list after every one.
    void sequence()
    {
        m_f = Fixture();
        m_page = Page::Main;
        const int steps = 5 + pick(40);
        for (int s = 0; s < steps; ++s) {
            step();
            saveOutputs(m_d, m_f);
        }
    }

private:
    // pick(n) gives 0 to n-1 by modulo, so n must be positive.
    int pick(int n) { return static_cast<int>(m_rng() % static_cast<std::uint32_t>(n)); }
    // Usually 0 to channelCount, one past the last row included; one time in 20 the result is one
    // lower, so -1 can occur. With 3 channels: 0 to 3, sometimes -1 to 2.
    int row() { return pick(qMax(1, m_f.channelCount + 1)) - (pick(20) == 0 ? 1 : 0); }

    // Empty, whitespace-only, tab, eight- and nine-digit and non-ASCII texts, for testing limits
    // and encodings.
    QString text()
    {
        static const QStringList texts = { u""_s, u"Spot"_s, u"A"_s, u"ab cd"_s, u"12345678"_s,
            u"123456789"_s, u"灯具名称"_s, u"€"_s, u" x "_s, u"Wash 7"_s, u"名"_s, u"\t"_s };
        return texts[pick(static_cast<int>(texts.size()))];
    }

    // Levels include leading zeros, values above 255, empty text and non-numeric text.
    QString level()
    {
        static const QStringList levels = { u""_s, u"0"_s, u"7"_s, u"007"_s, u"128"_s, u"255"_s,
            u"256"_s, u"999"_s, u"1000"_s, u"x1"_s, u"12a"_s };
        return levels[pick(static_cast<int>(levels.size()))];
    }

    int attribute()
    {
        // Often the attributes of the derived pages and Shutter/Strobe, so that tables fill.
        static const int favoured[] = { Attr::Red, Attr::Green, Attr::Blue, Attr::White,
            Attr::Amber, Attr::UV, Attr::Cyan, Attr::Magenta, Attr::Yellow, Attr::Color, Attr::Gobo,
            Attr::Show, Attr::ShutterStrobe, Attr::Generic };
        // Half the time a favoured attribute, otherwise any of AttributeCount.
        if (pick(2) == 0)
            return favoured[pick(static_cast<int>(std::size(favoured)))];
        return pick(AttributeCount);
    }

    // Only the first four Page values are chosen.
    Page page() { return static_cast<Page>(pick(4)); }

    void step()
    {
        // Of the 20 outcomes, each case takes as many as it lists; default takes the one left.
        switch (pick(20)) {
        case 0:
        case 1:
            // Counts from -1 to 37: pick(38) gives 0 to 37, and one time in 10 one is taken off.
            m_f.applyCount(pick(38) - (pick(10) == 0 ? 1 : 0));
            m_d.add("count", QString::number(m_f.channelCount));
            break;
        case 2:
        case 3:
        case 4: {
            // Choosing leaves the page shown; the editor chooses on the channel table.
            m_d.add("choose", m_f.chooseAttribute(row(), attribute()));
            break;
        }
        case 5:
            m_d.add("name", m_f.setName(text()));
            break;
        case 6:
            m_d.add("label", m_f.setLabel(row(), text()));
            break;
        case 7:
            // setValue's result is not digested; its effect shows in the save outputs after the
            // step.
            m_f.setValue(row(), level());
            break;
        case 8: {
            const int r = row();
            // The opened range texts are recorded; three times in four, three random levels are
            // accepted back.
            const Result<StrobeRangeTexts> opened = m_f.openStrobeRange(r);
            m_d.add("strobe", opened);
            if (opened.value) {
                m_d.add("range",
                    opened.value->minimum + u'|' + opened.value->defaultValue + u'|'
                        + opened.value->maximum);
                if (pick(4) != 0)
                    m_f.acceptStrobeRange(r, { level(), level(), level() });
            }
            break;
        }
        case 9:
        case 10: {
            const Page target = page();
            // m_page moves only when the switch succeeds, as the editor would stay on a refused
            // page.
            const Result<Page> switched = switchPage(m_f, m_page, target);
            m_d.add("switch", switched);
            if (switched.value)
                m_page = *switched.value;
            break;
        }
        case 11:
        case 12:
        case 13: {
            // One of the five grids; the cell is chosen within its current column and row counts,
            // and cleared one time in three.
            const Grid grid = AllGrids[static_cast<std::size_t>(pick(5))];
            LevelTable &table = m_f.grid(grid);
            m_f.grid(grid).setCell(
                pick(table.columnCount()), pick(table.rowCount()), pick(3) ? level() : QString());
            break;
        }
        case 14:
            switch (pick(5)) {
            case 0:
                m_d.add("insert", insertChannel(m_f, row()));
                break;
            case 1:
                m_d.add("remove", removeChannel(m_f, row()));
                break;
            case 2:
                m_d.add("move", moveChannel(m_f, row(), pick(2) ? 1 : -1));
                break;
            case 3:
                m_d.add("duplicate", duplicateChannel(m_f, row()));
                break;
            default: {
                QList<ChannelCopy> copies;
                const int n = 1 + pick(3);
                // Copying stops when there are no channels, so an empty list can be pasted.
                for (int i = 0; i < n && m_f.channelCount > 0; ++i)
                    copies << copyChannel(m_f, pick(m_f.channelCount));
                const QString asText = channelsToText(copies);
                m_d.add("copy", asText);
                // Copies go out to text and back as a clipboard would; if the text does not parse,
                // the original copies are pasted.
                const Result<QList<ChannelCopy>> back = channelsFromText(asText);
                m_d.add("paste", pasteChannels(m_f, row(), back.value.value_or(copies)));
                break;
            }
            }
            break;
        case 15:
            // A random corpus profile is opened under one fixed file name, and the page returns to
            // Main as after an open.
            if (!m_profiles.isEmpty()) {
                m_d.add("open",
                    openProfileBytes(m_f, m_profiles[pick(static_cast<int>(m_profiles.size()))],
                        u"corpus.LDF"_s));
                m_page = Page::Main;
            }
            break;
        case 16:
            if (!m_definitions.isEmpty()) {
                const Import::Definition &def
                    = m_definitions[pick(static_cast<int>(m_definitions.size()))];
                Result<Fixture> imported
                    = Import::importMode(def, pick(static_cast<int>(def.modes.size())));
                m_d.add("import", imported);
                if (imported.value) {
                    // The fixture is replaced only when the import succeeds.
                    m_f = std::move(*imported.value);
                    m_page = Page::Main;
                }
            }
            break;
        case 17: {
            QStringList refusals;
            // Each refusal to enter a derived page is recorded by its message.
            for (const Refusal &r : enterDerivedPages(m_f))
                refusals << r.message();
            m_d.add("enterAll", refusals);
            break;
        }
        case 18:
            m_page = Page::Main;
            break;
        default:
            // The profile written and read back, as a save and an open of the same file.
            if (!ProfileWriter::validate(m_f).refused()) {
                m_d.add("reopen",
                    openProfileBytes(m_f, ProfileWriter::buildProfile(m_f), u"saved.LDF"_s));
                m_page = Page::Main;
            }
            break;
        }
    }

    // std::mt19937's sequence is fixed by the standard, so a seed gives the same numbers on every
    // platform.
    std::mt19937 m_rng;
    const QList<QByteArray> &m_profiles;
    const QList<Import::Definition> &m_definitions;
    OutputDigest &m_d;
    Fixture m_f;
    Page m_page = Page::Main;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Defaults: 4000 sequences from seed 25.
    int sequences = 4000;
    std::uint32_t seed = 25;
    bool log = false;
    QStringList dirs;
    const QStringList args = app.arguments().mid(1);
    // A flag with no value after it, and any unknown argument, is taken as a directory.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--sequences" && i + 1 < args.size())
            sequences = args[++i].toInt();
        else if (args[i] == u"--seed" && i + 1 < args.size())
            seed = args[++i].toUInt();
        else if (args[i] == u"--log")
            log = true;
        else
            dirs << args[i];
    }
    // With no directory given, the tool prints its usage and exits with 2.
    if (dirs.isEmpty()) {
        std::fprintf(stderr, "usage: qx7-editdigest [--sequences N] [--seed S] [--log] DIR...\n");
        return 2;
    }

    OutputDigest digest(log);
    QStringList files;
    for (const QString &dir : dirs) {
        QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    // Sorted paths make the file order, and so the digest, independent of directory listing order.
    files.sort();
    QList<QByteArray> profiles;
    QList<Import::Definition> definitions;
    for (const QString &path : files) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        // A definition's read result is digested even when it fails; every mode is imported and
        // saved, and the definition is kept for the editor's import step.
        if (suffix == u"qxf") {
            Result<Import::Definition> read = Import::readDefinition(path);
            digest.add("qxf", read);
            if (!read.value)
                continue;
            for (int mode = 0; mode < read.value->modes.size(); ++mode) {
                const Result<Fixture> imported = Import::importMode(*read.value, mode);
                digest.add("import", imported);
                if (imported.value)
                    saveOutputs(digest, *imported.value);
            }
            definitions << *read.value;
        } else if (suffix == u"ldf" || path.contains(u"/profilereader/")) {
            QFile file(path);
            // An unreadable file is skipped and adds nothing to the digest.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            profiles << bytes;
            const Result<Profile> parsed = parseProfileBytes(bytes, QFileInfo(path).fileName());
            digest.add("parse", parsed);
            if (parsed.value)
                digest.addBytes("format", ProfileWriter::format(*parsed.value));
            // A fresh fixture for each file, so one open never inherits state from another.
            Fixture f;
            digest.add("open", openProfileBytes(f, bytes, QFileInfo(path).fileName()));
            saveOutputs(digest, f);
        }
    }

    // The editor starts only after every file is read; one generator serves all sequences, so each
    // sequence depends on those before it.
    Editor editor(seed, profiles, definitions, digest);
    for (int s = 0; s < sequences; ++s)
        editor.sequence();

    // The output count printed with the digest shows at once when two runs added different numbers
    // of outputs.
    std::printf("%d sequences, %d profiles, %d definitions, %ld outputs\ndigest %s\n", sequences,
        static_cast<int>(profiles.size()), static_cast<int>(definitions.size()), digest.outputs(),
        digest.result().constData());
    return 0;
}
