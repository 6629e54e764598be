#pragma once

#include "warnings.h"

#include <QList>
#include <QString>
#include <QVariant>

class QSettings;

namespace qx7 {

// The warnings a user dismissed, each for one fixture name and one rule. They are the user's,
// not the profile's: kept in the editor's settings, whose format the profile never sees.
// What is read back is outside input: anything may have been written there.
class Dismissals
{
public:
    // At most this many are kept; a dismissal past them drops the oldest.
    static constexpr int MaxEntries = 500;

    Dismissals() = default;

    // The list `settings` holds, cleaned: entries of known rules with a name of a profile's
    // length, each once, at most MaxEntries.
    static Dismissals read(const QSettings &settings);
    void store(QSettings &settings) const;

    // The same from and to the stored value itself: a list of "rule-name:fixture name".
    static Dismissals decode(const QVariant &stored);
    QVariant encode() const;

    bool has(const QString &fixtureName, WarningRule rule) const;
    // Nothing for a fixture without a name: it would hide the warning of every unnamed one.
    void add(const QString &fixtureName, WarningRule rule);
    void remove(const QString &fixtureName, WarningRule rule);

    // The warnings that are not dismissed for `fixtureName`.
    QList<CheckWarning> shown(const QString &fixtureName, QList<CheckWarning> warnings) const;

    struct Entry
    {
        WarningRule rule;
        QString fixture;
        bool operator==(const Entry &) const = default;
    };
    const QList<Entry> &entries() const { return m_entries; }

private:
    QList<Entry> m_entries; // oldest first
};

} // namespace qx7
