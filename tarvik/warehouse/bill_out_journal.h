#pragma once
// The outgoing bills: the journal of goods sold or shipped from a stock to an organisation,
// an employee or a client (or returned to a supplier), with payment in the cash or bank
// journal, a manual discount and re-posting of dependent documents; its header editor and
// its filter.
#include "tarvik/warehouse/bill_in_journal.h"

class QComboBox;

namespace tarvik {

class TfJOR_BILL_OUT : public TfJOR_GOODS_OPERATIONS_BASE {
    Q_OBJECT
public:
    explicit TfJOR_BILL_OUT(QWidget* owner = nullptr);

    QAction* acPayCash = nullptr;
    QAction* acPayBank = nullptr;
    QAction* acDocsReupAllByDoc = nullptr;
    QAction* acMakeHandSale = nullptr;

    void FormCreate() override;
    void frMasterAfterInsert(dataset::Query& q) override;
    // Pays the unpaid rest of the current bill in the cash (tag 0) or bank (tag 1) journal.
    void PayDoc(QAction* sender);
    void acMakeHandSaleExecute();
};

class TfJOR_BILL_OUT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_BILL_OUT_EDITOR(QWidget* owner = nullptr);
    QComboBox* edContragentType = nullptr;
    TUDBLookupCombo* edCONTRAGENT_ID = nullptr;
    QComboBox* cbOrgAdd = nullptr;

    void FormShow() override;
    // The counterparty type changed (by the user: the counterparty is cleared).
    void edContragentTypeChange(bool byUser);
    void LoadAdditionalOrgs();

private:
    void setField(const char* name, const QVariant& v);
};

class TfJOR_BILL_OUT_FILTER_EDITOR : public TfBASE_STATE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_BILL_OUT_FILTER_EDITOR(QWidget* owner = nullptr);
    TUComboBoxEx* edCONTRAGENT_TYPE = nullptr;
    TUComboBoxEx* edIS_RETURN = nullptr;
    TUComboBoxEx* cbPAY_TYPE = nullptr;
    QWidget* edORG_ID = nullptr;
    QWidget* edEMPLOYEE_ID = nullptr;

    void FormCreate() override;
    void GetFilterForForm(QObject* component, QString& resultString) override;
    // "Organization" enables the organisation lookup, "Employee" the employee one, "All" neither.
    void edCONTRAGENT_TYPEChange();
};

} // namespace tarvik
