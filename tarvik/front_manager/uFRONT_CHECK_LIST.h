#pragma once
// The tasks each subdivision must tick before its shift changes. The ticks stay in the
// window's transaction: OK commits them, any other close rolls them back.
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QPushButton>

#include <memory>

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUDBGrid;

class TfFRONT_CHECK_LIST : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_CHECK_LIST(QWidget* owner = nullptr);
    ~TfFRONT_CHECK_LIST() override;

    // The window (made on first use and kept) shown modally; its ticks committed on OK.
    static void SetCheckList();
    static void FreeInstance();

    void FormShow() override;
    void frCheckListCellClick(int row, const QString& field);
    void reopen();

    TUDBGrid* frCheckList = nullptr;
    QPushButton* btListUp_NTR = nullptr;
    QPushButton* btListDown_NTR = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;
    dataset::Query& query() { return *m_query; }

private:
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<dataset::Query> m_query;
};

} // namespace tarvik
