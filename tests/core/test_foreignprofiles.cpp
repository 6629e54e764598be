/*
 * Feeds ProfileReader profiles that differ from the editor's own output and checks two things. The
 * parse must equal that of the untouched file, and a round trip through applyProfile and
 * ProfileWriter::buildProfile must write the untouched CRLF bytes back. Variants are made in
 * memory by byte replacement on files from the QX7_TEST_DATA directory. The exception is
 * cutFieldsAreToldOnce, which writes its variant to a temporary file because openProfileFile reads
 * from a path and returns the notices the user sees.
 */
#include "model/fixture.h"
#include "model/messages.h"
#include "profile/profilefile.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qx7;
using namespace Qt::StringLiterals;

// Profiles that were not written by the editor: line ends a Unix editor or a checkout leaves,
// fields wider than the controller stores, comments before the first line.
namespace {

QByteArray dataFile(const char *name)
{
    // A missing or unreadable file gives an empty array, which lineEndsReadAsCrLf catches before
    // comparing.
    QFile file(QStringLiteral(QX7_TEST_DATA "/") + QLatin1StringView(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray lfOnly(QByteArray bytes)
{
    // The argument is taken by value, so replace changes only this copy.
    return bytes.replace("\r\n", "\n");
}

// Every other line loses its CR.
QByteArray mixed(const QByteArray &bytes)
{
    QByteArrayList lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        if (lines[i].endsWith('\r'))
            lines[i].chop(1);
    }
    return lines.join('\n');
}

// What re-saving the bytes writes, or the reason they were refused.
QByteArray resaved(const QByteArray &bytes)
{
    const Result<Profile> parsed = ProfileReader::parse(bytes);
    // A refusal comes back as its message in UTF-8, so a comparison against the expected bytes
    // shows the reason in its output.
    if (!parsed.value)
        return parsed.message().toUtf8();
    Fixture f;
    applyProfile(f, *parsed.value);
    return ProfileWriter::buildProfile(f);
}

} // namespace

class TestForeignProfiles : public QObject
{
    Q_OBJECT

private slots:
    void lineEndsReadAsCrLf_data();
    void lineEndsReadAsCrLf();
    void cutFieldsAreToldOnce_data();
    void cutFieldsAreToldOnce();
    void commentBeforeTheFirstLineIsNoData();
};

void TestForeignProfiles::lineEndsReadAsCrLf_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QByteArray>("copy");
    for (const char *name : { "spot.LDF", "typical.LDF" }) {
        const QByteArray original = dataFile(name);
        QTest::addRow("%s LF only", name) << original << lfOnly(original);
        QTest::addRow("%s mixed", name) << original << mixed(original);
    }
}

void TestForeignProfiles::lineEndsReadAsCrLf()
{
    QFETCH(QByteArray, original);
    QFETCH(QByteArray, copy);
    QVERIFY(!original.isEmpty());
    // A data file without CR would make the copy identical, and the case would prove nothing.
    QVERIFY(copy != original);
    const Result<Profile> fromCopy = ProfileReader::parse(copy);
    QVERIFY2(fromCopy.value, qPrintable(fromCopy.message()));
    QCOMPARE(*fromCopy.value, *ProfileReader::parse(original).value);
    QCOMPARE(fromCopy.notes, QStringList());
    // The copy must re-save to the original's CRLF bytes.
    QCOMPARE(resaved(copy), original);
}

void TestForeignProfiles::cutFieldsAreToldOnce_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notice");

    // The stored name holds 8 characters, so SPOTLIGHT1 is cut to SPOTLIGH and a single notice
    // names the cut.
    QTest::newRow("name") << QByteArray("DEVICE  SPOT") << QByteArray("DEVICE  SPOTLIGHT1")
                          << u"SPOTLIGH"_s << Msg::fieldsCut({ Msg::cutName() });
    QTest::newRow("name and two labels")
        << QByteArray("DEVICE  SPOT\r\n") << QByteArray("DEVICE  SPOTLIGHT1\r\n") << u"SPOTLIGH"_s
        << Msg::fieldsCut({ Msg::cutName(), Msg::cutLabel(5), Msg::cutLabel(7) });
    // Blanks beyond the width are no loss.
    QTest::newRow("blanks after the name")
        << QByteArray("DEVICE  SPOT\r\n") << QByteArray("DEVICE  SPOT        \r\n") << u"SPOT    "_s
        << QString();
}

void TestForeignProfiles::cutFieldsAreToldOnce()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, name);
    QFETCH(QString, notice);

    QByteArray bytes = dataFile("spot.LDF");
    QVERIFY(bytes.contains(from));
    bytes.replace(from, to);
    // Only the row whose tag mentions labels also widens two labels. Redlight is cut to Redlig in
    // channel 5 and "Blue  Lamp" to "Blue  " in channel 7, which are rows 4 and 6 counted from 0.
    if (QByteArray(QTest::currentDataTag()).contains("labels")) {
        bytes.replace("Red        13", "Redlight        13");
        bytes.replace("Blue        17", "Blue  Lamp        17");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(u"wide.LDF"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    Fixture f;
    const Outcome opened = openProfileFile(f, path);
    QVERIFY(!opened.refused());
    QCOMPARE(f.name, name);
    // All cuts arrive as a single message rather than one per field.
    QCOMPARE(opened.messages(), notice.isEmpty() ? QStringList() : QStringList { notice });
    if (!notice.isEmpty() && notice.contains(Msg::cutLabel(5))) {
        QCOMPARE(f.rows[4].label, u"Redlig"_s);
        QCOMPARE(f.rows[6].label, u"Blue  "_s);
    }
}

void TestForeignProfiles::commentBeforeTheFirstLineIsNoData()
{
    const QByteArray original = dataFile("spot.LDF");
    for (const QByteArray &comment :
        { QByteArray(";DEVICE  EVIL\r\n"), QByteArray(";x\r\n;DEVICE  EVIL\n;CHANNEL  2\r\n") }) {
        const Result<Profile> parsed = ProfileReader::parse(comment + original);
        QVERIFY2(parsed.value, qPrintable(parsed.message()));
        QCOMPARE(parsed.value->name, u"SPOT"_s);
        QCOMPARE(parsed.value->channels.size(), 9);
        QCOMPARE(resaved(comment + original), original);
    }
}

QTEST_GUILESS_MAIN(TestForeignProfiles)
#include "test_foreignprofiles.moc"
