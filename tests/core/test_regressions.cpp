#include "fileproperties.h"
#include "profilefixtures.h"

#include <QDir>
#include <QTest>

using namespace qx7;
using namespace qx7::test;

// Inputs that once broke what the fuzz targets check, each kept in tests/data/regressions with
// the story in its README: profiles (.LDF), QLC+ definitions (.qxf) and GDTF files (.gdtf).
class TestRegressions : public QObject
{
    Q_OBJECT

private slots:
    void inputsThatOnceBrokeAProperty_data();
    void inputsThatOnceBrokeAProperty();
};

void TestRegressions::inputsThatOnceBrokeAProperty_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(dataPath("regressions"));
    const QStringList names = dir.entryList(
        {QStringLiteral("*.LDF"), QStringLiteral("*.qxf"), QStringLiteral("*.gdtf")}, QDir::Files,
        QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestRegressions::inputsThatOnceBrokeAProperty()
{
    QFETCH(QString, path);
    const QByteArray bytes = readFile(path);
    QVERIFY(!bytes.isEmpty());
    const QString problem = path.endsWith(QStringLiteral(".qxf"))    ? qlcImportProblem(bytes)
                            : path.endsWith(QStringLiteral(".gdtf")) ? gdtfImportProblem(bytes)
                                                                     : profileProblem(bytes);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestRegressions)
#include "test_regressions.moc"
