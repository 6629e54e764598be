/*
 * Checks readGdtfDescription against archives built to break it. That function takes the bytes of
 * a GDTF zip archive and returns description.xml or a refusal. The tests also check climbsOut,
 * which decides whether an entry path leaves the archive's root. A refusal must set error to the
 * exact message and leave description empty. The limits case shrinks one field of
 * GdtfArchiveLimits at a time on a small valid archive and expects the error to name that limit.
 */
#include "formats/gdtf/gdtfarchive.h"

#include "formats/gdtf/gdtfmessages.h"
#include "model/messages.h"

#include "files.h"

#include <QTest>

using namespace qx7;
using namespace qx7::Import;
using namespace Qt::StringLiterals;

namespace {

GdtfArchiveRead readData(const QString &name, const GdtfArchiveLimits &limits = {})
{
    // Default limits apply unless a test passes its own; files come from the gdtf folder of the
    // test data.
    return readGdtfDescription(test::readFile(test::dataPath("gdtf/") + name), limits);
}

} // namespace

class TestGdtfArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesUnsafeArchives_data();
    void refusesUnsafeArchives();
    void limits();
    void climbingPaths_data();
    void climbingPaths();
};

void TestGdtfArchive::refusesUnsafeArchives_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why");
    QTest::newRow("cut in half") << u"truncated.gdtf"_s << Msg::gdtfNotZip();
    QTest::newRow("not a zip") << u"LICENSE"_s << Msg::gdtfNotZip();
    // Two entries named description.xml are reported as not a zip at all.
    QTest::newRow("description twice") << u"twodescriptions.gdtf"_s << Msg::gdtfNotZip();
    QTest::newRow("climbs out") << u"climbing.gdtf"_s << Msg::gdtfPathClimbsOut(u"../../evil.sh"_s);
    // An absolute entry path gets the same refusal as one that climbs with "..", and the message
    // names the path.
    QTest::newRow("absolute path") << u"absolute.gdtf"_s << Msg::gdtfPathClimbsOut(u"/etc/evil"_s);
    QTest::newRow("no description") << u"nodescription.gdtf"_s << Msg::gdtfNoDescription();
    QTest::newRow("zip bomb") << u"bomb.gdtf"_s << Msg::gdtfBomb(u"models/3ds/base.3ds"_s);
    QTest::newRow("encrypted") << u"encrypted.gdtf"_s << Msg::gdtfEncrypted(u"description.xml"_s);
    QTest::newRow("bzip2") << u"bzip2.gdtf"_s << Msg::gdtfCompression(u"description.xml"_s);
    // An archive whose recorded sizes do not hold leaves the description unreadable.
    QTest::newRow("size lies") << u"liar.gdtf"_s << Msg::gdtfDescriptionUnreadable();
    // Names that lead to the same file once "./", letter case or doubled slashes are set aside
    // collide, and the message names both entries.
    QTest::newRow("./ and plain name")
        << u"dotslash.gdtf"_s
        << Msg::gdtfNamesCollide(u"./description.xml"_s, u"description.xml"_s);
    QTest::newRow("letter case") << u"lettercase.gdtf"_s
                                 << Msg::gdtfNamesCollide(
                                        u"Description.xml"_s, u"description.xml"_s);
    QTest::newRow("double slash") << u"doubleslash.gdtf"_s
                                  << Msg::gdtfNamesCollide(
                                         u"models//body.3ds"_s, u"models/body.3ds"_s);
    QTest::newRow("NUL in a name")
        << u"nul.gdtf"_s << Msg::gdtfNameHoldsNul(u"description.xml\\0x"_s);
}

void TestGdtfArchive::refusesUnsafeArchives()
{
    QFETCH(QString, file);
    QFETCH(QString, why);
    const GdtfArchiveRead read = readData(file);
    QVERIFY(!read.ok());
    QCOMPARE(read.error, why);
    // A refused read leaves no partial description behind.
    QVERIFY(read.description.isEmpty());
}

void TestGdtfArchive::limits()
{
    const GdtfArchiveRead tiny = readData(u"tiny.gdtf"_s);
    QVERIFY2(tiny.ok(), qPrintable(tiny.error));
    QVERIFY(tiny.description.startsWith("<?xml"));
    QVERIFY(tiny.description.endsWith("</GDTF>\n"));
    // Designated initialisers set one limit and keep the defaults for the rest; each message
    // carries the limit that was broken.
    QCOMPARE(readData(u"tiny.gdtf"_s, { .maxEntries = 0 }).error, Msg::gdtfTooManyEntries(0));
    QCOMPARE(readData(u"tiny.gdtf"_s, { .maxTotalSize = 100 }).error, Msg::gdtfTooLarge(100));
    QCOMPARE(readData(u"tiny.gdtf"_s, { .maxDescriptionSize = 100 }).error,
        Msg::gdtfDescriptionTooLarge(100));
    // The bomb's 32 MiB of blanks pass a ratio made for them; description.xml then reads.
    QVERIFY(readData(u"bomb.gdtf"_s, { .maxRatio = 2000 }).ok());
}

void TestGdtfArchive::climbingPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("climbs");
    QTest::newRow("plain") << u"description.xml"_s << false;
    QTest::newRow("folder") << u"wheels/gobo1.png"_s << false;
    // Going into models and back out stays inside the root. One ".." more climbs out, and
    // backslashes count as separators.
    QTest::newRow("down and up") << u"./models/../description.xml"_s << false;
    QTest::newRow("parent") << u"../description.xml"_s << true;
    QTest::newRow("deeper parent") << u"models/../../x"_s << true;
    QTest::newRow("backslashes") << u"models\\..\\..\\x"_s << true;
    QTest::newRow("absolute") << u"/tmp/x"_s << true;
    // A drive prefix counts as leaving the root even without a slash.
    QTest::newRow("drive") << u"C:evil.exe"_s << true;
}

void TestGdtfArchive::climbingPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, climbs);
    QCOMPARE(climbsOut(path), climbs);
}

QTEST_GUILESS_MAIN(TestGdtfArchive)
#include "test_gdtfarchive.moc"
