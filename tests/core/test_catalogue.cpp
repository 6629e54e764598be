#include "model/catalogue.h"
#include "model/grids.h"

#include <QTest>

using namespace qx7;

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void codeLookup_data();
    void codeLookup();
    void groupsAndLimits();
};

void TestCatalogue::entries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Page>("page"); // the page a choice leaves to enter

    const int editable = int(ValueBoxKind::Editable);
    const int fixed = int(ValueBoxKind::Fixed);
    const int range = int(ValueBoxKind::Range);
    const Page none = Page::Main;
    const Page mix = Page::ColourMix;
    const Page cmy = Page::CmyWheel;
    const Page gobo = Page::GoboShow;
    // Rows spread over the whole table so that a shifted or mistyped entry shows.
    QTest::newRow("none") << 0 << "----------" << '\0' << "----------" << "0" << editable << none;
    QTest::newRow("pan") << 1 << "Pan" << 'K' << "Pan   " << "128" << editable << none;
    QTest::newRow("tilt") << 3 << "Tilt" << 'L' << "Tilt  " << "128" << editable << none;
    QTest::newRow("colour wheel") << 7 << "Color" << 'I' << "Color" << "0" << fixed << cmy;
    QTest::newRow("gobo") << 8 << "Gobo" << 'O' << "Gobo" << "0" << fixed << gobo;
    QTest::newRow("strobe") << 10 << "Shutter/Strobe" << 'T' << "Shuttr" << "0" << range << none;
    QTest::newRow("dimmer") << 11 << "Dimmer" << 'S' << "Dimmer" << "255" << editable << none;
    QTest::newRow("red") << 13 << "Red" << 'A' << "Red" << "0" << fixed << mix;
    QTest::newRow("red fine") << 14 << "Red Fine" << '0' << "RedFin" << "0" << editable << none;
    QTest::newRow("amber") << 19 << "Amber" << 'D' << "Amber" << "0" << fixed << mix;
    QTest::newRow("white") << 21 << "White" << 'E' << "White" << "0" << fixed << mix;
    QTest::newRow("uv") << 23 << "UV" << 'a' << "UV" << "0" << fixed << mix;
    QTest::newRow("magenta") << 27 << "Magenta" << 'G' << "Magnta" << "0" << fixed << cmy;
    QTest::newRow("show") << 31 << "Show" << 'b' << "Show" << "0" << fixed << gobo;
    QTest::newRow("focus") << 32 << "Focus" << 'R' << "Focus" << "0" << editable << none;
    QTest::newRow("effect rotate") << 36 << "Effect Rotate" << 'W' << "EffRot" << "0" << editable
                                   << none;
    QTest::newRow("program") << 43 << "Program " << '0' << "Prog  " << "0" << editable << none;
    QTest::newRow("generic") << 45 << "Generic Channel" << '0' << "Genric" << "0" << editable
                             << none;
    QTest::newRow("generic showing label")
        << -1 << "Generic Channel" << '0' << "Genric" << "0" << editable << none;
}

void TestCatalogue::entries()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(char, code);
    QFETCH(QString, label);
    QFETCH(QString, defaultValue);
    QFETCH(int, kind);
    QFETCH(Page, page);
    const AttributeInfo &info = attributeInfo(index);
    QCOMPARE(QString(attributeText(index)), text);
    QCOMPARE(attributeCode(index), code);
    QCOMPARE(QString(attributeLabel(index)), label);
    QCOMPARE(QString::fromLatin1(info.defaultValue), defaultValue);
    QCOMPARE(int(info.kind), kind);
    QCOMPARE(pageOf(index), page);
}

void TestCatalogue::codeLookup_data()
{
    QTest::addColumn<char>("code");
    QTest::addColumn<int>("index"); // -1: not resolved

    QTest::newRow("pan") << 'K' << 1;
    QTest::newRow("strobe") << 'T' << 10;
    QTest::newRow("uv") << 'a' << 23;
    QTest::newRow("show") << 'b' << 31;
    QTest::newRow("p/t macro") << 'Z' << 6;
    QTest::newRow("zero is shared") << '0' << -1;
    QTest::newRow("zoom has no entry") << 'V' << -1;
    QTest::newRow("lower-case k") << 'k' << -1;
}

void TestCatalogue::codeLookup()
{
    QFETCH(char, code);
    QFETCH(int, index);
    const std::optional<int> found = attributeIndexOfCode(code);
    QCOMPARE(found.value_or(-1), index);
}

void TestCatalogue::groupsAndLimits()
{
    QList<int> colourFamily;
    QList<int> limited5;
    QList<int> unlimited;
    for (int i = -1; i < AttributeCount; ++i) {
        if (isColourFamily(i))
            colourFamily << i;
        if (occurrenceLimit(i) == 5)
            limited5 << i;
        if (occurrenceLimit(i) == 0)
            unlimited << i;
        if (i > 0 && i != 8 && i != 45)
            QCOMPARE(occurrenceLimit(i), 4);
        QVERIFY(attributeCode(i) != 'V');
    }
    QCOMPARE(colourFamily, (QList<int>{7, 13, 15, 17, 19, 21, 23, 25, 27, 29}));
    QCOMPARE(limited5, QList<int>{8});
    QCOMPARE(unlimited, (QList<int>{-1, 0, 45}));
    QVERIFY(isRgb(13) && isRgb(15) && isRgb(17) && !isRgb(14) && !isRgb(21));
    QVERIFY(isCmy(25) && isCmy(27) && isCmy(29) && !isCmy(26) && !isCmy(7));
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
