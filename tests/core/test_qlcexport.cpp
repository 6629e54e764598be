#include "files.h"
#include "formats/formats.h"
#include "formats/mapping.h"
#include "formats/qlc/qlcexport.h"
#include "formats/qlc/qlcreader.h"
#include "model/fixture.h"
#include "pagefixture.h"
#include "profile/profilecheck.h"
#include "profile/profilefile.h"
#include "profile/profilewriter.h"

#include <QDir>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

class TestQlcExport : public QObject
{
    Q_OBJECT

private slots:
    void importGivesTheChannelsBack_data();
    void importGivesTheChannelsBack();
    void stepsBecomeSlots();
    void strobeDirectionSurvives_data();
    void strobeDirectionSurvives();
};

void TestQlcExport::importGivesTheChannelsBack_data()
{
    addProfileCorpus();
}

// Every valid profile goes out as a definition in QLC+'s namespace whose one mode the import
// turns back into the same attributes, default values and strobe ranges, and the same labels
// (blanks simplified) wherever a label is not shared with another channel.
// docs/qlc-export.md says why the others differ.
void TestQlcExport::importGivesTheChannelsBack()
{
    QFETCH(QString, path);
    Fixture fixture;
    if (openProfileFile(fixture, path).refused() || !checkFixture(fixture).isEmpty())
        QSKIP("not a valid profile");
    const QByteArray qxf = exportQlcDefinition(fixture);

    QXmlStreamReader xml(qxf);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), u"FixtureDefinition"_s);
    QCOMPARE(xml.namespaceUri(), u"http://www.qlcplus.org/FixtureDefinition"_s);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));

    const Result<Import::Definition> definition = Import::readQlcDefinition(qxf, u"out.qxf"_s);
    QVERIFY2(definition.value, qPrintable(definition.message()));
    QCOMPARE(definition.value->modes.size(), 1);
    const Result<Fixture> imported = Import::importMode(*definition.value, 0);
    QVERIFY2(imported.value, qPrintable(imported.message()));

    const Profile out = ProfileWriter::profileOf(fixture);
    const Profile back = ProfileWriter::profileOf(*imported.value);
    QCOMPARE(back.name, out.name);
    QCOMPARE(back.channels.size(), out.channels.size());
    QMap<QString, int> labelUses;
    for (const ProfileChannel &c : out.channels)
        ++labelUses[c.label.simplified()];
    for (qsizetype i = 0; i < out.channels.size(); ++i) {
        const ProfileChannel &was = out.channels[i];
        const ProfileChannel &is = back.channels[i];
        const QByteArray where = "channel " + QByteArray::number(i + 1);
        QVERIFY2(is.attribute == was.attribute, where);
        QVERIFY2(is.defaultValue == was.defaultValue, where);
        QVERIFY2(is.minimum == was.minimum && is.maximum == was.maximum, where);
        // A channel the import knows only by a word in its name (a colour wheel of fewer than
        // two steps by "wheel", an effect speed by "speed") goes out with that word added, and
        // its label then comes back shortened from the longer name.
        const bool wordAdded = definition.value->channels[i].name != was.label.simplified();
        if (labelUses[was.label.simplified()] == 1 && !wordAdded)
            QCOMPARE(is.label, was.label.simplified());
    }
}

void TestQlcExport::strobeDirectionSurvives_data()
{
    QTest::addColumn<StrobeRangeTexts>("range");
    QTest::newRow("slow to fast") << StrobeRangeTexts { u"3"_s, u"50"_s, u"131"_s };
    QTest::newRow("fast to slow") << StrobeRangeTexts { u"131"_s, u"50"_s, u"3"_s };
}

// A strobe range goes out and comes back with its ends where they were: which end is slow is
// the fixture's, not the order of the numbers.
void TestQlcExport::strobeDirectionSurvives()
{
    QFETCH(StrobeRangeTexts, range);
    Fixture fixture;
    QVERIFY(chooseAll(fixture, { Attr::Dimmer, Attr::ShutterStrobe }));
    fixture.acceptStrobeRange(1, range);
    const StrobeRecord sent = fixture.strobeRanges[fixture.strobeRecordOf(1)];

    const Result<Import::Definition> definition
        = Import::readQlcDefinition(exportQlcDefinition(fixture), u"out.qxf"_s);
    QVERIFY2(definition.value, qPrintable(definition.message()));
    const Result<Fixture> imported = Import::importMode(*definition.value, 0);
    QVERIFY2(imported.value, qPrintable(imported.message()));
    QCOMPARE(imported.value->rows[1].attribute, Attr::ShutterStrobe);
    const StrobeRecord back = imported.value->strobeRanges[imported.value->strobeRecordOf(1)];
    QCOMPARE(back.minimum, sent.minimum);
    QCOMPARE(back.maximum, sent.maximum);
}

// The colour-wheel and gobo steps: one slot per level, each from its level up to the next.
void TestQlcExport::stepsBecomeSlots()
{
    Fixture fixture;
    QVERIFY(!openProfileFile(fixture, dataPath("spot.LDF")).refused());
    const Result<Import::Definition> definition
        = Import::readQlcDefinition(exportQlcDefinition(fixture), u"spot.qxf"_s);
    QVERIFY(definition.value);
    const Profile profile = ProfileWriter::profileOf(fixture);
    QVERIFY(profile.gobo && profile.gobo->channels.size() == 1);
    QList<int> levels;
    for (qsizetype r = 0; r < profile.gobo->rowCount; ++r)
        levels << profile.gobo->row(r)[0];
    const int goboChannel = profile.gobo->channels[0];
    const Import::Channel &gobo = definition.value->channels[goboChannel - 1];
    QCOMPARE(gobo.capabilities.size(), levels.size());
    for (qsizetype s = 0; s < levels.size(); ++s) {
        QCOMPARE(gobo.capabilities[s].min, levels[s]);
        QCOMPARE(gobo.capabilities[s].max, s + 1 < levels.size() ? levels[s + 1] - 1 : 255);
    }
}

QTEST_GUILESS_MAIN(TestQlcExport)
#include "test_qlcexport.moc"
