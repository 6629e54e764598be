// The editor started in the environment's language or in the one chosen in it: its page bar
// and its messages translated, the English sources exactly as they are under C, and the profile
// it saves the same in every language.
#include "editorharness.h"
#include "files.h"
#include "language.h"
#include "languagechoice.h"

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

const char *const BarButtons[] = { "fixturePropertiesButton", "colourMixButton", "cmyWheelButton",
    "goboShowButton", "openButton", "libraryButton", "saveButton", "saveAsButton" };

// The locale of messages as LANG alone gives it, and the editor's translation installed as its
// start installs it.
void startIn(const QByteArray &lang)
{
    for (const char *name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        qunsetenv(name);
    qputenv("LANG", lang);
    Language::install(startupLanguage());
}

QStringList captions(const Editor &editor)
{
    QStringList shown;
    for (const char *name : BarButtons)
        shown << editor.find<QPushButton>(QLatin1StringView(name))->text();
    return shown;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void startsInTheEnvironmentsLanguage_data();
    void startsInTheEnvironmentsLanguage();
    void profileIsTheSameInEveryLanguage();
    void choiceIsRememberedForTheNextStart();

private:
    QTemporaryDir m_settings;
    QByteArray m_lang = qgetenv("LANG");
};

void TestLanguage::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestLanguage::cleanup()
{
    qputenv("LANG", m_lang);
    Language::install(u"en"_s);
    QFile::remove(m_settings.filePath(u"qx7-profile-creator/editor.ini"_s));
}

void TestLanguage::startsInTheEnvironmentsLanguage_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("Chinese") << "zh_CN.UTF-8"_ba
                             << QStringList { u"灯具属性"_s, u"RGBWAU 混色"_s, u"CMY 与颜色盘"_s,
                                    u"图案与程序"_s, u"打开…"_s, u"灯库…"_s, u"保存"_s,
                                    u"灯具另存为"_s }
                             << u"请输入灯具名称"_s;
    QTest::newRow("German") << "de_DE.UTF-8"_ba
                            << QStringList { u"Geräteeigenschaften"_s, u"RGBWAU-Mischung"_s,
                                   u"CMY/Farbrad"_s, u"Gobo/Show"_s, u"Öffnen …"_s,
                                   u"Bibliothek …"_s, u"Speichern"_s, u"Gerät speichern unter"_s }
                            << u"Bitte den Gerätenamen eingeben"_s;
    // The sources, blanks and spelling as they are.
    QTest::newRow("C") << "C"_ba
                       << QStringList { u"Fixture Properties "_s, u"RGBWAU"_s, u"CMY-Color_W"_s,
                              u"Gobo--Show"_s, u"Open . . ."_s, u"Library . . ."_s, u"Save"_s,
                              u"Save Fixture As "_s }
                       << u"Please enter the fixtyre name "_s;
}

void TestLanguage::startsInTheEnvironmentsLanguage()
{
    QFETCH(QByteArray, lang);
    QFETCH(QStringList, captions);
    QFETCH(QString, refusal);
    startIn(lang);
    Editor editor;
    QVERIFY(editor.ok);
    QCOMPARE(::captions(editor), captions);
    QTest::mouseClick(editor.find<QPushButton>(u"saveButton"_s), Qt::LeftButton);
    QCOMPARE(editor.dialogs.errors, QStringList { refusal });
}

// The template, its Chinese comment, the name, the labels: nothing of a translation reaches
// the file.
void TestLanguage::profileIsTheSameInEveryLanguage()
{
    QTemporaryDir folder;
    QList<QByteArray> saved;
    for (const QByteArray &lang : { "C"_ba, "zh_CN.UTF-8"_ba, "de_DE.UTF-8"_ba }) {
        startIn(lang);
        Editor editor;
        QVERIFY(editor.ok);
        // The translation is in place, or the comparison below would prove nothing.
        QCOMPARE(editor.find<QPushButton>(u"saveButton"_s)->text() == u"Save"_s, lang == "C");
        Editor::typeInto(editor.find<QLineEdit>(u"nameBox"_s), u"SPOT"_s);
        QVERIFY(
            editor.chooseChannels({ Attr::Pan, Attr::Tilt, Attr::Dimmer, Attr::ShutterStrobe }));
        const QString path = folder.filePath(QString::fromLatin1(lang) + u".LDF"_s);
        editor.dialogs.saveNames << path;
        QTest::mouseClick(editor.find<QPushButton>(u"saveAsButton"_s), Qt::LeftButton);
        QVERIFY2(editor.dialogs.errors.isEmpty(), qPrintable(editor.dialogs.errors.join(u'\n')));
        saved << readFile(path);
        QVERIFY(!saved.last().isEmpty());
        QCOMPARE(saved.last(), saved.first());
    }
}

// A choice in the editor is remembered and wins over the environment at the next start; "the
// system's" gives the environment back, and a setting that names no language is passed over.
void TestLanguage::choiceIsRememberedForTheNextStart()
{
    startIn("de_DE.UTF-8");
    Editor editor;
    QVERIFY(editor.ok);
    auto *button = editor.find<QToolButton>(u"languageButton"_s);
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), u"Sprache"_s);
    const auto choose = [button](const QString &language) {
        for (QAction *action : button->menu()->actions()) {
            if (action->isCheckable() && action->data().toString() == language) {
                action->trigger();
                return true;
            }
        }
        return false;
    };

    QVERIFY(choose(u"zh_CN"_s));
    QCOMPARE(startupLanguage(), u"zh_CN"_s);
    QVERIFY(
        editor.find<QLabel>(u"fileStatus"_s)
            ->text()
            .contains(u"Der Editor verwendet die gewählte Sprache ab seinem nächsten Start."_s));
    QVERIFY(choose(u"en"_s));
    QCOMPARE(startupLanguage(), u"en"_s);
    QVERIFY(choose(QString()));
    QCOMPARE(startupLanguage(), u"de"_s);

    QSettings(QSettings::NativeFormat, QSettings::UserScope, u"qx7-profile-creator"_s)
        .setValue(u"language"_s, u"../fr"_s);
    QCOMPARE(startupLanguage(), u"de"_s);
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
