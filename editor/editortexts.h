#pragma once

#include <QString>

// The editor's own captions, spelt exactly (trailing blanks and full-width colons included).
namespace qx7::Text {

inline QString windowCaption() { return QStringLiteral("Orvia QX7 Profile Creator"); }
inline QString applicationTitle() { return QStringLiteral("Quor-QX7 Sumbrack"); }
// Wayland's app id and the installed desktop entry.
inline QString desktopFileName() { return QStringLiteral("qx7-profile-creator"); }

// Page bar
inline QString fixturePropertiesButton() { return QStringLiteral("Fixture Properties "); }
inline QString colourMixButton() { return QStringLiteral("RGBWAU"); }
inline QString cmyWheelButton() { return QStringLiteral("CMY-Color_W"); }
inline QString goboShowButton() { return QStringLiteral("Gobo--Show"); }
inline QString openButton() { return QStringLiteral("Open . . ."); }
inline QString saveButton() { return QStringLiteral("Save"); }
inline QString saveAsButton() { return QStringLiteral("Save Fixture As "); }

// Tooltips of the page bar; `keys` is the shortcut that presses the button.
inline QString withKeys(const QString &what, const QString &keys)
{
    return QStringLiteral("%1 (%2)").arg(what, keys);
}
inline QString fixturePropertiesTip()
{
    return QStringLiteral("The channel table: name, channels, attributes, labels and defaults");
}
inline QString colourMixTip()
{
    return QStringLiteral(
        "Levels of the red, green, blue, white, amber and UV channels, step by step");
}
inline QString cmyWheelTip()
{
    return QStringLiteral(
        "Levels of the cyan, magenta, yellow and colour-wheel channels, step by step");
}
inline QString goboShowTip()
{
    return QStringLiteral("Levels of the gobo and show channels, step by step");
}
inline QString openTip()
{
    return QStringLiteral("Open a profile or import a QLC+ fixture definition");
}
inline QString saveTip() { return QStringLiteral("Save the profile"); }
inline QString saveAsTip() { return QStringLiteral("Save the profile to another file"); }

// Channel table
inline QString fixtureName() { return QStringLiteral("Fixture name："); }
inline QString channelCount() { return QStringLiteral("Number of Channels："); }
inline QString headingChannel() { return QStringLiteral("CH"); }
inline QString headingAttribute() { return QStringLiteral("Trait "); }
inline QString headingLabel() { return QStringLiteral("Label "); }
inline QString headingValue() { return QStringLiteral("Default"); }
inline QString defaultButton() { return QStringLiteral("Default"); }
inline QString channelNumber(int channel)
{
    return QStringLiteral("%1").arg(channel, 2, 10, QLatin1Char('0'));
}

// Whole channels, from a row's context menu and keys
inline QString insertChannelAbove() { return QStringLiteral("Insert channel above"); }
inline QString deleteChannel() { return QStringLiteral("Delete channel"); }
inline QString moveChannelUp() { return QStringLiteral("Move up"); }
inline QString moveChannelDown() { return QStringLiteral("Move down"); }
inline QString duplicateChannel() { return QStringLiteral("Duplicate"); }
inline QString copyChannel() { return QStringLiteral("Copy channel"); }
inline QString pasteChannels() { return QStringLiteral("Paste channels below"); }

// Tooltips of the attribute entries whose channels take no value from the channel table:
// `page` is the caption of the page their levels come from.
inline QString levelFromPage(const QString &page)
{
    return QStringLiteral("Its level comes from the %1 page").arg(page);
}
inline QString levelFromRange() { return QStringLiteral("Default opens its speed range"); }

// Titles of the derived pages' grids
inline QString goboTitle() { return QStringLiteral("Gobo"); }
inline QString showTitle() { return QStringLiteral("Show"); }
inline QString cmyTitle() { return QStringLiteral("CMY"); }
inline QString wheelTitle() { return QStringLiteral("C_W"); }

// Tooltips of the grids' column headers: what a column holds ("Red, group 2" where a grid has
// groups of several kinds, "Gobo 1" where each column is a kind of its own), then its channel
// ("CH7") or that it is idle.
inline QString groupedColumn(const QString &kind, int group)
{
    return QStringLiteral("%1, group %2").arg(kind).arg(group);
}
inline QString numberedColumn(const QString &kind, int number)
{
    return QStringLiteral("%1 %2").arg(kind).arg(number);
}
// The colour wheel's columns: its attribute alone ("Color") would read as any colour.
inline QString colourWheelColumns() { return QStringLiteral("Color wheel"); }
inline QString columnInUse(const QString &channel, const QString &column)
{
    return QStringLiteral("%1 · %2").arg(channel, column);
}
inline QString columnIdle(const QString &column)
{
    return QStringLiteral("%1 · not in use").arg(column);
}

// Value range dialog
inline QString minimum() { return QStringLiteral("Minimum："); }
inline QString defaultLevel() { return QStringLiteral("Default："); }
inline QString maximum() { return QStringLiteral("Maximum："); }
inline QString yes() { return QStringLiteral("YES"); }
inline QString no() { return QStringLiteral("NO"); }

// Message and file dialogs
// The check panel under the pages.
inline QString checkTitle(int problems)
{
    if (problems == 0)
        return QStringLiteral("Check: ready to save");
    return problems == 1 ? QStringLiteral("Check: 1 problem")
                         : QStringLiteral("Check: %1 problems").arg(problems);
}
inline QString errorTitle() { return QStringLiteral("Error"); }
// The box after an import that lists what did not reach the profile.
inline QString importReportHeading()
{
    return QStringLiteral("The import went through. What the profile could not take over:");
}
inline QString copyReport() { return QStringLiteral("Copy"); }
inline QString profileFilter() { return QStringLiteral("*.LDF"); }
// "Open . . ." also imports fixture definitions: `definitionFilters` has one filter per format.
inline QString openFilters(const QString &definitionFilters)
{
    return profileFilter() + QStringLiteral(";;") + definitionFilters;
}
// The line under the page bar: the file "Save" writes to, and whether the work differs from it.
inline QString notSavedYet() { return QStringLiteral("not saved yet"); }
inline QString fileStatus(const QString &fileName, bool modified)
{
    return modified ? fileName + QStringLiteral(" (modified)") : fileName;
}
// Before the work is closed or replaced: `name` is the file's or the fixture's, `action` what
// comes next ("closing").
inline QString saveChangesQuestion(const QString &name, const QString &action)
{
    return QStringLiteral("Save the changes to %1 before %2?").arg(name, action);
}
inline QString newFixtureName() { return QStringLiteral("the new fixture"); }
inline QString beforeClosing() { return QStringLiteral("closing"); }
inline QString beforeOpening() { return QStringLiteral("opening another file"); }
inline QString beforeImporting() { return QStringLiteral("importing"); }
inline QString beforeNew() { return QStringLiteral("starting a new fixture"); }
// Something other than one profile or fixture definition dropped on the window.
inline QString dropRefused(const QString &why)
{
    return why + QStringLiteral(" Drop one profile (.LDF) or one fixture definition to import.");
}
inline QString dropSeveral() { return dropRefused(QStringLiteral("Several files were dropped.")); }
inline QString dropFolder(const QString &name)
{
    return dropRefused(QStringLiteral("%1 is a folder.").arg(name));
}
inline QString dropOtherType(const QString &name)
{
    return dropRefused(
        QStringLiteral("%1 is neither a profile nor a fixture definition.").arg(name));
}

inline QString informationTitle() { return QStringLiteral("Information"); }
inline QString choiceTitle() { return QStringLiteral("Import a QLC+ fixture"); }

} // namespace qx7::Text
