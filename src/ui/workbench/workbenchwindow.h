#pragma once

#include "classicnames.h"
#include "nameconditions.h"
#include "shortlistentry.h"
#include "workbenchaccess.h"
#include "workbenchsettings.h"

#include <QWidget>

#include <functional>

class ConditionsPanel;
class DrawnNamesModel;
class SearchRunner;
class ShortlistPanel;
class ShortlistStore;
class UserDialogs;
class QLabel;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableView;
struct SearchOutcome;

// 取名工作台: names drawn with intent (the conditions), a shortlist that lasts, comparison and
// export. A window of its own beside the main window, which it leaves as it is.
class WorkbenchWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkbenchWindow)

public:
    using Analyse = std::function<void(const QString &name)>;

    // `analyse` runs the site's analysis of a name; `parent` is the main window, which the
    // workbench closes with.
    // What the workbench remembers between runs is kept at `settingsPath`; the first time,
    // with nothing remembered, its conditions start from `start`.
    WorkbenchWindow(ShortlistStore &store, UserDialogs &dialogs, Analyse analyse,
                    const QString &settingsPath, const WorkbenchStart &start, QWidget *parent);
    ~WorkbenchWindow() override;
    // Keeps names on the shortlist, telling the parent what could not be kept.
    void keep(const QList<ShortlistEntry> &entries);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *createResults();
    void restore(const WorkbenchStart &start);
    void remember() const;
    void orderFocus();

    void generate();
    void showOutcome(const SearchOutcome &outcome);
    void showProgress(qint64 done, qint64 total);
    void keepSelectedResults();
    void toggleKept(const QModelIndex &index);

    ShortlistStore &m_store;
    UserDialogs &m_dialogs;
    const WorkbenchSettings m_settings;
    QString m_settingsProblem; // what could not be restored, told when first shown
    NameConditions m_searched; // the conditions of the search under way or last shown
    int m_searchedCount = 0;   // how many names it was asked for
    // The names of the classics the search under way chooses among, where a drawn name's source
    // is found.
    std::vector<ClassicName> m_classicNames;
    // The 寓意 of the pool names the search under way chooses among, by origin; empty for a name
    // nobody has read.
    QStringList m_poolMeanings;
    ConditionsPanel *m_conditions = nullptr;
    SearchRunner *m_search = nullptr;
    DrawnNamesModel *m_drawn = nullptr;
    ShortlistPanel *m_shortlist = nullptr;
    QSplitter *m_tables = nullptr;
    QLabel *m_count = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
    QTableView *m_results = nullptr;
    QPushButton *m_keep = nullptr;
};
