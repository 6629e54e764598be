#include "../../bench/fullfixture.h"
#include "chartreading.h"
#include "files.h"
#include "ldfprocess.h"
#include "profile/profilefile.h"
#include "profile/profilewriter.h"
#include "profilefixtures.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

// `ldf chart`: the DMX chart as PDF and as one HTML page, read back as a person would.
class TestLdfChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfHoldsEveryChannelAndStep_data();
    void pdfHoldsEveryChannelAndStep();
    void largestFixtureFitsTwoPages_data();
    void largestFixtureFitsTwoPages();
    void htmlIsValidEscapedAndSelfContained();
    void usageErrors_data();
    void usageErrors();

private:
    QTemporaryDir m_dir;
};

void TestLdfChart::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestLdfChart::pdfHoldsEveryChannelAndStep_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("paper"); // --paper, or none for the default
    QTest::addColumn<QString>("size"); // as pdfinfo names it
    QTest::addColumn<QString>("strobe"); // the strobe range the chart shows, if any

    // The typical use: SPOT, six channels, the three-colour steps, gobo levels 8, 128, 255.
    QTest::newRow("typical, A4") << dataPath("typical.LDF") << QString() << u"(A4)"_s << QString();
    QTest::newRow("typical, Letter")
        << dataPath("typical.LDF") << u"Letter"_s << u"(letter)"_s << QString();
    // Nine channels with a strobe range, colour steps, gobos and shows.
    QTest::newRow("spot") << dataPath("spot.LDF") << u"a4"_s << u"(A4)"_s
                          << u"10 to 250, default 0"_s;
}

// Every channel (number, attribute, label, default) and every step of each table that holds
// levels is on the chart's pages, one or two of the paper asked for.
void TestLdfChart::pdfHoldsEveryChannelAndStep()
{
    QFETCH(QString, profile);
    QFETCH(QString, paper);
    QFETCH(QString, size);
    QFETCH(QString, strobe);

    const QString pdf = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".pdf"_s);
    QStringList arguments { u"chart"_s, profile, u"-o"_s, pdf };
    if (!paper.isEmpty())
        arguments << u"--paper"_s << paper;
    const Run run = ldf(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(readFile(pdf).startsWith("%PDF-"));

    Fixture fixture;
    QVERIFY(!openProfileFile(fixture, profile).refused());
    QVERIFY(fixture.channelCount > 0);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(fixture.name), qPrintable(text));
    const QStringList misses = chartMisses(fixture, text);
    QVERIFY2(misses.isEmpty(), qPrintable(misses.join(u'\n') + u"\n\n"_s + text));
    if (!strobe.isEmpty())
        QVERIFY2(text.contains(strobe), qPrintable(text));
    const int pages = pdfInfo(pdf, u"Pages"_s).toInt();
    QVERIFY2(pages == 1 || pages == 2, qPrintable(QString::number(pages)));
    QVERIFY2(pdfInfo(pdf, u"Page size"_s).endsWith(size), qPrintable(pdfInfo(pdf, u"Page size"_s)));
}

void TestLdfChart::largestFixtureFitsTwoPages_data()
{
    QTest::addColumn<QString>("paper");
    QTest::newRow("A4") << u"A4"_s;
    QTest::newRow("Letter") << u"Letter"_s;
}

// 36 channels, four full colour groups, five gobos, four shows and three strobe ranges: two
// pages at most, every channel and step on them, none cut off at the page's edge.
void TestLdfChart::largestFixtureFitsTwoPages()
{
    QFETCH(QString, paper);

    const Fixture fixture = bench::fullFixture();
    const QString profile = m_dir.filePath(u"full.LDF"_s);
    QVERIFY(writeFile(profile, ProfileWriter::buildProfile(fixture)));
    const QString pdf = m_dir.filePath(u"full-"_s + paper + u".pdf"_s);
    QCOMPARE(ldf({ u"chart"_s, profile, u"-o"_s, pdf, u"--paper"_s, paper }).exitCode, 0);
    const int pages = pdfInfo(pdf, u"Pages"_s).toInt();
    QVERIFY2(pages == 1 || pages == 2, qPrintable(QString::number(pages)));
    Fixture read;
    QVERIFY(!openProfileFile(read, profile).refused());
    const QString text = pdfText(pdf);
    const QStringList misses = chartMisses(read, text);
    QVERIFY2(misses.isEmpty(), qPrintable(misses.join(u'\n') + u"\n\n"_s + text));
}

// A name and labels of markup are shown as text: the page parses without an error, holds no
// tag of the fixture's, and names no file or address outside itself.
void TestLdfChart::htmlIsValidEscapedAndSelfContained()
{
    Fixture fixture = spotFixture();
    QVERIFY(!fixture.setName(u"<i>&\"'"_s).refused());
    QVERIFY(!fixture.setLabel(0, u"</td>"_s).refused());
    QVERIFY(!fixture.setLabel(1, u"&amp;"_s).refused());
    const QString profile = m_dir.filePath(u"markup.LDF"_s);
    QVERIFY(writeFile(profile, ProfileWriter::buildProfile(fixture)));

    const QString html = m_dir.filePath(u"markup.html"_s);
    const Run run = ldf({ u"chart"_s, profile, u"-o"_s, html });
    QCOMPARE(run.exitCode, 0);
    const QString page = QString::fromUtf8(readFile(html));
    QVERIFY(page.contains(u"&lt;i&gt;&amp;&quot;'"_s));
    QVERIFY(page.contains(u"&lt;/td&gt;"_s));
    QVERIFY(page.contains(u"&amp;amp;"_s));
    QVERIFY(!page.contains(u"<i>"_s));
    for (const QString &outside : { u"src="_s, u"href="_s, u"url("_s, u"@import"_s })
        QVERIFY2(!page.contains(outside), qPrintable(outside));

    const Tool lint = runTool(u"xmllint"_s, { u"--html"_s, u"--noout"_s, html });
    QCOMPARE(lint.exitCode, 0);
    QCOMPARE(lint.err, QString());
    // The same text as the PDF's, in the page's cells.
    QVERIFY(page.contains(u"<td class=\"number\">4</td><td>Shutter/Strobe</td>"_s));
    QVERIFY(page.contains(u"10 to 250, default 0"_s));

    // "-" writes the page to standard output.
    const Run out = ldf({ u"chart"_s, profile, u"-o"_s, u"-"_s });
    QCOMPARE(out.exitCode, 0);
    QCOMPARE(out.out, page);
}

void TestLdfChart::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no -o") << QStringList { u"chart"_s, dataPath("typical.LDF") } << u"--output"_s;
    QTest::newRow("other kind") << QStringList { u"chart"_s, dataPath("typical.LDF"), u"-o"_s,
        u"chart.txt"_s } << u"chart.txt"_s;
    QTest::newRow("other paper") << QStringList { u"chart"_s, dataPath("typical.LDF"), u"-o"_s,
        u"c.pdf"_s, u"--paper"_s, u"B5"_s }
                                 << u"B5"_s;
    QTest::newRow("two files") << QStringList { u"chart"_s, dataPath("typical.LDF"),
        dataPath("spot.LDF"), u"-o"_s, u"c.pdf"_s }
                               << u"chart"_s;
}

// Wrong calls give exit status 2 and write nothing.
void TestLdfChart::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const QStringList before = filesIn(m_dir.path());
    const Run run = ldf(arguments, m_dir.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(filesIn(m_dir.path()), before);
}

QTEST_GUILESS_MAIN(TestLdfChart)
#include "test_ldfchart.moc"
