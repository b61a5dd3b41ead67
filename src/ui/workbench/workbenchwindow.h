#pragma once

#include "classicnames.h"
#include "nameconditions.h"
#include "shortlistentry.h"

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
    WorkbenchWindow(ShortlistStore &store, UserDialogs &dialogs, Analyse analyse, QWidget *parent);
    ~WorkbenchWindow() override;

    void setSurname(const QString &surname);
    // Keeps names on the shortlist, telling the parent what could not be kept.
    void keep(const QList<ShortlistEntry> &entries);

private:
    QWidget *createResults();
    void orderFocus();

    void generate();
    void showOutcome(const SearchOutcome &outcome);
    void showProgress(qint64 done, qint64 total);
    void keepSelectedResults();
    void toggleKept(const QModelIndex &index);

    ShortlistStore &m_store;
    UserDialogs &m_dialogs;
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
    QLabel *m_count = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
    QTableView *m_results = nullptr;
    QPushButton *m_keep = nullptr;
};
