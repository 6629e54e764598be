#include "leveldelegate.h"

#include "model/leveltable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>

namespace qx7 {

QValidator::State LevelValidator::validate(QString &input, int &pos) const
{
    QString digits;
    int cursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c < u'0' || c > u'9')
            continue;
        digits.append(c);
        if (i < pos)
            ++cursor;
    }
    if (digits.size() > 3)
        return Invalid;
    const QString level = LevelTable::clampLevel(digits);
    if (level != digits)
        cursor = int(level.size());
    input = level;
    pos = cursor;
    return Acceptable;
}

namespace {

// The levels as laid out, shared by the grids while there are any.
struct SharedLevels
{
    TextCache texts;
    int grids = 0;
};
SharedLevels *sharedLevels = nullptr;

} // namespace

LevelDelegate::LevelDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    if (!sharedLevels)
        sharedLevels = new SharedLevels;
    ++sharedLevels->grids;
}

LevelDelegate::~LevelDelegate()
{
    // The last grid takes the layouts with it, while the application's fonts are still there.
    if (--sharedLevels->grids == 0) {
        delete sharedLevels;
        sharedLevels = nullptr;
    }
}

void LevelDelegate::prepareLevels(const QFont &font)
{
    if (!sharedLevels)
        return;
    for (int level = 0; level <= 255; ++level)
        sharedLevels->texts.text(LevelTable::levelText(level), font);
}

void LevelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    const QString text = index.data(Qt::DisplayRole).toString();
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor textColour = selected ? option.palette.color(group, QPalette::HighlightedText)
                              : foreground.isValid()
                                  ? foreground.value<QColor>()
                                  : option.palette.color(group, QPalette::Text);
    const QVariant background = index.data(Qt::BackgroundRole);

    if (!selected && !(option.state & QStyle::State_HasFocus) && background.isValid()) {
        const CellLook look{text, background.value<QColor>().rgba(), textColour.rgba(),
                            option.rect.size()};
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(option.rect.topLeft(),
                            m_cells.picture(look, option.font, ratio,
                                            [&](QPainter *p, const QRect &rect) {
                                                if (!text.isEmpty())
                                                    drawLevel(p, rect, text, option.font);
                                            }));
        return;
    }

    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    else if (background.isValid())
        painter->fillRect(option.rect, background.value<QColor>());
    if (!text.isEmpty()) {
        painter->setPen(textColour);
        drawLevel(painter, option.rect, text, option.font);
    }

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor
            = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
}

void LevelDelegate::drawLevel(QPainter *painter, const QRect &rect, const QString &text,
                              const QFont &font) const
{
    const QStaticText &level = sharedLevels->texts.text(text, font);
    painter->setFont(font);
    painter->drawStaticText(alignedTopLeft(rect, level.size(), Qt::AlignCenter), level);
}

QWidget *LevelDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                     const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("levelEditor"));
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    editor->setValidator(new LevelValidator(editor));
    return editor;
}

bool LevelDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit committedByEnter();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace qx7
