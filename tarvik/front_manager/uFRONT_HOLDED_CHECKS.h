#pragma once
// Held cheques: the open cheques left without an open shift, with their shift flag, which
// the front administrator switches row by row. The switches stay in the window's
// transaction: OK commits them, any other close rolls them back.
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QPushButton>

#include <cstdint>
#include <memory>

class QLabel;
class QTimer;

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUDBGrid;

class TfFRONT_HOLDED_CHECKS : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_HOLDED_CHECKS(QWidget* owner = nullptr);
    ~TfFRONT_HOLDED_CHECKS() override;

    // Shows the window modally; true for OK.
    static bool ShowHoldedChecks();

    void FormShow() override;
    void SetFilterAndRefresh(QObject* sender);
    void frHoldedChecksCellClick(int row, const QString& field);
    void tTimeTimer();

    std::uint8_t FShiftStatus = 2;
    QPushButton* btWithShift = nullptr;
    QPushButton* btWithoutShift = nullptr;
    QPushButton* btAllChecks = nullptr;
    QPushButton* btListUp_NTR = nullptr;
    QPushButton* btListDown_NTR = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;
    QLabel* lDBEmployee_NTR = nullptr;
    QLabel* lTime_NTR = nullptr;
    QTimer* tTime = nullptr;
    TUDBGrid* frHoldedChecks = nullptr;
    dataset::Query& query() { return *m_query; }

protected:
    void hideEvent(QHideEvent* e) override;

private:
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<dataset::Query> m_query;
};

} // namespace tarvik
