/*
 * Turns a Refusal into the text the user reads, picking a Msg builder by its reason and passing it
 * only the fields that reason uses. Two helpers handle reasons whose wording depends on a further
 * field: which derived page an attribute's columns belong to, and which page must be entered
 * first.
 */
#include "refusal.h"

#include "grids.h"
#include "messages.h"

namespace qx7 {

namespace {

// The wording follows the page the attribute belongs to. Colour and CMY messages name the binding
// of the attribute's grid kind, so the attribute must have one. The gobo/show page tells gobo from
// show by comparing with Attr::Gobo.
QString pageLimitMessage(int attribute)
{
    const GridKind *kind = gridKindOf(attribute);
    switch (pageOf(attribute)) {
    case Page::ColourMix:
        return Msg::colourLimit(kind->binding);
    case Page::CmyWheel:
        return Msg::cmyWheelLimit(kind->binding);
    case Page::GoboShow:
        return attribute == Attr::Gobo ? Msg::goboLimit() : Msg::showLimit();
    case Page::Main:
        break; // the channel table has no columns to run out of
    }
    // Only a channel-table attribute reaches this line, so a PageColumnsExceeded refusal must
    // carry an attribute of a derived page.
    Q_UNREACHABLE();
}

QString pageNotEnteredMessage(Page page)
{
    switch (page) {
    case Page::ColourMix:
        return Msg::enterColourMix();
    case Page::CmyWheel:
        return Msg::enterCmyWheel();
    case Page::GoboShow:
        return Msg::enterGoboShow();
    case Page::Main:
        break; // only a derived page is entered
    }
    // A PageNotEntered refusal must name a derived page, never Page::Main.
    Q_UNREACHABLE();
}

} // namespace

QString Refusal::message() const
{
    switch (reason) {
    case Reason::ColourRowsBeyondLimit:
        return Msg::colourBeyondLimit();
    case Reason::RgbWithCmy:
        return Msg::rgbWithCmy();
    case Reason::OccurrenceBeyondLimit:
        return Msg::propertyExceeded();
    case Reason::ChannelsBeyondLimit:
        return Msg::channelsBeyondLimit();
    case Reason::NotALevel:
        // Here number is the pasted row, count the column, both counted from 1, and text the cell.
        return Msg::notALevel(number, count, text);
    case Reason::PastedNoChannels:
        return Msg::pastedNoChannels();
    case Reason::PastedNoAttribute:
        return Msg::pastedNoAttribute(number, text);
    case Reason::PastedFieldCount:
        return Msg::pastedFieldCount(number, count);
    case Reason::PastedLabelTooLong:
        return Msg::pastedLabelTooLong(number, text);
    case Reason::PastedLabelNotStored:
        return Msg::pastedLabelNotStored(number, text);
    case Reason::NameTooLong:
        return Msg::nameTooLong();
    case Reason::LabelTooLong:
        return Msg::labelTooLong();
    case Reason::TextNotStorable:
        return Msg::textNotEncodable(text);
    case Reason::NoStrobeRecord:
        // number is held as qint64 but passed on as an int channel number.
        return Msg::noStrobeRecord(int(number));
    case Reason::PageColumnsExceeded:
        return pageLimitMessage(attribute);
    case Reason::NameEmpty:
        return Msg::nameEmpty();
    case Reason::CountZero:
        return Msg::countZero();
    case Reason::AttributeEmpty:
        return Msg::attributeEmpty();
    case Reason::ValueEmpty:
        return Msg::valueEmpty();
    case Reason::LabelEmpty:
        return Msg::labelEmpty();
    case Reason::TooManyChannels:
        return Msg::tooManyChannels(QString(attributeText(attribute)), occurrenceLimit(attribute));
    case Reason::ColourStepIncomplete:
        return Msg::colourInputError();
    case Reason::GoboStepIncomplete:
        return Msg::goboInputError();
    case Reason::ShowStepIncomplete:
        return Msg::showInputError();
    case Reason::GoboStepEmpty:
        return Msg::goboStepEmpty(int(number));
    case Reason::ShowStepEmpty:
        return Msg::showStepEmpty(int(number));
    case Reason::PageNotEntered:
        return pageNotEnteredMessage(page);
    case Reason::SaveFailed:
        return Msg::saveFailed(file, text);
    case Reason::SaveFailedNoFile:
        return Msg::saveFailedNoFile(file, text);
    case Reason::SaveTargetNotFile:
        // number carries the NodeKind as an integer, cast back here.
        return Msg::saveTargetNotFile(file, static_cast<NodeKind>(number));
    case Reason::FileMissing:
        return Msg::fileMissing(file);
    case Reason::IsFolder:
        return Msg::isFolder(file);
    case Reason::NotLdfFile:
        return Msg::notLdfFile(file);
    case Reason::FileUnreadable:
        return Msg::fileUnreadable(file, text);
    case Reason::NotAProfile:
        // An empty file marks bare bytes, so only the reason text is shown, with no file named.
        return file.isEmpty() ? text : Msg::profileRefused(file, text);
    case Reason::DefinitionUnreadable:
    case Reason::DefinitionUnknownFormat:
    case Reason::DefinitionInvalid:
    case Reason::DefinitionElsewhere:
    case Reason::DefinitionNoMode:
    case Reason::ModeMissing:
    case Reason::ModeNumberMissing:
    case Reason::ModeEmpty:
    case Reason::ModeTooLarge:
        // text already holds the complete message for these reasons, so it is returned as it is.
        return text;
    }
    // Reached only by a reason value outside the enumerators, which yields an empty message.
    return {};
}

} // namespace qx7
