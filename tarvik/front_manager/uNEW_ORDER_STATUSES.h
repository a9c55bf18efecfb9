#pragma once
// The prepared-orders view: the waiter's lines the kitchen moved into a status that tells
// him, the new ones or those already acknowledged in one chosen status. OK acknowledges
// the whole list, a double touch one line and opens its cheque on the order screen.
#include "tarvik/front/uFRONT_TEMPLATE.h"
#include "tarvik/front_manager/uCOOKS_FRONT.h"

#include <QPushButton>
#include <QVariant>

#include <memory>

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUDBGrid;

class TfNEW_ORDER_STATUSES : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfNEW_ORDER_STATUSES(QWidget* owner = nullptr);
    ~TfNEW_ORDER_STATUSES() override;

    // Shows the program's one view modally; OK acknowledges every row, then the order
    // screen recounts its prepared lines.
    static void ShowNewOrderStatuses();
    static TfNEW_ORDER_STATUSES* Instance();
    static void FreeInstance();

    void FormShow() override;
    // sender: one of the two filter buttons or a status chosen in the pop-up.
    void btStatuses(QObject* sender);
    void frNewOrderStatusesGridOnDblClick();
    void acknowledge(const QVariant& historyId);

    QVariant FSelectedCookStatus;
    TSearchEntityList FCookStatuses;
    QPushButton* btNewStatuses = nullptr;
    QPushButton* btOldStatuses = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btListUp_NTR = nullptr;
    QPushButton* btListDown_NTR = nullptr;
    QWidget* fwpStatusFilter = nullptr;
    TUDBGrid* frNewOrderStatuses = nullptr;
    dataset::Query& query() { return *m_query; }
    QList<TStatusBitBtn*> statusChoices() const;

private:
    void reopen();
    void updateOldCaption();
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<dataset::Query> m_query;
};

// Makes the view the order screen's prepared-orders window.
void InstallNewOrderStatuses();

} // namespace tarvik
