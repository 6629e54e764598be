#include "oflreader.h"

#include "formats/formats.h"
#include "formats/importmessages.h"
#include "model/catalogue.h"
#include "model/messages.h"
#include "oflattributes.h"
#include "oflmessages.h"
#include "text/boundedread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qx7::Import {

namespace {

// No fixture comes near these; they keep a hostile file from making millions of channels.
// docs/ofl-import.md names the largest real fixtures beside them.
constexpr int MaxPixels = 4096;
constexpr int MaxModeSlots = 4096;
constexpr int MaxModes = 1024;
// Slots of all modes together: each mode may repeat a large matrix block.
constexpr int MaxAllModeSlots = 65536;
// A switching channel may name another switching channel; a cycle stops here.
constexpr int MaxSwitchDepth = 4;

const QString PixelKeyVariable = u"$pixelKey"_s;

Refusal invalid(const QString &fileName, const QString &why)
{
    return invalidDefinition(fileName, why);
}

// ------------------------------------------------------------------------------------------
// Key order. QJsonObject sorts its keys; the order of pixel groups ("eachPixelGroup") and of
// the channels is the file's, so it is read from the text itself. The document has already
// been parsed, so the text is known to be valid JSON.

class KeyScanner
{
public:
    explicit KeyScanner(QByteArrayView json) : m_json(json) { }

    // The keys of the object reached from the top-level object through `path`, in file order;
    // empty when there is no such object.
    QStringList keysAt(std::initializer_list<QLatin1StringView> path)
    {
        m_at = 0;
        skipBlanks();
        for (QLatin1StringView step : path) {
            if (!enterMember(step))
                return {};
        }
        return memberKeys();
    }

private:
    void skipBlanks()
    {
        while (m_at < m_json.size()) {
            const char c = m_json[m_at];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++m_at;
        }
    }

    // At a '"': the raw string token, quotes included; the position moves past it.
    QByteArrayView stringToken()
    {
        const qsizetype start = m_at++;
        while (m_at < m_json.size() && m_json[m_at] != '"')
            m_at += m_json[m_at] == '\\' ? 2 : 1;
        m_at = std::min(m_at + 1, m_json.size());
        return m_json.sliced(start, m_at - start);
    }

    static QString decoded(QByteArrayView token)
    {
        if (!token.contains('\\'))
            return QString::fromUtf8(token.sliced(1, std::max<qsizetype>(token.size() - 2, 0)));
        const QJsonDocument document
            = QJsonDocument::fromJson("["_ba + token.toByteArray() + "]"_ba);
        return document.array().at(0).toString();
    }

    void skipValue()
    {
        skipBlanks();
        int depth = 0;
        while (m_at < m_json.size()) {
            const char c = m_json[m_at];
            if (c == '"') {
                stringToken();
            } else if (c == '{' || c == '[') {
                ++depth;
                ++m_at;
            } else if (c == '}' || c == ']') {
                if (depth == 0)
                    return;
                --depth;
                ++m_at;
            } else if (c == ',' && depth == 0) {
                return;
            } else {
                ++m_at;
            }
            if (depth == 0 && (c == '"' || c == '}' || c == ']'))
                return;
        }
    }

    // Inside an object at its '{': gives `visit` each member's key, with the position at the
    // member's value, until `visit` returns true; whether it did.
    template <typename Visit> bool walkMembers(Visit visit)
    {
        skipBlanks();
        if (m_at >= m_json.size() || m_json[m_at] != '{')
            return false;
        ++m_at;
        while (true) {
            skipBlanks();
            if (m_at >= m_json.size() || m_json[m_at] != '"')
                return false;
            const QString key = decoded(stringToken());
            skipBlanks();
            ++m_at; // ':'
            skipBlanks();
            if (visit(key))
                return true;
            skipValue();
            skipBlanks();
            if (m_at >= m_json.size() || m_json[m_at] != ',')
                return false;
            ++m_at;
        }
    }

    bool enterMember(QLatin1StringView name)
    {
        return walkMembers([name](const QString &key) { return key == name; });
    }

    QStringList memberKeys()
    {
        QStringList keys;
        walkMembers([&keys](const QString &key) {
            keys << key;
            return false;
        });
        return keys;
    }

    QByteArrayView m_json;
    qsizetype m_at = 0;
};

// The object's keys in file order: those the scanner found first, then any it missed.
QStringList orderedKeys(const QJsonObject &object, const QStringList &scanned)
{
    QStringList keys;
    QSet<QString> taken;
    keys.reserve(object.size());
    for (const QString &key : scanned) {
        if (object.contains(key) && !taken.contains(key)) {
            taken.insert(key);
            keys << key;
        }
    }
    if (keys.size() != object.size()) {
        for (const QString &key : object.keys()) {
            if (!taken.contains(key)) {
                taken.insert(key);
                keys << key;
            }
        }
    }
    return keys;
}

// ------------------------------------------------------------------------------------------
// Entities: "10Hz", "50%", "fast", "slow CCW" … as a number and its unit.

struct Amount
{
    enum class Unit : unsigned char { Percent, Hertz, Other };
    double value = 0;
    Unit unit = Unit::Other;
};

// Keywords stand for percentages ("fast" 100 %, "slow" 1 %, "off" 0 %).
struct Keyword
{
    QLatin1StringView word;
    double percent;
};
constexpr Keyword Keywords[] = {
    { "fast reverse"_L1, -100 },
    { "slow reverse"_L1, -1 },
    { "fast CCW"_L1, -100 },
    { "slow CCW"_L1, -1 },
    { "fast CW"_L1, 100 },
    { "slow CW"_L1, 1 },
    { "stop"_L1, 0 },
    { "slow"_L1, 1 },
    { "fast"_L1, 100 },
    { "off"_L1, 0 },
    { "instant"_L1, 0 },
    { "short"_L1, 1 },
    { "long"_L1, 100 },
    { "weak"_L1, 1 },
    { "strong"_L1, 100 },
    { "low"_L1, 1 },
    { "high"_L1, 100 },
    { "small"_L1, 1 },
    { "big"_L1, 100 },
    { "dark"_L1, 0 },
    { "bright"_L1, 100 },
    { "near"_L1, 1 },
    { "far"_L1, 100 },
    { "closed"_L1, 0 },
    { "narrow"_L1, 1 },
    { "wide"_L1, 100 },
    { "open"_L1, 100 },
};
std::optional<Amount> amountOf(const QJsonValue &value)
{
    if (value.isDouble())
        return Amount { value.toDouble(), Amount::Unit::Other };
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    for (const Keyword &keyword : Keywords) {
        if (text.compare(keyword.word, Qt::CaseInsensitive) == 0)
            return Amount { keyword.percent, Amount::Unit::Percent };
    }
    qsizetype end = 0;
    while (end < text.size()
        && (text[end].isDigit() || text[end] == u'.' || (end == 0 && text[end] == u'-')))
        ++end;
    bool ok = false;
    const double number = QStringView(text).first(end).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const QStringView unit = QStringView(text).sliced(end);
    if (unit == u"%")
        return Amount { number, Amount::Unit::Percent };
    if (unit == u"Hz")
        return Amount { number, Amount::Unit::Hertz };
    if (unit == u"bpm")
        return Amount { number / 60, Amount::Unit::Hertz };
    return Amount { number, Amount::Unit::Other };
}

// `name`, or `nameStart` and `nameEnd`: how fast the capability runs across its range.
void readSpeed(const QJsonObject &json, const QString &name, Capability &capability)
{
    if (json.contains(name)) {
        if (const auto amount = amountOf(json.value(name))) {
            capability.speed = Speed::Constant;
            if (amount->unit == Amount::Unit::Hertz)
                capability.frequencyAtMin = capability.frequencyAtMax = amount->value;
        }
        return;
    }
    const auto start = amountOf(json.value(name + u"Start"_s));
    const auto end = amountOf(json.value(name + u"End"_s));
    if (!start || !end || start->unit != end->unit)
        return;
    if (start->unit == Amount::Unit::Hertz) {
        capability.frequencyAtMin = start->value;
        capability.frequencyAtMax = end->value;
    }
    // A range from one direction of turning to the other runs through a stop: no one speed.
    if ((start->value < 0 && end->value > 0) || (start->value > 0 && end->value < 0))
        return;
    const double from = std::abs(start->value);
    const double to = std::abs(end->value);
    capability.speed = from < to ? Speed::SlowToFast
        : from > to              ? Speed::FastToSlow
                                 : Speed::Constant;
}

std::optional<Rgb> rgbOf(const QJsonValue &value)
{
    const QString text = value.toString();
    if (text.size() != 7 || !text.startsWith(u'#'))
        return std::nullopt;
    bool ok = false;
    const uint rgb = QStringView(text).sliced(1).toUInt(&ok, 16);
    return ok ? std::optional<Rgb>(rgb) : std::nullopt;
}

QList<Rgb> coloursOf(const QJsonValue &value)
{
    QList<Rgb> colours;
    for (const QJsonValue &item : value.toArray()) {
        if (const auto rgb = rgbOf(item))
            colours << *rgb;
    }
    return colours;
}

// "ColorJump" -> "Color jump", "RampUpDown" -> "Ramp up down".
QString wordsOf(const QString &camelCase)
{
    QString words;
    for (qsizetype i = 0; i < camelCase.size(); ++i) {
        const QChar c = camelCase[i];
        if (i > 0 && c.isUpper() && camelCase[i - 1].isLower()) {
            words += u' ';
            words += c.toLower();
        } else {
            words += c;
        }
    }
    return words;
}

// ------------------------------------------------------------------------------------------
// Wheels

struct WheelSlot
{
    QString type; // "Open", "Closed", "Color", "Gobo", "Prism", "Iris", "Frost", "AnimationGobo…"
    QString name; // as the file names it, or "Gobo 3" for an unnamed third gobo
    QList<Rgb> colours;
};

using Wheels = QHash<QString, QList<WheelSlot>>;

Wheels readWheels(const QJsonObject &json)
{
    Wheels wheels;
    for (auto it = json.begin(); it != json.end(); ++it) {
        QList<WheelSlot> wheelSlots;
        QHash<QString, int> ofType;
        for (const QJsonValue &item : it.value().toObject().value("slots"_L1).toArray()) {
            const QJsonObject object = item.toObject();
            WheelSlot slot { object.value("type"_L1).toString(),
                object.value("name"_L1).toString().simplified(),
                coloursOf(object.value("colors"_L1)) };
            const int number = ++ofType[slot.type];
            if (slot.name.isEmpty()) {
                if (slot.type == u"Open" || slot.type == u"Closed")
                    slot.name = slot.type;
                else if (slot.type == u"Gobo" || slot.type == u"Color" || slot.type == u"Prism")
                    slot.name = u"%1 %2"_s.arg(slot.type).arg(number);
                else
                    slot.name = wordsOf(slot.type);
            }
            wheelSlots << slot;
        }
        wheels.insert(it.key(), wheelSlots);
    }
    return wheels;
}

ChannelKind wheelKind(const QList<WheelSlot> &wheelSlots)
{
    for (const OflWheelRow &row : OflWheelRows) {
        if (std::any_of(wheelSlots.begin(), wheelSlots.end(),
                [&row](const WheelSlot &slot) { return slot.type.startsWith(row.slotType); }))
            return row.kind;
    }
    return ChannelKind::Unknown;
}

// ------------------------------------------------------------------------------------------
// Capabilities

struct CapabilityContext
{
    const Wheels &wheels;
    QString channelName; // the default wheel of a wheel capability
    QString pixelKey; // of a template channel
};

QString wheelNameOf(const QJsonObject &json, const CapabilityContext &context)
{
    const QJsonValue wheel = json.value("wheel"_L1);
    if (wheel.isString())
        return wheel.toString();
    if (wheel.isArray() && !wheel.toArray().isEmpty())
        return wheel.toArray().first().toString();
    return context.channelName;
}

// The slot a (1-based, possibly fractional) slot number stands at, counted round the wheel:
// slot 9 of eight is slot 1 again.
const WheelSlot *slotAt(const QList<WheelSlot> &wheelSlots, double number)
{
    if (wheelSlots.isEmpty() || !std::isfinite(number) || std::abs(number) > 1e6)
        return nullptr;
    const auto count = static_cast<long long>(wheelSlots.size());
    const long long index
        = ((static_cast<long long>(std::floor(number)) - 1) % count + count) % count;
    return &wheelSlots[static_cast<qsizetype>(index)];
}

void readWheelSlot(const QJsonObject &json, const CapabilityContext &context, Capability &c)
{
    const QList<WheelSlot> wheelSlots = context.wheels.value(wheelNameOf(json, context));
    if (!json.contains("slotNumber"_L1)) {
        // A proportional choice between slots: the wheel scrolls from one to the next, and the
        // report names them.
        if (json.contains("slotNumberStart"_L1)) {
            c.kind = CapabilityKind::WheelScroll;
            const WheelSlot *from
                = slotAt(wheelSlots, json.value("slotNumberStart"_L1).toDouble(-1));
            const WheelSlot *to = slotAt(wheelSlots, json.value("slotNumberEnd"_L1).toDouble(-1));
            if (from && to && !from->name.isEmpty() && !to->name.isEmpty())
                c.name = from->name + u" → "_s + to->name;
            if (from && to && !from->colours.isEmpty() && !to->colours.isEmpty())
                c.colours = { from->colours.first(), to->colours.first() };
        }
        return;
    }
    const double number = json.value("slotNumber"_L1).toDouble(-1);
    const WheelSlot *slot = slotAt(wheelSlots, number);
    if (!slot)
        return;
    if (number == std::floor(number)) {
        c.name = slot->name;
        c.open = slot->type == u"Open";
        c.colours = slot->colours.mid(0, 1);
        return;
    }
    // Between two slots: a split slot, half of each.
    const WheelSlot *next = slotAt(wheelSlots, number + 1);
    c.name = slot->name + u" / "_s + next->name;
    if (!slot->colours.isEmpty() && !next->colours.isEmpty())
        c.colours = { slot->colours.first(), next->colours.first() };
}

// The words a capability's type and properties give, before the file's comment.
QString phraseOf(const QString &type, const QJsonObject &json, const Capability &c)
{
    const auto speedWords = [&c]() -> QString {
        switch (c.speed) {
        case Speed::SlowToFast:
            return u" slow to fast"_s;
        case Speed::FastToSlow:
            return u" fast to slow"_s;
        default:
            return {};
        }
    };
    if (type == u"NoFunction")
        return u"No function"_s;
    if (type == u"ShutterStrobe") {
        const QString effect = json.value("shutterEffect"_L1).toString();
        QString phrase = effect == u"Open" ? u"Shutter open"_s
            : effect == u"Closed"          ? u"Shutter closed"_s
                                           : wordsOf(effect);
        phrase += speedWords();
        if (c.random)
            phrase += u" random"_s;
        if (json.value("soundControlled"_L1).toBool())
            phrase += u" sound-controlled"_s;
        return phrase;
    }
    if (type == u"ColorIntensity")
        return json.value("color"_L1).toString();
    if (type == u"Fog" || type == u"FogOutput") {
        const QString fog = json.value("fogType"_L1).toString();
        return (fog.isEmpty() ? u"Fog"_s : fog) + u" output"_s;
    }
    // A slot that shakes or turns is no plain slot: its text says so.
    if (type == u"WheelShake")
        return (c.name.isEmpty() ? u"Wheel"_s : c.name) + u" shaking"_s + speedWords();
    if (!c.name.isEmpty() && type != u"WheelSlotRotation")
        return c.name;
    // A turning thing says which way it turns: negative speeds run counter-clockwise.
    QString turning;
    if (type.contains("Rotation"_L1) || type.contains("Continuous"_L1)) {
        const auto speed = amountOf(
            json.contains("speed"_L1) ? json.value("speed"_L1) : json.value("speedStart"_L1));
        const auto end = amountOf(json.value("speedEnd"_L1));
        const double sign = (speed ? speed->value : 0) + (end ? end->value : 0);
        turning = sign < 0 ? u" counter-clockwise"_s : sign > 0 ? u" clockwise"_s : QString();
    }
    const QString what = type == u"WheelSlotRotation" && !c.name.isEmpty() ? c.name + u" rotation"_s
                                                                           : wordsOf(type);
    return what + turning + speedWords();
}

// What the type's properties add to its kind: the slot of a wheel, the colours of a preset, the
// name of an effect.
void readDetails(
    const QString &type, const QJsonObject &json, const CapabilityContext &context, Capability &c)
{
    if (type == u"WheelSlot") {
        readWheelSlot(json, context, c);
    } else if (type == u"WheelShake") {
        if (json.contains("slotNumber"_L1))
            readWheelSlot(json, context, c);
        c.open = false;
    } else if (type == u"WheelSlotRotation" && json.contains("slotNumber"_L1)) {
        readWheelSlot(json, context, c);
        c.open = false;
        c.colours.clear();
    } else if (type == u"ColorPreset") {
        // A fade from one colour to another shows no one colour.
        c.colours = coloursOf(json.value("colors"_L1));
    } else if (type == u"Effect") {
        c.name = json.value("effectName"_L1).toString().simplified();
        if (c.name.isEmpty())
            c.name = wordsOf(json.value("effectPreset"_L1).toString());
        if (json.value("soundControlled"_L1).toBool())
            c.name += u" (sound-controlled)"_s;
    } else if (type == u"FogType") {
        c.name = json.value("fogType"_L1).toString();
    } else if (type == u"IrisEffect" || type == u"FrostEffect") {
        c.name = json.value("effectName"_L1).toString().simplified();
    }
}

Capability readCapability(const QJsonObject &json, const CapabilityContext &context)
{
    Capability c;
    const QString type = json.value("type"_L1).toString();
    readSpeed(json, type == u"WheelShake" ? u"shakeSpeed"_s : u"speed"_s, c);
    c.random = json.value("randomTiming"_L1).toBool();
    c.kind = oflCapabilityKind(type, json.value("shutterEffect"_L1).toString(), c.speed);
    c.marked = type != u"Generic";
    readDetails(type, json, context, c);

    const QString phrase = phraseOf(type, json, c);
    QString comment = json.value("comment"_L1).toString();
    comment.replace(PixelKeyVariable, context.pixelKey);
    comment = comment.simplified();
    if (comment.isEmpty() || comment.compare(phrase, Qt::CaseInsensitive) == 0)
        c.text = phrase;
    else if (phrase.isEmpty())
        c.text = comment;
    else
        c.text = phrase + u" ("_s + comment + u')';
    return c;
}

// What a channel does as a whole: the kind its capabilities give over most of its DMX range.
// NoFunction ranges do not vote; a channel of nothing else does nothing.
ChannelKind voteOf(
    const QJsonObject &json, const CapabilityContext &context, bool hasSlots, Emitter *emitter)
{
    const QString type = json.value("type"_L1).toString();
    const ChannelKind wheel = type.startsWith("Wheel"_L1)
        ? wheelKind(context.wheels.value(wheelNameOf(json, context)))
        : ChannelKind::Unknown;
    const ChannelKind kind = oflChannelKind(type, wheel, hasSlots);
    if (kind == ChannelKind::ColourIntensity && *emitter == Emitter::None)
        *emitter = oflEmitter(json.value("color"_L1).toString());
    return kind;
}

// ------------------------------------------------------------------------------------------
// Matrices

struct Pixel
{
    QString key;
    int x = 0;
    int y = 0;
    int z = 0;
};

// Natural order: "2" before "10".
bool naturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            const QStringView na = QStringView(a).sliced(i, ei - i);
            const QStringView nb = QStringView(b).sliced(j, ej - j);
            // By value: leading zeros dropped, then the longer number is the larger.
            qsizetype za = 0;
            while (za < na.size() - 1 && na[za] == u'0')
                ++za;
            qsizetype zb = 0;
            while (zb < nb.size() - 1 && nb[zb] == u'0')
                ++zb;
            const QStringView va = na.sliced(za);
            const QStringView vb = nb.sliced(zb);
            if (va.size() != vb.size())
                return va.size() < vb.size();
            if (const int order = va.compare(vb); order != 0)
                return order < 0;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

// The pixels of a matrix: from "pixelCount" (keys "1", "2" … along one axis, "(x, y)" or
// "(x, y, z)" otherwise) or from "pixelKeys" (z, then y, then x; null is a hole).
QList<Pixel> pixelsOf(const QJsonObject &matrix, bool *tooMany)
{
    QList<Pixel> pixels;
    const QJsonArray count = matrix.value("pixelCount"_L1).toArray();
    if (count.size() == 3) {
        const double xs = count[0].toDouble();
        const double ys = count[1].toDouble();
        const double zs = count[2].toDouble();
        if (!(xs >= 1 && ys >= 1 && zs >= 1))
            return pixels;
        if (xs * ys * zs > MaxPixels) {
            *tooMany = true;
            return pixels;
        }
        const int nx = int(xs);
        const int ny = int(ys);
        const int nz = int(zs);
        const int axes = (nx > 1) + (ny > 1) + (nz > 1);
        for (int z = 1; z <= nz; ++z) {
            for (int y = 1; y <= ny; ++y) {
                for (int x = 1; x <= nx; ++x) {
                    QString key;
                    if (axes <= 1)
                        key = QString::number(std::max({ x, y, z }));
                    else if (nz == 1)
                        key = u"(%1, %2)"_s.arg(x).arg(y);
                    else
                        key = u"(%1, %2, %3)"_s.arg(x).arg(y).arg(z);
                    pixels << Pixel { key, x, y, z };
                }
            }
        }
        return pixels;
    }
    const QJsonArray layers = matrix.value("pixelKeys"_L1).toArray();
    for (int z = 0; z < layers.size(); ++z) {
        const QJsonArray rows = layers[z].toArray();
        for (int y = 0; y < rows.size(); ++y) {
            const QJsonArray row = rows[y].toArray();
            for (int x = 0; x < row.size(); ++x) {
                if (!row[x].isString())
                    continue;
                if (pixels.size() >= MaxPixels) {
                    *tooMany = true;
                    return pixels;
                }
                pixels << Pixel { row[x].toString(), x + 1, y + 1, z + 1 };
            }
        }
    }
    return pixels;
}

// "eachPixelXYZ": X varies first, then Y, then Z (like reading a book); other orders alike.
QStringList pixelsInOrder(QList<Pixel> pixels, QStringView axes)
{
    const auto coordinate = [](const Pixel &pixel, QChar axis) {
        return axis == u'X' ? pixel.x : axis == u'Y' ? pixel.y : pixel.z;
    };
    std::stable_sort(pixels.begin(), pixels.end(), [&](const Pixel &a, const Pixel &b) {
        for (qsizetype i = axes.size() - 1; i >= 0; --i) {
            const int ca = coordinate(a, axes[i]);
            const int cb = coordinate(b, axes[i]);
            if (ca != cb)
                return ca < cb;
        }
        return false;
    });
    QStringList keys;
    for (const Pixel &pixel : pixels)
        keys << pixel.key;
    return keys;
}

// ------------------------------------------------------------------------------------------
// The fixture

// Where a channel key leads: the channel's own description (the coarse channel's for a fine
// alias), the pixel a template channel was repeated for, and the byte of a fine alias.
struct Source
{
    QJsonObject json;
    QString pixelKey;
    QString coarseKey;
    int byte = 0;
};

// A key with "$pixelKey" in it: a template channel, one of its fine aliases, or a switching
// alias that one of its capabilities sets.
struct Template
{
    QString pattern;
    QJsonObject json; // the template channel (for a fine alias: the coarse one's)
    QString coarsePattern; // a fine alias: the coarse template's key
    int byte = 0; // a fine alias: which finer byte
    QString triggerPattern; // a switching alias: the template channel that switches it
};

// What a switching alias stands for: the trigger that chose its meaning, the channel it was
// read as (empty when that leads nowhere) and the other channels the trigger can switch it to.
struct SwitchMeanings
{
    QString trigger;
    QString taken;
    QStringList others;
};

int level(double value)
{
    if (!std::isfinite(value))
        return -1;
    return int(std::clamp(std::floor(value), 0.0, double(MaxLevel)));
}

class Reader
{
public:
    Reader(const QJsonObject &root, QByteArrayView text, const QString &fileName)
        : m_root(root), m_keys(text), m_fileName(fileName)
    { }

    Result<Definition> read();

private:
    std::optional<Source> sourceOf(const QString &key) const;
    std::optional<QString> pixelKeyIn(const QString &pattern, const QString &key) const;
    int channelFor(const QString &key, const QSet<QString> &modeKeys, int depth = 0);
    int switchedChannel(const QString &alias, const QString &aliasInTrigger,
        const QStringList &triggers, const QString &pixelKey, const QSet<QString> &modeKeys,
        int depth);
    int nothingChannel();
    int add(Channel channel);
    int addChannel(
        const QString &key, const Source &source, const QSet<QString> &modeKeys, int depth);
    Channel channelOf(const QString &key, const Source &source) const;
    void readFixture();
    bool readMatrix(const QJsonObject &matrix);
    void readTemplates();
    void readAvailableChannels();
    bool readMode(const QJsonObject &json, int modeIndex);
    bool readReferences(const QJsonArray &channels, QList<std::optional<QString>> &references);
    bool expandInsert(const QJsonObject &insert, QList<std::optional<QString>> &references);
    void reportSwitchingMeanings(const QList<std::optional<QString>> &references, int modeIndex);
    void addSwitches(const QJsonObject &json, const QString &trigger);
    QStringList repeatFor(const QJsonValue &value) const;

    QJsonObject m_root;
    KeyScanner m_keys;
    QString m_fileName;
    Definition m_definition;
    Wheels m_wheels;
    QList<Pixel> m_pixels;
    QStringList m_groups; // pixel group keys in file order
    QSet<QString> m_pixelKeys; // pixels and groups: what "$pixelKey" may stand for
    QHash<QString, Source> m_sources; // available channels and their fine aliases
    QHash<QString, QStringList> m_switches; // switching alias -> channels that set it
    QHash<QString, SwitchMeanings> m_switchMeanings; // switching alias -> what it was read as
    QList<Template> m_templates;
    QHash<QString, int> m_index; // channel key -> position in m_definition.channels
    int m_nothing = -1; // the channel of the unused slots, once there is one
    QSet<QString> m_unknown; // keys that lead to no channel, looked for once
    qsizetype m_allSlots = 0; // of the modes read so far
};

Result<Definition> Reader::read()
{
    readFixture();
    if (m_root.contains("matrix"_L1) && !readMatrix(m_root.value("matrix"_L1).toObject()))
        return invalid(m_fileName, Msg::oflTooLarge(MaxPixels));
    readTemplates();
    readAvailableChannels();
    const QJsonArray modes = m_root.value("modes"_L1).toArray();
    if (modes.size() > MaxModes)
        return invalid(m_fileName, Msg::oflTooManyModes(MaxModes));
    for (int m = 0; m < modes.size(); ++m) {
        if (!readMode(modes[m].toObject(), m))
            return invalid(m_fileName, Msg::oflTooLarge(MaxModeSlots));
        if (m_allSlots > MaxAllModeSlots)
            return invalid(m_fileName, Msg::oflTooManySlots(MaxAllModeSlots));
    }
    if (m_definition.modes.isEmpty())
        return invalid(m_fileName, Msg::oflNoMode());
    return std::move(m_definition);
}

void Reader::readFixture()
{
    m_definition.fileName = m_fileName;
    m_definition.manufacturer = oflMakerName(m_fileName);
    m_definition.model = m_root.value("name"_L1).toString().simplified();
    m_definition.shortName = m_root.value("shortName"_L1).toString().simplified();
    for (const QJsonValue &category : m_root.value("categories"_L1).toArray())
        m_definition.categories << category.toString();
    m_wheels = readWheels(m_root.value("wheels"_L1).toObject());
}

bool Reader::readMatrix(const QJsonObject &matrix)
{
    bool tooMany = false;
    m_pixels = pixelsOf(matrix, &tooMany);
    if (tooMany)
        return false;
    m_groups = orderedKeys(matrix.value("pixelGroups"_L1).toObject(),
        m_keys.keysAt({ "matrix"_L1, "pixelGroups"_L1 }));
    for (const Pixel &pixel : std::as_const(m_pixels))
        m_pixelKeys.insert(pixel.key);
    for (const QString &group : std::as_const(m_groups))
        m_pixelKeys.insert(group);
    return true;
}

// Each template channel, its fine aliases and the switching aliases its capabilities set.
void Reader::readTemplates()
{
    const QJsonObject templates = m_root.value("templateChannels"_L1).toObject();
    for (const QString &key : orderedKeys(templates, m_keys.keysAt({ "templateChannels"_L1 }))) {
        const QJsonObject json = templates.value(key).toObject();
        m_templates << Template { key, json, {}, 0, {} };
        const QJsonArray fine = json.value("fineChannelAliases"_L1).toArray();
        for (int i = 0; i < fine.size(); ++i)
            m_templates << Template { fine[i].toString(), json, key, i + 1, {} };
        QSet<QString> aliases;
        for (const QJsonValue &capability : json.value("capabilities"_L1).toArray()) {
            const QJsonObject switches
                = capability.toObject().value("switchChannels"_L1).toObject();
            for (auto it = switches.begin(); it != switches.end(); ++it) {
                if (!aliases.contains(it.key())) {
                    aliases.insert(it.key());
                    m_templates << Template { it.key(), {}, {}, 0, key };
                }
            }
        }
    }
}

void Reader::readAvailableChannels()
{
    const QJsonObject available = m_root.value("availableChannels"_L1).toObject();
    const QStringList availableKeys
        = orderedKeys(available, m_keys.keysAt({ "availableChannels"_L1 }));
    for (const QString &key : availableKeys) {
        const QJsonObject json = available.value(key).toObject();
        m_sources.insert(key, Source { json, {}, {}, 0 });
        const QJsonArray fine = json.value("fineChannelAliases"_L1).toArray();
        for (int i = 0; i < fine.size(); ++i)
            m_sources.insert(fine[i].toString(), Source { json, {}, key, i + 1 });
        addSwitches(json, key);
    }
    // The channels the file lists come first, in its order, each followed by its fine
    // channels; template and switching channels follow as the modes name them.
    for (const QString &key : availableKeys) {
        channelFor(key, {});
        for (const QJsonValue &fine : available.value(key)["fineChannelAliases"_L1].toArray())
            channelFor(fine.toString(), {});
    }
}

QString modeNameOf(const QJsonObject &json)
{
    QString name = json.value("name"_L1).toString().simplified();
    if (name.isEmpty())
        name = json.value("shortName"_L1).toString().simplified();
    if (name.isEmpty())
        name = u"%1-channel"_s.arg(json.value("channels"_L1).toArray().size());
    return name;
}

bool Reader::readMode(const QJsonObject &json, int modeIndex)
{
    Mode mode;
    mode.name = modeNameOf(json);
    QList<std::optional<QString>> references;
    if (!readReferences(json.value("channels"_L1).toArray(), references))
        return false;
    m_allSlots += references.size();
    if (m_allSlots > MaxAllModeSlots)
        return true; // read() refuses the file
    QSet<QString> modeKeys;
    for (const auto &reference : std::as_const(references)) {
        if (reference)
            modeKeys.insert(*reference);
    }
    for (const auto &reference : std::as_const(references)) {
        if (reference)
            mode.channels << ModeSlot { channelFor(*reference, modeKeys), *reference };
        else
            mode.channels << ModeSlot { nothingChannel(), {} };
    }
    reportSwitchingMeanings(references, modeIndex);
    m_definition.modes << mode;
    return true;
}

// A mode's channel keys, insert blocks expanded; a null reference is an unused slot. False
// when the mode has more slots than any fixture.
bool Reader::readReferences(const QJsonArray &channels, QList<std::optional<QString>> &references)
{
    for (const QJsonValue &item : channels) {
        if (item.isString())
            references << item.toString();
        else if (!item.isObject())
            references << std::nullopt;
        else if (!expandInsert(item.toObject(), references))
            return false;
        if (references.size() > MaxModeSlots)
            return false;
    }
    return true;
}

bool Reader::expandInsert(const QJsonObject &insert, QList<std::optional<QString>> &references)
{
    const QStringList pixels = repeatFor(insert.value("repeatFor"_L1));
    const QJsonArray keys = insert.value("templateChannels"_L1).toArray();
    const bool perPixel = insert.value("channelOrder"_L1).toString() != u"perChannel";
    const qsizetype outer = perPixel ? pixels.size() : keys.size();
    const qsizetype inner = perPixel ? keys.size() : pixels.size();
    if (outer * inner > MaxModeSlots)
        return false;
    for (qsizetype o = 0; o < outer; ++o) {
        for (qsizetype i = 0; i < inner; ++i) {
            const QJsonValue key = keys[int(perPixel ? i : o)];
            if (key.isString())
                references << key.toString().replace(PixelKeyVariable, pixels[perPixel ? o : i]);
            else
                references << std::nullopt;
        }
    }
    return true;
}

// The profile holds one meaning of each switching channel; the others are reported once per
// mode, at the channel's first slot.
void Reader::reportSwitchingMeanings(const QList<std::optional<QString>> &references, int modeIndex)
{
    QSet<QString> reported;
    for (qsizetype slot = 0; slot < references.size(); ++slot) {
        const auto &reference = references[slot];
        if (!reference || reported.contains(*reference))
            continue;
        const auto it = m_switchMeanings.constFind(*reference);
        if (it == m_switchMeanings.cend() || it->others.isEmpty())
            continue;
        reported.insert(*reference);
        m_definition.losses << ReportEntry { ReportEntry::What::SourceLoss, int(slot) + 1,
            *reference, 0,
            Msg::switchingMeanings(int(slot) + 1, *reference, it->trigger, it->taken, it->others),
            modeIndex };
    }
}

void Reader::addSwitches(const QJsonObject &json, const QString &trigger)
{
    for (const QJsonValue &capability : json.value("capabilities"_L1).toArray()) {
        const QJsonObject switches = capability.toObject().value("switchChannels"_L1).toObject();
        for (auto it = switches.begin(); it != switches.end(); ++it) {
            QStringList &triggers = m_switches[it.key()];
            if (!triggers.contains(trigger))
                triggers << trigger;
        }
    }
}

QStringList Reader::repeatFor(const QJsonValue &value) const
{
    QStringList keys;
    if (value.isArray()) {
        for (const QJsonValue &key : value.toArray())
            keys << key.toString();
        return keys;
    }
    const QString order = value.toString();
    if (order == u"eachPixelGroup")
        return m_groups;
    if (order == u"eachPixelABC") {
        keys = pixelsInOrder(m_pixels, u"XYZ");
        std::stable_sort(keys.begin(), keys.end(), naturalLess);
        return keys;
    }
    if (order.startsWith("eachPixel"_L1) && order.size() == 12)
        return pixelsInOrder(m_pixels, QStringView(order).sliced(9));
    return keys;
}

std::optional<QString> Reader::pixelKeyIn(const QString &pattern, const QString &key) const
{
    const qsizetype at = pattern.indexOf(PixelKeyVariable);
    if (at < 0)
        return std::nullopt;
    if (pattern.indexOf(PixelKeyVariable, at + 1) < 0) {
        const QStringView prefix = QStringView(pattern).first(at);
        const QStringView suffix = QStringView(pattern).sliced(at + PixelKeyVariable.size());
        if (key.size() < prefix.size() + suffix.size() || !key.startsWith(prefix)
            || !key.endsWith(suffix))
            return std::nullopt;
        const QString pixel = key.sliced(prefix.size(), key.size() - prefix.size() - suffix.size());
        return m_pixelKeys.contains(pixel) ? std::optional<QString>(pixel) : std::nullopt;
    }
    // Used more than once, the variable stands for the same pixel each time: the key's length
    // says how long that is, and the first place says which.
    const qsizetype uses = pattern.count(PixelKeyVariable);
    const qsizetype rest = key.size() - (pattern.size() - uses * PixelKeyVariable.size());
    if (rest < 0 || rest % uses != 0)
        return std::nullopt;
    const QString pixel = key.sliced(at, rest / uses);
    if (!m_pixelKeys.contains(pixel) || QString(pattern).replace(PixelKeyVariable, pixel) != key)
        return std::nullopt;
    return pixel;
}

std::optional<Source> Reader::sourceOf(const QString &key) const
{
    if (const auto it = m_sources.constFind(key); it != m_sources.cend())
        return *it;
    for (const Template &t : m_templates) {
        if (!t.triggerPattern.isEmpty())
            continue;
        if (const auto pixel = pixelKeyIn(t.pattern, key)) {
            return Source { t.json, *pixel,
                t.coarsePattern.isEmpty()
                    ? QString()
                    : QString(t.coarsePattern).replace(PixelKeyVariable, *pixel),
                t.byte };
        }
    }
    return std::nullopt;
}

int Reader::add(Channel channel)
{
    m_index.insert(channel.key, int(m_definition.channels.size()));
    m_definition.channels << std::move(channel);
    return int(m_definition.channels.size()) - 1;
}

// A fine channel comes with its coarse channel; a coarse key that leads nowhere (a template
// without "$pixelKey", say) leaves the fine channel without one.
int Reader::addChannel(
    const QString &key, const Source &source, const QSet<QString> &modeKeys, int depth)
{
    Channel channel = channelOf(key, source);
    if (channel.fine.byte > 0
        && (channel.fine.coarse == key || channelFor(channel.fine.coarse, modeKeys, depth + 1) < 0))
        channel.fine.coarse.clear();
    // Resolving the coarse channel may have reached this one already.
    if (const auto it = m_index.constFind(key); it != m_index.cend())
        return *it;
    return add(channel);
}

int Reader::nothingChannel()
{
    // Kept apart from the keys: a file may key a channel "" as well.
    if (m_nothing >= 0)
        return m_nothing;
    Channel channel;
    channel.name = u"Unused"_s;
    channel.kind = ChannelKind::Nothing;
    m_nothing = add(channel);
    return m_nothing;
}

int Reader::channelFor(const QString &key, const QSet<QString> &modeKeys, int depth)
{
    if (const auto it = m_index.constFind(key); it != m_index.cend())
        return *it;
    if (depth > MaxSwitchDepth)
        return -1;
    if (m_sources.contains(key))
        return addChannel(key, m_sources.value(key), modeKeys, depth);
    if (const auto it = m_switches.constFind(key); it != m_switches.cend())
        return switchedChannel(key, key, *it, {}, modeKeys, depth);
    if (m_unknown.contains(key))
        return -1;
    for (const Template &t : std::as_const(m_templates)) {
        const auto pixel = pixelKeyIn(t.pattern, key);
        if (!pixel)
            continue;
        if (!t.triggerPattern.isEmpty()) {
            const QString trigger = QString(t.triggerPattern).replace(PixelKeyVariable, *pixel);
            return switchedChannel(key, t.pattern, { trigger }, *pixel, modeKeys, depth);
        }
        if (const auto source = sourceOf(key))
            return addChannel(key, *source, modeKeys, depth);
    }
    m_unknown.insert(key);
    return -1;
}

// A switching channel means what the channel that switches it selects at its default: the
// trigger in the mode (else the first that sets it) at its default value picks the capability
// whose "switchChannels" names the channel that the alias stands for.
int Reader::switchedChannel(const QString &alias, const QString &aliasInTrigger,
    const QStringList &triggers, const QString &pixelKey, const QSet<QString> &modeKeys, int depth)
{
    QString trigger = triggers.value(0);
    for (const QString &candidate : triggers) {
        if (modeKeys.contains(candidate)) {
            trigger = candidate;
            break;
        }
    }
    const auto source = sourceOf(trigger);
    if (!source)
        return -1;
    const QJsonArray capabilities = source->json.value("capabilities"_L1).toArray();
    const QJsonValue defaultValue = source->json.value("defaultValue"_L1);
    double value = defaultValue.toDouble(0);
    if (defaultValue.isString()) {
        // A percentage of the trigger's highest value.
        const int bytes = int(source->json.value("fineChannelAliases"_L1).toArray().size()) + 1;
        const auto amount = amountOf(defaultValue);
        value = amount ? amount->value / 100 * (std::pow(256.0, std::min(bytes, 4)) - 1) : 0;
    }
    QJsonObject chosen = capabilities.isEmpty() ? QJsonObject() : capabilities[0].toObject();
    for (const QJsonValue &item : capabilities) {
        const QJsonArray range = item.toObject().value("dmxRange"_L1).toArray();
        if (range.size() == 2 && range[0].toDouble() <= value && value <= range[1].toDouble()) {
            chosen = item.toObject();
            break;
        }
    }
    QString target = chosen.value("switchChannels"_L1).toObject().value(aliasInTrigger).toString();
    target.replace(PixelKeyVariable, pixelKey);
    SwitchMeanings &meanings = m_switchMeanings[alias];
    meanings = SwitchMeanings { trigger, {}, {} };
    for (const QJsonValue &item : capabilities) {
        QString other = item.toObject()
                            .value("switchChannels"_L1)
                            .toObject()
                            .value(aliasInTrigger)
                            .toString();
        other.replace(PixelKeyVariable, pixelKey);
        if (!other.isEmpty() && other != alias && other != target
            && !meanings.others.contains(other))
            meanings.others << other;
    }
    if (target.isEmpty() || target == alias)
        return -1;
    const int meaning = channelFor(target, modeKeys, depth + 1);
    if (meaning < 0)
        return -1;
    // Looked up again: reading the target may have added aliases and moved the entries.
    m_switchMeanings[alias].taken = target;
    Channel channel = m_definition.channels[meaning];
    channel.key = alias;
    channel.name = alias;
    return add(channel);
}

// The channel's name with its pixel filled in; a fine alias of a nameless channel takes the
// coarse channel's key.
QString coarseNameOf(const QString &key, const Source &source)
{
    QString name = source.json.value("name"_L1).toString();
    name.replace(PixelKeyVariable, source.pixelKey);
    name = name.simplified();
    if (name.isEmpty())
        name = source.byte == 0 ? key : source.coarseKey;
    return name;
}

// How many bytes the channel's DMX values are given in: its finest resolution unless it says
// otherwise.
int valueBytesOf(const QJsonObject &json, int fineCount)
{
    const QString resolution = json.value("dmxValueResolution"_L1).toString();
    return resolution == u"8bit" ? 1
        : resolution == u"16bit" ? 2
        : resolution == u"24bit" ? 3
                                 : fineCount + 1;
}

// The channel's default in the finest resolution, then the byte `byte` of it; -1 when it gives
// none.
int defaultLevelOf(const QJsonObject &json, int fineCount, int bytes, int byte)
{
    const QJsonValue defaultValue = json.value("defaultValue"_L1);
    if (!defaultValue.isDouble() && !defaultValue.isString())
        return -1;
    const double finest = std::pow(256.0, fineCount + 1);
    double full = defaultValue.toDouble() * std::pow(256.0, fineCount + 1 - bytes);
    if (defaultValue.isString()) {
        const auto amount = amountOf(defaultValue);
        full = amount ? std::round(amount->value / 100 * (finest - 1)) : 0;
    }
    const double shifted = std::floor(full / std::pow(256.0, fineCount - byte));
    return level(byte == 0 ? shifted : std::fmod(shifted, 256.0));
}

// Whether the channel chooses slots of a wheel: then its wheel capabilities make it the wheel.
bool choosesSlots(const QJsonArray &items)
{
    bool hasSlots = false;
    for (const QJsonValue &item : items) {
        const QJsonObject capability = item.toObject();
        const QString type = capability.value("type"_L1).toString();
        hasSlots = hasSlots || type == u"WheelSlot"
            || (type == u"WheelShake" && capability.contains("slotNumber"_L1));
    }
    return hasSlots;
}

// A capability's range in coarse levels; one capability alone covers the whole channel.
void readRange(const QJsonObject &json, bool single, double divisor, Capability &capability)
{
    if (single) {
        capability.min = 0;
        capability.max = MaxLevel;
        return;
    }
    const QJsonArray range = json.value("dmxRange"_L1).toArray();
    if (range.size() == 2 && range[0].isDouble() && range[1].isDouble()) {
        capability.min = level(range[0].toDouble() / divisor);
        capability.max = level(range[1].toDouble() / divisor);
        if (capability.min > capability.max)
            std::swap(capability.min, capability.max);
    }
}

// The kinds a channel's capabilities vote for, each by the width of its range.
struct KindVotes
{
    QList<std::pair<ChannelKind, int>> votes;
    QString sourceKind; // the type of the first capability that voted
    bool anything = false; // a capability other than NoFunction

    void add(ChannelKind vote, int width, const QString &type)
    {
        anything = true;
        auto it = std::find_if(
            votes.begin(), votes.end(), [vote](const auto &v) { return v.first == vote; });
        if (it == votes.end()) {
            votes.append({ vote, width });
            if (votes.size() == 1 || sourceKind.isEmpty())
                sourceKind = type;
        } else {
            it->second += width;
        }
    }
};

// The kind most of the range voted for, among the kinds that give a channel its purpose when
// any voted, with the type of the first capability that voted for it; a channel of nothing but
// NoFunction does nothing.
void chooseKind(const QJsonArray &items, const CapabilityContext &context, bool hasSlots,
    const KindVotes &votes, Channel &channel)
{
    QString sourceKind = votes.sourceKind;
    if (!votes.votes.isEmpty()) {
        // A capability that gives the channel its purpose (a prism, a wheel's slots, preset
        // colours) outvotes effects, speeds and settings however wide their ranges. A shutter
        // effect does not: ramps and pulses are what programs are made of, and the mapping
        // finds a shutter by its plain strobe.
        const auto purpose = [](ChannelKind kind) {
            using K = ChannelKind;
            return kind != K::Effect && kind != K::EffectSpeed && kind != K::Maintenance
                && kind != K::Unknown && kind != K::Speed && kind != K::Shutter;
        };
        const bool anyPurpose = std::any_of(votes.votes.begin(), votes.votes.end(),
            [&](const auto &v) { return purpose(v.first); });
        const auto best = std::max_element(
            votes.votes.begin(), votes.votes.end(), [&](const auto &a, const auto &b) {
                if (anyPurpose && purpose(a.first) != purpose(b.first))
                    return !purpose(a.first);
                return a.second < b.second;
            });
        channel.kind = best->first;
        for (const QJsonValue &item : items) {
            const QJsonObject object = item.toObject();
            Emitter ignored = Emitter::None;
            if (object.value("type"_L1).toString() != u"NoFunction"
                && voteOf(object, context, hasSlots, &ignored) == channel.kind) {
                sourceKind = object.value("type"_L1).toString();
                break;
            }
        }
    } else if (!items.isEmpty() && !votes.anything) {
        channel.kind = ChannelKind::Nothing;
        sourceKind = u"NoFunction"_s;
    }
    if (channel.kind != ChannelKind::ColourIntensity)
        channel.colour = Emitter::None;
    channel.sourceKind = sourceKind;
}

// The capabilities of the channel's byte `byte` (a fine byte keeps none) and its kind.
void readCapabilities(const QJsonObject &json, const CapabilityContext &context, int bytes,
    int byte, Channel &channel)
{
    const bool single = json.contains("capability"_L1);
    const QJsonArray items = single ? QJsonArray { json.value("capability"_L1) }
                                    : json.value("capabilities"_L1).toArray();
    const bool hasSlots = choosesSlots(items);
    // The neutral description keeps the coarse byte of each DMX value.
    const double divisor = std::pow(256.0, bytes - 1);
    KindVotes votes;
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        Capability capability = readCapability(object, context);
        readRange(object, single, divisor, capability);
        const QString type = object.value("type"_L1).toString();
        if (type != u"NoFunction") {
            const ChannelKind vote = voteOf(object, context, hasSlots, &channel.colour);
            votes.add(vote, capability.min < 0 ? 1 : capability.max - capability.min + 1, type);
        }
        if (byte == 0)
            channel.capabilities << capability;
    }
    chooseKind(items, context, hasSlots, votes, channel);
}

Channel Reader::channelOf(const QString &key, const Source &source) const
{
    const QJsonObject &json = source.json;
    Channel channel;
    channel.key = key;
    const QString coarseName = coarseNameOf(key, source);
    channel.name = source.byte == 0 ? coarseName : key;
    channel.fine = FineRole { source.byte, source.coarseKey };
    const int fineCount = std::min(int(json.value("fineChannelAliases"_L1).toArray().size()), 3);
    const int bytes = valueBytesOf(json, fineCount);
    if (const int value = defaultLevelOf(json, fineCount, bytes, source.byte); value >= 0)
        channel.defaultValue = value;
    readCapabilities(json, CapabilityContext { m_wheels, coarseName, source.pixelKey }, bytes,
        source.byte, channel);
    return channel;
}

} // namespace

bool looksLikeOflFixture(QByteArrayView firstBytes)
{
    QByteArrayView head = firstBytes;
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    head = head.trimmed();
    if (!head.startsWith('{'))
        return false;
    if (head.contains("open-fixture-library") && head.contains("/schemas/fixture"))
        return true;
    return head.contains("\"availableChannels\"") || head.contains("\"templateChannels\"");
}

Result<Definition> readOflFixture(const QByteArray &bytes, const QString &fileName)
{
    QByteArrayView text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        return invalid(fileName, Msg::oflNotJson(error.errorString(), error.offset));
    const QJsonObject root = document.object();
    if (root.contains("redirectTo"_L1)) {
        // Not a fault of the file: a library lists the fixture under its other name too.
        return definitionElsewhere(
            fileName, Msg::oflRedirect(root.value("redirectTo"_L1).toString()));
    }
    if (!root.value("modes"_L1).isArray()) {
        if (root.contains("format"_L1) && root.contains("channels"_L1))
            return invalid(fileName, Msg::oflProfileJson());
        return invalid(fileName, Msg::oflNotFixture());
    }
    return Reader(root, text, fileName).read();
}

QString oflMakerName(const QString &path)
{
    const QString plain = QDir::fromNativeSeparators(path);
    if (!plain.contains(u'/'))
        return {};
    const QString folder = QDir::cleanPath(QFileInfo(plain).absolutePath());
    const QString key = QFileInfo(folder).fileName();
    if (key.isEmpty())
        return {};

    // The library keeps the makers' names beside their folders; read it once per library.
    static QMutex mutex;
    static QHash<QString, QJsonObject> makersOf;
    const QString makersFile = QFileInfo(folder).absolutePath() + u"/manufacturers.json"_s;
    QJsonObject makers;
    {
        const QMutexLocker lock(&mutex);
        if (const auto it = makersOf.constFind(makersFile); it != makersOf.cend()) {
            makers = *it;
        } else {
            // Its size is no bound: a file of /proc says 0 and has no end, so no more than the
            // limit is read, and a FIFO or device is never opened.
            constexpr qint64 MaxMakersBytes = 4 * 1024 * 1024;
            QFile file(makersFile);
            if (QFileInfo(makersFile).isFile()
                && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
                const QByteArray bytes = readAtMost(file, MaxMakersBytes);
                if (bytes.size() <= MaxMakersBytes)
                    makers = QJsonDocument::fromJson(bytes).object();
            }
            makersOf.insert(makersFile, makers);
        }
    }
    const QString name = makers.value(key).toObject().value("name"_L1).toString().simplified();
    if (!name.isEmpty())
        return name;
    // "american-dj" -> "American Dj": the key in words.
    QStringList words = key.split(u'-', Qt::SkipEmptyParts);
    for (QString &word : words)
        word[0] = word[0].toUpper();
    return words.join(u' ');
}

} // namespace qx7::Import
