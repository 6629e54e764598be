#pragma once

#include <QByteArray>
#include <QString>

namespace qx7::Gbk {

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

// Why `text` cannot go into a field of at most `maxBytes` bytes, or an empty string.
QString checkField(const QString &text, qsizetype maxBytes, const QString &tooLongMessage);

// `text` made to fit a field of at most `maxBytes`: characters the profile cannot carry are
// dropped, blanks are simplified, and the text ends after the last whole character that fits
// (a Chinese character is never cut in half). The result always passes checkField.
QString fitField(const QString &text, qsizetype maxBytes);

} // namespace qx7::Gbk
