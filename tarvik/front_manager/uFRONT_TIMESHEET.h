#pragma once
// Staff mark their presence here: each person identifies at the workstation and the
// database marks the timesheet for him. With FAST_FR_TIMESHEET the identification starts
// by itself and asks the next person until one cancels.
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

class TfFRONT_TIMESHEET : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_TIMESHEET(QWidget* owner = nullptr);
    ~TfFRONT_TIMESHEET() override;

    void FormShow() override;
    // One mark, or the series of the quick mode.
    void btMarkClick();
    void refresh();

    TUDBGrid* frTIMESHEET = nullptr;
    QPushButton* btMark = nullptr;
    QPushButton* btExit = nullptr;
    QPushButton* btListUp_NTR = nullptr;
    QPushButton* btListDown_NTR = nullptr;
    dataset::Query& query() { return *m_query; }

private:
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<dataset::Query> m_query;
    bool m_marking = false;
};

} // namespace tarvik
