#pragma once
// The extra employees of the current cheque besides its own waiter, which the front
// administrator adds and removes; one window for the whole program.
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

class TfFRONT_EMPLOYEE : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_EMPLOYEE(QWidget* owner = nullptr);
    ~TfFRONT_EMPLOYEE() override;

    // The program's one window, made at the first call.
    static TfFRONT_EMPLOYEE& Global();

    void FormShow() override;
    // Lists the employees of the current cheque again.
    void Reopen();
    // Chooses an active employee and attaches him to the cheque ("thisinregemp" for the
    // cheque's own waiter; twice leaves one row).
    void acAddExecute();
    // Detaches the selected employee.
    void acRemoveExecute();

    TUDBGrid* frEmployee = nullptr;
    QPushButton* btAdd = nullptr;
    QPushButton* btRem = nullptr;
    QPushButton* btExit = nullptr;
    QPushButton* btListUp_NTR = nullptr;
    QPushButton* btListDown_NTR = nullptr;
    dataset::Query& query() { return *m_query; }

protected:
    void hideEvent(QHideEvent* e) override;

private:
    QString m_deleteSql;
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<dataset::Query> m_query;
};

} // namespace tarvik
