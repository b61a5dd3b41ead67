/*
 * A hidden row that shows while an ImportRunner reads a shortlist file. start() labels it with the
 * file's name and a busy bar, the runner's progress fills the bar, and the cancel button goes
 * straight to the runner. finish() hides the row before handing the entries read to the store. The
 * parent hears of a refused file through the tell callback, of the count added through the
 * dialogs, and nothing when the import was cancelled or the store has already spoken.
 */
#include "shortlistimporter.h"

#include "shortliststore.h"
#include "userdialogs.h"
#include "workbenchwidgets.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

ShortlistImporter::ShortlistImporter(ShortlistStore &store, UserDialogs &dialogs, Tell tell,
                                     QWidget *parent)
    : QWidget(parent), m_store(store), m_dialogs(dialogs), m_tell(std::move(tell))
{
    m_runner = new ImportRunner(this);
    m_label = new QLabel;
    m_label->setObjectName(u"importState"_s);
    m_progress = new QProgressBar;
    m_progress->setObjectName(u"importProgress"_s);
    m_progress->setAccessibleName(u"导入进度"_s);
    m_cancel =
        commandButton(u"cancelImport"_s, u"取消导入"_s, u"停止读入这个文件，一个名字也不加"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_label);
    layout->addWidget(m_progress, 1);
    layout->addWidget(m_cancel);
    // Hidden until start() is called.
    hide();

    connect(m_cancel, &QPushButton::clicked, m_runner, &ImportRunner::cancel);
    connect(m_runner, &ImportRunner::progressed, this, &ShortlistImporter::showProgress);
    connect(m_runner, &ImportRunner::finished, this, &ShortlistImporter::finish);
}

void ShortlistImporter::start(const QString &path, ImportRunner::Format format)
{
    m_label->setText(u"正在读入 %1……"_s.arg(QFileInfo(path).fileName()));
    // Busy without a measure until the file is decoded and its length known.
    m_progress->setRange(0, 0);
    show();
    m_runner->start(path, format);
}

void ShortlistImporter::showProgress(qint64 done, qint64 total)
{
    // A total of 0 or less means the length is not known yet, so the bar stays busy and nothing is
    // divided by zero.
    if (total <= 0)
        return;
    // Shown in thousandths, as a bar counts in int.
    m_progress->setRange(0, 1000);
    // For example, 300 of 1200 steps gives 250, a quarter of the bar.
    m_progress->setValue(int(done * 1000 / total));
}

void ShortlistImporter::finish(const ShortlistImport &result)
{
    hide();
    // Cancelled on purpose: nothing was taken, and that is what the parent asked for.
    if (result.cancelled)
        return;
    if (result.failure) {
        m_tell(*result.failure);
        return;
    }
    const ShortlistAddition addition = m_store.add(result.entries);
    // The store has said why it took none.
    if (addition.told)
        return;
    QString text = u"读入了 %1 个名字"_s.arg(addition.added.size());
    // Names already kept are counted apart from those added, so reading the same file twice says 0
    // were read and all were already there.
    if (!addition.alreadyThere.isEmpty())
        text += u"，另有 %1 个已在候选名单里"_s.arg(addition.alreadyThere.size());
    m_dialogs.showInformation(parentWidget(), workbenchTitle(), text + u"。"_s);
}
