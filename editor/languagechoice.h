#pragma once

#include <QToolButton>

namespace qx7 {

// The language the editor starts in: the one chosen in it (remembered in the user's settings),
// or the environment's when none was chosen or the setting names no language it has.
QString startupLanguage();

// The editor's choice of language: a button with a menu of the languages, each named in
// itself, and "the system's". The choice is remembered and takes effect at the next start,
// since every window takes its texts when it is made.
class LanguageButton : public QToolButton
{
    Q_OBJECT

public:
    explicit LanguageButton(QWidget *parent = nullptr);

signals:
    // A choice was made and remembered; `note` says when it takes effect.
    void chosen(const QString &note);

private:
    void choose(const QString &language);
};

} // namespace qx7
