#pragma once
// Invoices to an organisation for goods and services, contracts with an organisation for a
// period, and an invoice made from a contract. A line carries a base price and the price
// charged with their sums; the invoice's line editor rounds its sums and prices to the
// cent as the whole program does, the contract's editor on leaving each edit with halves
// to the even cent in double arithmetic.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/warehouse/bill_in_journal.h"

class QComboBox;
class QLineEdit;

namespace tarvik {

class TUDBCalcEdit;
class TUDBLookupCombo;

// The price an invoice line takes for a goods: its sale price at the invoice's date and
// subdivision, else its newest price-list price, else 0.
double InvoiceGoodsPrice(const QVariant& goodsId, const QVariant& dateTime, const QVariant& subdivisionId);
// The invoice's rounding to the cent: RoundToDecimals(2, x) in extended precision.
double InvoiceRound2(long double x);
// The contract's rounding to the cent: x times 100 rounded to the nearest integer with
// halves to even, divided by 100, in double.
double ContractR2(double x);

class TfJOR_INVOICES : public TfJOR_GOODS_OPERATIONS_BASE {
    Q_OBJECT
public:
    explicit TfJOR_INVOICES(QWidget* owner = nullptr);
    void FormCreate() override;

protected:
    void SetScannedGoods(double count, std::int64_t goodsId) override;
};

// The buyer's payer list follows the buyer (an empty item and its related organisations).
class TfJOR_INVOICES_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_INVOICES_EDITOR(QWidget* owner = nullptr, const char* name = "fJOR_INVOICES_EDITOR");
    TUDBLookupCombo* edORG_ID = nullptr;
    QComboBox* cbPayer = nullptr;
    TUDBCalcEdit* edSumDisc = nullptr;
    void FormShow() override;
    void LoadPayers();

protected:
    bool m_loadOnShow = true;
};

class TfJOR_INVOICES_DT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_INVOICES_DT_EDITOR(QWidget* owner = nullptr);
    QLineEdit* edBarcode = nullptr;
    TUDBLookupCombo* edGOODS_ID = nullptr;
    TUDBCalcEdit* edCNT = nullptr;
    TUDBCalcEdit* edPRICE_BASE = nullptr;
    TUDBCalcEdit* edPRICE = nullptr;
    TUDBCalcEdit* edSUM_BASE = nullptr;
    TUDBCalcEdit* edSUM_OUT = nullptr;
    TUDBCalcEdit* edSumDisc = nullptr;
    // The invoice the line belongs to (its date and subdivision price the goods).
    dataset::Query* Invoice = nullptr;

    void FormShow() override;
    // One typed value and its partner; the partner's own handler stays quiet.
    void ValueChange(QObject* sender);
    void GoodsChange();
    // Enter in the barcode edit: the goods of the code, or of a weight label with its weight.
    void BarcodeEnter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setField(const char* name, const QVariant& v);
    void updateDiscount();
    bool m_quiet = false;
};

class TfJOR_CONTRACTS : public TfJorDSDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_CONTRACTS(QWidget* owner = nullptr);
    QAction* acMakeInvoice = nullptr;
    void FormCreate() override;
    // A new invoice with the contract's header values and lines, posted on the user's word.
    void acMakeInvoiceExecute();
};

// The contract's card: its payer list is built when the buyer changes.
class TfJOR_CONTRACTS_EDITOR : public TfJOR_INVOICES_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_CONTRACTS_EDITOR(QWidget* owner = nullptr);
};

class TfJOR_CONTRACTS_DT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_CONTRACTS_DT_EDITOR(QWidget* owner = nullptr);
    TUDBLookupCombo* edGOODS_ID = nullptr;
    TUDBCalcEdit* edCNT = nullptr;
    TUDBCalcEdit* edPRICE_BASE = nullptr;
    TUDBCalcEdit* edPrice = nullptr;
    // Calculators, not fields: the line's sums follow its count and prices in the database.
    TUDBCalcEdit* edSumBase = nullptr;
    TUDBCalcEdit* edSum = nullptr;
    TUDBCalcEdit* edSumDisc = nullptr;
    void FormShow() override;
    // Leaving an edit: the values that follow from it.
    void EditExit(QObject* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setField(const char* name, double v);
};

void RegisterInvoiceForms();

} // namespace tarvik
