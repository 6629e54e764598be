#include "languagechoice.h"

#include "editortexts.h"
#include "language.h"
#include "session/recentfiles.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace qx7 {

namespace {

const QString LanguageKey = u"language"_s;
const QString English = u"en"_s;

// The editor's settings file, which also keeps the recent files and the look.
std::unique_ptr<QSettings> settings()
{
    return RecentFiles::userSettings();
}

// The language remembered, as a code of Language::shipped() or "en"; empty for the system's.
QString rememberedLanguage()
{
    const QString language = settings()->value(LanguageKey).toString();
    return language == English || Language::shipped().contains(language) ? language : QString();
}

// Each language in its own words, so that a user who cannot read the current one finds theirs.
QString nativeName(const QString &language)
{
    if (language == u"zh_CN")
        return u"简体中文"_s;
    if (language == u"de")
        return u"Deutsch"_s;
    return u"English"_s;
}

} // namespace

QString startupLanguage()
{
    const QString remembered = rememberedLanguage();
    return remembered.isEmpty() ? Language::fromEnvironment(Language::Environment::current())
                                : remembered;
}

LanguageButton::LanguageButton(QWidget *parent) : QToolButton(parent)
{
    setObjectName(u"languageButton"_s);
    setText(Text::languageButton());
    setToolTip(Text::languageTip());
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
    // The window's tab chain is the pages' and the page bar's, as laid down; the choice is rare.
    setFocusPolicy(Qt::NoFocus);
    auto *menu = new QMenu(this);
    auto *group = new QActionGroup(menu);
    const QString current = rememberedLanguage();
    const auto add = [&](const QString &language, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setCheckable(true);
        action->setChecked(language == current);
        action->setData(language);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { choose(language); });
    };
    add(QString(), Text::systemLanguage());
    menu->addSeparator();
    for (const QString &language : QStringList { English } + Language::shipped())
        add(language, nativeName(language));
    setMenu(menu);
}

void LanguageButton::choose(const QString &language)
{
    const std::unique_ptr<QSettings> remembered = settings();
    if (language.isEmpty())
        remembered->remove(LanguageKey);
    else
        remembered->setValue(LanguageKey, language);
    remembered->sync();
    emit chosen(Text::languageAtNextStart());
}

} // namespace qx7
