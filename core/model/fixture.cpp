#include "fixture.h"

#include "messages.h"
#include "profile/gbktext.h"
#include "profile/profile.h"

namespace qx7 {

namespace {

QStringList numberedCaptions(const char *const *letters, int letterCount, int groups,
                             const char *separator)
{
    QStringList captions;
    for (int g = 1; g <= groups; ++g) {
        for (int l = 0; l < letterCount; ++l)
            captions << QLatin1StringView(letters[l]) + QLatin1StringView(separator)
                            + QString::number(g);
    }
    return captions;
}

// Made once: every fixture, and every profile opened, shares them.
QStringList colourMixCaptions()
{
    static const char *const letters[] = {"R", "G", "B", "W", "A", "U"};
    static const QStringList captions = numberedCaptions(letters, 6, 4, "---");
    return captions;
}

QStringList cmyCaptions()
{
    static const char *const letters[] = {"C", "M", "Y"};
    static const QStringList captions = numberedCaptions(letters, 3, 4, "---");
    return captions;
}

QStringList singleCaptions(const char *word, int count)
{
    const char *const letters[] = {word};
    return numberedCaptions(letters, 1, count, "");
}

QStringList goboCaptions()
{
    static const QStringList captions = singleCaptions("Gobo", 5);
    return captions;
}

QStringList showCaptions()
{
    static const QStringList captions = singleCaptions("Show", 4);
    return captions;
}

QStringList wheelCaptions()
{
    static const QStringList captions = singleCaptions("C_W", 4);
    return captions;
}

int pagePendingOf(int attribute)
{
    if (isColourMixColour(attribute))
        return ColourMixPage;
    if (isCmyWheelKind(attribute))
        return CmyWheelPage;
    if (attribute == Attr::Gobo || attribute == Attr::Show)
        return GoboShowPage;
    return -1;
}

// A derived page that has bound the channel no longer matches the channel table once the
// channel's attribute changes or the channel goes: its tables are rebuilt only by entering it
// again, so it stays pending until then.
void pendPagesBinding(Fixture &f, int channel)
{
    const auto binds = [channel](const auto &binding) {
        for (const auto &kind : binding) {
            for (int bound : kind) {
                if (bound == channel)
                    return true;
            }
        }
        return false;
    };
    if (binds(f.colourMixChannels))
        f.pagePending[ColourMixPage] = 1;
    if (binds(f.cmyWheelChannels))
        f.pagePending[CmyWheelPage] = 1;
    if (binds(f.goboShowChannels))
        f.pagePending[GoboShowPage] = 1;
}

} // namespace

Fixture::Fixture()
    : colourMix(24, 24, colourMixCaptions())
    , gobo(5, 24, goboCaptions())
    , shows(4, 12, showCaptions())
    , cmy(12, 24, cmyCaptions())
    , colourWheel(4, 24, wheelCaptions())
{
}

bool Fixture::applyCount(int count)
{
    if (count < 0 || count > MaxChannels)
        return false;
    for (int i = channelCount; i < count; ++i) {
        ChannelRow &row = rows[i];
        row.attribute = Attr::None;
        row.look = ValueLook::Editable;
        row.defaultButton = false;
    }
    for (int i = channelCount - 1; i >= count; --i) {
        const int a = rows[i].attribute;
        pendPagesBinding(*this, i + 1);
        const int page = pagePendingOf(a);
        if (page >= 0) {
            pagePending[page] = 1;
        } else if (a == Attr::ShutterStrobe) {
            const int record = strobeRecordOf(i);
            if (record < StrobeRecords) {
                StrobeRecord &r = strobeRanges[record];
                r.minimum = 0;
                r.maximum = 255;
                r.defaultLevel = 0;
            }
        }
        // The page-pending mark now stands for the removed row.
        pendingMarks[i] = NoPending;
        rows[i] = ChannelRow{};
    }
    channelCount = count;
    return true;
}

bool Fixture::applyCountText(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && applyCount(n);
}

QString Fixture::chooseAttribute(int s, int a)
{
    if (s < 0 || s >= channelCount || a < 0 || a >= AttributeCount)
        return {};
    const int before = rows[s].attribute;
    rows[s].attribute = a;

    QString refusal;
    int colourCount = 0;
    for (int k = 0; k < channelCount && refusal.isEmpty(); ++k) {
        const int ak = rows[k].attribute;
        int d = 0;
        if (ak != Attr::None) {
            for (int j = 0; j < k; ++j)
                d += rows[j].attribute == ak;
        }
        if (isColourFamily(ak) && ++colourCount > MaxColourRows) {
            refusal = Msg::colourBeyond24();
            break;
        }
        // Compare with what the shown rows carry now, never with a stale snapshot.
        if (isRgb(ak) || isCmy(ak)) {
            for (int n = 0; n < channelCount; ++n) {
                if (n == s)
                    continue;
                const int an = rows[n].attribute;
                if ((isRgb(ak) && isCmy(an)) || (isCmy(ak) && isRgb(an))) {
                    refusal = Msg::rgbWithCmy();
                    break;
                }
            }
            if (!refusal.isEmpty())
                break;
        }
        const int limit = occurrenceLimit(ak);
        if (ak != Attr::GenericShowingLabel && limit > 0 && d + 1 > limit) {
            refusal = Msg::propertyExceeded();
            break;
        }
        channelAttributes[k] = ak;
        channelOccurrences[k] = d + 1;
        if (k != s)
            continue;

        ChannelRow &row = rows[s];
        const AttributeInfo &info = attributeInfo(a);
        switch (info.kind) {
        case ValueBoxKind::Fixed:
            row.defaultValue = QStringLiteral("0");
            row.look = ValueLook::Fixed;
            row.defaultButton = false;
            writeLabel(s, QLatin1StringView(info.label));
            pendingMarks[s] = static_cast<unsigned char>(info.pendingMark);
            break;
        case ValueBoxKind::Range:
            row.defaultButton = true;
            row.defaultValue = QStringLiteral("0");
            writeLabel(s, QLatin1StringView(info.label));
            break;
        case ValueBoxKind::Editable:
            pendingMarks[s] = NoPending;
            row.look = ValueLook::Editable;
            row.defaultButton = false;
            writeLabel(s, QLatin1StringView(info.label));
            row.defaultValue = QLatin1StringView(info.defaultValue);
            break;
        }
    }
    ChannelRow &row = rows[s];
    if (!refusal.isEmpty()) {
        row.defaultValue.clear();
        row.look = ValueLook::Editable;
        row.attribute = Attr::None;
    }
    if (row.attribute != before)
        pendPagesBinding(*this, s + 1);
    return refusal;
}

QString Fixture::setName(const QString &text)
{
    const QString why = Gbk::checkField(text, ProfileLimits::NameBytes, Msg::nameTooLong());
    if (why.isEmpty())
        name = text;
    return why;
}

QString Fixture::setLabel(int row, const QString &text)
{
    if (row < 0 || row >= channelCount)
        return {};
    const QString why = Gbk::checkField(text, ProfileLimits::LabelBytes, Msg::labelTooLong());
    if (why.isEmpty())
        writeLabel(row, text);
    return why;
}

void Fixture::writeLabel(int row, const QString &text)
{
    ChannelRow &r = rows[row];
    r.label = text;
    // A Generic Channel's attribute box shows its label; it then reads as no entry (-1).
    if (r.attribute == Attr::Generic || r.attribute == Attr::GenericShowingLabel)
        r.attribute = Attr::GenericShowingLabel;
}

void Fixture::setValue(int row, const QString &text)
{
    if (row < 0 || row >= channelCount)
        return;
    rows[row].defaultValue = LevelTable::clampLevel(LevelTable::levelInput(text));
}

int Fixture::strobeRecordOf(int row) const
{
    int record = 0;
    for (int j = 0; j < row; ++j)
        record += rows[j].attribute == Attr::ShutterStrobe;
    return record;
}

StrobeDialogOpen Fixture::openStrobeRange(int row)
{
    StrobeDialogOpen result;
    if (row < 0 || row >= channelCount || rows[row].attribute != Attr::ShutterStrobe)
        return result;
    const int record = strobeRecordOf(row);
    if (record >= StrobeRecords) {
        result.message = Msg::noStrobeRecord(row + 1);
        return result;
    }
    strobeDialogRecord = static_cast<unsigned char>(record);
    StrobeRecord &r = strobeRanges[record];
    r.row = row;
    result.opened = true;
    result.texts = {QString::number(r.minimum), QString::number(r.defaultLevel),
                    QString::number(r.maximum)};
    return result;
}

void Fixture::acceptStrobeRange(const StrobeRangeTexts &texts)
{
    StrobeRecord &r = strobeRanges[strobeDialogRecord % StrobeRecords];
    r.minimum = strobeBoxText(texts.minimum).toInt();
    r.defaultLevel = strobeBoxText(texts.defaultValue).toInt();
    r.maximum = strobeBoxText(texts.maximum).toInt();
    if (r.row >= 0 && r.row < channelCount)
        setValue(r.row, QString::number(r.defaultLevel));
}

QString Fixture::strobeBoxText(const QString &typed)
{
    QString digits;
    for (QChar c : typed) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    if (digits.isEmpty())
        return QStringLiteral("0");
    // These boxes have no length limit, so compare without the leading zeros.
    QStringView significant(digits);
    while (significant.size() > 1 && significant.front() == u'0')
        significant = significant.mid(1);
    return significant.size() > 3 || significant.toInt() > 255 ? QStringLiteral("255") : digits;
}

bool Fixture::hasPendingMarks() const
{
    for (int i = 0; i < channelCount; ++i) {
        if (pendingMarks[i] != NoPending)
            return true;
    }
    for (unsigned char mark : pagePending) {
        if (mark)
            return true;
    }
    return false;
}

} // namespace qx7
