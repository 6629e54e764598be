/*
 * Checks the attribute catalogue against the profile format. For each attribute it checks the
 * text, the one-letter code, the short label, the default value, the value-box kind and the page a
 * choice leads to. It also checks the lookup from code back to index, which indices count as
 * colour, RGB or CMY, and how often each may occur. Finally it checks that each index from 0 to 45
 * keeps the text the format assigns it. Every check is either table-driven or loops over the whole
 * index range, so a catalogue row that moves fails here.
 */
#include "model/catalogue.h"
#include "model/grids.h"

#include <QTest>

#include <array>
#include <utility>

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
    void indexFixedByTheFormat();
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

    // Kinds are compared as ints, the same conversion entries() applies to info.kind, so the
    // expected rows need no enum column.
    const int editable = int(ValueBoxKind::Editable);
    const int fixed = int(ValueBoxKind::Fixed);
    const int range = int(ValueBoxKind::Range);
    const Page none = Page::Main;
    const Page mix = Page::ColourMix;
    const Page cmy = Page::CmyWheel;
    const Page gobo = Page::GoboShow;
    // Rows spread over the whole table, named by the enum, so that an entry that does not belong
    // to its name shows.
    QTest::newRow("none") << Attr::None << "----------" << '\0' << "----------"
                          << "0" << editable << none;
    // Pan and Tilt default to 128 and Dimmer to 255; every other row here defaults to 0. Short
    // labels such as Pan, Tilt and Prog are padded with spaces to six characters, and the
    // comparison includes that padding.
    QTest::newRow("pan") << Attr::Pan << "Pan" << 'K' << "Pan   "
                         << "128" << editable << none;
    QTest::newRow("tilt") << Attr::Tilt << "Tilt" << 'L' << "Tilt  "
                          << "128" << editable << none;
    QTest::newRow("colour wheel") << Attr::Color << "Color" << 'I' << "Color"
                                  << "0" << fixed << cmy;
    QTest::newRow("gobo") << Attr::Gobo << "Gobo" << 'O' << "Gobo"
                          << "0" << fixed << gobo;
    QTest::newRow("strobe") << Attr::ShutterStrobe << "Shutter/Strobe" << 'T' << "Shuttr"
                            << "0" << range << none;
    QTest::newRow("dimmer") << Attr::Dimmer << "Dimmer" << 'S' << "Dimmer"
                            << "255" << editable << none;
    QTest::newRow("red") << Attr::Red << "Red" << 'A' << "Red"
                         << "0" << fixed << mix;
    // Red Fine, Program and Generic all carry code '0', which is why codeLookup expects '0' to
    // resolve to no index.
    QTest::newRow("red fine") << Attr::RedFine << "Red Fine" << '0' << "RedFin"
                              << "0" << editable << none;
    QTest::newRow("amber") << Attr::Amber << "Amber" << 'D' << "Amber"
                           << "0" << fixed << mix;
    QTest::newRow("white") << Attr::White << "White" << 'E' << "White"
                           << "0" << fixed << mix;
    QTest::newRow("uv") << Attr::UV << "UV" << 'a' << "UV"
                        << "0" << fixed << mix;
    QTest::newRow("magenta") << Attr::Magenta << "Magenta" << 'G' << "Magnta"
                             << "0" << fixed << cmy;
    QTest::newRow("show") << Attr::Show << "Show" << 'b' << "Show"
                          << "0" << fixed << gobo;
    QTest::newRow("focus") << Attr::Focus << "Focus" << 'R' << "Focus"
                           << "0" << editable << none;
    QTest::newRow("effect rotate") << Attr::EffectRotate << "Effect Rotate" << 'W' << "EffRot"
                                   << "0" << editable << none;
    // The text of Program ends in a space, as the format table in indexFixedByTheFormat also
    // requires.
    QTest::newRow("program") << Attr::Program << "Program " << '0' << "Prog  "
                             << "0" << editable << none;
    QTest::newRow("generic") << Attr::Generic << "Generic Channel" << '0' << "Genric"
                             << "0" << editable << none;
    // GenericShowingLabel reads exactly like Generic in every column, page and kind included.
    QTest::newRow("generic showing label")
        << Attr::GenericShowingLabel << "Generic Channel" << '0' << "Genric"
        << "0" << editable << none;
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
    // The default and the kind come from one attributeInfo record, while text, code, label and
    // page come from separate accessors; all of them must agree for the same index.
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

    // Each resolved code maps to the index the format table assigns: K to Pan at 1, T to
    // Shutter/Strobe at 10, a to UV at 23, b to Show at 31 and Z to Pan/Tilt Macro at 6.
    QTest::newRow("pan") << 'K' << 1;
    QTest::newRow("strobe") << 'T' << 10;
    QTest::newRow("uv") << 'a' << 23;
    QTest::newRow("show") << 'b' << 31;
    QTest::newRow("p/t macro") << 'Z' << 6;
    // Lookup fails for a code that several rows share, for a letter no row uses, and for the
    // lower-case form of an upper-case code, so it is case-sensitive even though a and b are codes
    // of their own.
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
    // The loop starts at -1, so each query must accept the index below the first entry. Only -1, 0
    // and 45 are unlimited, only 8 (Gobo) allows five, and every other positive index allows four.
    for (int i = -1; i < AttributeCount; ++i) {
        if (isColourFamily(i))
            colourFamily << i;
        if (occurrenceLimit(i) == 5)
            limited5 << i;
        if (occurrenceLimit(i) == 0)
            unlimited << i;
        if (i > 0 && i != 8 && i != 45)
            QCOMPARE(occurrenceLimit(i), 4);
        // No index, -1 included, may carry code V, which matches codeLookup's row where V resolves
        // to nothing.
        QVERIFY(attributeCode(i) != 'V');
    }
    // The colour family is Color plus the non-fine Red, Green, Blue, Amber, White, UV, Cyan,
    // Magenta and Yellow; fine channels stay out.
    QCOMPARE(colourFamily, (QList<int> { 7, 13, 15, 17, 19, 21, 23, 25, 27, 29 }));
    QCOMPARE(limited5, QList<int> { 8 });
    QCOMPARE(unlimited, (QList<int> { -1, 0, 45 }));
    // RGB covers only Red, Green and Blue, and CMY only Cyan, Magenta and Yellow; their fine
    // channels, White and the colour wheel belong to neither.
    QVERIFY(isRgb(13) && isRgb(15) && isRgb(17) && !isRgb(14) && !isRgb(21));
    QVERIFY(isCmy(25) && isCmy(27) && isCmy(29) && !isCmy(26) && !isCmy(7));
}

void TestCatalogue::indexFixedByTheFormat()
{
    // A profile's tail block carries the attribute's index, so the index of each attribute is
    // the format's, not the catalogue's to choose: a row added or moved would change what every
    // stored profile means.
    const std::array<std::pair<int, const char *>, AttributeCount> format = { { { 0, "----------" },
        { 1, "Pan" }, { 2, "Pan Fine" }, { 3, "Tilt" }, { 4, "Tilt Fine" }, { 5, "Pan/Tilt Speed" },
        { 6, "Pan/Tilt Macro" }, { 7, "Color" }, { 8, "Gobo" }, { 9, "Gobo Rotate" },
        { 10, "Shutter/Strobe" }, { 11, "Dimmer" }, { 12, "Dimmer Fine" }, { 13, "Red" },
        { 14, "Red Fine" }, { 15, "Green" }, { 16, "Green Fine" }, { 17, "Blue" },
        { 18, "Blue Fine" }, { 19, "Amber" }, { 20, "Amber Fine" }, { 21, "White" },
        { 22, "White Fine" }, { 23, "UV" }, { 24, "UV Fine" }, { 25, "Cyan" }, { 26, "Cyan Fine" },
        { 27, "Magenta" }, { 28, "Magenta Fine" }, { 29, "Yellow" }, { 30, "Yellow Fine" },
        { 31, "Show" }, { 32, "Focus" }, { 33, "Frost" }, { 34, "Iris" }, { 35, "Effect" },
        { 36, "Effect Rotate" }, { 37, "Effect Macro" }, { 38, "Prism" }, { 39, "Prism Macro" },
        { 40, "Color Macro" }, { 41, "Laser" }, { 42, "Laser Rotate" }, { 43, "Program " },
        { 44, "Blade" }, { 45, "Generic Channel" } } };
    // Because the array is sized by AttributeCount, the build fails if the catalogue holds fewer
    // attributes than the 46 pairs listed here.
    for (const auto &[index, text] : format)
        QCOMPARE(attributeText(index), QLatin1StringView(text));
    // The enum names the same indices.
    const std::array<std::pair<int, const char *>, 12> named = { { { Attr::Pan, "Pan" },
        { Attr::Color, "Color" }, { Attr::Gobo, "Gobo" }, { Attr::ShutterStrobe, "Shutter/Strobe" },
        { Attr::Red, "Red" }, { Attr::UV, "UV" }, { Attr::Cyan, "Cyan" }, { Attr::Show, "Show" },
        { Attr::Focus, "Focus" }, { Attr::Iris, "Iris" }, { Attr::Blade, "Blade" },
        { Attr::Generic, "Generic Channel" } } };
    // Since each text is distinct, matching the enum names against texts ties Attr to the format's
    // indices: Attr::Pan is 1 and Attr::Generic is 45.
    for (const auto &[index, text] : named)
        QCOMPARE(attributeText(index), QLatin1StringView(text));
}

// No application object is created, as these checks only call catalogue functions.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
