#pragma once
// The online-order service's change messages: the changed cheques of a waiter (from the
// order screen) or of every waiter (from the administrator panel), new or already seen.
// OK marks the whole list seen; a double touch marks one and goes to its cheque.
#include "tarvik/front/uFRONT_TEMPLATE.h"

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

enum class TZididuCallType { ctZididuFront = 0, ctZididuFrontAdmin = 1 };

class TfFRONT_ZIDIDU_CHANGES : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_ZIDIDU_CHANGES(QWidget* owner = nullptr);
    ~TfFRONT_ZIDIDU_CHANGES() override;

    static void ShowZididuChanges(const QVariant& employeeId, TZididuCallType callType);
    // The window open now, for the administrator panel that closes it.
    static TfFRONT_ZIDIDU_CHANGES* Current();

    void FormShow() override;
    void reopen();
    void frZididuChangesDblClick();
    void markSeen(const QVariant& messageId);

    QVariant FEmployeeId;
    TZididuCallType FCallType = TZididuCallType::ctZididuFront;
    QPushButton* btNewStatuses = nullptr;
    QPushButton* btOldStatuses = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btListUp_NTR = nullptr;
    QPushButton* btListDown_NTR = nullptr;
    TUDBGrid* frZididuChanges = nullptr;
    dataset::Query& query() { return *m_query; }

private:
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<dataset::Query> m_query;
};

// Makes the window the front's change-messages window.
void InstallZididuChanges();

} // namespace tarvik
