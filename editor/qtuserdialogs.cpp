#include "qtuserdialogs.h"

#include "editortexts.h"

#include <QFileDialog>
#include <QMessageBox>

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

QtUserDialogs::QtUserDialogs(QWidget *parent)
    : m_parent(parent)
{
}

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
    return chosen(QFileDialog::getSaveFileName(m_parent, {}, {}, Text::profileFilter(), nullptr,
                                               QFileDialog::DontConfirmOverwrite));
}

std::optional<QString> QtUserDialogs::askOpenFileName()
{
    return chosen(QFileDialog::getOpenFileName(m_parent, {}, {}, Text::profileFilter()));
}

} // namespace qx7
