#include "pagebar.h"

#include "editortexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>

namespace qx7 {

PageBar::PageBar(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("pageBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(18);

    // Planned widths; wider only when the font needs it.
    const struct
    {
        Page page;
        QString caption;
        const char *name;
        int width;
    } pages[] = {
        {Page::Main, Text::fixturePropertiesButton(), "fixturePropertiesButton", 137},
        {Page::ColourMix, Text::colourMixButton(), "colourMixButton", 105},
        {Page::CmyWheel, Text::cmyWheelButton(), "cmyWheelButton", 105},
        {Page::GoboShow, Text::goboShowButton(), "goboShowButton", 105},
    };
    for (const auto &entry : pages) {
        QPushButton *button = addButton(entry.caption, QLatin1StringView(entry.name), entry.width);
        m_pageButtons[static_cast<int>(entry.page)] = button;
        const Page page = entry.page;
        connect(button, &QPushButton::clicked, this, [this, page] { emit pageRequested(page); });
    }
    connect(addButton(Text::openButton(), QStringLiteral("openButton"), 105),
            &QPushButton::clicked, this, &PageBar::openRequested);
    connect(addButton(Text::saveButton(), QStringLiteral("saveButton"), 105),
            &QPushButton::clicked, this, &PageBar::saveRequested);
    connect(addButton(Text::saveAsButton(), QStringLiteral("saveAsButton"), 153),
            &QPushButton::clicked, this, &PageBar::saveAsRequested);
    layout->addStretch();

    // The file commands from the keyboard, on every page.
    const struct
    {
        QKeySequence keys;
        void (PageBar::*signal)();
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), &PageBar::openRequested},
        {QKeySequence(Qt::CTRL | Qt::Key_S), &PageBar::saveRequested},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &PageBar::saveAsRequested},
    };
    for (const auto &binding : shortcuts) {
        auto *shortcut = new QShortcut(binding.keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, binding.signal);
    }

    // Ctrl+1 .. Ctrl+4 press the page buttons in the bar's order; the current page's button
    // is disabled, so its key does nothing either.
    const Qt::Key digits[] = { Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4 };
    for (int at = 0; at < 4; ++at) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | digits[at]), this);
        shortcut->setContext(Qt::WindowShortcut);
        auto *button = static_cast<QPushButton *>(m_buttons[at]);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }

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
