// The editor built without libola: the live panel says live output is not available, and
// cannot be turned on; the rest of the window works as ever.
#include "editorharness.h"
#include "files.h"

#include "livepanel.h"

#include <QLabel>

using namespace qx7;

class TestLiveNotAvailable : public QObject
{
    Q_OBJECT

private slots:
    void panelSaysSoAndStaysOff()
    {
        Editor editor;
        QVERIFY(editor.ok);
        QVERIFY(editor.window.openNamedProfile(test::dataPath("typical.LDF")));
        QTest::keyClick(&editor.window, Qt::Key_F9);
        LivePanel *panel = editor.window.livePanel();
        QVERIFY(panel->isVisible());
        QVERIFY(panel->statusText().contains("not available"));
        QVERIFY(!editor.find<QPushButton>(QStringLiteral("liveToggle"))->isEnabled());
        panel->setLive(true);
        QVERIFY(!panel->isLive());
        QCOMPARE(editor.find<QLabel>(QStringLiteral("liveFootprint"))->text(),
            QStringLiteral("Universe 1, slots 1 to 6 (6 channels)."));
    }
};

QTEST_MAIN(TestLiveNotAvailable)
#include "test_livenotavailable.moc"
