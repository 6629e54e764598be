#include "pagebar.h"

#include "editortexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>

namespace qx7 {

PageBar::PageBar(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("pageBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(18);

    // Planned widths; wider only when the font needs it. Ctrl+1 .. Ctrl+4 press the page
    // buttons; the current page's button is disabled, so its key does nothing either.
    const struct
    {
        Page page;
        QString caption;
        QString tip;
        const char *name;
        int width;
        QKeySequence keys;
    } pages[] = {
        { Page::Main, Text::fixturePropertiesButton(), Text::fixturePropertiesTip(),
            "fixturePropertiesButton", 137, QKeySequence(Qt::CTRL | Qt::Key_1) },
        { Page::ColourMix, Text::colourMixButton(), Text::colourMixTip(), "colourMixButton", 105,
            QKeySequence(Qt::CTRL | Qt::Key_2) },
        { Page::CmyWheel, Text::cmyWheelButton(), Text::cmyWheelTip(), "cmyWheelButton", 105,
            QKeySequence(Qt::CTRL | Qt::Key_3) },
        { Page::GoboShow, Text::goboShowButton(), Text::goboShowTip(), "goboShowButton", 105,
            QKeySequence(Qt::CTRL | Qt::Key_4) },
    };
    for (const auto &entry : pages) {
        QPushButton *button = addButton(entry.caption, QLatin1StringView(entry.name), entry.width);
        button->setToolTip(
            Text::withKeys(entry.tip, entry.keys.toString(QKeySequence::NativeText)));
        m_pageButtons[static_cast<int>(entry.page)] = button;
        const Page page = entry.page;
        connect(button, &QPushButton::clicked, this, [this, page] { emit pageRequested(page); });
        auto *shortcut = new QShortcut(entry.keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }

    // The file commands, from their buttons and from the keyboard on every page.
    const struct
    {
        QString caption;
        QString tip;
        const char *name;
        int width;
        QKeySequence keys;
        void (PageBar::*signal)();
    } commands[] = {
        { Text::openButton(), Text::openTip(), "openButton", 105,
            QKeySequence(Qt::CTRL | Qt::Key_O), &PageBar::openRequested },
        { Text::libraryButton(), Text::libraryTip(), "libraryButton", 105,
            QKeySequence(Qt::CTRL | Qt::Key_L), &PageBar::libraryRequested },
        { Text::saveButton(), Text::saveTip(), "saveButton", 105,
            QKeySequence(Qt::CTRL | Qt::Key_S), &PageBar::saveRequested },
        { Text::saveAsButton(), Text::saveAsTip(), "saveAsButton", 153,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &PageBar::saveAsRequested },
    };
    for (const auto &command : commands) {
        QPushButton *button
            = addButton(command.caption, QLatin1StringView(command.name), command.width);
        button->setToolTip(
            Text::withKeys(command.tip, command.keys.toString(QKeySequence::NativeText)));
        connect(button, &QPushButton::clicked, this, command.signal);
        auto *shortcut = new QShortcut(command.keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, command.signal);
    }
    layout->addStretch();

    setCurrentPage(Page::Main);
}

QPushButton *PageBar::addButton(const QString &caption, const QString &objectName, int width)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setMinimumSize(width, 33);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout()->addWidget(button);
    m_buttons.append(button);
    return button;
}

void PageBar::setCurrentPage(Page page)
{
    for (int button = 0; button < 4; ++button)
        m_pageButtons[button]->setEnabled(button != static_cast<int>(page));
}

QList<QWidget *> PageBar::buttons() const
{
    return m_buttons;
}

} // namespace qx7
