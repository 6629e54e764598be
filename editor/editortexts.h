#pragma once

#include "model/messages.h"

#include <QString>
#include <QStringList>

// The editor's own captions, spelt exactly (trailing blanks and full-width colons included).
namespace qx7::Text {

inline QString windowCaption()
{
    return QStringLiteral("Orvia QX7 Profile Creator");
}
inline QString applicationTitle()
{
    return QStringLiteral("Quor-QX7 Sumbrack");
}
// Wayland's app id and the installed desktop entry.
inline QString desktopFileName()
{
    return QStringLiteral("qx7-profile-creator");
}

// Page bar
inline QString fixturePropertiesButton()
{
    return QStringLiteral("Fixture Properties ");
}
// The derived pages' buttons carry the pages' names.
inline QString colourMixButton()
{
    return Msg::colourMixPage();
}
inline QString cmyWheelButton()
{
    return Msg::cmyWheelPage();
}
inline QString goboShowButton()
{
    return Msg::goboShowPage();
}
inline QString openButton()
{
    return QStringLiteral("Open . . .");
}
inline QString saveButton()
{
    return QStringLiteral("Save");
}
inline QString saveAsButton()
{
    return QStringLiteral("Save Fixture As ");
}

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
inline QString saveTip()
{
    return QStringLiteral("Save the profile");
}
inline QString libraryButton()
{
    return QStringLiteral("Library . . .");
}
inline QString libraryTip()
{
    return QStringLiteral("Find a fixture in the QLC+ and Open Fixture libraries and import it");
}

// The library window
inline QString libraryTitle()
{
    return QStringLiteral("Fixture library");
}
inline QString librarySearchHint()
{
    return QStringLiteral("Maker, model, mode or kind, e.g. \"robe 16ch\"");
}
inline QString libraryFitsOnly()
{
    return QStringLiteral("&Fits the controller (36 channels or fewer)");
}
inline QString libraryAddFolder()
{
    return QStringLiteral("&Add folder . . .");
}
inline QString libraryImport()
{
    return QStringLiteral("&Import");
}
inline QString libraryClose()
{
    return QStringLiteral("Close");
}
inline QString libraryMaker()
{
    return QStringLiteral("Maker");
}
inline QString libraryModel()
{
    return QStringLiteral("Model");
}
inline QString librarySource()
{
    return QStringLiteral("Source");
}
inline QString libraryModes()
{
    return QStringLiteral("Modes");
}
inline QString libraryModesHeading()
{
    return QStringLiteral("Modes (Alt+Up, Alt+Down)");
}
inline QString libraryPreviewHeading()
{
    return QStringLiteral("What the import makes");
}
inline QString libraryMatches(qsizetype count)
{
    return count == 1 ? QStringLiteral("1 fixture") : QStringLiteral("%1 fixtures").arg(count);
}
inline QString libraryModeLine(const QString &mode, int channels)
{
    return QStringLiteral("%1 \u2014 %2 channels").arg(mode, QString::number(channels));
}
inline QString libraryProfileMode(int channels)
{
    return QStringLiteral("Profile \u2014 %1 channels").arg(channels);
}
inline QString libraryTooManyChannels()
{
    return QStringLiteral("more than 36 channels");
}
inline QString libraryUnreadable(qsizetype count)
{
    return count == 1
        ? QStringLiteral("1 file or folder of the library cannot be read:")
        : QStringLiteral("%1 files or folders of the library cannot be read:").arg(count);
}
inline QString libraryEmpty()
{
    return QStringLiteral("The library is empty: no QLC+ fixture library, no Open Fixture Library "
                          "copy and no folder of your own was found. Add a folder.");
}
inline QString previewChannels()
{
    return QStringLiteral("Channels");
}
inline QString previewSteps()
{
    return QStringLiteral("Steps");
}
inline QString previewReport()
{
    return QStringLiteral("Import report");
}
inline QString previewNothingLost()
{
    return QStringLiteral("Everything of the mode reaches the profile.");
}
inline QString chooseLibraryFolder()
{
    return QStringLiteral("Add a folder to the library");
}
inline QString saveAsTip()
{
    return QStringLiteral("Save the profile to another file");
}

// Channel table
inline QString fixtureName()
{
    return QStringLiteral("Fixture name：");
}
inline QString channelCount()
{
    return QStringLiteral("Number of Channels：");
}
inline QString headingChannel()
{
    return QStringLiteral("CH");
}
inline QString headingAttribute()
{
    return QStringLiteral("Trait ");
}
inline QString headingLabel()
{
    return QStringLiteral("Label ");
}
inline QString headingValue()
{
    return QStringLiteral("Default");
}
inline QString defaultButton()
{
    return QStringLiteral("Default");
}
inline QString channelNumber(int channel)
{
    return QStringLiteral("%1").arg(channel, 2, 10, QLatin1Char('0'));
}

// The room a name or label takes in its field, "5/8" bytes; and what did not fit.
inline QString roomUsed(const QString &room)
{
    return QStringLiteral("%1 bytes").arg(room);
}
inline QString nameCut(int bytes, const QString &dropped)
{
    return QStringLiteral("The name takes %1 bytes: \"%2\" was cut off")
        .arg(QString::number(bytes), dropped);
}
inline QString labelCut(int channel, int bytes, const QString &dropped)
{
    return QStringLiteral("The label of CH%1 takes %2 bytes: \"%3\" was cut off")
        .arg(QString::number(channel), QString::number(bytes), dropped);
}

// Whole channels, from a row's context menu and keys
inline QString insertChannelAbove()
{
    return QStringLiteral("Insert channel above");
}
inline QString deleteChannel()
{
    return QStringLiteral("Delete channel");
}
inline QString moveChannelUp()
{
    return QStringLiteral("Move up");
}
inline QString moveChannelDown()
{
    return QStringLiteral("Move down");
}
inline QString duplicateChannel()
{
    return QStringLiteral("Duplicate");
}
inline QString copyChannel()
{
    return QStringLiteral("Copy channel");
}
inline QString pasteChannels()
{
    return QStringLiteral("Paste channels below");
}

// Tooltips of the attribute entries whose channels take no value from the channel table:
// `page` is the caption of the page their levels come from.
inline QString levelFromPage(const QString &page)
{
    return QStringLiteral("Its level comes from the %1 page").arg(page);
}
inline QString levelFromRange()
{
    return QStringLiteral("Default opens its speed range");
}

// Titles of the derived pages' grids
inline QString goboTitle()
{
    return QStringLiteral("Gobo");
}
inline QString showTitle()
{
    return QStringLiteral("Show");
}
inline QString cmyTitle()
{
    return QStringLiteral("CMY");
}
inline QString wheelTitle()
{
    return QStringLiteral("C_W");
}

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
inline QString colourWheelColumns()
{
    return QStringLiteral("Color wheel");
}
inline QString columnInUse(const QString &channel, const QString &column)
{
    return QStringLiteral("%1 · %2").arg(channel, column);
}
inline QString columnIdle(const QString &column)
{
    return QStringLiteral("%1 · not in use").arg(column);
}

// Value range dialog
inline QString minimum()
{
    return QStringLiteral("Minimum：");
}
inline QString defaultLevel()
{
    return QStringLiteral("Default：");
}
inline QString maximum()
{
    return QStringLiteral("Maximum：");
}
inline QString yes()
{
    return QStringLiteral("YES");
}
inline QString rangeTitle(int channel)
{
    return QStringLiteral("Strobe speed range of CH%1").arg(channel);
}
inline QString rangeExplanation()
{
    return QStringLiteral("Three levels from 0 to 255: the slowest strobe, the level the "
                          "channel starts at, and the fastest strobe.");
}
inline QString rangeMinimumTip()
{
    return QStringLiteral("The slowest strobe, 0 to 255");
}
inline QString rangeDefaultTip()
{
    return QStringLiteral("The channel's default level, 0 to 255; it goes into its value box");
}
inline QString rangeMaximumTip()
{
    return QStringLiteral("The fastest strobe, 0 to 255");
}
inline QString no()
{
    return QStringLiteral("NO");
}

// Message and file dialogs
// The check panel under the pages.
inline QString checkTitle(int problems)
{
    if (problems == 0)
        return QStringLiteral("Check: ready to save");
    return problems == 1 ? QStringLiteral("Check: 1 problem")
                         : QStringLiteral("Check: %1 problems").arg(problems);
}
inline QString errorTitle()
{
    return QStringLiteral("Error");
}
// The box after an import that lists what did not reach the profile.
inline QString importReportHeading()
{
    return QStringLiteral("The import went through. What the profile could not take over:");
}
inline QString copyReport()
{
    return QStringLiteral("Copy");
}
inline QString profileFilter()
{
    return QStringLiteral("*.LDF");
}
// "Open . . ." also imports fixture definitions: `definitionFilters` has one filter per format.
inline QString openFilters(const QString &definitionFilters)
{
    return profileFilter() + QStringLiteral(";;") + definitionFilters;
}
// The line under the page bar: the file "Save" writes to, and whether the work differs from it.
inline QString notSavedYet()
{
    return QStringLiteral("not saved yet");
}
inline QString fileStatus(const QString &fileName, bool modified)
{
    return modified ? fileName + QStringLiteral(" (modified)") : fileName;
}
// After "Save Fixture As ": "Save" still writes the file it wrote before.
inline QString saveWrites(const QString &status)
{
    return QStringLiteral("Save writes ") + status;
}
inline QString copySavedAs(const QString &fileName)
{
    return QStringLiteral("copy saved as ") + fileName;
}
// The parts of the status line, one after the other.
inline QString statusParts(const QStringList &parts)
{
    return parts.join(QStringLiteral(" · "));
}
// Before the work is closed or replaced: `name` is the file's or the fixture's, `action` what
// comes next ("closing").
inline QString saveChangesQuestion(const QString &name, const QString &action)
{
    return QStringLiteral("Save the changes to %1 before %2?").arg(name, action);
}
inline QString newFixtureName()
{
    return QStringLiteral("the new fixture");
}
inline QString beforeClosing()
{
    return QStringLiteral("closing");
}
inline QString beforeOpening()
{
    return QStringLiteral("opening another file");
}
inline QString beforeImporting()
{
    return QStringLiteral("importing");
}
inline QString beforeNew()
{
    return QStringLiteral("starting a new fixture");
}
// Something other than one profile or fixture definition dropped on the window.
inline QString dropRefused(const QString &why)
{
    return why + QStringLiteral(" Drop one profile (.LDF) or one fixture definition to import.");
}
inline QString dropSeveral()
{
    return dropRefused(QStringLiteral("Several files were dropped."));
}
inline QString dropFolder(const QString &name)
{
    return dropRefused(QStringLiteral("%1 is a folder.").arg(name));
}
inline QString dropOtherType(const QString &name)
{
    return dropRefused(
        QStringLiteral("%1 is neither a profile nor a fixture definition.").arg(name));
}

inline QString informationTitle()
{
    return QStringLiteral("Information");
}
inline QString choiceTitle()
{
    return QStringLiteral("Import a QLC+ fixture");
}

} // namespace qx7::Text
