/*
 * Builds and runs a frameless, window-modal dialog that edits three texts: a minimum, a default
 * and a maximum. The constructor lays out a raised frame holding a bold title, an explanation, a
 * grid of three captioned boxes made by addBox, and YES and NO buttons wired to accept and reject.
 * openWith fills the boxes from a StrobeRangeTexts, titles the dialog for the channel, centres it
 * over the given widget's window and opens it. texts reads the three boxes back for the caller to
 * store. Each box rewrites typed text through Fixture::strobeBoxText, and a LevelPasteGuard made
 * with the shared UserDialogs handles pastes into it.
 */
#include "rangedialog.h"

#include "boxtext.h"
#include "editortexts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qx7 {

RangeDialog::RangeDialog(UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("rangeDialog"));
    // Window-modal blocks only the parent's window, not the whole application.
    setWindowModality(Qt::WindowModal);
    // A caption from the start; openWith replaces it with the channel's title.
    setWindowTitle(Text::windowCaption());

    // Without a title bar the window needs an edge of its own to stand out from the page.
    auto *outer = new QVBoxLayout(this);
    // No margins, so the raised frame is the window's own edge.
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    outer->addWidget(frame);

    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(32, 14, 28, 18);
    // The window has no title bar: its title and what its numbers are stand above the boxes.
    m_titleLabel = new QLabel(frame);
    m_titleLabel->setObjectName(QStringLiteral("rangeTitle"));
    QFont titleFont = m_titleLabel->font();
    titleFont.setBold(true);
    m_titleLabel->setFont(titleFont);
    layout->addWidget(m_titleLabel);
    auto *explanation = new QLabel(Text::rangeExplanation(), frame);
    explanation->setObjectName(QStringLiteral("rangeExplanation"));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    layout->addSpacing(10);
    auto *boxes = new QGridLayout;
    boxes->setHorizontalSpacing(16);
    boxes->setVerticalSpacing(10);
    // The grid joins the frame's layout before addBox fills it, so the widgets added to it are
    // given the frame as their parent.
    layout->addLayout(boxes);
    m_minimumBox = addBox(boxes, Text::minimum(), QStringLiteral("minimumBox"));
    m_defaultBox = addBox(boxes, Text::defaultLevel(), QStringLiteral("defaultBox"));
    m_maximumBox = addBox(boxes, Text::maximum(), QStringLiteral("maximumBox"));
    m_minimumBox->setToolTip(Text::rangeMinimumTip());
    m_defaultBox->setToolTip(Text::rangeDefaultTip());
    m_maximumBox->setToolTip(Text::rangeMaximumTip());
    layout->addSpacing(16);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QFont buttonFont = font();
    buttonFont.setBold(true);
    m_yesButton = new QPushButton(Text::yes(), frame);
    m_yesButton->setObjectName(QStringLiteral("yesButton"));
    m_noButton = new QPushButton(Text::no(), frame);
    m_noButton->setObjectName(QStringLiteral("noButton"));
    // Both buttons share one bold font and one minimum size, so YES and NO match.
    for (QPushButton *button : { m_yesButton, m_noButton }) {
        button->setFont(buttonFont);
        button->setMinimumSize(89, 33);
    }
    // Enter in a box means YES; Escape means NO.
    m_yesButton->setDefault(true);
    buttons->addWidget(m_yesButton);
    buttons->addStretch();
    buttons->addWidget(m_noButton);
    connect(m_yesButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_noButton, &QPushButton::clicked, this, &QDialog::reject);

    // Tab moves down the boxes in the order shown, then to YES, then to NO.
    setTabOrder(m_minimumBox, m_defaultBox);
    setTabOrder(m_defaultBox, m_maximumBox);
    setTabOrder(m_maximumBox, m_yesButton);
    setTabOrder(m_yesButton, m_noButton);
}

QLineEdit *RangeDialog::addBox(
    QGridLayout *boxes, const QString &caption, const QString &objectName)
{
    auto *label = new QLabel(caption);
    QFont labelFont = label->font();
    labelFont.setBold(true);
    // A third larger than the label's own font: a 9-point caption becomes 12-point.
    labelFont.setPointSizeF(labelFont.pointSizeF() * 4 / 3);
    label->setFont(labelFont);

    auto *box = new QLineEdit;
    box->setObjectName(objectName);
    box->setMinimumWidth(137);
    // A mnemonic in the caption then moves the focus to this box.
    label->setBuddy(box);
    // The subtraction applies only while the grid is empty, where rowCount() already counts one
    // row. So the first box goes to row 1 - 1 = 0, and the next two go to rows 1 and 2.
    const int row = boxes->rowCount() - (boxes->isEmpty() ? 1 : 0);
    boxes->addWidget(label, row, 0);
    boxes->addWidget(box, row, 1);
    // textEdited fires only for the user's own edits, not for setText. So the texts that openWith
    // and the paste guard set are not rewritten a second time.
    connect(box, &QLineEdit::textEdited, this,
        [box](const QString &typed) { showModelText(box, Fixture::strobeBoxText(typed)); });
    // A paste replaces the whole box with a level, which the box shows as a typed one.
    new LevelPasteGuard(box, m_dialogs,
        [box](const QString &level) { box->setText(Fixture::strobeBoxText(level)); });
    return box;
}

void RangeDialog::openWith(const StrobeRangeTexts &texts, QWidget *over, int channel)
{
    // The frameless window shows only the label, so both the label and the window title carry the
    // channel's title.
    m_titleLabel->setText(Text::rangeTitle(channel));
    setWindowTitle(Text::rangeTitle(channel));
    m_minimumBox->setText(texts.minimum);
    m_defaultBox->setText(texts.defaultValue);
    m_maximumBox->setText(texts.maximum);
    // Focusing NO in an earlier session can leave it as the default button; this makes Enter mean
    // YES again.
    m_yesButton->setDefault(true);
    // The minimum box starts focused with all its text selected, so the first key typed replaces
    // the old value.
    m_minimumBox->setFocus();
    m_minimumBox->selectAll();

    // Resized to the new texts first, so size() below is the size that gets centred.
    adjustSize();
    if (over) {
        const QRect area = over->window()->frameGeometry();
        QRect placed(QPoint(), size());
        // A 300×200 dialog over a 1000×800 window at the origin gets its top-left near (350, 300).
        placed.moveCenter(area.center());
        // Only the left and top edges are pulled onto the screen's free area, so the top-left of
        // the dialog stays reachable; the right and bottom edges are not clamped.
        if (const QScreen *screen = over->screen()) {
            const QRect free = screen->availableGeometry();
            placed.moveLeft(qMax(placed.left(), free.left()));
            placed.moveTop(qMax(placed.top(), free.top()));
        }
        move(placed.topLeft());
    }
    // open() shows the dialog window-modal and returns at once; the outcome arrives through the
    // dialog's accepted, rejected and finished signals.
    open();
}

StrobeRangeTexts RangeDialog::texts() const
{
    // The brace order must follow StrobeRangeTexts's members: minimum, defaultValue, maximum.
    return { m_minimumBox->text(), m_defaultBox->text(), m_maximumBox->text() };
}

} // namespace qx7
