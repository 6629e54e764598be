// Which language the environment asks for, as gettext reads LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG; and that each shipped translation installs.
#include "language.h"

#include <QCoreApplication>
#include <QTest>

using namespace qx7;
using namespace Qt::StringLiterals;

// A data-driven test class: each row of fromEnvironment_data is one environment, and
// installsEachShippedLanguage runs on its own.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // The columns are the values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order,
    // followed by the expected language.
    void fromEnvironment_data();
    void fromEnvironment();
    void installsEachShippedLanguage();
};

void TestLanguage::fromEnvironment_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    // A null QString stands for a variable the row leaves out, as the "nothing set" row shows.
    const QString none;
    QTest::newRow("nothing set") << none << none << none << none << u"en"_s;
    QTest::newRow("LANG Chinese") << none << none << none << u"zh_CN.UTF-8"_s << u"zh_CN"_s;
    QTest::newRow("LANG German") << none << none << none << u"de_DE.UTF-8"_s << u"de"_s;
    QTest::newRow("Austrian, modifier") << none << none << none << u"de_AT@euro"_s << u"de"_s;
    QTest::newRow("Singapore") << none << none << none << u"zh_SG.GB2312"_s << u"zh_CN"_s;
    QTest::newRow("bare zh") << none << none << none << u"zh"_s << u"zh_CN"_s;
    QTest::newRow("Taiwan: traditional, not shipped")
        << none << none << none << u"zh_TW.UTF-8"_s << u"en"_s;
    QTest::newRow("C") << none << none << none << u"C"_s << u"en"_s;
    QTest::newRow("C.UTF-8") << none << none << none << u"C.UTF-8"_s << u"en"_s;
    // LC_ALL set to C outweighs LC_MESSAGES and LANG even though both of those name shipped
    // languages, so the answer is English.
    QTest::newRow("LC_ALL wins") << none << u"C"_s << u"de_DE"_s << u"zh_CN"_s << u"en"_s;
    QTest::newRow("LC_MESSAGES before LANG") << none << none << u"de_DE"_s << u"zh_CN"_s << u"de"_s;
    // LANGUAGE is read left to right, and its first shipped entry wins over LANG.
    QTest::newRow("LANGUAGE first") << u"de:zh_CN"_s << none << none << u"zh_CN.UTF-8"_s << u"de"_s;
    QTest::newRow("LANGUAGE skips the unknown")
        << u"fr:zh_CN:de"_s << none << none << u"fr_FR.UTF-8"_s << u"zh_CN"_s;
    // en_GB counts as English, so the search stops there and never reaches the shipped de after
    // it.
    QTest::newRow("English in LANGUAGE stops the search")
        << u"en_GB:de"_s << none << none << u"de_DE.UTF-8"_s << u"en"_s;
    // LANGUAGE only counts when the locale is set and is not C: both rows give en although de is
    // shipped.
    QTest::newRow("LANGUAGE under C is ignored") << u"de"_s << none << none << u"C"_s << u"en"_s;
    QTest::newRow("LANGUAGE without a locale is ignored")
        << u"de"_s << none << none << none << u"en"_s;
    QTest::newRow("unknown language") << none << none << none << u"fr_FR.UTF-8"_s << u"en"_s;
    // A value shaped like a path is rejected outright, not cut down to its language.
    QTest::newRow("malformed") << none << none << none << u"zh_CN/../../de"_s << u"en"_s;
    // Digits, symbols, dots and non-ASCII letters in a code are not taken as a language.
    QTest::newRow("not letters") << u"d3:@:..:_"_s << none << none << u"zh_\u4e2d"_s << u"en"_s;
    QTest::newRow("empty parts of LANGUAGE")
        << u"::de::"_s << none << none << u"fr_FR"_s << u"de"_s;
}

void TestLanguage::fromEnvironment()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    // The brace list must follow the parameter order language, LC_ALL, LC_MESSAGES, LANG, which is
    // also the order of the columns.
    QCOMPARE(Language::fromEnvironment({ language, lcAll, lcMessages, lang }), expected);
}

// Each shipped translation is built in and translates; English, or a language not shipped,
// leaves the sources, also after a translation was installed.
void TestLanguage::installsEachShippedLanguage()
{
    // The lambda looks up the translation at each call, so every check sees whichever translation
    // is installed at that moment.
    const auto caption = [] { return QCoreApplication::translate("MainWindow", "Save"); };
    // expected runs in step with Language::shipped(), so it must keep the order that the next line
    // asserts.
    const QStringList expected = { u"保存"_s, u"Speichern"_s };
    QCOMPARE(Language::shipped(), (QStringList { u"zh_CN"_s, u"de"_s }));
    for (qsizetype i = 0; i < Language::shipped().size(); ++i) {
        QVERIFY(Language::install(Language::shipped()[i]));
        QCOMPARE(caption(), expected[i]);
    }
    // de is installed at this point, so the caption check after this shows that the refused
    // install also removed it.
    QVERIFY(!Language::install(u"fr"_s));
    QCOMPARE(caption(), u"Save"_s);
    QVERIFY(Language::install(u"de"_s));
    // English is refused as well, yet it takes away the de installed just before.
    QVERIFY(!Language::install(u"en"_s));
    QCOMPARE(caption(), u"Save"_s);
}

// The GUI-less main creates a QCoreApplication, which QCoreApplication::translate needs.
QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
