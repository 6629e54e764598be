#include "model/messages.h"
#include "pagefixture.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QTest>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

using Entry = PageEntry (*)(Fixture &, Origin);

// A derived page by its page-pending index.
Entry entryOf(int page)
{
    switch (page) {
    case ColourMixPage:
        return enterColourMix;
    case CmyWheelPage:
        return enterCmyWheel;
    default:
        return enterGoboShow;
    }
}

// Whether every channel a table names carries an attribute of the table's kind now.
bool namesOnlyCurrentChannels(
    const Profile &p, const std::optional<ProfileTable> &table, bool (*ofKind)(int))
{
    if (!table)
        return true;
    if (table->channels.isEmpty())
        return false;
    for (int channel : table->channels) {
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
    const QList<int> spot { Pan, Tilt, Red, Green, Blue, Gobo };
    QTest::newRow("colour channels to Pan")
        << spot << QList<int> { 2, 3, 4 } << Pan << Msg::enterColourMix()
        << QList<int> { ColourMixPage };
    QTest::newRow("one colour channel to Pan")
        << spot << QList<int> { 4 } << Pan << Msg::enterColourMix() << QList<int> { ColourMixPage };
    QTest::newRow("gobo channel to Pan")
        << spot << QList<int> { 5 } << Pan << Msg::enterGoboShow() << QList<int> { GoboShowPage };
    QTest::newRow("show channel to Dimmer")
        << QList<int> { Dimmer, Show, Gobo } << QList<int> { 1 } << Dimmer << Msg::enterGoboShow()
        << QList<int> { GoboShowPage };
    QTest::newRow("cyan to Focus")
        << QList<int> { Cyan, Magenta, Yellow, Color } << QList<int> { 0 } << Focus
        << Msg::enterCmyWheel() << QList<int> { CmyWheelPage };
    // The CMY page alone is not enough: the colour-mix page still holds the old channels.
    QTest::newRow("RGB to CMY") << spot << QList<int> { 2, 3, 4 } << int(Cyan)
                                << Msg::enterColourMix()
                                << QList<int> { CmyWheelPage, ColourMixPage };
}

void TestStalePages::changedBoundChannelLeavesPagePending()
{
    QFETCH(QList<int>, attributes);
    QFETCH(QList<int>, changedRows);
    QFETCH(int, newAttribute);
    QFETCH(QString, pending);
    QFETCH(QList<int>, pagesToEnter);

    Fixture f;
    QVERIFY(f.setName(u"SPOT"_s).isEmpty());
    QVERIFY(chooseAll(f, attributes));
    for (int page : { ColourMixPage, CmyWheelPage, GoboShowPage })
        QVERIFY(entryOf(page)(f, Origin::PageButton).message.isEmpty());
    f.gobo.setCell(0, 0, u"10"_s);
    f.shows.setCell(0, 0, u"20"_s);
    QCOMPARE(ProfileWriter::validate(f), QString());

    if (newAttribute == Attr::Cyan) {
        // RGB and CMY never stand side by side: the colours go first, then cyan, magenta and
        // yellow come in their place.
        for (int row : changedRows)
            QCOMPARE(f.chooseAttribute(row, Attr::None), QString());
        for (int i = 0; i < changedRows.size(); ++i)
            QCOMPARE(f.chooseAttribute(changedRows[i], CmyWheelAttributes[i]), QString());
    } else {
        for (int row : changedRows)
            QCOMPARE(f.chooseAttribute(row, newAttribute), QString());
    }
    QCOMPARE(ProfileWriter::validate(f), pending);

    for (int page : pagesToEnter) {
        QVERIFY(!ProfileWriter::validate(f).isEmpty());
        entryOf(page)(f, Origin::PageButton);
    }
    QCOMPARE(ProfileWriter::validate(f), QString());

    const QByteArray saved = ProfileWriter::buildProfile(f);
    const ProfileReader::ParseResult parsed = ProfileReader::parse(saved);
    QVERIFY2(parsed.profile, qPrintable(parsed.error));
    const Profile &p = *parsed.profile;
    QVERIFY(namesOnlyCurrentChannels(p, p.colour, isColourFamily));
    QVERIFY(namesOnlyCurrentChannels(p, p.gobo, [](int a) { return a == Attr::Gobo; }));
    QVERIFY(namesOnlyCurrentChannels(p, p.show, [](int a) { return a == Attr::Show; }));

    Fixture reopened;
    ProfileReader::applyProfile(reopened, p);
    QCOMPARE(ProfileWriter::buildProfile(reopened), saved);
}

void TestStalePages::sameAttributeAgainLeavesNoPageMark()
{
    using namespace Attr;
    Fixture f;
    QVERIFY(chooseAll(f, { Pan, Red, Green, Blue, Gobo }));
    enterColourMix(f, Origin::PageButton);
    enterGoboShow(f, Origin::PageButton);
    QCOMPARE(f.chooseAttribute(4, Gobo), QString());
    QCOMPARE(f.chooseAttribute(0, Tilt), QString());
    QCOMPARE(f.pagePending, (std::array<unsigned char, 3> {}));
    // Blue chosen again leaves the row's own mark, as every colour choice does.
    QCOMPARE(f.chooseAttribute(3, Blue), QString());
    QCOMPARE(f.pagePending, (std::array<unsigned char, 3> {}));
    QCOMPARE(f.pendingMarks[3], ColourMixPending);
}

QTEST_GUILESS_MAIN(TestStalePages)
#include "test_stalepages.moc"
