#include "qtuserdialogs.h"

#include "editortexts.h"

#include "formats/formats.h"
#include "session/recentfiles.h"
#include "text/printable.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx7 {

namespace {

QMessageBox::StandardButton errorBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, Text::errorTitle(), text,
        QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Ok);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<QString> chosen(const QString &fileName)
{
    if (fileName.isEmpty())
        return std::nullopt;
    return fileName;
}

} // namespace

QtUserDialogs::QtUserDialogs(QWidget *parent) : m_parent(parent) { }

void QtUserDialogs::showError(const QString &message)
{
    errorBox(m_parent, message);
}

bool QtUserDialogs::askOkCancel(const QString &question)
{
    return errorBox(m_parent, question) == QMessageBox::Ok;
}

std::optional<QString> QtUserDialogs::askSaveFileName()
{
    // The replace question is the writer's own, so the dialog must not ask a second time.
    return chosenFile(QFileDialog::getSaveFileName(m_parent, {}, startFolder(),
        Text::profileFilter(), nullptr, QFileDialog::DontConfirmOverwrite));
}

std::optional<QString> QtUserDialogs::askOpenFileName()
{
    return chosenFile(QFileDialog::getOpenFileName(
        m_parent, {}, startFolder(), Text::openFilters(Import::dialogFilters())));
}

QString QtUserDialogs::startFolder() const
{
    return m_recent ? m_recent->startFolder() : QString();
}

std::optional<QString> QtUserDialogs::chosenFile(const QString &fileName)
{
    if (m_recent && !fileName.isEmpty())
        m_recent->setLastFolder(QFileInfo(fileName).absolutePath());
    return chosen(fileName);
}

std::optional<QString> QtUserDialogs::askFolder(const QString &title)
{
    // Over whatever window is active: the library window asks while it is open.
    QWidget *parent = QApplication::activeWindow();
    if (!parent)
        parent = m_parent;
    return chosen(QFileDialog::getExistingDirectory(parent, title));
}

std::optional<int> QtUserDialogs::askChoice(const QString &question, const QStringList &items)
{
    QDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("choiceDialog"));
    dialog.setWindowTitle(Text::choiceTitle());
    auto *layout = new QVBoxLayout(&dialog);
    // The question and the answers name a fixture and its modes as its file does: no character
    // of theirs may turn the text around or break it, and no '<' make it rich text.
    auto *label = new QLabel(printable(question), &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);
    // A list rather than a combo box: every mode and its channel count at a glance.
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("choiceList"));
    for (const QString &item : items)
        list->addItem(printable(item));
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return list->currentRow();
}

void QtUserDialogs::showInformation(const QString &message)
{
    QMessageBox box(
        QMessageBox::Information, Text::informationTitle(), message, QMessageBox::Ok, m_parent);
    box.exec();
}

void QtUserDialogs::showReport(const QStringList &lines)
{
    // One box however long the report: the lines scroll, and "Copy" puts them all on the
    // clipboard for a bug report or a note.
    QDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("importReportBox"));
    dialog.setWindowTitle(Text::informationTitle());
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(Text::importReportHeading(), &dialog));
    auto *text = new QPlainTextEdit(lines.join(u'\n'), &dialog);
    text->setObjectName(QStringLiteral("importReportText"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QPushButton *copy = buttons->addButton(Text::copyReport(), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyReportButton"));
    QObject::connect(copy, &QPushButton::clicked, &dialog,
        [lines] { QGuiApplication::clipboard()->setText(lines.join(u'\n')); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    dialog.resize(640, 360);
    dialog.exec();
}

SaveAnswer QtUserDialogs::askSaveChanges(const QString &question)
{
    QMessageBox box(QMessageBox::Warning, Text::windowCaption(), question,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    box.setObjectName(QStringLiteral("saveChangesBox"));
    // A stray Enter or Escape must neither throw the work away nor start a save.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

OverwriteAnswer QtUserDialogs::askOverwriteChanged(const QString &question)
{
    QMessageBox box(
        QMessageBox::Warning, Text::windowCaption(), question, QMessageBox::NoButton, m_parent);
    box.setObjectName(QStringLiteral("fileChangedBox"));
    QPushButton *overwrite = box.addButton(Text::overwriteButton(), QMessageBox::DestructiveRole);
    QPushButton *saveAs = box.addButton(Text::saveAsButtonOfQuestion(), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    // Someone else's work is replaced only on purpose, never by a stray Enter.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == overwrite)
        return OverwriteAnswer::Overwrite;
    if (box.clickedButton() == saveAs)
        return OverwriteAnswer::SaveAs;
    return OverwriteAnswer::Cancel;
}

RestoreAnswer QtUserDialogs::askRestore(const QString &question)
{
    QMessageBox box(
        QMessageBox::Question, Text::windowCaption(), question, QMessageBox::NoButton, m_parent);
    box.setObjectName(QStringLiteral("restoreBox"));
    QPushButton *restore = box.addButton(Text::restoreButton(), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QMessageBox::Discard);
    QPushButton *later = box.addButton(Text::laterButton(), QMessageBox::RejectRole);
    // Enter brings the work back; Escape keeps the copy for another start.
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore)
        return RestoreAnswer::Restore;
    if (box.clickedButton() == discard)
        return RestoreAnswer::Discard;
    return RestoreAnswer::Later;
}

bool QtUserDialogs::askOpenAnyway(const QString &question)
{
    QMessageBox box(QMessageBox::Warning, Text::windowCaption(), question,
        QMessageBox::Open | QMessageBox::Cancel, m_parent);
    box.setObjectName(QStringLiteral("openAnywayBox"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Open;
}

} // namespace qx7
