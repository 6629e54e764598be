#pragma once

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/messages.h"
#include "model/page.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The editor's own texts, spelt exactly (trailing blanks and full-width colons included), each
// through Qt's translation in the context of the window that shows it.
namespace qx7::Text {

// The product's name, the caption of its window and of its questions.
inline QString windowCaption()
{
    //: The product's name, the caption of its window.
    return QCoreApplication::translate("MainWindow", "Orvia QX7 Profile Creator");
}
// The application's name: the X11 window class, which task bars match with the installed
// desktop entry, and the name --version prints. A name, never translated.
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
    return QCoreApplication::translate("MainWindow", "Fixture Properties ");
}
// The caption of a page, on its button and wherever a text names the page: the derived pages
// carry their names.
inline QString pageCaption(Page page)
{
    return page == Page::Main ? fixturePropertiesButton() : Msg::pageName(page);
}
inline QString openButton()
{
    return QCoreApplication::translate("MainWindow", "Open . . .");
}
inline QString saveButton()
{
    return QCoreApplication::translate("MainWindow", "Save");
}
inline QString saveAsButton()
{
    return QCoreApplication::translate("MainWindow", "Save Fixture As ");
}
inline QString libraryButton()
{
    return QCoreApplication::translate("MainWindow", "Library . . .");
}

// Tooltips of the page bar; `keys` is the shortcut that presses the button.
inline QString pageTip(Page page, const QString &keys)
{
    switch (page) {
    case Page::Main:
        //: %1 is the shortcut that presses the button.
        return QCoreApplication::translate(
            "MainWindow", "The channel table: name, channels, attributes, labels and defaults (%1)")
            .arg(keys);
    case Page::ColourMix:
        //: %1 is the shortcut that presses the button.
        return QCoreApplication::translate("MainWindow",
            "Levels of the red, green, blue, white, amber and UV channels, step by step (%1)")
            .arg(keys);
    case Page::CmyWheel:
        //: %1 is the shortcut that presses the button.
        return QCoreApplication::translate("MainWindow",
            "Levels of the cyan, magenta, yellow and colour-wheel channels, step by step (%1)")
            .arg(keys);
    case Page::GoboShow:
        break;
    }
    //: %1 is the shortcut that presses the button.
    return QCoreApplication::translate(
        "MainWindow", "Levels of the gobo and show channels, step by step (%1)")
        .arg(keys);
}
inline QString openTip(const QString &keys)
{
    //: %1 is the shortcut that presses the button.
    return QCoreApplication::translate(
        "MainWindow", "Open a profile or import a QLC+ fixture definition (%1)")
        .arg(keys);
}
inline QString libraryTip(const QString &keys)
{
    //: %1 is the shortcut that presses the button.
    return QCoreApplication::translate(
        "MainWindow", "Find a fixture in the QLC+ and Open Fixture libraries and import it (%1)")
        .arg(keys);
}
inline QString saveTip(const QString &keys)
{
    //: %1 is the shortcut that presses the button.
    return QCoreApplication::translate("MainWindow", "Save the profile (%1)").arg(keys);
}
inline QString saveAsTip(const QString &keys)
{
    //: %1 is the shortcut that presses the button.
    return QCoreApplication::translate("MainWindow", "Save the profile to another file (%1)")
        .arg(keys);
}

// The recent files and the chart, on the page bar
inline QString recentTip(const QString &keys)
{
    //: %1 is the shortcut that opens the list.
    return QCoreApplication::translate(
        "MainWindow", "Open one of the last profiles opened, saved or imported (%1)")
        .arg(keys);
}
inline QString noRecentFiles()
{
    return QCoreApplication::translate("MainWindow", "No recent files");
}
inline QString recentEntry(int number, const QString &name, const QString &folder)
{
    //: A line of the recent files: %1 its number (the key that chooses it), %2 the file's
    //: name, %3 its folder.
    return QCoreApplication::translate("MainWindow", "&%1  %2   (%3)")
        .arg(QString::number(number), name, folder);
}
inline QString recentGone(const QString &path)
{
    //: %1 is the recent file, with its folder.
    return QCoreApplication::translate(
        "MainWindow", "%1 is no longer there, or is not a file. It was taken off the recent files.")
        .arg(path);
}
inline QString printButton()
{
    return QCoreApplication::translate("MainWindow", "Print Chart . . .");
}
inline QString printTip(const QString &keys)
{
    //: %1 is the shortcut that presses the button.
    return QCoreApplication::translate(
        "MainWindow", "Print the fixture's DMX chart, or save it as a PDF file (%1)")
        .arg(keys);
}

inline QString chartPreviewTitle()
{
    return QCoreApplication::translate("MainWindow", "DMX chart");
}
inline QString chartPdfTitle()
{
    return QCoreApplication::translate("MainWindow", "Save the DMX chart as PDF");
}
inline QString pdfFilter()
{
    return QCoreApplication::translate("MainWindow", "PDF documents (*.pdf)");
}

// The help window (F1)
struct KeyRow
{
    QString keys;
    QString does;
};
// The keys of every page, as the help window and the README's table show them (a test holds
// the README to this list).
inline QList<KeyRow> keyRows()
{
    return {
        { QStringLiteral("Ctrl+1 … Ctrl+4"),
            QCoreApplication::translate("Keys",
                "the page buttons in the bar's order: \"Fixture Properties \", \"RGBWAU\", "
                "\"CMY-Color_W\", \"Gobo--Show\"") },
        { QStringLiteral("Ctrl+Z"),
            QCoreApplication::translate("Keys",
                "undo the last change to the fixture, on any page (typing into one box is one "
                "step)") },
        { QStringLiteral("Ctrl+Shift+Z, Ctrl+Y"), QCoreApplication::translate("Keys", "redo") },
        { QStringLiteral("Ctrl+N"),
            QCoreApplication::translate("Keys", "a new fixture, as at start-up") },
        { QStringLiteral("Ctrl+O"),
            QCoreApplication::translate(
                "Keys", "open a profile, or import a fixture definition or a DMX chart") },
        { QStringLiteral("Ctrl+Shift+O"),
            QCoreApplication::translate("Keys",
                "the recent files, under \"Open . . .\" (so does the arrow beside it); an "
                "entry's number opens it") },
        { QStringLiteral("Ctrl+L"),
            QCoreApplication::translate(
                "Keys", "the library window: find a fixture and import it") },
        { QStringLiteral("Ctrl+Shift+N"),
            QCoreApplication::translate("Keys",
                "a fixture from the DMX chart of its manual: paste the chart, check each guess, "
                "import") },
        { QStringLiteral("Ctrl+S"),
            QCoreApplication::translate("Keys", "save; Ctrl+Shift+S saves under a new name") },
        { QStringLiteral("Ctrl+P"),
            QCoreApplication::translate("Keys",
                "the DMX chart: preview and print it (the print dialog writes a PDF file too)") },
        { QStringLiteral("Ctrl+Shift+P"),
            QCoreApplication::translate("Keys", "the DMX chart straight to a PDF file") },
        { QStringLiteral("Ctrl+Q"), QCoreApplication::translate("Keys", "close the editor") },
        { QStringLiteral("F8, Shift+F8"),
            QCoreApplication::translate("Keys",
                "go to the next / previous problem or warning of the check panel (it unfolds)") },
        { QStringLiteral("Ctrl+F8, Ctrl+Shift+F8"),
            QCoreApplication::translate(
                "Keys", "apply the fix of the warning F8 went to / dismiss it for this fixture") },
        { QStringLiteral("F1"),
            QCoreApplication::translate(
                "Keys", "this help: the keys, how to make a profile, the manuals, and About") },
        { QStringLiteral("Ctrl+Shift+D"),
            QCoreApplication::translate("Keys", "the dark stage look on or off (remembered)") },
        { QStringLiteral("F9"),
            QCoreApplication::translate("Keys", "show or hide the live output panel") },
    };
}
inline QString helpTitle()
{
    return QCoreApplication::translate("HelpWindow", "Help");
}
inline QString helpTab()
{
    return QCoreApplication::translate("HelpWindow", "&Help");
}
inline QString aboutTab()
{
    return QCoreApplication::translate("HelpWindow", "&About");
}
inline QString keysHeading()
{
    return QCoreApplication::translate("HelpWindow", "Keys on every page");
}
inline QString keysColumn()
{
    return QCoreApplication::translate("HelpWindow", "Keys");
}
inline QString doesColumn()
{
    return QCoreApplication::translate("HelpWindow", "Does");
}
inline QString howToHeading()
{
    return QCoreApplication::translate("HelpWindow", "How to make a profile");
}
inline QStringList howToSteps()
{
    return {
        QCoreApplication::translate("HelpWindow",
            "Type the fixture's name (up to 8 bytes) and set its number of DMX channels."),
        QCoreApplication::translate("HelpWindow",
            "Choose each channel's attribute; type a label (up to 6 bytes) and a default level "
            "from 0 to 255. A Shutter/Strobe channel's \"Default\" button sets its speed range."),
        QCoreApplication::translate("HelpWindow",
            "Press \"RGBWAU\", \"CMY-Color_W\" or \"Gobo--Show\" for each kind of channel you "
            "chose: the page binds the channels to its columns and fills in default steps. Type "
            "or paste the levels of each step."),
        QCoreApplication::translate("HelpWindow",
            "The check line under the pages lists what would stop \"Save\"; double-click a "
            "problem, or press F8, to go to it."),
        QCoreApplication::translate("HelpWindow",
            "Press \"Save\" (Ctrl+S) and load the .LDF file into the controller. Ctrl+P prints "
            "the fixture's DMX chart for the desk."),
        QCoreApplication::translate("HelpWindow",
            "Or start from a fixture someone has described: \"Open . . .\" imports QLC+, Open "
            "Fixture Library and GDTF files, and \"Library . . .\" (Ctrl+L) searches them."),
    };
}
inline QString manualsHeading()
{
    return QCoreApplication::translate("HelpWindow", "Manuals");
}
inline QString manualsMissing(const QString &folder)
{
    //: %1 is the folder where the manuals are installed.
    return QCoreApplication::translate("HelpWindow",
        "The manuals are not installed here (%1). \"man qx7-profile-creator\" and \"man ldf\" "
        "describe both programs.")
        .arg(folder);
}
inline QString manualsNote()
{
    return QCoreApplication::translate(
        "HelpWindow", "\"man qx7-profile-creator\" and \"man ldf\" describe both programs.");
}
inline QString aboutVersion(const QString &version)
{
    //: %1 is the version number.
    return QCoreApplication::translate("HelpWindow", "Version %1").arg(version);
}
inline QString aboutLicence()
{
    return QCoreApplication::translate("HelpWindow",
        "Free software under the MIT licence (Expat): you may use, copy, change and pass it on, "
        "keeping its notice. It comes without any warranty.");
}
inline QString aboutShippedData()
{
    return QCoreApplication::translate("HelpWindow", "Fixture data that comes with the program");
}
inline QString aboutOfl(const QString &folder)
{
    //: %1 is the folder of the data.
    return QCoreApplication::translate("HelpWindow",
        "The Open Fixture Library's fixture definitions (data/ofl/, installed in %1), under "
        "the MIT licence:")
        .arg(folder);
}
inline QString aboutGdtf(const QString &folder)
{
    //: %1 is the folder of the data.
    return QCoreApplication::translate(
        "HelpWindow", "GDTF fixture files (data/gdtf/, installed in %1), under the MIT licence:")
        .arg(folder);
}
inline QString aboutNoticeMissing()
{
    return QCoreApplication::translate("HelpWindow",
        "Its notice file is not installed here; the package's copyright file "
        "holds it.");
}
inline QString darkLookBox()
{
    return QCoreApplication::translate("HelpWindow", "&Dark stage look (Ctrl+Shift+D)");
}

// The library window
inline QString libraryTitle()
{
    return QCoreApplication::translate("LibraryWindow", "Fixture library");
}
inline QString librarySearchHint()
{
    return QCoreApplication::translate(
        "LibraryWindow", "Maker, model, mode or kind, e.g. \"robe 16ch\"");
}
inline QString libraryFitsOnly()
{
    //: %1 is the most channels the controller takes.
    return QCoreApplication::translate(
        "LibraryWindow", "&Fits the controller (%1 channels or fewer)")
        .arg(MaxChannels);
}
inline QString libraryAddFolder()
{
    return QCoreApplication::translate("LibraryWindow", "&Add folder . . .");
}
inline QString libraryImport()
{
    return QCoreApplication::translate("LibraryWindow", "&Import");
}
inline QString libraryClose()
{
    return QCoreApplication::translate("LibraryWindow", "Close");
}
inline QString libraryMaker()
{
    return QCoreApplication::translate("LibraryWindow", "Maker");
}
inline QString libraryModel()
{
    return QCoreApplication::translate("LibraryWindow", "Model");
}
inline QString librarySource()
{
    return QCoreApplication::translate("LibraryWindow", "Source");
}
inline QString libraryModes()
{
    return QCoreApplication::translate("LibraryWindow", "Modes");
}
inline QString libraryModesHeading(const QString &previousKeys, const QString &nextKeys)
{
    //: %1 and %2 are the keys that step to the previous and the next mode.
    return QCoreApplication::translate("LibraryWindow", "Modes (%1, %2)")
        .arg(previousKeys, nextKeys);
}
inline QString libraryPreviewHeading()
{
    return QCoreApplication::translate("LibraryWindow", "What the import makes");
}
// How many fixtures match the search.
inline QString libraryMatches(qsizetype count)
{
    if (count == 1)
        return QCoreApplication::translate("LibraryWindow", "1 fixture");
    return QCoreApplication::translate("LibraryWindow", "%1 fixtures").arg(count);
}
inline QString libraryModeLine(const QString &mode, int channels)
{
    //: %1 is the mode's name, %2 how many channels it has.
    return QCoreApplication::translate("LibraryWindow", "%1 — %2 channels")
        .arg(mode, QString::number(channels));
}
// A mode in the list of matches, shorter: "Basic (9)".
inline QString libraryModeBrief(const QString &mode, int channels)
{
    //: %1 is the mode's name, %2 how many channels it has.
    return QCoreApplication::translate("LibraryWindow", "%1 (%2)")
        .arg(mode, QString::number(channels));
}
inline QString libraryModeList(const QStringList &modes)
{
    //: Stands between the modes of a fixture in the list of matches, blanks included.
    return modes.join(QCoreApplication::translate("LibraryWindow", ", "));
}
inline QString libraryProfileMode(int channels)
{
    return QCoreApplication::translate("LibraryWindow", "Profile — %1 channels").arg(channels);
}
// A mode the controller cannot take, greyed out in the list.
inline QString libraryModeTooLarge(const QString &modeLine)
{
    //: %1 is the mode and its channel count, %2 the most channels the controller takes.
    return QCoreApplication::translate("LibraryWindow", "%1 (more than %2 channels)")
        .arg(modeLine, QString::number(MaxChannels));
}
inline QString libraryUnreadable(qsizetype count)
{
    if (count == 1)
        return QCoreApplication::translate(
            "LibraryWindow", "1 file or folder of the library cannot be read:");
    return QCoreApplication::translate(
        "LibraryWindow", "%1 files or folders of the library cannot be read:")
        .arg(count);
}
// Above the matches when nothing matched as typed and they are those of the nearest words.
inline QString libraryGuesses(const QString &meant, qsizetype count)
{
    //: %1 is the search as it was taken, %2 how many fixtures match it.
    return QCoreApplication::translate(
        "LibraryWindow", "Nothing matches as typed. Did you mean \"%1\"? %2 fixtures")
        .arg(meant, QString::number(count));
}
// The tooltip of a match: its file, and the other files of its library that hold it.
inline QString libraryAlsoIn(const QString &file, const QStringList &others)
{
    //: %1 is a file, %2 the other files (one per line) that hold the same fixture.
    return QCoreApplication::translate("LibraryWindow", "%1\nThe same fixture is also in:\n%2")
        .arg(file, others.join(u'\n'));
}
// While the index is built.
inline QString libraryReading(int done, int total)
{
    //: %1 of %2 files of the library have been read.
    return QCoreApplication::translate("LibraryWindow", "Reading the library: %1 of %2 files")
        .arg(done)
        .arg(total);
}
inline QString libraryEmpty()
{
    return QCoreApplication::translate("LibraryWindow",
        "The library is empty: no QLC+ fixture library, no Open Fixture Library or GDTF copy "
        "and no folder of your own was found. Add a folder.");
}
inline QString previewChannels()
{
    return QCoreApplication::translate("LibraryWindow", "Channels");
}
inline QString previewSteps()
{
    return QCoreApplication::translate("LibraryWindow", "Steps");
}
// One column's steps in the preview: "CH7 C_W1: 3 17 31".
inline QString previewStepLine(const QString &channel, const QString &column, const QString &levels)
{
    //: %1 is the channel, as "CH7", %2 the grid's column, as "C_W1", %3 its levels in order.
    return QCoreApplication::translate("LibraryWindow", "%1 %2: %3").arg(channel, column, levels);
}
inline QString previewReport()
{
    return QCoreApplication::translate("LibraryWindow", "Import report");
}
inline QString previewNothingLost()
{
    return QCoreApplication::translate(
        "LibraryWindow", "Everything of the mode reaches the profile.");
}
inline QString chooseLibraryFolder()
{
    return QCoreApplication::translate("LibraryWindow", "Add a folder to the library");
}

// Channel table
inline QString fixtureName()
{
    return QCoreApplication::translate("ChannelPage", "Fixture name：");
}
inline QString channelCount()
{
    return QCoreApplication::translate("ChannelPage", "Number of Channels：");
}
inline QString headingChannel()
{
    //: The heading of the column of channel numbers.
    return QCoreApplication::translate("ChannelPage", "CH");
}
inline QString headingAttribute()
{
    return QCoreApplication::translate("ChannelPage", "Trait ");
}
inline QString headingLabel()
{
    return QCoreApplication::translate("ChannelPage", "Label ");
}
inline QString headingValue()
{
    //: The heading of the column of default levels.
    return QCoreApplication::translate("ChannelPage", "Default", "heading");
}
inline QString defaultButton()
{
    //: The button that opens a strobe channel's speed range.
    return QCoreApplication::translate("ChannelPage", "Default", "button");
}
// A number, not a text: "07".
inline QString channelNumber(int channel)
{
    return QStringLiteral("%1").arg(channel, 2, 10, QLatin1Char('0'));
}

// The room a name or label takes in its field, "5/8" bytes; and what did not fit.
inline QString roomUsed(const QString &room)
{
    //: %1 is the room used of the room there is, as "5/8".
    return QCoreApplication::translate("ChannelPage", "%1 bytes").arg(room);
}
inline QString nameCut(int bytes, const QString &dropped)
{
    //: %1 is the room of the name in bytes, %2 the characters cut off.
    return QCoreApplication::translate("ChannelPage", "The name takes %1 bytes: \"%2\" was cut off")
        .arg(QString::number(bytes), dropped);
}
inline QString labelCut(int channel, int bytes, const QString &dropped)
{
    //: %1 is the channel, %2 the room of its label in bytes, %3 the characters cut off.
    return QCoreApplication::translate(
        "ChannelPage", "The label of CH%1 takes %2 bytes: \"%3\" was cut off")
        .arg(QString::number(channel), QString::number(bytes), dropped);
}

// Whole channels, from a row's context menu and keys
inline QString insertChannelAbove()
{
    return QCoreApplication::translate("ChannelPage", "Insert channel above");
}
inline QString deleteChannel()
{
    return QCoreApplication::translate("ChannelPage", "Delete channel");
}
inline QString moveChannelUp()
{
    return QCoreApplication::translate("ChannelPage", "Move up");
}
inline QString moveChannelDown()
{
    return QCoreApplication::translate("ChannelPage", "Move down");
}
inline QString duplicateChannel()
{
    return QCoreApplication::translate("ChannelPage", "Duplicate");
}
inline QString copyChannel()
{
    return QCoreApplication::translate("ChannelPage", "Copy channel");
}
inline QString pasteChannels()
{
    return QCoreApplication::translate("ChannelPage", "Paste channels below");
}

// Tooltips of the attribute entries whose channels take no value from the channel table:
// `page` is the caption of the page their levels come from.
inline QString levelFromPage(const QString &page)
{
    //: %1 is the caption of a page's button, as "RGBWAU".
    return QCoreApplication::translate("ChannelPage", "Its level comes from the %1 page").arg(page);
}
inline QString levelFromRange()
{
    return QCoreApplication::translate("ChannelPage", "Default opens its speed range");
}

// Titles of the derived pages' grids
inline QString goboTitle()
{
    return QCoreApplication::translate("DerivedPage", "Gobo");
}
inline QString showTitle()
{
    return QCoreApplication::translate("DerivedPage", "Show");
}
inline QString cmyTitle()
{
    return QCoreApplication::translate("DerivedPage", "CMY");
}
inline QString wheelTitle()
{
    //: The title of the colour wheel's grid, beside the CMY grid.
    return QCoreApplication::translate("DerivedPage", "C_W");
}

// Tooltips of the grids' column headers: what a column holds ("Red, group 2" where a grid has
// groups of several kinds, "Gobo 1" where each column is a kind of its own), then its channel
// ("CH7") or that it is idle.
inline QString groupedColumn(const QString &kind, int group)
{
    //: %1 is the attribute of a grid's column, as "Red", %2 its group.
    return QCoreApplication::translate("DerivedPage", "%1, group %2")
        .arg(kind, QString::number(group));
}
inline QString numberedColumn(const QString &kind, int number)
{
    //: %1 is the attribute of a grid's column, as "Gobo", %2 its number.
    return QCoreApplication::translate("DerivedPage", "%1 %2").arg(kind, QString::number(number));
}
// The colour wheel's columns: its attribute alone ("Color") would read as any colour.
inline QString colourWheelColumns()
{
    return QCoreApplication::translate("DerivedPage", "Color wheel");
}
inline QString columnInUse(const QString &channel, const QString &column)
{
    //: %1 is the channel bound to a grid's column, as "CH7", %2 what the column holds.
    return QCoreApplication::translate("DerivedPage", "%1 · %2").arg(channel, column);
}
inline QString columnIdle(const QString &column)
{
    //: %1 is what a grid's column holds, as "Gobo 1".
    return QCoreApplication::translate("DerivedPage", "%1 · not in use").arg(column);
}

// The swatches beside the colour-mix grid: a step's mixed colour, and its levels ("R 255  G 40").
inline QString swatchStep(int step, int group, const QString &levels)
{
    //: %3 lists the step's levels by colour, as "R 255  G 40".
    return QCoreApplication::translate("DerivedPage", "Step %1, group %2: %3")
        .arg(QString::number(step), QString::number(group), levels);
}
inline QString swatchGroup(int group)
{
    return QCoreApplication::translate("DerivedPage", "Colour of each step in group %1").arg(group);
}

// Value range dialog
inline QString minimum()
{
    return QCoreApplication::translate("RangeDialog", "Minimum：");
}
inline QString defaultLevel()
{
    return QCoreApplication::translate("RangeDialog", "Default：");
}
inline QString maximum()
{
    return QCoreApplication::translate("RangeDialog", "Maximum：");
}
inline QString yes()
{
    return QCoreApplication::translate("RangeDialog", "YES");
}
inline QString no()
{
    return QCoreApplication::translate("RangeDialog", "NO");
}
inline QString rangeTitle(int channel)
{
    return QCoreApplication::translate("RangeDialog", "Strobe speed range of CH%1").arg(channel);
}
inline QString rangeExplanation()
{
    //: %1 is the highest DMX level.
    return QCoreApplication::translate("RangeDialog",
        "Three levels from 0 to %1: the slowest strobe, the level the channel starts at, and the "
        "fastest strobe.")
        .arg(MaxLevel);
}
inline QString rangeMinimumTip()
{
    //: %1 is the highest DMX level.
    return QCoreApplication::translate("RangeDialog", "The slowest strobe, 0 to %1").arg(MaxLevel);
}
inline QString rangeDefaultTip()
{
    //: %1 is the highest DMX level.
    return QCoreApplication::translate(
        "RangeDialog", "The channel's default level, 0 to %1; it goes into its value box")
        .arg(MaxLevel);
}
inline QString rangeMaximumTip()
{
    //: %1 is the highest DMX level.
    return QCoreApplication::translate("RangeDialog", "The fastest strobe, 0 to %1").arg(MaxLevel);
}

// The check panel under the pages: the problems that stop "Save", then the warnings.
inline QString checkTitle(int problems, int warnings = 0)
{
    if (warnings == 0) {
        if (problems == 0)
            return QCoreApplication::translate("CheckPanel", "Check: ready to save");
        if (problems == 1)
            return QCoreApplication::translate("CheckPanel", "Check: 1 problem");
        return QCoreApplication::translate("CheckPanel", "Check: %1 problems").arg(problems);
    }
    if (problems == 0) {
        if (warnings == 1)
            return QCoreApplication::translate("CheckPanel", "Check: ready to save, 1 warning");
        return QCoreApplication::translate("CheckPanel", "Check: ready to save, %1 warnings")
            .arg(warnings);
    }
    if (problems == 1) {
        if (warnings == 1)
            return QCoreApplication::translate("CheckPanel", "Check: 1 problem, 1 warning");
        return QCoreApplication::translate("CheckPanel", "Check: 1 problem, %1 warnings")
            .arg(warnings);
    }
    if (warnings == 1)
        return QCoreApplication::translate("CheckPanel", "Check: %1 problems, 1 warning")
            .arg(problems);
    return QCoreApplication::translate("CheckPanel", "Check: %1 problems, %2 warnings")
        .arg(problems)
        .arg(warnings);
}
// A warning as the list shows it, after the problems.
inline QString checkWarningItem(const QString &warning)
{
    //: %1 is the warning's own sentence.
    return QCoreApplication::translate("CheckPanel", "Warning: %1").arg(warning);
}
inline QString checkWarningTip()
{
    return QCoreApplication::translate("CheckPanel",
        "A warning never stops \"Save\": the controller loads the profile, but the fixture may "
        "not behave as you expect.");
}
inline QString checkDismiss()
{
    return QCoreApplication::translate("CheckPanel", "Dismiss for this fixture");
}
inline QString checkDismissTip()
{
    return QCoreApplication::translate("CheckPanel",
        "Warnings of this kind are no longer shown for a fixture of this name. They are "
        "remembered in your settings, not in the profile.");
}

// Message and file dialogs
inline QString errorTitle()
{
    return QCoreApplication::translate("UserDialogs", "Error");
}
inline QString informationTitle()
{
    return QCoreApplication::translate("UserDialogs", "Information");
}
inline QString choiceTitle()
{
    return QCoreApplication::translate("UserDialogs", "Import a QLC+ fixture");
}
// The box after an import that lists what did not reach the profile.
inline QString importReportHeading()
{
    return QCoreApplication::translate(
        "UserDialogs", "The import went through. What the profile could not take over:");
}
inline QString copyReport()
{
    return QCoreApplication::translate("UserDialogs", "Copy");
}
// A pattern, the same in every language.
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
    return QCoreApplication::translate("MainWindow", "not saved yet");
}
inline QString fileStatus(const QString &fileName, bool modified)
{
    if (!modified)
        return fileName;
    //: %1 is the name of the file "Save" writes.
    return QCoreApplication::translate("MainWindow", "%1 (modified)").arg(fileName);
}
// After "Save Fixture As ": "Save" still writes the file it wrote before.
inline QString saveWrites(const QString &status)
{
    //: %1 is the file "Save" writes, as "spot.LDF (modified)".
    return QCoreApplication::translate("MainWindow", "Save writes %1").arg(status);
}
inline QString copySavedAs(const QString &fileName)
{
    //: %1 is the file "Save Fixture As " wrote last.
    return QCoreApplication::translate("MainWindow", "copy saved as %1").arg(fileName);
}
// The file "Save" writes holds what another program or editor put there since it was read or
// written here.
inline QString changedOnDisk()
{
    return QCoreApplication::translate("MainWindow", "changed on disk");
}
// The work came back from a recovery copy and is not saved yet.
inline QString restoredWork()
{
    return QCoreApplication::translate("MainWindow", "restored from a recovery copy");
}
// The parts of the status line, one after the other.
inline QString statusParts(const QStringList &parts)
{
    //: Stands between the parts of the status line, blanks included.
    return parts.join(QCoreApplication::translate("MainWindow", " · "));
}

// The buttons of the question before replacing a file changed on disk, and of the offer of a
// recovery copy.
inline QString overwriteButton()
{
    return QCoreApplication::translate("Dialogs", "Overwrite");
}
inline QString saveAsButtonOfQuestion()
{
    return QCoreApplication::translate("Dialogs", "Save As . . .");
}
inline QString restoreButton()
{
    return QCoreApplication::translate("Dialogs", "Restore");
}
inline QString laterButton()
{
    return QCoreApplication::translate("Dialogs", "Later");
}

// What comes after the question about unsaved work.
enum class NextStep { Closing, Opening, Importing, New };

// Before the work is closed or replaced: `name` is the file's or the fixture's.
inline QString saveChangesQuestion(const QString &name, NextStep next)
{
    switch (next) {
    case NextStep::Closing:
        //: %1 is the name of the file or of the fixture.
        return QCoreApplication::translate("MainWindow", "Save the changes to %1 before closing?")
            .arg(name);
    case NextStep::Opening:
        //: %1 is the name of the file or of the fixture.
        return QCoreApplication::translate(
            "MainWindow", "Save the changes to %1 before opening another file?")
            .arg(name);
    case NextStep::Importing:
        //: %1 is the name of the file or of the fixture.
        return QCoreApplication::translate("MainWindow", "Save the changes to %1 before importing?")
            .arg(name);
    case NextStep::New:
        break;
    }
    //: %1 is the name of the file or of the fixture.
    return QCoreApplication::translate(
        "MainWindow", "Save the changes to %1 before starting a new fixture?")
        .arg(name);
}
// The same of a fixture that has no name yet.
inline QString saveNewFixtureQuestion(NextStep next)
{
    switch (next) {
    case NextStep::Closing:
        return QCoreApplication::translate(
            "MainWindow", "Save the changes to the new fixture before closing?");
    case NextStep::Opening:
        return QCoreApplication::translate(
            "MainWindow", "Save the changes to the new fixture before opening another file?");
    case NextStep::Importing:
        return QCoreApplication::translate(
            "MainWindow", "Save the changes to the new fixture before importing?");
    case NextStep::New:
        break;
    }
    return QCoreApplication::translate(
        "MainWindow", "Save the changes to the new fixture before starting a new fixture?");
}

// Something other than one profile or fixture definition dropped on the window.
inline QString dropSeveral()
{
    return QCoreApplication::translate("MainWindow",
        "Several files were dropped. Drop one profile (.LDF) or one fixture definition to import.");
}
inline QString dropFolder(const QString &name)
{
    //: %1 is the folder dropped on the window.
    return QCoreApplication::translate("MainWindow",
        "%1 is a folder. Drop one profile (.LDF) or one fixture definition to import.")
        .arg(name);
}
inline QString dropOtherType(const QString &name)
{
    //: %1 is the file dropped on the window.
    return QCoreApplication::translate("MainWindow",
        "%1 is neither a profile nor a fixture definition. Drop one profile (.LDF) or one "
        "fixture definition to import.")
        .arg(name);
}

// The command line's help (--help).
inline QString commandLineDescription()
{
    return QCoreApplication::translate(
        "CommandLine", "Editor of fixture profiles for the Orvia QX7 DMX controller.");
}
inline QString commandLineFile()
{
    //: The name of the command line's argument, in the list of arguments.
    return QCoreApplication::translate("CommandLine", "file");
}
inline QString commandLineFileHelp(const QString &patterns)
{
    //: %1 lists the fixture definitions' file patterns, as "*.qxf *.json".
    return QCoreApplication::translate("CommandLine",
        "A fixture profile (.LDF) to open at start, or a fixture definition to import (%1).")
        .arg(patterns);
}
// The usage line's stand-in for the file's name, in "[FILE.LDF|FILE.qxf]".
inline QString commandLineFileName()
{
    //: The stand-in for the file's name in the usage line, as in "FILE.LDF".
    return QCoreApplication::translate("CommandLine", "FILE");
}

// The choice of language, at the end of the status line.
inline QString languageButton()
{
    return QCoreApplication::translate("MainWindow", "Language");
}
inline QString languageTip()
{
    return QCoreApplication::translate("MainWindow", "The language of the editor's texts");
}
inline QString systemLanguage()
{
    //: The entry of the language menu that follows the system's settings.
    return QCoreApplication::translate("MainWindow", "The system's language");
}
inline QString languageAtNextStart()
{
    return QCoreApplication::translate(
        "MainWindow", "The editor speaks the language chosen from its next start.");
}

// "From DMX chart . . .": a fixture from the chart a manual prints
inline QString chartButton()
{
    return QCoreApplication::translate("ChartWindow", "From DMX chart . . .");
}
inline QString chartWindowTitle()
{
    return QCoreApplication::translate("ChartWindow", "From DMX chart");
}
inline QString chartTextHint()
{
    return QCoreApplication::translate("ChartWindow",
        "Paste the DMX chart from the fixture's manual here: a line per channel, such as \"1 "
        "Pan\" or \"CH2 Tilt\", and its value ranges under it. The table beside it shows what "
        "the import makes of each line.");
}
inline QString chartSourceColumn()
{
    return QCoreApplication::translate("ChartWindow", "Line of the chart");
}
inline QString chartAttributeColumn()
{
    return QCoreApplication::translate("ChartWindow", "Attribute");
}
inline QString chartGuessColumn()
{
    //: The column that says how sure the guess of the attribute is.
    return QCoreApplication::translate("ChartWindow", "Guess");
}
inline QString chartLabelColumn()
{
    return QCoreApplication::translate("ChartWindow", "Label");
}
inline QString chartDefaultColumn()
{
    return QCoreApplication::translate("ChartWindow", "Default");
}
inline QString chartSure()
{
    //: How sure a guess is: a word of the line names the attribute.
    return QCoreApplication::translate("ChartWindow", "sure");
}
inline QString chartLikely()
{
    //: How sure a guess is: a word that often, but not always, means the attribute.
    return QCoreApplication::translate("ChartWindow", "likely");
}
inline QString chartNoMatch()
{
    //: How sure a guess is: no word of the line is known.
    return QCoreApplication::translate("ChartWindow", "no word known: check it");
}
inline QString chartChosen()
{
    //: How sure a guess is: the user chose the attribute.
    return QCoreApplication::translate("ChartWindow", "chosen here");
}
inline QString chartNotInChart(int channel)
{
    return QCoreApplication::translate("ChartWindow", "(channel %1 is not in the chart)")
        .arg(channel);
}
inline QString chartPasted()
{
    //: How the import's messages name a chart pasted into the window.
    return QCoreApplication::translate("ChartWindow", "the pasted chart");
}
inline QString chartNoChannel()
{
    return QCoreApplication::translate("ChartWindow",
        "No line is a channel of a DMX chart yet: a chart has lines such as \"1 Pan\" or \"CH2 "
        "Tilt\".");
}
inline QString chartImport()
{
    return QCoreApplication::translate("ChartWindow", "Import");
}
inline QString chartImportTip()
{
    return QCoreApplication::translate(
        "ChartWindow", "Start a fixture from this channel table (Ctrl+Return).");
}

} // namespace qx7::Text
