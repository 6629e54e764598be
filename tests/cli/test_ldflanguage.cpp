// ldf in another language: its messages are translated, while what it writes for programs and
// into files is the same, byte for byte, in every language.
#include "files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// Raw bytes rather than strings, so machineOutputIsTheSame compares the output byte for byte.
struct Output
{
    QByteArray out;
    QByteArray err;
    QByteArray file; // what was written to the file named `written`, if any
};

// ldf with the locale of messages given by LANG alone, as a user's shell would start it.
Output ldfIn(const QString &lang, const QStringList &arguments, const QString &written = {})
{
    // LANGUAGE, LC_ALL and LC_MESSAGES would each take precedence over LANG in choosing the
    // language of messages, so they are removed to let LANG alone decide.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        environment.remove(QLatin1StringView(name));
    environment.insert(u"LANG"_s, lang);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QX7_LDF_PATH), arguments);
    // A one-minute limit; a run that hangs stops the whole test program instead of giving partial
    // output.
    if (!process.waitForFinished(60000))
        qFatal("ldf did not finish");
    Output output { process.readAllStandardOutput(), process.readAllStandardError(), {} };
    // The file is read and then removed, so the next language's run cannot pass by finding the
    // file that the previous run left behind.
    if (!written.isEmpty()) {
        output.file = readFile(written);
        QFile::remove(written);
    }
    return output;
}

// Each is compared against the output of the C locale.
const QStringList Languages = { u"zh_CN.UTF-8"_s, u"de_DE.UTF-8"_s };

} // namespace

class TestLdfLanguage : public QObject
{
    Q_OBJECT

private slots:
    void machineOutputIsTheSame_data();
    void machineOutputIsTheSame();
    void messagesAreTranslated_data();
    void messagesAreTranslated();
};

void TestLdfLanguage::machineOutputIsTheSame_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("written");
    // Static, so the folder and the charts written into it still exist when the test function runs
    // each row.
    static QTemporaryDir folder;
    const QString spot = dataPath("spot.LDF");
    const QString library = dataPath("library");
    const QString out = folder.filePath(u"out"_s);
    QTest::newRow("show --json") << QStringList { u"show"_s, u"--json"_s, spot } << QString();
    QTest::newRow("find --json") << QStringList { u"find"_s, u"--json"_s, u"--in"_s, library,
        u"robe"_s } << QString();
    QTest::newRow("find") << QStringList { u"find"_s, u"--in"_s, library, u"robe"_s } << QString();
    QTest::newRow("import --list")
        << QStringList { u"import"_s, u"--list"_s, dataPath("hazer.qxf") } << QString();
    QTest::newRow("resave") << QStringList { u"resave"_s, spot, u"-o"_s, out + u".LDF"_s }
                            << out + u".LDF"_s;
    QTest::newRow("export") << QStringList { u"export"_s, spot, u"-o"_s, out + u".qxf"_s }
                            << out + u".qxf"_s;
    QTest::newRow("import") << QStringList { u"import"_s, dataPath("minispot.qxf"), u"-o"_s,
        out + u".LDF"_s } << out + u".LDF"_s;
    // A chart names its modes and the channels it skips itself: data, in no language.
    const QString twoCharts = folder.filePath(u"two.txt"_s);
    const QString skipping = folder.filePath(u"skipping.txt"_s);
    // The first chart starts again at CH1 and so holds two charts; the second has no CH2.
    if (!writeFile(twoCharts, "CH1 Pan\nCH2 Tilt\nCH1 Dimmer\n"_ba)
        || !writeFile(skipping, "CH1 Pan\nCH3 Tilt\n"_ba))
        qWarning("cannot write the charts in %s", qPrintable(folder.path()));
    QTest::newRow("import --list, two charts")
        << QStringList { u"import"_s, u"--list"_s, twoCharts } << QString();
    QTest::newRow("import, a chart that skips a channel") << QStringList { u"import"_s, skipping,
        u"-o"_s, out + u"-chart.LDF"_s } << out + u"-chart.LDF"_s;
}

void TestLdfLanguage::machineOutputIsTheSame()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, written);
    // The C locale gives the reference output for every other language.
    const Output english = ldfIn(u"C"_s, arguments, written);
    // Each row must produce something, on standard output or in the file, or the comparisons below
    // would pass on two empty outputs.
    QVERIFY2(!english.out.isEmpty() || !english.file.isEmpty(), english.err.constData());
    for (const QString &language : Languages) {
        const Output other = ldfIn(language, arguments, written);
        QVERIFY2(other.out == english.out, qPrintable(language));
        QVERIFY2(other.file == english.file, qPrintable(language));
    }
}

void TestLdfLanguage::messagesAreTranslated_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("usage");
    QTest::newRow("Chinese") << u"zh_CN.UTF-8"_s << u"ldf: nothere.LDF 不存在。\n"_s << u"命令："_s;
    QTest::newRow("German") << u"de_DE.UTF-8"_s << u"ldf: nothere.LDF existiert nicht.\n"_s
                            << u"Befehle:"_s;
    QTest::newRow("C") << u"C"_s << u"ldf: nothere.LDF does not exist.\n"_s << u"Commands:"_s;
    // Unknown or malformed, the locale speaks the English sources.
    QTest::newRow("French") << u"fr_FR.UTF-8"_s << u"ldf: nothere.LDF does not exist.\n"_s
                            << u"Commands:"_s;
    // A value with a non-ASCII character and a climb up the path must still fall back to English
    // rather than load any translation.
    QTest::newRow("garbage") << u"\u00ff/../zh_CN"_s << u"ldf: nothere.LDF does not exist.\n"_s
                             << u"Commands:"_s;
}

void TestLdfLanguage::messagesAreTranslated()
{
    QFETCH(QString, lang);
    QFETCH(QString, missing);
    QFETCH(QString, usage);
    QTemporaryDir folder;
    const QString absent = folder.filePath(u"nothere.LDF"_s);
    const Output refused = ldfIn(lang, { u"show"_s, absent });
    // The message names the full path it was given, so the expected text has the bare file name
    // replaced by that path.
    QCOMPARE(QString::fromUtf8(refused.err), QString(missing).replace(u"nothere.LDF"_s, absent));
    const QString help = QString::fromUtf8(ldfIn(lang, { u"--help"_s }).out);
    // The newlines on both sides require the heading to stand on a line of its own in the help
    // text.
    QVERIFY2(help.contains(u'\n' + usage + u'\n'), qPrintable(help));
}

QTEST_GUILESS_MAIN(TestLdfLanguage)
#include "test_ldflanguage.moc"
