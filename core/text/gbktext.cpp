#include "gbktext.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <stdexcept>

namespace qx7::Gbk {

namespace {

QStringEncoder makeEncoder()
{
    QStringEncoder encoder("GBK");
    if (!encoder.isValid())
        throw std::runtime_error(
            "Qt was built without a GBK codec (ICU); profiles cannot be written");
    return encoder;
}

QStringDecoder makeDecoder()
{
    QStringDecoder decoder("GBK");
    if (!decoder.isValid())
        throw std::runtime_error("Qt was built without a GBK codec (ICU); profiles cannot be read");
    return decoder;
}

// One converter pair per thread: an ICU converter costs more to open than most fields cost to
// convert, and a bulk import converts hundreds of thousands of fields.
struct Converters
{
    QStringEncoder encoder = makeEncoder();
    QStringDecoder decoder = makeDecoder();
};

Converters &converters()
{
    thread_local Converters pair;
    return pair;
}

// Encodes `text` with the thread's encoder; false when GBK cannot hold it. Qt's ICU encoders
// keep an error through resetState(), so an encoder that failed is replaced.
bool encodeInto(QStringView text, QByteArray &bytes)
{
    QStringEncoder &encoder = converters().encoder;
    bytes = encoder.encode(text);
    if (!encoder.hasError())
        return true;
    encoder = makeEncoder();
    return false;
}

// Throws, like the converters above, when there is no GBK codec, checked once.
void requireCodec()
{
    static const bool available = QStringEncoder("GBK").isValid();
    if (!available)
        makeEncoder();
}

// GBK keeps ASCII as it is, byte for byte; names and labels are nearly always ASCII, and an ICU
// converter costs more to open than such a text costs to copy.
bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QByteArray encode(const QString &text)
{
    if (isAscii(text)) {
        requireCodec();
        return text.toLatin1();
    }
    QByteArray bytes;
    encodeInto(text, bytes);
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    if (isAscii(bytes)) {
        requireCodec();
        return QString::fromLatin1(bytes);
    }
    QStringDecoder &decoder = converters().decoder;
    QString text = decoder.decode(bytes);
    // A cut-off sequence at the end must not leak into the next text decoded.
    decoder.resetState();
    return text;
}

bool isStorable(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    if (isAscii(text)) {
        requireCodec();
        return true;
    }
    QByteArray bytes;
    // GBK has a few one-way mappings; only text that comes back unchanged is storable.
    return encodeInto(text, bytes) && decode(bytes) == text;
}

qsizetype byteLength(const QString &text)
{
    return encode(text).size();
}

FieldCheck checkField(const QString &text, qsizetype maxBytes)
{
    if (!isStorable(text))
        return FieldCheck::NotStorable;
    if (byteLength(text) > maxBytes)
        return FieldCheck::TooLong;
    return FieldCheck::Fits;
}

QString fitField(const QString &text, qsizetype maxBytes)
{
    const QString simple = text.simplified();
    if (isAscii(simple)) {
        requireCodec();
        // A byte a character: only the control characters go.
        QString fitted;
        for (QChar c : simple) {
            if (fitted.size() >= maxBytes)
                break;
            if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
                fitted += c;
        }
        return fitted.trimmed();
    }
    QString fitted;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < simple.size(); ++i) {
        // One character: a surrogate pair stays together.
        const qsizetype length = simple.at(i).isHighSurrogate() && i + 1 < simple.size() ? 2 : 1;
        const QString character = simple.mid(i, length);
        i += length - 1;
        if (character.front().unicode() < 0x20 || character.front().unicode() == 0x7f)
            continue;
        QByteArray encoded;
        if (!encodeInto(character, encoded) || decode(encoded) != character)
            continue;
        if (bytes + encoded.size() > maxBytes)
            break;
        bytes += encoded.size();
        fitted += character;
    }
    // A cut after a blank would leave it dangling at the end.
    return fitted.trimmed();
}

} // namespace qx7::Gbk
