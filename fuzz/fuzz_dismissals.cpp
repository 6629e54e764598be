// Any bytes as the editor's settings file: the dismissed warnings read from it name known rules
// and fixture names a profile could have, each once and at most Dismissals::MaxEntries, and a
// list stored of them reads back the same.
#include "checks/dismissals.h"
#include "fuzzcheck.h"

#include <QSet>
#include <QSettings>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = qx7::fuzz::asSettingsFile(data, size);
    if (path.isEmpty())
        return 0;
    QList<qx7::Dismissals::Entry> entries;
    {
        QSettings settings(path, QSettings::IniFormat);
        const qx7::Dismissals read = qx7::Dismissals::read(settings);
        entries = read.entries();
        qx7::fuzz::require(entries.size() <= qx7::Dismissals::MaxEntries, "too many entries");
        QSet<QString> seen;
        for (const qx7::Dismissals::Entry &e : std::as_const(entries)) {
            const QString key = qx7::warningRuleName(e.rule) + u':' + e.fixture;
            qx7::fuzz::require(
                !e.fixture.isEmpty() && e.fixture.size() <= 64 && !e.fixture.contains(QChar(0)),
                "a name no profile has", e.fixture);
            qx7::fuzz::require(!seen.contains(key), "an entry listed twice", key);
            seen.insert(key);
        }
        read.store(settings);
    }
    QSettings again(path, QSettings::IniFormat);
    qx7::fuzz::require(
        qx7::Dismissals::read(again).entries() == entries, "a stored list reads back differently");
    return 0;
}
