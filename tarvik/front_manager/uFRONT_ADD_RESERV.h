#pragma once
// The table reservations the front's current shift may take: a touch on a row's shift
// mark attaches the reservation to the shift or detaches it. Everything stays in the
// window's transaction: OK commits it, any other close rolls it back.
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QPushButton>

#include <cstdint>
#include <memory>

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUDBGrid;

class TfFRONT_ADD_RESERV : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_ADD_RESERV(QWidget* owner = nullptr);
    ~TfFRONT_ADD_RESERV() override;

    // The reservations of the last open shift of the front's subdivision (the database
    // says when there is none), shown modally; true after OK, which committed the changes.
    static bool EditReservs();
    static void FreeInstance();

    void FormShow() override;
    void frReservsCellClick(int row, const QString& field);
    void reopen();

    std::int64_t FShiftID = 0;
    TUDBGrid* frReservs = nullptr;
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
