#include "noteeditordelegate.h"

#include "shortlistentry.h"

#include <QLineEdit>
#include <QLocale>
#include <QToolTip>

using namespace Qt::StringLiterals;

NoteEditorDelegate::NoteEditorDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QWidget *NoteEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(u"noteEditor"_s);
    editor->setFrame(false);
    editor->setMaxLength(int(maxShortlistNoteLength));
    // The line editor cuts what goes past its length and tells only by this signal, for a key
    // typed at the limit as for a paste cut short.
    connect(editor, &QLineEdit::inputRejected, editor, [editor] {
        const QString sentence = u"备注最多 %1 个字，多出的部分没有写进去。"_s.arg(
            QLocale(QLocale::English).toString(maxShortlistNoteLength));
        editor->setAccessibleDescription(sentence);
        QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())), sentence, editor);
    });
    return editor;
}

void NoteEditorDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    const auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    QString note = line->text();
    // A cut at the limit may leave half of a character of two UTF-16 units, which no note may
    // hold: the half goes, and the rest is kept.
    if (!note.isEmpty() && note.back().isHighSurrogate())
        note.chop(1);
    model->setData(index, note, Qt::EditRole);
}
