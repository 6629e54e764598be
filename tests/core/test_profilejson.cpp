/*
 * Checks the JSON form of a profile in both directions. Each valid profile from the shared corpus
 * goes through ProfileJson::toJson and fromJson, is applied to a fresh Fixture, and must write the
 * same LDF bytes as the opened one. Malformed documents must be refused with a message that starts
 * with the document name and contains the reason.
 */
#include "files.h"
#include "formats/json/profilejson.h"
#include "model/fixture.h"
#include "profile/profilecheck.h"
#include "profile/profilefile.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

class TestProfileJson : public QObject
{
    Q_OBJECT

private slots:
    void roundTripGivesTheSameProfile_data();
    void roundTripGivesTheSameProfile();
    void malformedDocumentsAreRefused_data();
    void malformedDocumentsAreRefused();
};

void TestProfileJson::roundTripGivesTheSameProfile_data()
{
    // addProfileCorpus supplies the path column that the next test fetches.
    addProfileCorpus();
}

// A valid profile written as JSON and built back is the profile "Save" writes of it: the file's
// own bytes whenever the file is as "Save" writes it.
void TestProfileJson::roundTripGivesTheSameProfile()
{
    QFETCH(QString, path);
    Fixture opened;
    // Files that the reader refuses, or whose fixture checkFixture flags, are skipped, because
    // only a valid profile is expected to survive the round trip.
    if (const Outcome outcome = openProfileFile(opened, path);
        outcome.refused() || !checkFixture(opened).isEmpty())
        QSKIP("not a valid profile");
    // saved is the reference: the route through JSON must end in exactly these bytes.
    const QByteArray saved = ProfileWriter::buildProfile(opened);

    const QByteArray json
        = QJsonDocument(ProfileJson::toJson(ProfileWriter::profileOf(opened))).toJson();
    const Result<Profile> back = ProfileJson::fromJson(json, u"doc"_s);
    QVERIFY2(back.value, qPrintable(back.message()));
    Fixture built;
    // Applying the read-back Profile must report no messages, so nothing was lost or adjusted on
    // the way.
    QCOMPARE(applyProfile(built, *back.value), QStringList());
    QVERIFY(!ProfileWriter::validate(built).refused());
    QCOMPARE(ProfileWriter::buildProfile(built), saved);
    // Line ends of LF alone are the one thing "Save" changes in a valid profile.
    const QByteArray file = readFile(path);
    // A file with no CR LF is compared against the written bytes with every CR dropped; otherwise
    // the bytes must match as they are.
    if (!file.contains("\r\n"))
        QCOMPARE(QString::fromLatin1(saved).remove(u'\r'), QString::fromLatin1(file));
    else
        QCOMPARE(saved, file);
}

void TestProfileJson::malformedDocumentsAreRefused_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("why"); // part of the refusal's text

    const QByteArray channel = R"({"index": 9, "label": "Dim", "value": 255})";
    // doc wraps a channel list in a format-1 document named X. The extra keys given as more are
    // spliced in after the channels array.
    const auto doc = [](const QByteArray &channels, const QByteArray &more = {}) {
        return R"({"format": 1, "name": "X", "channels": [)" + channels + "]" + more + "}";
    };
    QTest::newRow("not JSON") << QByteArray("DEVICE") << u"not JSON"_s;
    QTest::newRow("another format")
        << QByteArray(R"({"format": 2, "name": "X", "channels": []})") << u"format"_s;
    QTest::newRow("no channels") << doc("") << u"1 to 36 channels"_s;
    QTest::newRow("label not text")
        << doc(R"({"index": 9, "label": 5, "value": 0})") << u"channel 1 label"_s;
    QTest::newRow("value beyond 999")
        << doc(R"({"index": 9, "label": "D", "value": 1000})") << u"channel 1 value"_s;
    QTest::newRow("no such attribute")
        << doc(R"({"index": 46, "label": "D", "value": 0})") << u"channel 1 index"_s;
    QTest::newRow("strobe without maximum")
        << doc(R"({"index": 10, "label": "S", "value": 0, "strobe": {"minimum": 0}})")
        << u"strobe maximum"_s;
    // The gobo table names one channel but its first row holds two levels, so the refusal points
    // at row 1.
    QTest::newRow("short table row")
        << doc(channel, R"(, "gobo": {"channels": [1], "rows": [[1, 2]]})") << u"row 1"_s;
}

void TestProfileJson::malformedDocumentsAreRefused()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, why);
    // The second argument is the name that every refusal message must begin with.
    const Result<Profile> read = ProfileJson::fromJson(document, u"doc.json"_s);
    QVERIFY(!read.value);
    QVERIFY2(read.message().startsWith(u"doc.json"_s), qPrintable(read.message()));
    QVERIFY2(read.message().contains(why), qPrintable(read.message()));
}

QTEST_GUILESS_MAIN(TestProfileJson)
#include "test_profilejson.moc"
