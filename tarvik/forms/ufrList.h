#pragma once
#include "tarvik/forms/ufrTemplate.h"

#include <memory>

class QMenu;

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

// The front list frame on the main connection: add, delete and refresh, the front grid
// layout loaded at the first open.
class TfrList : public TfrTemplate {
    Q_OBJECT
public:
    explicit TfrList(QWidget* owner = nullptr, const QString& name = QStringLiteral("frList"));
    ~TfrList() override;

    dataset::Query* qr() const { return m_qr.get(); }
    fbsql::Transaction* Transaction() const { return FTransaction; }
    virtual void setTransaction(fbsql::Transaction* tr);

    QAction* acAdd = nullptr;
    QAction* acDel = nullptr;
    QAction* acRefresh = nullptr;
    QMenu* pm = nullptr;

    void Open();
    void Refresh();
    // Asks "delconfirm"; on Yes the current row is deleted when the list has a delete statement.
    void acDelExecute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dbgEnter();
    void dbgExit();
    std::unique_ptr<fbsql::Transaction> m_ownTransaction;
    std::unique_ptr<dataset::Query> m_qr;
    fbsql::Transaction* FTransaction = nullptr;
    bool qrFirstOpen = true;
};

} // namespace tarvik
