#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace qx7::Language {

namespace {

const QString English = u"en"_s;

QString variable(const char *name)
{
    return qEnvironmentVariable(name);
}

bool isPlainWord(QStringView part)
{
    for (QChar c : part) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z'))
            return false;
    }
    return !part.isEmpty() && part.size() <= 8;
}

// The translators installed last, so that a second choice replaces them instead of stacking.
QPointer<QTranslator> s_program;
QPointer<QTranslator> s_qt;

void removeInstalled()
{
    for (QPointer<QTranslator> *installed : { &s_program, &s_qt }) {
        if (*installed) {
            QCoreApplication::removeTranslator(*installed);
            delete installed->data();
        }
    }
}

// language[_territory][.codeset][@modifier]: the codeset and modifier choose no language.
QStringView withoutCodeset(QStringView name)
{
    if (const qsizetype at = name.indexOf(u'@'); at >= 0)
        name = name.first(at);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name = name.first(dot);
    return name;
}

bool isSourceLocale(QStringView name)
{
    return name == u"C" || name == u"POSIX";
}

} // namespace

QStringList shipped()
{
    return { u"zh_CN"_s, u"de"_s };
}

QString forLocaleName(QStringView name)
{
    const QStringView rest = withoutCodeset(name);
    if (isSourceLocale(rest))
        return English;
    const qsizetype separator = rest.indexOf(u'_') >= 0 ? rest.indexOf(u'_') : rest.indexOf(u'-');
    const QStringView language = separator >= 0 ? rest.first(separator) : rest;
    const QStringView territory = separator >= 0 ? rest.sliced(separator + 1) : QStringView();
    if (!isPlainWord(language) || (separator >= 0 && !isPlainWord(territory)))
        return {};
    const QString lower = language.toString().toLower();
    if (lower == English)
        return English;
    if (lower == u"de")
        return u"de"_s;
    // Simplified characters are read in the mainland and in Singapore; Taiwan, Hong Kong and
    // Macao read traditional ones, which this program does not have.
    if (lower == u"zh") {
        const QString region = territory.toString().toUpper();
        if (region.isEmpty() || region == u"CN" || region == u"SG" || region == u"HANS")
            return u"zh_CN"_s;
    }
    return {};
}

Environment Environment::current()
{
    return { variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG") };
}

QString fromEnvironment(const Environment &environment)
{
    QString messages;
    for (const QString *value :
        { &environment.lcAll, &environment.lcMessages, &environment.lang }) {
        if (!value->isEmpty()) {
            messages = *value;
            break;
        }
    }
    // gettext's rule: the C locale speaks the sources, whatever LANGUAGE prefers.
    if (messages.isEmpty() || isSourceLocale(withoutCodeset(messages)))
        return English;
    for (const QString &preferred : environment.language.split(u':', Qt::SkipEmptyParts)) {
        if (const QString found = forLocaleName(preferred); !found.isEmpty())
            return found;
    }
    const QString found = forLocaleName(messages);
    return found.isEmpty() ? English : found;
}

bool install(const QString &language)
{
    removeInstalled();
    if (!shipped().contains(language))
        return false;
    auto *program = new QTranslator(QCoreApplication::instance());
    if (!program->load(u":/translations/qx7_"_s + language + u".qm"_s)
        || !QCoreApplication::installTranslator(program)) {
        delete program;
        return false;
    }
    s_program = program;
    // Qt's own texts (the buttons of message boxes, the file dialog) come from the system's
    // catalogue; without it they stay in English and the program's own are still translated.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(language), u"qtbase"_s, u"_"_s,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(qt))
        s_qt = qt;
    else
        delete qt;
    return true;
}

} // namespace qx7::Language
