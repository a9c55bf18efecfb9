#pragma once
// The completion certificates: documents of services rendered to ("In") or by ("Out") an
// organisation, an employee or a client, with lines of service goods, posted like every
// state journal and paid by a cash or bank money document whose line names the
// certificate. The hotel makes them from its cheques.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/warehouse/goods_line_editors.h"

class QComboBox;
class QLabel;
class QMenu;

namespace tarvik {

class TUDBLookupCombo;
class TUDBRadioGroup;

class TfJOR_COMPL_CERT : public TfJorDSDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_COMPL_CERT(QWidget* owner = nullptr);
    QAction* acPayCash = nullptr;
    QAction* acPayBank = nullptr;
    QMenu* miPay = nullptr;

    void FormCreate() override;
    void frMasterAfterInsert(dataset::Query& q) override;
    // Pays the certificate's rest by a money document of the cash (tag 0) or bank (tag 1)
    // journal; a certificate without a rest pays nothing.
    void PayDoc(QAction* sender);
};

class TfJOR_COMPL_CERT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_COMPL_CERT_EDITOR(QWidget* owner = nullptr);
    TUDBRadioGroup* rgDocType = nullptr;
    QComboBox* edContragentType = nullptr;
    TUDBLookupCombo* edContragentID = nullptr;
    QComboBox* cbOrgAdd = nullptr;
    QLabel* lAddOrg = nullptr;
    QLabel* lAddOrg1 = nullptr;

    void FormShow() override;
    void rgDocTypeClick();
    // The counterparty type changed; picked by the operator, the counterparty is emptied.
    void edContragentTypeChange(bool byUser);
    // The additional organisations of an organisation counterparty.
    void FillAdditionalOrgs();

private:
    void setField(const char* name, const QVariant& v);
};

// A line of a certificate: a service goods with the first price-list price of it.
class TfJOR_COMPL_CERT_DT_EDITOR : public TfJOR_BASE_GOODS_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_COMPL_CERT_DT_EDITOR(QWidget* owner = nullptr);

protected:
    void ChangingGood() override;
};

class TfJOR_COMPL_CERT_FILTER_EDITOR : public TfBASE_STATE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_COMPL_CERT_FILTER_EDITOR(QWidget* owner = nullptr);
    TUComboBoxEx* edDOC_TYPE_ID = nullptr;
    TUComboBoxEx* edCONTRAGENT_TYPE = nullptr;
    QWidget* edORG_ID = nullptr;
    QWidget* edEMPLOYEE_ID = nullptr;
    QWidget* edCLIENT_ID = nullptr;

    void FormCreate() override;
    void GetFilterForForm(QObject* component, QString& resultString) override;
    // "All" empties and disables the three counterparty edits; a type shows its own edit.
    void edCONTRAGENT_TYPEChange();
};

// The certificates journal made for a new certificate (not shown): its master grid opened
// empty, the caller presets the values and runs the grid's add.
std::unique_ptr<TfJOR_COMPL_CERT> OpenComplCertForNewDocument(QWidget* owner);

void RegisterComplCertForms();

} // namespace tarvik
