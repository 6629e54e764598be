#include "rangedialog.h"

#include "editortexts.h"
#include "boxtext.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qx7 {

RangeDialog::RangeDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("rangeDialog"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(Text::windowCaption());

    // Without a title bar the window needs an edge of its own to stand out from the page.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    outer->addWidget(frame);

    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(32, 14, 28, 18);
    auto *boxes = new QGridLayout;
    boxes->setHorizontalSpacing(16);
    boxes->setVerticalSpacing(10);
    layout->addLayout(boxes);
    m_minimum = addBox(boxes, Text::minimum(), QStringLiteral("minimumBox"));
    m_default = addBox(boxes, Text::defaultLevel(), QStringLiteral("defaultBox"));
    m_maximum = addBox(boxes, Text::maximum(), QStringLiteral("maximumBox"));
    layout->addSpacing(16);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QFont buttonFont = font();
    buttonFont.setBold(true);
    m_yes = new QPushButton(Text::yes(), frame);
    m_yes->setObjectName(QStringLiteral("yesButton"));
    m_no = new QPushButton(Text::no(), frame);
    m_no->setObjectName(QStringLiteral("noButton"));
    for (QPushButton *button : {m_yes, m_no}) {
        button->setFont(buttonFont);
        button->setMinimumSize(89, 33);
    }
    // Enter in a box means YES; Escape means NO.
    m_yes->setDefault(true);
    buttons->addWidget(m_yes);
    buttons->addStretch();
    buttons->addWidget(m_no);
    connect(m_yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(m_minimum, m_default);
    setTabOrder(m_default, m_maximum);
    setTabOrder(m_maximum, m_yes);
    setTabOrder(m_yes, m_no);
}

QLineEdit *RangeDialog::addBox(QGridLayout *boxes, const QString &caption,
                               const QString &objectName)
{
    auto *label = new QLabel(caption);
    QFont labelFont = label->font();
    labelFont.setBold(true);
    labelFont.setPointSizeF(labelFont.pointSizeF() * 4 / 3);
    label->setFont(labelFont);

    auto *box = new QLineEdit;
    box->setObjectName(objectName);
    box->setMinimumWidth(137);
    label->setBuddy(box);
    const int row = boxes->rowCount() - (boxes->isEmpty() ? 1 : 0);
    boxes->addWidget(label, row, 0);
    boxes->addWidget(box, row, 1);
    connect(box, &QLineEdit::textEdited, this,
            [box](const QString &typed) { showModelText(box, Fixture::strobeBoxText(typed)); });
    return box;
}

void RangeDialog::openWith(const StrobeRangeTexts &texts, QWidget *over)
{
    m_minimum->setText(texts.minimum);
    m_default->setText(texts.defaultValue);
    m_maximum->setText(texts.maximum);
    m_yes->setDefault(true);
    m_minimum->setFocus();
    m_minimum->selectAll();

    adjustSize();
    if (over) {
        const QRect area = over->window()->frameGeometry();
        QRect placed(QPoint(), size());
        placed.moveCenter(area.center());
        if (const QScreen *screen = over->screen()) {
            const QRect free = screen->availableGeometry();
            placed.moveLeft(qMax(placed.left(), free.left()));
            placed.moveTop(qMax(placed.top(), free.top()));
        }
        move(placed.topLeft());
    }
    open();
}

StrobeRangeTexts RangeDialog::texts() const
{
    return {m_minimum->text(), m_default->text(), m_maximum->text()};
}

} // namespace qx7
