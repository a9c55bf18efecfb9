#pragma once
// Bills and goods moves built from a supplier request: the window that carries the
// request's lines into a new incoming or outgoing bill or goods move (create mode) or into
// the documents already built from it (list mode), all in one transaction of the window
// that OK commits and Cancel rolls back.
#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/transaction.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QVariant>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tarvik {

class TfJOR_SUPPLIER_REQUEST;
class TUDBLookupCombo;
class TUDBCheckBox;

class TfCreateBillInOut : public TfEditor {
    Q_OBJECT
public:
    // The owner is the supplier-request journal: its current request is the one worked on.
    // billType 0 incoming bill, 1 outgoing bill, 2 goods move.
    TfCreateBillInOut(TfJOR_SUPPLIER_REQUEST* owner, bool showList, int billType);
    ~TfCreateBillInOut() override;

    // 0 incoming bill, 1 outgoing bill, 2 goods move.
    int BillType = 0;
    bool ShowList = false;
    QString jorName;
    QVariant grp_id;
    // Create mode without a folder for the new bill: nothing was made and the window is not
    // to be shown.
    bool ClosedAtOnce() const { return m_closedAtOnce; }

    uGeoGrid::TfrGrid* frSupplierRequest = nullptr;
    uGeoGrid::TfrGrid* frBill = nullptr;
    uGeoGrid::TfrGrid* frBillDT = nullptr;
    QGroupBox* gbBillInOutEdit = nullptr;
    QComboBox* edContragentType = nullptr;
    TUDBLookupCombo* edCONTRAGENT_ID = nullptr;
    QAction* acMoveRight = nullptr;
    QPushButton* bAdd = nullptr;
    QPushButton* bRemove = nullptr;
    // The bill being built.
    dataset::Query* Header() const { return m_header.get(); }
    fbsql::Transaction* WorkTr() const { return m_tr.get(); }

    void FormCreate() override;
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;
    void BindMasterSource(QObject* component) override;

    // Carries the marked request lines (each with its open quantity) or the current one
    // (with the count asked) into the bill.
    void acMoveRightExecute();
    // Takes the marked bill lines (or the current one) out of the bill.
    void bRemoveClick();
    void edContragentTypeChange(bool byUser);
    void edCONTRAGENT_IDValueChanged();

protected:
    void done(int r) override;

private:
    dataset::Query* request() const;
    QVariant requestValue(const char* field) const;
    void buildHeaderQuery();
    void openHeader(const QVariant& id);
    void createHeader();
    void createMoveHeader();
    void buildBillFields(QWidget* g);
    void buildMoveFields(QWidget* g);
    void addLine(double cnt);
    // Posts a pending header edit, then reads the header again and puts it back into edit;
    // false when the post failed (shown).
    bool postAndReread();
    void listScrolled();
    void headerEdit();

    TfJOR_SUPPLIER_REQUEST* m_journal = nullptr;
    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<dataset::Query> m_header;
    dataset::UpdateSql m_headerUpd;
    bool m_closedAtOnce = false;
    int m_result = 0;
    bool m_loading = false;
};

// The goods move built from a supplier request: the bill window's twin on the goods-move
// journal, from the stock that holds the request's goods to the request's stock.
class TfCreateGoodsMoveBySupplierReq : public TfCreateBillInOut {
    Q_OBJECT
public:
    TfCreateGoodsMoveBySupplierReq(TfJOR_SUPPLIER_REQUEST* owner, bool showList);
};

} // namespace tarvik
