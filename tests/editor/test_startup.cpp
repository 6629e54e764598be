/*
 * Tests starting the editor with a profile named on its command line: profileToOpen picks the path
 * out of the arguments, openNamedProfile loads it as the Open command would, and a broken, missing
 * or misnamed file leaves the empty fixture with the same messages openProfileFile gives.
 */
#include "editorharness.h"
#include "files.h"
#include "startup.h"

#include "model/messages.h"
#include "profile/profilefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// An absolute path built from the test data folder given at build time.
const QString Spot = QStringLiteral(QX7_TEST_DATA "/spot.LDF");

} // namespace

// Starting the editor with a profile on its command line, as a double click in a file manager
// does through the desktop entry.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void profileToOpen_data();
    void profileToOpen();
    void namedProfileOpensAsOpenDoes();
    void brokenProfileLeavesTheEmptyFixture_data();
    void brokenProfileLeavesTheEmptyFixture();
};

void TestStartup::profileToOpen_data()
{
    QTest::addColumn<QStringList>("arguments");
    // An empty string means no profile is expected.
    QTest::addColumn<QString>("profile"); // empty: none

    const QString program = u"qx7-profile-creator"_s;
    QTest::newRow("none") << QStringList { program } << QString();
    QTest::newRow("absolute") << QStringList { program, Spot } << Spot;
    // A relative name resolves against the current working folder.
    QTest::newRow("relative to the working folder") << QStringList { program,
        u"shows/spot.LDF"_s } << QDir::current().absoluteFilePath(u"shows/spot.LDF"_s);
    // After "--" a name beginning with a dash is taken as a file, not an option.
    QTest::newRow("a name like an option, after --") << QStringList { program, u"--"_s,
        u"-spot.LDF"_s } << QDir::current().absoluteFilePath(u"-spot.LDF"_s);
}

void TestStartup::profileToOpen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, profile);

    // No profile named gives an empty optional.
    const std::optional<QString> named = qx7::profileToOpen(arguments);
    QCOMPARE(named.has_value(), !profile.isEmpty());
    if (named)
        QCOMPARE(*named, profile);
}

void TestStartup::namedProfileOpensAsOpenDoes()
{
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.window.openNamedProfile(Spot));

    Fixture opened;
    // The same file read straight with openProfileFile is the reference the window must match.
    QVERIFY(!openProfileFile(opened, Spot).refused());
    QCOMPARE(editor.window.fixture(), opened);
    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(editor.dialogs.asked, QStringList());
    // The window shows it, and "Save" writes back to the file.
    QCOMPARE(editor.find<QLineEdit>(u"nameBox"_s)->text(), u"SPOT"_s);
    // The spot profile has nine channels; row 10 and beyond stay hidden.
    QCOMPARE(editor.countBox()->value(), 9);
    QVERIFY(editor.row<QWidget>("attributeBox", 9)->isVisible());
    QVERIFY(!editor.row<QWidget>("attributeBox", 10)->isVisible());
    // Widget rows count from 1 and fixture rows from 0, so label row 4 is rows[3].
    QCOMPARE(editor.row<QLineEdit>("labelBox", 4)->text(), opened.rows[3].label);
    QCOMPARE(editor.window.file().path, Spot);
    QVERIFY(editor.window.file().pathSet);
}

void TestStartup::brokenProfileLeavesTheEmptyFixture_data()
{
    QTest::addColumn<QString>("name");
    // A null array means the file is never written.
    QTest::addColumn<QByteArray>("bytes"); // null: no such file

    QFile spot(Spot);
    QVERIFY(spot.open(QIODevice::ReadOnly));
    QTest::newRow("cut short") << u"cut.LDF"_s << spot.readAll().first(3000);
    QTest::newRow("missing") << u"missing.LDF"_s << QByteArray();
    QTest::newRow("not a profile's extension") << u"spot.doc"_s << QByteArray("DEVICE  SPOT");
}

void TestStartup::brokenProfileLeavesTheEmptyFixture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!bytes.isNull())
        QVERIFY(writeFile(path, bytes));

    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(!editor.window.openNamedProfile(path));
    Fixture untouched;
    // Opening the same path directly gives the messages the window must have shown as errors, and
    // there must be at least one.
    const Outcome refused = openProfileFile(untouched, path);
    QVERIFY(!refused.messages().isEmpty());
    QCOMPARE(editor.dialogs.errors, refused.messages());
    // The failed open leaves the default fixture, an empty name and no channels.
    QCOMPARE(editor.window.fixture(), Fixture());
    QCOMPARE(editor.find<QLineEdit>(u"nameBox"_s)->text(), QString());
    QCOMPARE(editor.countBox()->value(), 0);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
