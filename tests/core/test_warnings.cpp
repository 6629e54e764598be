/*
 * Exercises the warning checks, which flag doubtful choices that still save. The tests cover which
 * rule fires on which channel or cell, the fixes on offer, how a stale fix is refused, that
 * warnings never refuse a save, the wording of a message, and how dismissals are decoded, cleaned
 * and kept in settings. The helpers build fixtures through channels(): it chooses the attributes,
 * forcing them where the chooser refuses, writes any labels, and enters every derived page as the
 * loader does. strobe(), wheel() and mixStep() add one table's values on top, and summary()
 * reduces a warning to a rule@place string so that whole lists can be compared in order.
 */
#include "checks/dismissals.h"
#include "checks/warnings.h"
#include "profile/profilecheck.h"
#include "profilefixtures.h"
#include "tables/pageentry.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

// Registers Fixture with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(qx7::Fixture)

namespace {

// A fixture of the given channels with labels of the user's, past the attribute check.
Fixture channels(const QList<int> &attributes, const QStringList &labels = {})
{
    Fixture f;
    f.setName(u"TEST"_s);
    // Rows whose attributes the chooser refuses are still built, through forceAttributes.
    if (!chooseAll(f, attributes))
        forceAttributes(f, attributes);
    for (int row = 0; row < labels.size(); ++row) {
        // An empty entry writes nothing, so that row keeps the label it already had.
        if (!labels[row].isEmpty())
            f.writeLabel(row, labels[row]);
    }
    for (Page page : DerivedPages)
        (void)enterPage(f, page, Origin::Loader);
    return f;
}

Fixture strobe(const QString &minimum, const QString &level, const QString &maximum)
{
    Fixture f = channels({ Attr::ShutterStrobe });
    f.openStrobeRange(0);
    // The three texts are the range's minimum, the channel's default level and the maximum, in
    // that order.
    f.acceptStrobeRange(0, { minimum, level, maximum });
    return f;
}

Fixture wheel(Grid grid, const QList<int> &attributes, const QStringList &levels)
{
    Fixture f = channels(attributes);
    // The levels fill column 0 of the chosen grid, one step per entry.
    fillColumn(f.grid(grid), 0, levels);
    return f;
}

// One colour-mix group of the colours given, every step at full but step 5, which is set to
// the levels given.
Fixture mixStep(const QList<int> &attributes, const QStringList &levels)
{
    Fixture f = channels(attributes);
    for (int c = 0; c < levels.size(); ++c) {
        // Each colour has its own column in the colour-mix grid. gridKindOf must know the
        // attribute, because its result is dereferenced. The loop runs over levels, so there must
        // be no more levels than attributes.
        const int column = gridColumn(*gridKindOf(attributes[c]), 0);
        fillColumn(f.colourMix, column, sameTexts(f.colourMix, u"255"_s));
        // Row 4 is step 5, and it is set raw after the whole column was filled with 255.
        f.colourMix.setCellRaw(column, 4, levels[c]);
    }
    return f;
}

// "rule@CHn" for a row, "rule@column,step" for a cell: what the table compares.
QString summary(const CheckWarning &w)
{
    // Grid rows count from 0 but steps count from 1, so a warning on column 0, row 2 reads 0,3.
    const QString where = w.where.grid ? u"%1,%2"_s.arg(w.where.column).arg(w.where.row + 1)
                                       : u"CH%1"_s.arg(w.where.channel);
    return warningRuleName(w.rule) + u'@' + where;
}

QStringList summaries(const QList<CheckWarning> &warnings)
{
    QStringList texts;
    for (const CheckWarning &w : warnings)
        texts << summary(w);
    return texts;
}

} // namespace

class TestWarnings : public QObject
{
    Q_OBJECT

private slots:
    void findsEachRule_data();
    void findsEachRule();
    void fixesWhatItOffers_data();
    void fixesWhatItOffers();
    void aFixThatNoLongerFitsChangesNothing();
    void warningsNeverStopSave();
    void messagesNameTheChannelAndWhy();
    void dismissalsReadBackCleaned_data();
    void dismissalsReadBackCleaned();
    void dismissalsLiveInTheSettings();
};

void TestWarnings::findsEachRule_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    // Fine channels.
    QTest::newRow("Pan Fine alone")
        << channels({ Attr::PanFine, Attr::Tilt }) << QStringList { u"fine-without-coarse@CH1"_s };
    QTest::newRow("fine before its coarse") << channels({ Attr::DimmerFine, Attr::Dimmer })
                                            << QStringList { u"fine-without-coarse@CH1"_s };
    // The first Pan Fine pairs with the one Pan, so only the second is flagged. The distinct
    // labels keep the repeated-label rule out of this row.
    QTest::newRow("two Pan Fine, one Pan") << channels(
        { Attr::Pan, Attr::PanFine, Attr::Tilt, Attr::PanFine }, { {}, u"PanF1"_s, {}, u"PanF2"_s })
                                           << QStringList { u"fine-without-coarse@CH4"_s };
    QTest::newRow("fine bytes after all coarse ones")
        << channels({ Attr::Pan, Attr::Tilt, Attr::PanFine, Attr::TiltFine }) << none;
    QTest::newRow("a colour's fine after it") << channels({ Attr::Red, Attr::RedFine }) << none;

    // The default of a strobe channel.
    QTest::newRow("default inside the strobe range")
        << strobe(u"64"_s, u"80"_s, u"95"_s) << QStringList { u"strobe-at-start@CH1"_s };
    QTest::newRow("default on the range's edge")
        << strobe(u"64"_s, u"95"_s, u"95"_s) << QStringList { u"strobe-at-start@CH1"_s };
    QTest::newRow("range given fast to slow")
        << strobe(u"95"_s, u"70"_s, u"64"_s) << QStringList { u"strobe-at-start@CH1"_s };
    QTest::newRow("default just above the range") << strobe(u"64"_s, u"96"_s, u"95"_s) << none;
    // A default of 0 in a range from 0 is not flagged, and a range of 0 to 255 counts as never
    // set.
    QTest::newRow("default 0 in a range from 0") << strobe(u"0"_s, u"0"_s, u"5"_s) << none;
    QTest::newRow("range never set") << strobe(u"0"_s, u"128"_s, u"255"_s) << none;

    // Labels that name another attribute.
    QTest::newRow("Red on Dimmer") << channels({ Attr::Dimmer }, { u"Red"_s })
                                   << QStringList { u"label-names-other-attribute@CH1"_s };
    QTest::newRow("Gobo on Pan") << channels({ Attr::Pan, Attr::Tilt }, { u"Gobo1"_s })
                                 << QStringList { u"label-names-other-attribute@CH1"_s };
    QTest::newRow("Dim on Dimmer") << channels({ Attr::Dimmer }, { u"Dim"_s }) << none;
    // A label naming the channel's own colour passes on its fine channel too.
    QTest::newRow("Red on Red Fine")
        << channels({ Attr::Red, Attr::RedFine }, { u"Red1"_s, u"Red"_s }) << none;
    QTest::newRow("GoboR1 on Gobo Rotate")
        << channels({ Attr::GoboRotate }, { u"GoboR1"_s }) << none;
    QTest::newRow("Prism on Effect") << channels({ Attr::Effect }, { u"Prism"_s }) << none;
    // A word that names no attribute is not flagged.
    QTest::newRow("a word of no kind") << channels({ Attr::Dimmer }, { u"Master"_s }) << none;

    // Generic channels whose label names an attribute.
    QTest::newRow("Generic Gobo") << channels({ Attr::Generic }, { u"Gobo"_s })
                                  << QStringList { u"generic-names-attribute@CH1"_s };
    QTest::newRow("Generic Strobe beside a dimmer") << channels({ Attr::Dimmer, Attr::Generic },
        { {}, u"Strobe"_s }) << QStringList { u"generic-names-attribute@CH2"_s };
    // With a gobo channel already present, a Generic channel labelled Gobo is not flagged.
    QTest::newRow("Generic Gobo beside a gobo")
        << channels({ Attr::Gobo, Attr::Generic }, { u"Gobo1"_s, u"Gobo"_s }) << none;
    QTest::newRow("Generic Red beside cyan: the limits refuse red")
        << channels({ Attr::Cyan, Attr::Generic }, { {}, u"Red"_s }) << none;
    QTest::newRow("Generic Tilt: a rotation is rightly Generic")
        << channels({ Attr::Generic }, { u"Tilt"_s }) << none;

    // Labels the desk shows alike.
    QTest::newRow("Fan4 and fan 4")
        << channels({ Attr::Dimmer, Attr::Generic, Attr::Generic }, { {}, u"Fan4"_s, u"fan 4"_s })
        << QStringList { u"repeated-label@CH3"_s };
    // Two channels of one attribute with no labels written carry the same label, and the second is
    // flagged.
    QTest::newRow("the same attribute twice, its label twice")
        << channels({ Attr::Gobo, Attr::Gobo }) << QStringList { u"repeated-label@CH2"_s };
    QTest::newRow("Fan 4 and Fan 5")
        << channels({ Attr::Generic, Attr::Generic }, { u"Fan 4"_s, u"Fan 5"_s }) << none;

    // Wheel steps.
    QTest::newRow("colour wheel out of order") << wheel(Grid::ColourWheel, { Attr::Color },
        { u"10"_s, u"30"_s, u"20"_s }) << QStringList { u"wheel-step-order@0,3"_s };
    // 010 reads as 10, so step 3 repeats step 1.
    QTest::newRow("colour wheel step repeated") << wheel(Grid::ColourWheel, { Attr::Color },
        { u"10"_s, u"20"_s, u"010"_s }) << QStringList { u"wheel-step-order@0,3"_s };
    QTest::newRow("open position first, then in order")
        << wheel(Grid::ColourWheel, { Attr::Color }, { u"200"_s, u"10"_s, u"20"_s }) << none;
    QTest::newRow("gobo wheel out of order") << wheel(Grid::Gobo, { Attr::Gobo },
        { u"0"_s, u"40"_s, u"20"_s }) << QStringList { u"wheel-step-order@0,3"_s };
    // With two gobo wheels the same out-of-order levels raise nothing, and Gobo2 keeps the
    // repeated-label rule out.
    QTest::newRow("two gobo wheels: a step is both at once") << [] {
        Fixture f = wheel(Grid::Gobo, { Attr::Gobo, Attr::Gobo }, { u"0"_s, u"40"_s, u"20"_s });
        f.writeLabel(1, u"Gobo2"_s);
        return f;
    }() << none;

    // Colour-mix steps.
    QTest::newRow("red and green both 0") << mixStep({ Attr::Red, Attr::Green }, { u"0"_s, u"0"_s })
                                          << QStringList { u"black-colour-step@0,5"_s };
    QTest::newRow("green at 1") << mixStep({ Attr::Red, Attr::Green }, { u"0"_s, u"1"_s }) << none;
    QTest::newRow("a group of one colour at 0") << mixStep({ Attr::White }, { u"0"_s }) << none;
    // With no mix values set every step is black, yet only step 1 is reported.
    QTest::newRow("every step black, as a group without defaults starts")
        << channels({ Attr::Red, Attr::Amber }) << QStringList { u"black-colour-step@0,1"_s };
}

void TestWarnings::findsEachRule()
{
    QFETCH(Fixture, fixture);
    QFETCH(QStringList, expected);
    // The lists are compared whole and in order, so each row also proves that no other rule fires.
    QCOMPARE(summaries(checkWarnings(fixture)), expected);
}

void TestWarnings::fixesWhatItOffers_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<Fixture>("fixed");

    // The attribute the label names, the label kept and the page entered, so "Save" can write.
    Fixture gobo = channels({ Attr::Dimmer, Attr::Generic }, { {}, u"Gobo2"_s });
    Fixture madeGobo = channels({ Attr::Dimmer, Attr::Gobo }, { {}, u"Gobo2"_s });
    QTest::newRow("make it Gobo") << gobo << madeGobo;

    // The fix sorts the steps and drops the repeated 30.
    Fixture wheelSteps
        = wheel(Grid::ColourWheel, { Attr::Color }, { u"10"_s, u"30"_s, u"20"_s, u"30"_s });
    Fixture sorted = wheel(Grid::ColourWheel, { Attr::Color }, { u"10"_s, u"20"_s, u"30"_s });
    QTest::newRow("steps in DMX order, each once") << wheelSteps << sorted;
}

void TestWarnings::fixesWhatItOffers()
{
    QFETCH(Fixture, fixture);
    QFETCH(Fixture, fixed);
    const QList<CheckWarning> warnings = checkWarnings(fixture);
    QVERIFY(!warnings.isEmpty());
    // Only the first warning's fix is applied. Afterwards no warning may remain and save must have
    // nothing to refuse.
    QVERIFY(warnings.first().fix);
    QVERIFY(applyFix(fixture, *warnings.first().fix));
    QCOMPARE(fixture, fixed);
    QVERIFY(checkWarnings(fixture).isEmpty());
    QCOMPARE(saveRefusal(fixture), std::nullopt);
}

void TestWarnings::aFixThatNoLongerFitsChangesNothing()
{
    Fixture f = channels({ Attr::Dimmer, Attr::Generic }, { {}, u"Gobo"_s });
    const QList<CheckWarning> warnings = checkWarnings(f);
    QCOMPARE(summaries(warnings), QStringList { u"generic-names-attribute@CH2"_s });
    // The count was lowered since: the table now ends before the channel the fix names.
    f.applyCount(1);
    const Fixture before = f;
    // The stale fix is refused, and the fixture must still equal the copy taken before.
    QVERIFY(!applyFix(f, *warnings.first().fix));
    QCOMPARE(f, before);
}

void TestWarnings::warningsNeverStopSave()
{
    const Fixture f = channels({ Attr::PanFine, Attr::Dimmer }, { {}, u"Red"_s });
    // Pan Fine alone on CH1 and the Red label on CH2's Dimmer give the two warnings, yet
    // checkFixture finds nothing and save is not refused.
    QCOMPARE(checkWarnings(f).size(), 2);
    QVERIFY(checkFixture(f).isEmpty());
    QCOMPARE(saveRefusal(f), std::nullopt);
}

void TestWarnings::messagesNameTheChannelAndWhy()
{
    const QList<CheckWarning> warnings
        = checkWarnings(channels({ Attr::Pan, Attr::Tilt, Attr::Dimmer }, { {}, {}, u"Red"_s }));
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().where.text,
        u"Channel 3: the label \"Red\" names Red, but the channel is Dimmer."_s);
    // The warning points at the label field, not at the attribute.
    QCOMPARE(warnings.first().where.field, CheckField::Label);
}

void TestWarnings::dismissalsReadBackCleaned_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("expected");

    // Entries are rule:name. Only the first colon splits, so a name may hold further colons.
    QTest::newRow("a list") << QVariant(
        QStringList { u"repeated-label:SPOT"_s, u"strobe-at-start:My:Name"_s })
                            << QStringList { u"repeated-label:SPOT"_s,
                                   u"strobe-at-start:My:Name"_s };
    QTest::newRow("one string") << QVariant(u"repeated-label:SPOT"_s)
                                << QStringList { u"repeated-label:SPOT"_s };
    // An unknown rule, an empty name or rule, an entry with no colon, and a repeat are each
    // dropped, which leaves one entry.
    QTest::newRow("unknown rules, no name, no rule, twice")
        << QVariant(QStringList { u"no-such-rule:SPOT"_s, u"repeated-label:"_s, u":SPOT"_s,
               u"SPOT"_s, u"repeated-label:SPOT"_s, u"repeated-label:SPOT"_s })
        << QStringList { u"repeated-label:SPOT"_s };
    // A name longer than a profile name can be is dropped, and so is a name holding a NUL.
    QTest::newRow("a name far longer than a profile's")
        << QVariant(QStringList { u"repeated-label:"_s + QString(65, u'x') }) << QStringList();
    QTest::newRow("a NUL in the name")
        << QVariant(QStringList { u"repeated-label:A"_s + QChar(0) }) << QStringList();
    // A stored value that is neither a list nor a string reads as no entries.
    QTest::newRow("a number") << QVariant(42) << QStringList();
    QStringList many;
    for (int i = 0; i < Dismissals::MaxEntries + 3; ++i)
        many << u"repeated-label:F%1"_s.arg(i);
    // Past MaxEntries the first entries go, so the last MaxEntries are kept.
    QTest::newRow("more than are kept") << QVariant(many) << many.mid(3);
}

void TestWarnings::dismissalsReadBackCleaned()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, expected);
    const Dismissals read = Dismissals::decode(stored);
    QCOMPARE(read.encode().toStringList(), expected);
    // Decoding what encode gives must return the same entries, so reading and storing again
    // changes nothing.
    QCOMPARE(Dismissals::decode(read.encode()).entries(), read.entries());
}

void TestWarnings::dismissalsLiveInTheSettings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"editor.ini"_s);
    // These warnings are fine-without-coarse on CH1 and label-names-other-attribute on CH2.
    const QList<CheckWarning> warnings
        = checkWarnings(channels({ Attr::PanFine, Attr::Dimmer }, { {}, u"Red"_s }));
    {
        QSettings settings(path, QSettings::IniFormat);
        Dismissals dismissals = Dismissals::read(settings);
        dismissals.add(u"TEST"_s, WarningRule::FineWithoutCoarse);
        dismissals.add(QString(), WarningRule::LabelNamesOther); // an unnamed fixture: nothing
        dismissals.store(settings);
    }
    QSettings settings(path, QSettings::IniFormat);
    Dismissals dismissals = Dismissals::read(settings);
    // Dismissals are kept per profile name: TEST hides the fine-channel rule, while OTHER still
    // sees both warnings.
    QCOMPARE(summaries(dismissals.shown(u"TEST"_s, warnings)),
        QStringList { u"label-names-other-attribute@CH2"_s });
    QCOMPARE(dismissals.shown(u"OTHER"_s, warnings).size(), 2);
    dismissals.remove(u"TEST"_s, WarningRule::FineWithoutCoarse);
    dismissals.store(settings);
    // Removing the last entry and storing drops the key instead of writing an empty list.
    QVERIFY(!settings.contains(u"checks/dismissed"_s));
}

QTEST_GUILESS_MAIN(TestWarnings)
#include "test_warnings.moc"
