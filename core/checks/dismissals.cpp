/*
 * Keeps the user's dismissed warnings as an ordered list of rule and fixture-name pairs, and turns
 * that list to and from a string list in the settings. Reading goes through decode, which drops
 * malformed entries and hands the rest to add, so stored data gets the same duplicate check and
 * MaxEntries cap as a new dismissal.
 */
#include "dismissals.h"

#include <QSettings>
#include <QStringList>

namespace qx7 {

namespace {

const QString Key = QStringLiteral("checks/dismissed");
constexpr QChar Separator = u':';
// A fixture name is at most 8 bytes in a profile; anything much longer was never written here.
constexpr qsizetype MaxNameLength = 64;

} // namespace

Dismissals Dismissals::decode(const QVariant &stored)
{
    Dismissals read;
    // A single string reads as a list of one; anything else holds nothing.
    const QStringList values = stored.typeId() == QMetaType::QString
        ? QStringList { stored.toString() }
        : (stored.typeId() == QMetaType::QStringList ? stored.toStringList() : QStringList());
    for (const QString &value : values) {
        const qsizetype at = value.indexOf(Separator);
        // Splits at the first colon, so a fixture name may itself hold colons:
        // "repeated-label:A:B" gives the name "A:B". An index of -1 (no colon) or 0 (empty rule
        // name) skips the entry.
        if (at <= 0)
            continue;
        const std::optional<WarningRule> rule = warningRuleNamed(QStringView(value).left(at));
        const QString name = value.mid(at + 1);
        if (!rule || name.isEmpty() || name.size() > MaxNameLength || name.contains(QChar(0)))
            continue;
        // Past MaxEntries, each further entry drops the oldest, so of 600 stored values the last
        // 500 are kept.
        read.add(name, *rule);
    }
    return read;
}

QVariant Dismissals::encode() const
{
    QStringList values;
    values.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        values << warningRuleName(e.rule) + Separator + e.fixture;
    return values;
}

Dismissals Dismissals::read(const QSettings &settings)
{
    return decode(settings.value(Key));
}

void Dismissals::store(QSettings &settings) const
{
    // An empty list removes the key rather than writing an empty value.
    if (m_entries.isEmpty())
        settings.remove(Key);
    else
        settings.setValue(Key, encode());
}

bool Dismissals::has(const QString &fixtureName, WarningRule rule) const
{
    return m_entries.contains(Entry { rule, fixtureName });
}

void Dismissals::add(const QString &fixtureName, WarningRule rule)
{
    if (fixtureName.isEmpty() || fixtureName.size() > MaxNameLength || has(fixtureName, rule))
        return;
    if (m_entries.size() >= MaxEntries)
        m_entries.removeFirst();
    m_entries.append(Entry { rule, fixtureName });
}

void Dismissals::remove(const QString &fixtureName, WarningRule rule)
{
    m_entries.removeAll(Entry { rule, fixtureName });
}

QList<CheckWarning> Dismissals::shown(
    const QString &fixtureName, QList<CheckWarning> warnings) const
{
    // Filters the copy taken by value; the match is exact, so a name that differs only in case
    // stays shown.
    warnings.removeIf([&](const CheckWarning &w) { return has(fixtureName, w.rule); });
    return warnings;
}

} // namespace qx7
