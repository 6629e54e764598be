#include "model/catalogue.h"
#include "profile/profilefile.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"
#include "text/gbktext.h"
#include "throughprofile.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

constexpr int Seeds = 300;

// Fixtures made at random, but only through what a user can do: the name and label boxes, the
// attribute boxes, the value boxes, the range dialog, the page buttons and the grid cells.
class RandomFixture
{
public:
    explicit RandomFixture(quint32 seed) : m_seed(seed), m_random(seed) { }

    // Empty when the fixture was made as planned; otherwise what the editor refused.
    QString build(Fixture &f)
    {
        const QString name = text(8);
        if (const QString why = f.setName(name).message(); !why.isEmpty())
            return u"name \"%1\": %2"_s.arg(name, why);
        if (QString why = chooseChannels(f); !why.isEmpty())
            return why;
        if (QString why = typeLabelsAndValues(f); !why.isEmpty())
            return why;
        if (QString why = setStrobeRanges(f); !why.isEmpty())
            return why;
        if (QString why = enterPages(f); !why.isEmpty())
            return why;
        fillColourGroups(f.colourMix, f.colourMixChannels, 6);
        fillColourGroups(f.cmy, f.cmyWheelChannels, 3);
        fillSteps(f.colourWheel, f.cmyWheelChannels[3], 4, 24, false);
        fillSteps(f.gobo, f.goboShowChannels[0], 5, 24, true);
        fillSteps(f.shows, f.goboShowChannels[1], 4, 12, true);
        return {};
    }

private:
    int below(int n) { return int(m_random.bounded(n)); }
    bool chance(int inN) { return below(inN) == 0; }

    // A name or label of 1 to `maxBytes` bytes, often exactly `maxBytes`, mixing Chinese
    // characters (two bytes each) with blanks, digits and signs.
    QString text(int maxBytes)
    {
        static const QString chinese = u"灯光红绿蓝白琥珀紫色图案频闪调速度棱镜雾化效果"_s;
        static const QString ascii = u"ABCDEFXYZabcxyz0123456789 -_/;:#()"_s;
        const int bytes = chance(3) ? maxBytes : 1 + below(maxBytes);
        QString result;
        for (int used = 0; used < bytes;) {
            if (bytes - used >= 2 && chance(2)) {
                result += chinese[below(int(chinese.size()))];
                used += 2;
            } else {
                result += ascii[below(int(ascii.size()))];
                used += 1;
            }
        }
        return result;
    }

    // What a user types into a value box, a cell or the range dialog: levels, leading zeros, and
    // numbers above 255 that become "255".
    QString level()
    {
        static const char *const typed[] = { "0", "7", "007", "255", "256", "999", "10", "099" };
        return chance(2) ? QString::number(below(256)) : QString::fromLatin1(typed[below(8)]);
    }

    // The channel table: colour channels whose counts give the first colour-mix group every
    // make-up over the seeds, or in one fixture out of three CMY (with white, amber and UV, which
    // may go with it), up to 4 colour-wheel, 5 gobo, 4 show and 4 Shutter/Strobe channels, and
    // attributes of the channel list at random (a fifth of one kind is refused by the attribute
    // check and becomes Generic Channel).
    QString chooseChannels(Fixture &f)
    {
        QList<int> attributes;
        if (m_seed % 3 == 0) {
            for (int kind = 0; kind < 3; ++kind)
                attributes += QList<int>(below(5), CmyWheelAttributes[kind]);
            for (int colour = 3; colour < 6; ++colour)
                attributes += QList<int>(chance(3) ? below(3) : 0, ColourMixAttributes[colour]);
        } else {
            for (int colour = 0; colour < 6; ++colour) {
                const bool inFirstGroup = (m_seed >> colour) & 1;
                const int count = inFirstGroup ? 1 + below(4) : 0;
                attributes += QList<int>(count, ColourMixAttributes[colour]);
            }
        }
        const auto add = [&](int attribute, int most) {
            const int room = MaxChannels - int(attributes.size());
            attributes += QList<int>(std::min(below(most + 1), room), attribute);
        };
        add(Attr::Color, std::min(4, MaxColourRows - int(attributes.size())));
        add(Attr::Gobo, 5);
        add(Attr::Show, 4);
        add(Attr::ShutterStrobe, 4);
        for (int n = below(13); n > 0 && attributes.size() < MaxChannels; --n) {
            int a = 1 + below(Attr::Generic);
            if (isColourFamily(a) || a == Attr::Gobo || a == Attr::Show || a == Attr::ShutterStrobe)
                a = Attr::Generic;
            attributes << a;
        }
        if (attributes.isEmpty())
            attributes << Attr::Pan;
        std::shuffle(attributes.begin(), attributes.end(), m_random);

        if (!f.applyCount(int(attributes.size())))
            return u"count %1 refused"_s.arg(attributes.size());
        for (int row = 0; row < attributes.size(); ++row) {
            if (!f.chooseAttribute(row, attributes[row]).refused())
                continue;
            if (occurrenceLimit(attributes[row]) == 0 || isColourFamily(attributes[row]))
                return u"channel %1: %2 refused"_s.arg(row + 1).arg(attributes[row]);
            if (const QString why = f.chooseAttribute(row, Attr::Generic).message(); !why.isEmpty())
                return u"channel %1: Generic Channel refused: %2"_s.arg(row + 1).arg(why);
        }
        return {};
    }

    QString typeLabelsAndValues(Fixture &f)
    {
        for (int row = 0; row < f.channelCount; ++row) {
            if (chance(2)) {
                const QString label = text(6);
                if (const QString why = f.setLabel(row, label).message(); !why.isEmpty())
                    return u"label \"%1\": %2"_s.arg(label, why);
            }
            const ChannelRow &r = f.rows[row];
            if (r.look() == ValueLook::Editable && !r.hasDefaultButton() && chance(2))
                f.setValue(row, level());
        }
        return {};
    }

    QString setStrobeRanges(Fixture &f)
    {
        static const char *const typed[] = { "", "0", "10", "0012", "250", "255", "256", "1000" };
        const auto box = [&] {
            return chance(2) ? QString::number(below(256)) : QString::fromLatin1(typed[below(8)]);
        };
        for (int row = 0; row < f.channelCount; ++row) {
            if (f.rows[row].attribute != Attr::ShutterStrobe || chance(4))
                continue;
            if (!f.openStrobeRange(row).value)
                return u"the range dialog of channel %1 did not open"_s.arg(row + 1);
            f.acceptStrobeRange(row, { box(), box(), box() });
        }
        return {};
    }

    // The three derived pages, in any order, through their page buttons or as the loader does.
    QString enterPages(Fixture &f)
    {
        QList<Page> pages { Page::ColourMix, Page::GoboShow, Page::CmyWheel };
        std::shuffle(pages.begin(), pages.end(), m_random);
        for (const Page page : pages) {
            const Origin origin = chance(2) ? Origin::Loader : Origin::PageButton;
            const Result<Page> entry = enterPage(f, page, origin);
            if (entry.refused() || entry.value.has_value() != (origin == Origin::PageButton))
                return u"a page refused: %1"_s.arg(entry.message());
        }
        return {};
    }

    // Each group either keeps its default steps or gets its first steps typed, all its bound
    // colours in every step, and the steps after them emptied from the last row up.
    template <std::size_t Kinds, std::size_t Groups>
    void fillColourGroups(LevelTable &grid, const Binding<Kinds, Groups> &block, int kinds)
    {
        for (int g = 0; g < 4; ++g) {
            if (chance(4))
                continue;
            const int steps = below(25);
            for (int k = 0; k < kinds; ++k) {
                if (block[std::size_t(k)][std::size_t(g)] == 0)
                    continue;
                const int column = g * kinds + k;
                for (int r = grid.rowCount() - 1; r >= steps; --r)
                    grid.setCell(column, r, QString());
                for (int r = 0; r < steps; ++r)
                    grid.setCell(column, r, level());
            }
        }
    }

    // Steps typed from the top into the bound columns; gobo and show steps fill every bound
    // column of their row, colour-wheel columns are filled each on its own. (The GOBO and SHOW
    // tables list only the steps that hold levels, so an empty gobo or show step above a filled
    // one would come back closed up: a profile cannot carry it.)
    void fillSteps(
        LevelTable &grid, const std::array<int, 5> &binding, int columns, int rows, bool wholeRows)
    {
        const int steps = below(rows + 1);
        for (int c = 0; c < columns; ++c) {
            if (binding[std::size_t(c)] == 0)
                continue;
            const int filled = wholeRows ? steps : below(rows + 1);
            for (int r = 0; r < filled; ++r)
                grid.setCell(c, r, level());
        }
    }
    void fillSteps(
        LevelTable &grid, const std::array<int, 4> &binding, int columns, int rows, bool wholeRows)
    {
        std::array<int, 5> wider {};
        std::copy(binding.begin(), binding.end(), wider.begin());
        fillSteps(grid, wider, columns, rows, wholeRows);
    }

    quint32 m_seed;
    QRandomGenerator m_random;
};

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void savedFixtureOpensTheSame_data();
    void savedFixtureOpensTheSame();
    void fixturesCoverTheModel();
};

void TestRoundTrip::savedFixtureOpensTheSame_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= Seeds; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Save -> open into a fresh fixture -> save again: the same bytes, and the fixture the editor
// had, up to what a profile does not carry (throughProfile).
void TestRoundTrip::savedFixtureOpensTheSame()
{
    QFETCH(quint32, seed);
    Fixture saved;
    const QString refused = RandomFixture(seed).build(saved);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QCOMPARE(ProfileWriter::validate(saved).message(), QString());
    const QByteArray bytes = ProfileWriter::buildProfile(saved);

    const Result<Profile> parsed = ProfileReader::parse(bytes);
    QVERIFY2(parsed.value, qPrintable(parsed.message()));
    Fixture opened;
    QCOMPARE(applyProfile(opened, *parsed.value), QStringList());
    QCOMPARE(ProfileWriter::validate(opened).message(), QString());
    QCOMPARE(ProfileWriter::buildProfile(opened), bytes);
    const QString lost = difference(throughProfile(saved), opened);
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
}

// The seeds reach what the round trip must hold for: every attribute, every make-up of a
// colour-mix group, full CMY groups, the colour wheel, every number of strobe channels, full
// gobo and show tables, and names and labels that fill their bytes with Chinese characters.
void TestRoundTrip::fixturesCoverTheModel()
{
    QSet<int> attributes;
    QSet<int> colourMixMakeUps;
    QSet<int> strobeCounts;
    bool fullCmyGroup = false;
    bool wheelLevels = false;
    bool fullGoboAndShow = false;
    bool chineseName = false;
    bool chineseLabel = false;
    const auto fillsBytes = [](const QString &text, int bytes) {
        return Gbk::byteLength(text) == bytes
            && std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7f; });
    };
    for (quint32 seed = 1; seed <= Seeds; ++seed) {
        Fixture f;
        QVERIFY(RandomFixture(seed).build(f).isEmpty());
        int strobes = 0;
        for (int i = 0; i < f.channelCount; ++i) {
            attributes << f.attributeOf(i);
            strobes += f.rows[i].attribute == Attr::ShutterStrobe;
            chineseLabel = chineseLabel || fillsBytes(f.rows[i].label, 6);
        }
        strobeCounts << strobes;
        int makeUp = 0;
        for (int c = 0; c < 6; ++c)
            makeUp |= (f.colourMixChannels[std::size_t(c)][0] != 0) << c;
        colourMixMakeUps << makeUp;
        fullCmyGroup = fullCmyGroup
            || (f.cmyWheelChannels[0][0] && f.cmyWheelChannels[1][0] && f.cmyWheelChannels[2][0]);
        wheelLevels = wheelLevels || f.colourWheel.hasValue(0, 0);
        fullGoboAndShow
            = fullGoboAndShow || (f.goboShowChannels[0][4] != 0 && f.goboShowChannels[1][3] != 0);
        chineseName = chineseName || fillsBytes(f.name, 8);
    }
    for (int a = 1; a < AttributeCount; ++a)
        QVERIFY2(attributes.contains(a), qPrintable(QString(attributeText(a))));
    QCOMPARE(colourMixMakeUps.size(), 64);
    QCOMPARE(strobeCounts, (QSet<int> { 0, 1, 2, 3, 4 }));
    QVERIFY(fullCmyGroup);
    QVERIFY(wheelLevels);
    QVERIFY(fullGoboAndShow);
    QVERIFY(chineseName);
    QVERIFY(chineseLabel);
}

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "test_roundtrip.moc"
