#pragma once

#include "shortlistentry.h"

#include <QGroupBox>

#include <functional>

class ShortlistImporter;
class ShortlistModel;
class ShortlistStore;
class UserDialogs;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// The workbench's shortlist: the table of kept names, a note typed in place, and the commands on
// what is selected (删除, 清空, 分析, 对比, 复制) or on the whole list (添加, 导出, 导入).
class ShortlistPanel final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShortlistPanel)

public:
    using Analyse = std::function<void(const QString &name)>;

    // `analyse` runs the site's analysis of a name.
    ShortlistPanel(ShortlistStore &store, UserDialogs &dialogs, Analyse analyse,
                   QWidget *parent = nullptr);

    [[nodiscard]] QTableView *view() const { return m_view; }
    // The command buttons and the retry button, in the order Tab takes them.
    [[nodiscard]] QList<QWidget *> commands() const;
    // The width that shows every column up to 加入时间 and the start of 出处.
    [[nodiscard]] int preferredWidth() const;
    // The height that shows this many rows, with the commands under them.
    [[nodiscard]] int heightForRows(int rows) const;

    // Says what the store could not do: in a message while the workbench shows, else under the
    // table for the next time it does.
    void tell(const QString &sentence);
    // Shows whether the list can be changed and saved.
    void showStoreState();

    [[nodiscard]] QList<ShortlistEntry> selected() const;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    void addTypedName();
    void removeSelected();
    void clearShortlist();
    void analyseSelected();
    void compareSelected();
    void copySelected();
    void exportShortlist();
    void importShortlist();
    // The report on the selected names, or on all of them when none is selected.
    void printReport();
    void exportReportPdf();
    [[nodiscard]] QList<ShortlistEntry> reportEntries();

    ShortlistStore &m_store;
    UserDialogs &m_dialogs;
    Analyse m_analyse;
    ShortlistModel *m_model = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QTableView *m_view = nullptr;
    QLabel *m_storeState = nullptr;
    QPushButton *m_retry = nullptr;
    ShortlistImporter *m_importer = nullptr;
    QList<QPushButton *> m_buttons;
};
