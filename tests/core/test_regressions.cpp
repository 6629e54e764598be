#include "fileproperties.h"
#include "profilefixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTest>

using namespace qx7;
using namespace qx7::test;

// Inputs that once broke what the fuzz targets check, each kept in tests/data/regressions with
// the story in its README: profiles (.LDF), QLC+ definitions (.qxf), and JSON documents for
// `ldf build` or OFL fixtures (.json), and GDTF files (.gdtf). The README's Target column says
// which property a file is held to, as two kinds share the .json suffix.
namespace {

// The Target column of the file's row in tests/data/regressions/README.md; empty when the file
// has no row.
QString regressionTarget(const QString &fileName)
{
    const QStringList lines
        = QString::fromUtf8(readFile(dataPath("regressions/README.md"))).split(u'\n');
    for (const QString &line : lines) {
        const QStringList cells = line.split(u'|');
        if (cells.size() > 3 && cells[1].trimmed() == fileName)
            return cells[2].trimmed();
    }
    return {};
}

} // namespace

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
    const QStringList names
        = dir.entryList({ QStringLiteral("*.LDF"), QStringLiteral("*.qxf"),
                            QStringLiteral("*.json"), QStringLiteral("*.gdtf") },
            QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestRegressions::inputsThatOnceBrokeAProperty()
{
    QFETCH(QString, path);
    const QByteArray bytes = readFile(path);
    QVERIFY(!bytes.isEmpty());
    const QString target = regressionTarget(QFileInfo(path).fileName());
    using Property = QString (*)(const QByteArray &);
    const QHash<QString, Property> properties {
        { QStringLiteral("profilereader"), &profileProblem },
        { QStringLiteral("qlcimport"), &qlcImportProblem },
        { QStringLiteral("profilejson"), &jsonProblem },
        { QStringLiteral("oflimport"), &oflImportProblem },
        { QStringLiteral("gdtfimport"), &gdtfImportProblem },
        { QStringLiteral("chartimport"), &chartImportProblem },
    };
    QVERIFY2(properties.contains(target),
        qPrintable(QStringLiteral("no known target in the README: \"%1\"").arg(target)));
    const QString problem = properties.value(target)(bytes);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestRegressions)
#include "test_regressions.moc"
