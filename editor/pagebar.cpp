#include "pagebar.h"

#include "editortexts.h"
#include "livetexts.h"

#include "text/printable.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace qx7 {

namespace {

// Lays the buttons out left to right in one line while the bar is wide enough, and wraps them
// onto further lines when it is not (a large UI scale, a narrow window), so that no button is
// cut off or squeezed below its caption. A group (the page buttons, the file commands) moves to
// the next line as a whole where it fits there, and is split only when it is wider than a line.
class ButtonFlow : public QLayout
{
public:
    ButtonFlow(QWidget *parent, int spacing, int lineSpacing)
        : QLayout(parent), m_spacing(spacing), m_lineSpacing(lineSpacing)
    { }
    ~ButtonFlow() override
    {
        while (QLayoutItem *item = takeAt(0))
            delete item;
    }

    // The next button added starts a group.
    void startGroup() { m_groupStarts.append(m_items.size()); }

    void addItem(QLayoutItem *item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override
    {
        if (index < 0 || index >= m_items.size())
            return nullptr;
        for (qsizetype &start : m_groupStarts) {
            if (start > index)
                --start;
        }
        return m_items.takeAt(index);
    }

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }

    // One line of every button.
    QSize sizeHint() const override
    {
        QSize line;
        for (const QLayoutItem *item : m_items) {
            if (item->isEmpty())
                continue;
            const QSize size = item->sizeHint();
            line.rwidth() += (line.width() > 0 ? m_spacing : 0) + size.width();
            line.setHeight(qMax(line.height(), size.height()));
        }
        return line.grownBy(contentsMargins());
    }
    // As narrow as the widest group, each group on a line of its own: the bar never takes more
    // lines than it has groups, and the window that holds it is never made too short for them.
    QSize minimumSize() const override
    {
        int widest = 0;
        for (qsizetype first = 0; first < m_items.size(); ++first) {
            if (first == 0 || m_groupStarts.contains(first))
                widest = qMax(widest, groupWidth(first));
        }
        const QMargins margins = contentsMargins();
        const int width = widest + margins.left() + margins.right();
        return { width, heightForWidth(width) };
    }

    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    // Places the buttons within `rect` (when `place`) and gives the height they take.
    int arrange(const QRect &rect, bool place) const
    {
        const QRect area = rect.marginsRemoved(contentsMargins());
        int x = area.left();
        int y = area.top();
        int lineHeight = 0;
        const auto newLine = [&] {
            x = area.left();
            y += lineHeight + m_lineSpacing;
            lineHeight = 0;
        };
        for (qsizetype at = 0; at < m_items.size(); ++at) {
            QLayoutItem *item = m_items[at];
            if (item->isEmpty())
                continue;
            const QSize size = item->sizeHint();
            const bool lineTaken = x > area.left();
            const int gap = lineTaken ? m_spacing : 0;
            if (lineTaken
                && ((m_groupStarts.contains(at) && x + gap + groupWidth(at) - 1 > area.right())
                    || x + gap + size.width() - 1 > area.right()))
                newLine();
            else
                x += gap;
            if (place)
                item->setGeometry(QRect(QPoint(x, y), size));
            x += size.width();
            lineHeight = qMax(lineHeight, size.height());
        }
        return y + lineHeight - rect.top() + contentsMargins().bottom();
    }

    // The width of the group that starts with item `first`, all on one line.
    int groupWidth(qsizetype first) const
    {
        int width = 0;
        for (qsizetype at = first; at < m_items.size(); ++at) {
            if (at > first && m_groupStarts.contains(at))
                break;
            if (!m_items[at]->isEmpty())
                width += (width > 0 ? m_spacing : 0) + m_items[at]->sizeHint().width();
        }
        return width;
    }

    QList<QLayoutItem *> m_items;
    QList<qsizetype> m_groupStarts;
    int m_spacing;
    int m_lineSpacing;
};

} // namespace

PageBar::PageBar(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("pageBar"));
    auto *layout = new ButtonFlow(this, 18, 8);
    layout->setContentsMargins(8, 8, 8, 8);

    // Planned widths; wider only when the font needs it. Ctrl+1 .. Ctrl+4 press the page
    // buttons; the current page's button is disabled, so its key does nothing either.
    const struct
    {
        Page page;
        const char *name;
        int width;
        QKeySequence keys;
    } pages[] = {
        { Page::Main, "fixturePropertiesButton", 137, QKeySequence(Qt::CTRL | Qt::Key_1) },
        { Page::ColourMix, "colourMixButton", 105, QKeySequence(Qt::CTRL | Qt::Key_2) },
        { Page::CmyWheel, "cmyWheelButton", 105, QKeySequence(Qt::CTRL | Qt::Key_3) },
        { Page::GoboShow, "goboShowButton", 105, QKeySequence(Qt::CTRL | Qt::Key_4) },
    };
    layout->startGroup();
    for (const auto &entry : pages) {
        const Page page = entry.page;
        QAction *action = addCommand(Text::pageCaption(page), entry.keys,
            [page](const QString &keys) { return Text::pageTip(page, keys); });
        connect(action, &QAction::triggered, this, [this, page] { emit pageRequested(page); });
        m_pageActions[static_cast<int>(page)] = action;
        addButton(action, QLatin1StringView(entry.name), entry.width);
    }

    // The file commands, from their buttons and from the keyboard on every page.
    const struct
    {
        QString caption;
        QString (*tip)(const QString &keys);
        const char *name;
        int width;
        QKeySequence keys;
        void (PageBar::*signal)();
    } commands[] = {
        { Text::openButton(), Text::openTip, "openButton", 105, QKeySequence(Qt::CTRL | Qt::Key_O),
            &PageBar::openRequested },
        { Text::libraryButton(), Text::libraryTip, "libraryButton", 105,
            QKeySequence(Qt::CTRL | Qt::Key_L), &PageBar::libraryRequested },
        { Text::saveButton(), Text::saveTip, "saveButton", 105, QKeySequence(Qt::CTRL | Qt::Key_S),
            &PageBar::saveRequested },
        { Text::saveAsButton(), Text::saveAsTip, "saveAsButton", 153,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &PageBar::saveAsRequested },
        { Text::printButton(), Text::printTip, "printButton", 125,
            QKeySequence(Qt::CTRL | Qt::Key_P), &PageBar::printRequested },
    };
    layout->startGroup();
    for (const auto &command : commands) {
        QAction *action = addCommand(command.caption, command.keys, command.tip);
        connect(action, &QAction::triggered, this, command.signal);
        QPushButton *button = addButton(action, QLatin1StringView(command.name), command.width);
        if (command.signal == &PageBar::openRequested)
            addRecentFiles(button);
    }

    // Live output: F9 shows and hides its panel.
    QAction *live
        = addCommand(Live::Text::liveButton(), QKeySequence(Qt::Key_F9), Live::Text::liveTip);
    connect(live, &QAction::triggered, this, &PageBar::liveRequested);
    addButton(live, QStringLiteral("liveButton"), 73);
    setCurrentPage(Page::Main);
}

QAction *PageBar::addCommand(const QString &caption, const QKeySequence &keys,
    const std::function<QString(const QString &keys)> &tip)
{
    auto *action = new QAction(caption, this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(tip(keys.toString(QKeySequence::NativeText)));
    // Its keys work wherever the keyboard is in the bar's window.
    addAction(action);
    return action;
}

QPushButton *PageBar::addButton(QAction *action, const QString &objectName, int width)
{
    auto *button = new QPushButton(this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    button->setMinimumSize(width, 33);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The button is the action's face: it runs it, and shows its caption, tooltip and state.
    const auto follow = [button, action] {
        button->setText(action->text());
        button->setToolTip(action->toolTip());
        button->setEnabled(action->isEnabled());
    };
    follow();
    connect(action, &QAction::changed, button, follow);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    layout()->addWidget(button);
    m_buttons.append(button);
    return button;
}

void PageBar::addRecentFiles(QPushButton *openButton)
{
    m_recentMenu = new QMenu(this);
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    const QKeySequence keys(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    const QString tip = Text::recentTip(keys.toString(QKeySequence::NativeText));
    auto *arrow = new QToolButton(this);
    arrow->setObjectName(QStringLiteral("recentButton"));
    arrow->setArrowType(Qt::DownArrow);
    arrow->setToolTip(tip);
    arrow->setPopupMode(QToolButton::InstantPopup);
    arrow->setMenu(m_recentMenu);
    arrow->setMinimumHeight(33);
    arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout()->addWidget(arrow);
    m_buttons.append(arrow);
    // Under the button, keyboard or mouse; the entries' numbers choose them.
    const auto dropDown = [this, openButton] {
        m_recentMenu->popup(openButton->mapToGlobal(QPoint(0, openButton->height())));
        m_recentMenu->setActiveAction(m_recentMenu->actions().value(0));
    };
    auto *action = new QAction(this);
    action->setObjectName(QStringLiteral("recentAction"));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, dropDown);
    addAction(action);
    openButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(openButton, &QWidget::customContextMenuRequested, this, dropDown);
    setRecentFiles({});
}

void PageBar::setRecentFiles(const QStringList &paths)
{
    m_recentMenu->clear();
    if (paths.isEmpty()) {
        m_recentMenu->addAction(Text::noRecentFiles())->setEnabled(false);
        return;
    }
    int number = 0;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // The path came from the settings file: nothing in it may break or turn the line, and
        // an '&' of the name is shown as itself.
        const auto shown = [](const QString &text) {
            return printable(text).replace(u'&', QStringLiteral("&&"));
        };
        QAction *entry = m_recentMenu->addAction(Text::recentEntry(++number % 10,
            shown(info.fileName()), shown(QDir::toNativeSeparators(info.absolutePath()))));
        connect(entry, &QAction::triggered, this, [this, path] { emit recentRequested(path); });
    }
}

void PageBar::setCurrentPage(Page page)
{
    for (int at = 0; at < PageCount; ++at)
        m_pageActions[at]->setEnabled(at != static_cast<int>(page));
}

QList<QWidget *> PageBar::buttons() const
{
    return m_buttons;
}

} // namespace qx7
