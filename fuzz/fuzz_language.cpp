// Any values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG (split at NUL bytes, decoded as the
// environment is): the choice is English or a shipped translation, never anything else, and a
// single locale name is one of those or nothing.
#include "fuzzcheck.h"

#include "language.h"

#include <QByteArray>
#include <QList>

using namespace qx7;
using namespace qx7::fuzz;

namespace {

bool isKnown(const QString &language)
{
    return language == QLatin1StringView("en") || Language::shipped().contains(language);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts
        = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    QString values[4];
    for (qsizetype i = 0; i < 4 && i < parts.size(); ++i)
        values[i] = QString::fromLocal8Bit(parts[i]);
    for (const QString &value : values) {
        const QString one = Language::forLocaleName(value);
        require(one.isEmpty() || isKnown(one), "a locale name chose an unknown language", one);
    }
    const QString chosen
        = Language::fromEnvironment({ values[0], values[1], values[2], values[3] });
    require(isKnown(chosen), "the environment chose an unknown language", chosen);
    return 0;
}
