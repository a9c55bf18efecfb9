#pragma once
// The window in which a user chooses which of a form's reports its print dialog offers.
#include "tarvik/forms/uTemplate.h"

#include "common/fbsql/transaction.h"

#include <QString>

#include <memory>
#include <vector>

class QAction;
class QPushButton;
class QTableWidget;

namespace tarvik {

class TfSELECT_REPORTS : public TfTemplate {
    Q_OBJECT
public:
    // owner: the print dialog; formName: the form it offers reports for.
    TfSELECT_REPORTS(QWidget* owner, const QString& formName);
    ~TfSELECT_REPORTS() override;

    QTableWidget* dbgLeft = nullptr;  // available, not chosen (GET_AVALIBLE_UNSEL_REPORTS)
    QTableWidget* dbgRight = nullptr; // chosen (GET_AVALIBLE_REPORTS)
    QAction *acSelect, *acSelectAll, *acUnSelect, *acUnSelectAll;
    QPushButton *btSelect, *btSelectAll, *btUnSelect, *btUnSelectAll, *btOK, *btCancel;

    // The window's transaction: every choice is made in it; the caller commits it on OK.
    fbsql::Transaction& tr() { return *m_tr; }
    // Opens (reopens) both lists.
    void OpenLists();

    void acSelectExecute();
    void acUnSelectExecute();
    void acSelectAllExecute();
    void acUnSelectAllExecute();

private:
    struct Row {
        qint64 id;
        QString name;
    };
    void fill(QTableWidget* grid, std::vector<Row>& rows, const QString& procedure);
    void select(QTableWidget* grid, const std::vector<Row>& rows, int operation);
    void updateActions();

    QString m_formName;
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::vector<Row> m_left, m_right;
};

// Registers the window with the print dialogs: shown modally, its transaction committed
// on OK.
void RegisterReportSelectionWindow();

} // namespace tarvik
