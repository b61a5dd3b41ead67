#include "qtuserdialogs.h"

#include "windowtitles.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

// The program's texts break lines Windows-style; Qt's labels want a bare line feed.
QString forDisplay(QString text)
{
    return text.replace(u"\r\n"_s, u"\n"_s);
}

void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, {}, forDisplay(text), QMessageBox::Ok, parent);
    WindowTitles::setShown(box, title);
    box.exec();
}

} // namespace

std::optional<QString> QtUserDialogs::askSaveFileName(QWidget *parent,
                                                      const SaveFileRequest &request)
{
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtUserDialogs::askText(QWidget *parent, const QString &title,
                                              const QString &prompt)
{
    bool confirmed = false;
    const QString text =
        QInputDialog::getText(parent, title, forDisplay(prompt), QLineEdit::Normal, {}, &confirmed);
    if (!confirmed)
        return std::nullopt;
    return text;
}

void QtUserDialogs::showInformation(QWidget *parent, const QString &title, const QString &text)
{
    showMessage(parent, QMessageBox::Information, title, text);
}

void QtUserDialogs::showWarning(QWidget *parent, const QString &title, const QString &text)
{
    showMessage(parent, QMessageBox::Warning, title, text);
}
