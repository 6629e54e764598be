/*
 * Tests that changing the attribute of a channel a derived page already holds makes validation
 * refuse with that page's pending message until each named page is entered again. Each row starts
 * from a fixture that validates cleanly, applies the change, then enters the listed pages in order
 * and checks the refusal before each one. The saved bytes are parsed back, each page table must
 * name only channels of its kind, and a fixture rebuilt from that profile must save the same
 * bytes. A second test shows that some attribute choices set no fixture-wide mark.
 */
#include "model/messages.h"
#include "pagefixture.h"
#include "profile/profilefile.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QTest>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// Whether every channel a table names carries an attribute of the table's kind now.
bool namesOnlyCurrentChannels(
    const Profile &p, const std::optional<ProfileTable> &table, bool (*ofKind)(int))
{
    // With no table there is nothing stale, so the check passes.
    if (!table)
        return true;
    // A table that is present but names no channel fails.
    if (table->channels.isEmpty())
        return false;
    for (int channel : table->channels) {
        // Channel numbers in a table start at 1, so channel 1 is channels[0].
        const ProfileChannel &c = p.channels[channel - 1];
        if (!c.attribute || !ofKind(*c.attribute))
            return false;
    }
    return true;
}

} // namespace

class TestStalePages : public QObject
{
    Q_OBJECT

private slots:
    void changedBoundChannelLeavesPagePending_data();
    void changedBoundChannelLeavesPagePending();
    void sameAttributeAgainLeavesNoPageMark();
};

void TestStalePages::changedBoundChannelLeavesPagePending_data()
{
    QTest::addColumn<QList<int>>("attributes");
    QTest::addColumn<QList<int>>("changedRows");
    QTest::addColumn<int>("newAttribute");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QList<int>>("pagesToEnter"); // in this order, after the change

    using namespace Attr;
    // Rows 0 to 5 of this fixture: rows 2, 3 and 4 are the colours and row 5 is the gobo.
    const QList<int> spot { Pan, Tilt, Red, Green, Blue, Gobo };
    QTest::newRow("colour channels to Pan")
        << spot << QList<int> { 2, 3, 4 } << Pan << Msg::enterColourMix()
        << QList<int> { int(Page::ColourMix) };
    QTest::newRow("one colour channel to Pan")
        << spot << QList<int> { 4 } << Pan << Msg::enterColourMix()
        << QList<int> { int(Page::ColourMix) };
    QTest::newRow("gobo channel to Pan") << spot << QList<int> { 5 } << Pan << Msg::enterGoboShow()
                                         << QList<int> { int(Page::GoboShow) };
    // Row 1 is the Show channel, so turning it to Dimmer leaves the gobo-and-show page pending.
    QTest::newRow("show channel to Dimmer")
        << QList<int> { Dimmer, Show, Gobo } << QList<int> { 1 } << Dimmer << Msg::enterGoboShow()
        << QList<int> { int(Page::GoboShow) };
    // Cyan on row 0 of a CMY set changes, so the CMY wheel page is the one pending.
    QTest::newRow("cyan to Focus")
        << QList<int> { Cyan, Magenta, Yellow, Color } << QList<int> { 0 } << Focus
        << Msg::enterCmyWheel() << QList<int> { int(Page::CmyWheel) };
    // The CMY page alone is not enough: the colour-mix page still holds the old channels.
    QTest::newRow("RGB to CMY") << spot << QList<int> { 2, 3, 4 } << int(Cyan)
                                << Msg::enterColourMix()
                                << QList<int> { int(Page::CmyWheel), int(Page::ColourMix) };
}

void TestStalePages::changedBoundChannelLeavesPagePending()
{
    QFETCH(QList<int>, attributes);
    QFETCH(QList<int>, changedRows);
    QFETCH(int, newAttribute);
    QFETCH(QString, pending);
    QFETCH(QList<int>, pagesToEnter);

    Fixture f;
    QVERIFY(!f.setName(u"SPOT"_s).refused());
    QVERIFY(chooseAll(f, attributes));
    // Every derived page is entered first, so the baseline validates with an empty message and any
    // later refusal comes from the change alone.
    for (Page page : DerivedPages)
        QVERIFY(!enterPage(f, page, Origin::PageButton).refused());
    f.gobo.setCell(0, 0, u"10"_s);
    f.shows.setCell(0, 0, u"20"_s);
    QCOMPARE(ProfileWriter::validate(f).message(), QString());

    if (newAttribute == Attr::Cyan) {
        // RGB and CMY never stand side by side: the colours go first, then cyan, magenta and
        // yellow come in their place.
        for (int row : changedRows)
            QCOMPARE(f.chooseAttribute(row, Attr::None).message(), QString());
        // The new attributes go to changedRows in order, so rows 2, 3 and 4 take the first three
        // entries of CmyWheelAttributes.
        for (int i = 0; i < changedRows.size(); ++i)
            QCOMPARE(f.chooseAttribute(changedRows[i], CmyWheelAttributes[i]).message(), QString());
    } else {
        for (int row : changedRows)
            QCOMPARE(f.chooseAttribute(row, newAttribute).message(), QString());
    }
    QCOMPARE(ProfileWriter::validate(f).message(), pending);

    // Validation must still refuse before each page is entered, so every listed page is needed for
    // the refusal to end.
    for (int page : pagesToEnter) {
        QVERIFY(ProfileWriter::validate(f).refused());
        enterPage(f, static_cast<Page>(page), Origin::PageButton);
    }
    QCOMPARE(ProfileWriter::validate(f).message(), QString());

    // The checks below look at what was written and parsed back, not at the fixture's own state.
    const QByteArray saved = ProfileWriter::buildProfile(f);
    const Result<Profile> parsed = ProfileReader::parse(saved);
    QVERIFY2(parsed.value, qPrintable(parsed.message()));
    const Profile &p = *parsed.value;
    // Each page table may name only channels whose current attribute is of its kind, so no changed
    // channel is still listed.
    QVERIFY(namesOnlyCurrentChannels(p, p.colour, isColourFamily));
    QVERIFY(namesOnlyCurrentChannels(p, p.gobo, [](int a) { return a == Attr::Gobo; }));
    QVERIFY(namesOnlyCurrentChannels(p, p.show, [](int a) { return a == Attr::Show; }));

    // Applying the parsed profile to a fresh fixture and saving again must give the same bytes.
    Fixture reopened;
    applyProfile(reopened, p);
    QCOMPARE(ProfileWriter::buildProfile(reopened), saved);
}

void TestStalePages::sameAttributeAgainLeavesNoPageMark()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, { Pan, Red, Green, Blue, Gobo }));
    enterPage(f, Page::ColourMix, Origin::PageButton);
    enterPage(f, Page::GoboShow, Origin::PageButton);
    // Row 4 is already Gobo, and row 0 held Pan, which no page table holds here, so neither choice
    // marks a page.
    QCOMPARE(f.chooseAttribute(4, Gobo).message(), QString());
    QCOMPARE(f.chooseAttribute(0, Tilt).message(), QString());
    QCOMPARE(f.pagePending, PageMarks {});
    // Blue chosen again leaves the row's own mark, as every colour choice does.
    QCOMPARE(f.chooseAttribute(3, Blue).message(), QString());
    QCOMPARE(f.pagePending, PageMarks {});
    // The per-row mark is kept apart from pagePending, which is still empty.
    QCOMPARE(f.pendingMarks[3], Page::ColourMix);
}

QTEST_GUILESS_MAIN(TestStalePages)
#include "test_stalepages.moc"
