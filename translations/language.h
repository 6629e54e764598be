#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The languages the program speaks besides its English sources, and which one a user gets.
namespace qx7::Language {

// The codes of the translations built in ("zh_CN", "de"), in the order the editor lists them.
QStringList shipped();

// The shipped translation a locale name asks for ("zh_CN.UTF-8" -> "zh_CN", "de_AT@euro" ->
// "de"); "en" for English, C and POSIX; empty for a name that is none of these (malformed, or a
// language not shipped), so that the caller looks further.
QString forLocaleName(QStringView name);

// The environment's values that choose the language of messages, as gettext reads them.
struct Environment
{
    QString language; // LANGUAGE: a colon-separated list of preferences
    QString lcAll;
    QString lcMessages;
    QString lang;

    static Environment current();
};

// The language the environment asks for: the locale of messages is the first of LC_ALL,
// LC_MESSAGES and LANG that is set; unless that is C or unset, LANGUAGE's list comes first.
// The first entry that names English or a shipped translation wins; English when none does.
QString fromEnvironment(const Environment &environment);

// Installs the program's translation for `language` (a code of shipped(); anything else keeps
// the English sources) and Qt's own for its standard dialogs, where the system has it. Needs the
// application object. Returns whether the program's translation is in place.
bool install(const QString &language);

} // namespace qx7::Language
