/*
 * Carries out UserDialogs with Qt's own modal dialogs. Each method builds its dialog on the stack,
 * runs exec() and turns the outcome into a value, or into nullopt or false when the user backs
 * out. Message and prompt texts pass through forDisplay first. Titles go through
 * WindowTitles::setShown, so a "[*]" in a name stays visible. When the save dialog offers several
 * filters, a connection keeps its default suffix matched to whichever filter the user picks.
 */
#include "qtuserdialogs.h"

#include "windowtitles.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace {

// The program's texts break lines Windows-style; Qt's labels want a bare line feed.
QString forDisplay(QString text)
{
    // The replacement works on the by-value copy, so the caller's string is left as it was.
    return text.replace(u"\r\n"_s, u"\n"_s);
}

void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // The title stays empty here and is set through setShown, so a literal "[*]" in it is not
    // taken as Qt's modified mark.
    QMessageBox box(icon, {}, forDisplay(text), QMessageBox::Ok, parent);
    WindowTitles::setShown(box, title);
    box.exec();
}

// "CSV 表格(*.csv)" gives "csv": the extension of the filter's first pattern.
QString suffixOfFilter(const QString &filter)
{
    // Trace: "PNG 图片(*.png)" finds "(*." and starts three characters later. The scan stops at ")",
    // which gives "png". A filter without "(*." gives an empty suffix. So does one whose pattern
    // is "*.*", since the scan stops at once.
    const qsizetype open = filter.indexOf(u"(*."_s);
    if (open < 0)
        return {};
    const qsizetype start = open + 3;
    qsizetype end = start;
    while (end < filter.size() && filter[end].isLetterOrNumber())
        ++end;
    return filter.mid(start, end - start);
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
    // With a choice of file types, a name typed without an extension gets the chosen type's.
    if (dialog.nameFilters().size() > 1) {
        // The dialog is the context object, so the connection ends with it. The lambda's reference
        // to the stack dialog never outlives the call.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString &filter) { dialog.setDefaultSuffix(suffixOfFilter(filter)); });
    }
    dialog.selectFile(request.proposedName);
    // A cancelled dialog or an empty selection both give nullopt. Only the first selected file is
    // returned, which is enough because ExistingFile and AnyFile allow one choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtUserDialogs::askOpenFileName(QWidget *parent, const QString &title,
                                                      const QString &filter)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtUserDialogs::askConfirmation(QWidget *parent, const QString &title, const QString &question)
{
    // Cancel is made the default, so pressing Enter without a choice does not confirm. Only an
    // explicit Ok returns true.
    QMessageBox box(QMessageBox::Question, {}, forDisplay(question),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    WindowTitles::setShown(box, title);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

bool QtUserDialogs::askPrint(QWidget *parent, QPrinter &printer)
{
    // Qt's own print dialog, in Chinese like the other standard dialogs (the toolkit's
    // translation is loaded at start).
    QPrintDialog dialog(&printer, parent);
    // The printer object is set up in place by the dialog. Its settings are kept even when the
    // user cancels.
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> QtUserDialogs::askText(QWidget *parent, const QString &title,
                                              const QString &prompt)
{
    // confirmed stays false on cancel. An accepted empty entry therefore returns an empty string,
    // which differs from nullopt.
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
