#pragma once
// The front manager's cash documents: money put into or taken out of the workstation's
// cash or card takings outside sales, listed with the cash balance, created through the
// touch dialogue, printed on the fiscal device or through a report, described further
// and deleted. New documents are committed one by one as they are posted.
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QPushButton>

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QMenu;
class QRadioButton;

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUDBGrid;

class TfFRONT_CASH : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_CASH(QWidget* owner = nullptr);
    ~TfFRONT_CASH() override;

    // The one window of the program, shown modally (made at the first call).
    static void ShowFrontCash();
    static void FreeFrontCash();

    void FormShow() override;

    // The menus as they stand for the chosen kind and the user's rights.
    void PrepareMenu();
    void OpenList();
    void ShowBalance();
    void btCreateClick();
    void OperationClick(QAction* item);
    // One new document of counterpart kind and direction (the item's two digits).
    bool NewDocument(int kind, int direction);
    void btDeleteClick();
    void btPrintClick();
    void PrintReport(std::int64_t reportId);
    // A touch on a cell: only the description column asks a text to append.
    void CellClick(int row, const QString& field);
    int OperationType() const;

    QRadioButton* rbCash = nullptr;
    QRadioButton* rbCard = nullptr;
    QWidget* rgOPERATION_TYPE = nullptr;
    QCheckBox* cbPrintCashToFp = nullptr;
    QLabel *lDBSALDO_BEGIN = nullptr, *lDBSUM_INCOM = nullptr, *lDBSUM_OUTCOM = nullptr, *lDBSALDO_END = nullptr;
    QPushButton *btCreate = nullptr, *btPrint = nullptr, *btDelete = nullptr, *btExit = nullptr;
    QPushButton *btListUp_NTR = nullptr, *btListDown_NTR = nullptr;
    QMenu* pmOpertions = nullptr;
    QMenu* pmReports = nullptr;
    TUDBGrid* frCash = nullptr;
    dataset::Query& query() { return *m_query; }

    // How a menu pops up at the mouse; tests answer it with the item to take.
    std::function<QAction*(QMenu*)> popupMenu;

private:
    void selectId(std::int64_t id);
    std::int64_t currentId() const;
    QVariant cell(int row, const char* field) const;

    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<fbsql::Transaction> m_tru;
    std::unique_ptr<dataset::Query> m_query;
};

// Registers the window as the front's cash documents (frontWindows().showFrontCash).
void InstallFrontCash();

} // namespace tarvik
