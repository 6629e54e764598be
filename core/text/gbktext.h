#pragma once

#include <QByteArray>
#include <QString>

namespace qx7 {

// Bytes the profile gives the fixture's name and each channel's label.
namespace FieldBytes {
constexpr int Name = 8;
constexpr int Label = 6;
} // namespace FieldBytes

namespace Gbk {

// The controller reads its profiles in GBK (code page 936). The codec comes from Qt's ICU
// backend; a build without it cannot write a correct profile, so this throws instead of
// silently writing something else.
QByteArray encode(const QString &text);
QString decode(QByteArrayView bytes);

// Whether `text` survives a trip through a profile field: GBK can hold every character, and
// none of them is a control character that would break the line structure.
bool isStorable(const QString &text);

// Bytes `text` takes in the profile; only meaningful when isStorable(text).
qsizetype byteLength(const QString &text);

enum class FieldCheck {
    Fits,
    NotStorable, // a character the controller cannot store, or a tab or line break
    TooLong, // more than the field's bytes
};

// Whether `text` can go into a field of at most `maxBytes` bytes, and why not.
FieldCheck checkField(const QString &text, qsizetype maxBytes);

// `text` made to fit a field of at most `maxBytes`: characters the profile cannot carry are
// dropped, blanks are simplified, and the text ends after the last whole character that fits
// (a Chinese character is never cut in half). The result always passes checkField.
QString fitField(const QString &text, qsizetype maxBytes);

} // namespace Gbk

} // namespace qx7
