// The incoming bill's price calculation question, its header editor and the journal's
// filter.
#include "tarvik/warehouse/bill_in_journal.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/barcode_lookup.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/input_dialogs.h"
#include "tarvik/catalogues/money_journals.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/warehouse/auto_out_prices.h"
#include "tarvik/warehouse/bill_pay.h"
#include "tarvik/warehouse/exchange_1c.h"
#include "tarvik/warehouse/follow_up_documents.h"
#include "tarvik/warehouse/goods_line_editors.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include "common/fbsql/transaction.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <cmath>
#include <optional>

namespace tarvik {

using namespace catalogue_controls;

// ---- the price calculation's question ---------------------------------------------

TfAPPLY_DISCOUNT::TfAPPLY_DISCOUNT(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fAPPLY_DISCOUNT"));
    setWindowTitle(QStringLiteral("Apply Discount"));
    resize(420, 130);
    label(this, "lPercent", QStringLiteral("Increase(+)/Discount(-)  %"), 8, 10, 250);
    edPercent = new TUDBCalcEdit(this);
    edPercent->setObjectName(QStringLiteral("edPercent"));
    edPercent->setGeometry(264, 8, 148, 24);
    label(this, "lSum", QStringLiteral("Increase(+)/Discount(-)  sum"), 8, 40, 250);
    edSum = new TUDBCalcEdit(this);
    edSum->setObjectName(QStringLiteral("edSum"));
    edSum->setGeometry(264, 38, 148, 24);
    // The same four decimals to which Ask rounds its results.
    for (TUDBCalcEdit* e : {edPercent, edSum})
        e->SetDecimalPlaces(4);
    chbIncludedPercent = new QCheckBox(QStringLiteral("Percent Included"), this);
    chbIncludedPercent->setObjectName(QStringLiteral("chbIncludedPercent"));
    chbIncludedPercent->setGeometry(8, 68, 404, 24);
    InstallAligner(this);
    setActiveControl(edPercent);
}

// Creates the question, runs it and frees it on return. When the user cancels, the three arguments
// keep the values the caller gave them.
bool TfAPPLY_DISCOUNT::Ask(double& percent, bool& percentIncluded, double& sum)
{
    auto f = std::make_unique<TfAPPLY_DISCOUNT>();
    f->ensureCreated();
    if (f->exec() != QDialog::Accepted)
        return false;
    // Money values: four decimals.
    percent = std::round(f->edPercent->value() * 10000) / 10000;
    // 12.34567 becomes 123456.7, is rounded to 123457 and returned as 12.3457. The sign is kept,
    // so a discount comes back negative.
    sum = std::round(f->edSum->value() * 10000) / 10000;
    percentIncluded = f->chbIncludedPercent->isChecked();
    return true;
}

// ---- the header editor --------------------------------------------------------------

namespace {

// An incoming bill names an organisation or an employee.
constexpr int kBillInKinds = 2;

} // namespace

// Builds the form in code. Most controls are tied to a field of the bill by name; the counterparty
// type and the additional organisation are plain combo boxes, so their values are carried to and
// from the row by the methods below.
TfJOR_BILL_IN_EDITOR::TfJOR_BILL_IN_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_BILL_IN_EDITOR"));
    setWindowTitle(QStringLiteral("Incoming bill"));
    resize(620, 440);
    label(this, "lNum", QStringLiteral("Number"), 8, 8, 140);
    // Shown for reference; the user can't type a number here.
    control<TUDBEdit>(this, "edNum", "NUM", QRect(8, 26, 140, 24))->setEnabled(false);
    label(this, "lNumEx", QStringLiteral("Supplier number"), 156, 8, 150);
    control<TUDBEdit>(this, "edNumEx", "SUPPLIER_NUM", QRect(156, 26, 150, 24));
    label(this, "lDateTime", QStringLiteral("Date"), 314, 8, 150);
    edDateTime = control<TUDBDateTimeEditor>(this, "edDateTime", "DATE_TIME", QRect(314, 26, 170, 24));
    edDateTime->SetKind(TdtKind::dtDateTime);
    label(this, "lContragent", QStringLiteral("Contragent"), 8, 56, 140);
    edContragentType = new QComboBox(this);
    edContragentType->setObjectName(QStringLiteral("edContragentType"));
    // The item's index is the value stored in CONTRAGENT_TYPE_ID, so the order has to stay that of
    // CounterpartyKind: 0 for an organisation, 1 for an employee.
    for (int i = 0; i < kBillInKinds; ++i)
        edContragentType->addItem(QLatin1String(CounterpartyKind(i).text));
    edContragentType->setGeometry(8, 74, 140, 24);
    edCONTRAGENT_ID = control<TUDBLookupCombo>(this, "edCONTRAGENT_ID", "CONTRAGENT_ID", QRect(156, 74, 456, 24));
    // Opens the catalogue that fits the chosen type. No choice, or the same one again, leaves the
    // row untouched; a new one is stored first, since the method called next reads it from the
    // row.
    edCONTRAGENT_ID->OnBtnClick = [this](QObject*) {
        dataset::Query* q = DataSource();
        if (!q)
            return;
        const bool org = edContragentType->currentIndex() == 0;
        // Two lambdas have two different types, so both are wrapped in TDicClass to let the
        // conditional choose between them.
        const TDicClass cls = org ? TDicClass([] { return NewDicOrg(); }) : TDicClass([] { return NewDicEmployee(); });
        const QVariant current = q->value(QStringLiteral("CONTRAGENT_ID"));
        const QVariant picked = GetRecordEx(current, cls, nullptr, QString(), false, nullptr, edCONTRAGENT_ID, false);
        if (!isSet(picked) || picked == current)
            return;
        setField("CONTRAGENT_ID", picked);
        edCONTRAGENT_IDValueChanged();
    };
    label(this, "lOrgAdd", QStringLiteral("Additional organisation"), 8, 104, 300);
    cbOrgAdd = new QComboBox(this);
    cbOrgAdd->setObjectName(QStringLiteral("cbOrgAdd"));
    cbOrgAdd->setGeometry(8, 122, 604, 24);
    // The activated signal comes from the user's choice and not from code, so refilling the list
    // in LoadAdditionalOrgs doesn't write to the bill.
    connect(cbOrgAdd, &QComboBox::activated, this, [this] { setField("ADD_ORG_ID", cbOrgAdd->currentData()); });
    label(this, "lSubdivision", QStringLiteral("Stock"), 8, 152, 300);
    lookup(this, "edSubdivision", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
           [] { return NewDicSubdivision(); }, QRect(8, 170, 300, 24));
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 316, 152, 296);
    lookup(this, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
           [] { return NewDicOrg(); }, QRect(316, 170, 296, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Received by"), 8, 200, 300);
    lookup(this, "edEMPLOYEE_ID", "RECV_EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
           [] { return NewDicEmployee(); }, QRect(8, 218, 300, 24));
    label(this, "lPOSTPONEMENT", QStringLiteral("Grace Period"), 316, 200, 150);
    edPOSTPONEMENT = control<TUDBDateTimeEditor>(this, "edPOSTPONEMENT", "POSTPONEMENT", QRect(316, 218, 150, 24));
    edPOSTPONEMENT->SetKind(TdtKind::dtDate);
    control<TUDBCheckBox>(this, "chbIS_TAX_IN", "IS_TAX_IN", QRect(476, 218, 136, 24))->setText(QStringLiteral("Tax In"));
    control<TUDBCheckBox>(this, "chbIS_RETURN", "IS_RETURN", QRect(476, 248, 136, 24))->setText(QStringLiteral("Return"));
    label(this, "lDescr", QStringLiteral("Description"), 8, 248, 300);
    control<TUDBEdit>(this, "edDescr", "DESCR", QRect(8, 266, 458, 24));
    label(this, "lAF1_ID", QStringLiteral("Additional Feature 1"), 8, 344, 604);
    // Set up by hand because this button edit needs its lookup kind and feature marks besides the
    // field name.
    auto* feature = new uLookup::TUDBButtonEdit(this);
    feature->setObjectName(QStringLiteral("edAF1_ID"));
    feature->setDataField(QStringLiteral("AF1_ID"));
    feature->setLookupKind(lkAddFeat);
    feature->AF_MARK = QStringLiteral("JOR_DOC");
    feature->AF_SUB_MARK = QStringLiteral("AF1");
    feature->setGeometry(8, 362, 604, 24);
    edAF1_ID = feature;
    label(this, "lSum", QStringLiteral("Sum"), 8, 296, 150);
    // The bill's three sums are displayed here but can't be changed.
    control<TUDBCalcEdit>(this, "edSum", "DOC_SUM", QRect(8, 314, 150, 24))->SetReadOnly(true);
    label(this, "lSUM_TAX", QStringLiteral("Tax sum"), 166, 296, 150);
    control<TUDBCalcEdit>(this, "edSUM_TAX", "SUM_TAX", QRect(166, 314, 150, 24))->SetReadOnly(true);
    label(this, "lSUM_WITHOUT_TAX", QStringLiteral("Sum without tax"), 324, 296, 150);
    control<TUDBCalcEdit>(this, "edSUM_WITHOUT_TAX", "SUM_WITHOUT_TAX", QRect(324, 314, 150, 24))->SetReadOnly(true);
    // Also raised just by the user, which is why true can be passed; FormShow makes its own call
    // with false.
    connect(edContragentType, &QComboBox::activated, this, [this] { edContragentTypeChange(true); });
    // A new date of the bill (typed or set) moves the due date; showing the bill does not.
    connect(edDateTime, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& d) {
        // Compares days, not times: moving the bill from 10:00 to 18:00 on the same day leaves the
        // due date alone.
        if (d.date() == m_shownDate)
            return;
        // Remembered even while the form is hidden, so that loading a bill sets the starting point
        // for the next comparison.
        m_shownDate = d.date();
        if (isVisible())
            edEditValueChange();
    });
}

// True while the row is being changed or inserted. Values derived from other fields are written
// under this condition, so that merely looking at a bill doesn't open it for editing.
bool TfJOR_BILL_IN_EDITOR::editingRow() const
{
    const dataset::Query* q = DataSource();
    return q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert);
}

// Sets one field of the bill, putting a browsed row into edit first. Without a data source it does
// nothing.
void TfJOR_BILL_IN_EDITOR::setField(const char* name, const QVariant& v)
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QLatin1String(name), v);
}

void TfJOR_BILL_IN_EDITOR::FormShow()
{
    TfEditor::FormShow();
    if (dataset::Query* q = DataSource()) {
        QSignalBlocker block(edContragentType);
        // Keeps the index within the two kinds: a null gives 0 and a 5 gives 1.
        edContragentType->setCurrentIndex(qBound(0, q->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt(), 1));
        // Taken from the row, so a later signal carrying the same date isn't mistaken for a change
        // by the user.
        m_shownDate = q->value(QStringLiteral("DATE_TIME")).toDate();
    }
    // Points the lookup at the right table without writing to the row.
    edContragentTypeChange(false);
}

// Switches the form between organisations and employees. With byUser the row changes too;
// otherwise just the controls follow the type already stored.
void TfJOR_BILL_IN_EDITOR::edContragentTypeChange(bool byUser)
{
    const int kind = qBound(0, edContragentType->currentIndex(), 1);
    dataset::Query* q = DataSource();
    if (byUser && q) {
        setField("CONTRAGENT_TYPE_ID", kind);
        // The old id belongs to the other type's table and would name a wrong record there, so it
        // is cleared.
        setField("CONTRAGENT_ID", QVariant());
        // The grace period went with the previous counterparty, so the due date falls back to the
        // bill's own date.
        if (editingRow())
            setField("POSTPONEMENT", q->value(QStringLiteral("DATE_TIME")).toDate());
    }
    // Table and shown field must be switched before LookupResult is asked, since the text has to
    // come from the new table.
    edCONTRAGENT_ID->LookupTable = QLatin1String(CounterpartyKind(kind).table);
    edCONTRAGENT_ID->LookupResultField = QLatin1String(CounterpartyKind(kind).shown);
    edCONTRAGENT_ID->setText(edCONTRAGENT_ID->LookupResult());
    LoadAdditionalOrgs();
}

// Fills in what follows from a newly picked counterparty: the tax mark, the due date, the shown
// name and the list of additional organisations.
void TfJOR_BILL_IN_EDITOR::edCONTRAGENT_IDValueChanged()
{
    dataset::Query* q = DataSource();
    if (!q || !editingRow())
        return;
    const QVariant who = q->value(QStringLiteral("CONTRAGENT_ID"));
    if (edContragentType->currentIndex() == 0) {
        setField("IS_TAX_IN", SqlExecValue(QStringLiteral("select IS_TAX_PAYER from DIC_ORG where ID = :ID"), {who}).toInt());
        const int days = SqlExecValue(QStringLiteral("select GRACE_PERIOD from DIC_ORG where ID = :ID"), {who}).toInt();
        // The due date is the bill's date plus the organisation's grace period: a bill of the 3rd
        // with 14 days falls due on the 17th. A null period counts as 0 days.
        setField("POSTPONEMENT", q->value(QStringLiteral("DATE_TIME")).toDate().addDays(days));
    } else {
        // An employee has no tax mark; the due date stays as edContragentTypeChange set it.
        setField("IS_TAX_IN", 0);
    }
    edCONTRAGENT_ID->setText(edCONTRAGENT_ID->LookupResult());
    LoadAdditionalOrgs();
}

// Moves the due date after the bill's date has changed, as long as the row is in edit or insert.
void TfJOR_BILL_IN_EDITOR::edEditValueChange()
{
    dataset::Query* q = DataSource();
    if (!q || !editingRow())
        return;
    // The date comes from the control, because the row may not hold the new value yet while the
    // control is signalling.
    const QDate date = edDateTime->dateTime().date();
    const QVariant who = q->value(QStringLiteral("CONTRAGENT_ID"));
    // With an employee or no counterparty there is no grace period, and the bill falls due on its
    // own date.
    int days = 0;
    if (edContragentType->currentIndex() == 0 && isSet(who))
        days = SqlExecValue(QStringLiteral("select GRACE_PERIOD from DIC_ORG where ID = :ID"), {who}).toInt();
    setField("POSTPONEMENT", date.addDays(days));
}

// Refills the list of additional organisations for the bill's counterparty. For an employee, or
// when no counterparty is chosen, the list stays empty.
void TfJOR_BILL_IN_EDITOR::LoadAdditionalOrgs()
{
    cbOrgAdd->clear();
    dataset::Query* q = DataSource();
    if (!q || edContragentType->currentIndex() != 0 || !isSet(q->value(QStringLiteral("CONTRAGENT_ID"))))
        return;
    // The blank first item carries a null, so the user can take the additional organisation away
    // again.
    cbOrgAdd->addItem(QString(), QVariant());
    TResults rows;
    SqlSelectRows(QStringLiteral("Select ID, NAME from Z$DIC_ORG_ORG_S (:in_org_id)"),
                  {q->value(QStringLiteral("CONTRAGENT_ID"))}, rows);
    for (const auto& r : rows)
        cbOrgAdd->addItem(r.value(1).toString(), r.value(0));
    // findData gives -1 when the stored organisation isn't in the list; qMax turns that into 0,
    // the blank item.
    const int i = cbOrgAdd->findData(q->value(QStringLiteral("ADD_ORG_ID")));
    cbOrgAdd->setCurrentIndex(qMax(0, i));
}

// ---- the filter ---------------------------------------------------------------------

TfJOR_BILL_IN_FILTER_EDITOR::TfJOR_BILL_IN_FILTER_EDITOR(QWidget* owner) : TfBASE_STATE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_BILL_IN_FILTER_EDITOR"));
    // Items are written as a caption, an arrow and a value. The first one, with null, means no
    // condition, so each combo starts at index 0.
    auto combo = [this](const char* name, const QStringList& items, int y) {
        auto* c = new TUComboBoxEx(this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(160, y, 238, 24);
        c->addItems(items);
        c->Loaded();
        c->setCurrentIndex(0);
        return c;
    };
    auto edit = [this](const char* name, int y) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(160, y, 238, 24);
        return e;
    };
    label(this, "lPAY_TYPE", QStringLiteral("Pay State"), 8, 124, 150);
    cbPAY_TYPE = combo("cbPAY_TYPE",
                       {QStringLiteral("All->null"), QStringLiteral("NO Payed->0"), QStringLiteral("Half Payed->1"),
                        QStringLiteral("All Payed->2")},
                       120);
    label(this, "lNUM", QStringLiteral("Number"), 8, 154, 150);
    edit("edNUM", 150);
    label(this, "lSUPPLIER_NUM", QStringLiteral("Supplier number"), 8, 184, 150);
    edit("edSUPPLIER_NUM", 180);
    label(this, "lSUBDIVISION_ID", QStringLiteral("Stock"), 8, 214, 150);
    lookupFilter(
        this, "edSUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(160, 210, 238, 24));
    label(this, "lIS_TAX_IN", QStringLiteral("Tax In"), 8, 244, 150);
    edIS_TAX_IN = combo("edIS_TAX_IN",
                        {QStringLiteral("All->null"), QStringLiteral("Without->0"), QStringLiteral("With->1")}, 240);
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, 274, 150);
    lookupFilter(
        this, "edCENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(160, 270, 238, 24));
    label(this, "lRECV_EMPLOYEE_ID", QStringLiteral("Received by"), 8, 304, 150);
    lookupFilter(
        this, "edRECV_EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(160, 300, 238, 24));
    label(this, "lPOSTPONEMENT", QStringLiteral("Grace Period"), 8, 334, 150);
    edPOSTPONEMENT = NewFilterDateEdit(this, QStringLiteral("edPOSTPONEMENT"), 238);
    edPOSTPONEMENT->move(160, 330);
    label(this, "lIS_RETURN", QStringLiteral("Return"), 8, 364, 150);
    edIS_RETURN = combo(
        "edIS_RETURN", {QStringLiteral("All->null"), QStringLiteral("NotReturn->0"), QStringLiteral("Return->1")}, 360);
    label(this, "lAF1_ID", QStringLiteral("Additional Feature 1"), 8, 394, 150);
    // Looks up the feature's VAL in DIC_ADDITIONAL_FEATURES and works with its ID; being unbound,
    // unlike the one in the header editor, it is given table and fields here.
    auto* feature = new uLookup::TUButtonEdit(this);
    feature->setObjectName(QStringLiteral("edAF1_ID"));
    feature->LookupKind = lkAddFeat;
    feature->AF_MARK = QStringLiteral("JOR_DOC");
    feature->AF_SUB_MARK = QStringLiteral("AF1_ID");
    feature->setLookupTable(QStringLiteral("DIC_ADDITIONAL_FEATURES"));
    feature->setLookupField(QStringLiteral("VAL"));
    feature->LookupKeyField = QStringLiteral("ID");
    feature->setGeometry(160, 390, 238, 24);
    label(this, "lCONTRAGENT_TYPE", QStringLiteral("Contragent"), 8, 424, 150);
    edCONTRAGENT_TYPE =
        combo("edCONTRAGENT_TYPE",
              {QStringLiteral("All->null"), QStringLiteral("Organization->0"), QStringLiteral("Employee->1")}, 420);
    label(this, "lORG_ID", QStringLiteral("Organization"), 8, 454, 150);
    edORG_ID = lookupFilter(
        this, "edORG_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(160, 450, 238, 24));
    // Label and edit for the employee lie exactly over those for the organisation;
    // edCONTRAGENT_TYPEChange decides which pair is seen.
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, 454, 150)->hide();
    edEMPLOYEE_ID = lookupFilter(
        this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(160, 450, 238, 24));
    // This signal, unlike activated, also comes when code changes the index, so resetting the
    // combo updates the two edits as well.
    connect(edCONTRAGENT_TYPE, &QComboBox::currentIndexChanged, this, [this] { edCONTRAGENT_TYPEChange(); });
    // Makes the form taller if needed for the rows added here, without shrinking a form that is
    // already larger.
    resize(width(), qMax(height(), 520));
    // Brings the two overlapping edits into their starting state, as no index change has been
    // signalled since the connection was made.
    edCONTRAGENT_TYPEChange();
}

void TfJOR_BILL_IN_FILTER_EDITOR::FormCreate()
{
    TfBASE_STATE_FILTER_EDITOR::FormCreate();
    // The translated items carry their values again.
    for (TUComboBoxEx* c : {cbPAY_TYPE, edIS_TAX_IN, edIS_RETURN, edCONTRAGENT_TYPE})
        if (c->count() > 0 && c->itemText(0).contains(QLatin1String("->"))) {
            // An arrow still in the text shows that the captions were replaced after the
            // constructor had split them. Unsplit, the arrow would be shown and the item would
            // lack its value.
            c->ParseValues();
            c->setCurrentIndex(0);
        }
    // Called directly, because setting index 0 raises no signal when it is already the current
    // one.
    edCONTRAGENT_TYPEChange();
}

// Enables the edit that fits the chosen type. With no type chosen both are disabled, and the
// organisation's is the one on view.
void TfJOR_BILL_IN_FILTER_EDITOR::edCONTRAGENT_TYPEChange()
{
    const QVariant v = edCONTRAGENT_TYPE->Value();
    // The isSet test matters: a null converts to 0 and would otherwise pass for an organisation.
    const bool org = isSet(v) && v.toInt() == 0;
    const bool employee = isSet(v) && v.toInt() == 1;
    for (auto [edit, on] : {std::pair{edORG_ID, org}, std::pair{edEMPLOYEE_ID, employee}}) {
        // The edit that doesn't apply is emptied, so an earlier choice can't remain in it unseen.
        if (!on)
            if (auto* b = qobject_cast<uLookup::TUButtonEdit*>(edit))
                b->SetValue(QVariant());
        edit->setEnabled(on);
    }
    edORG_ID->setVisible(!employee);
    edEMPLOYEE_ID->setVisible(employee);
    // The labels have no members and are found by object name, so the names given in the
    // constructor must stay the same.
    if (QWidget* l = findChild<QWidget*>(QStringLiteral("lORG_ID")))
        l->setVisible(!employee);
    if (QWidget* l = findChild<QWidget*>(QStringLiteral("lEMPLOYEE_ID")))
        l->setVisible(employee);
}

// Adds one control's condition to the filter text. The controls named here are handled completely
// and return, even when they add nothing; the rest go to the base class. Conditions are appended
// with a closing " AND ", so that the next can follow directly.
void TfJOR_BILL_IN_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    // The pay state isn't a column condition but a marker put in front of the whole text: a value
    // of 1 gives "[PAY_TYPE = 1] " followed by what was there before.
    if (component == cbPAY_TYPE) {
        const QVariant v = cbPAY_TYPE->Value();
        // The marker the journal's stored select reads; only the three states pass.
        if (isSet(v) && QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}.contains(v.toString()))
            resultString = QStringLiteral("[PAY_TYPE = ") + v.toString() + QStringLiteral("] ") + resultString;
        return;
    }
    // The counterparty's type and id stand in the bill's columns of their own names.
    if (component == edCONTRAGENT_TYPE) {
        const QVariant v = edCONTRAGENT_TYPE->Value();
        // Organisation gives "CONTRAGENT_TYPE_ID = 0 AND "; the All item has no value and adds
        // nothing.
        if (isSet(v))
            resultString += QStringLiteral("CONTRAGENT_TYPE_ID = %1 AND ").arg(v.toInt());
        return;
    }
    if (component == edORG_ID || component == edEMPLOYEE_ID) {
        const QVariant v = static_cast<uLookup::TUButtonEdit*>(component)->Value();
        bool numeric = false;
        // The id is converted to a number before it enters the SQL text; a value that isn't
        // numeric adds no condition.
        const qlonglong who = v.toLongLong(&numeric);
        // The enabled test leaves out the edit of the type that isn't chosen. It is read as a
        // property because component is a plain QObject.
        if (isSet(v) && numeric && component->property("enabled").toBool())
            resultString += QStringLiteral("CONTRAGENT_ID = %1 AND ").arg(who);
        return;
    }
    // The due date is a date: the bills due that day.
    if (component == edPOSTPONEMENT) {
        // An empty or invalid date adds nothing; a valid one is compared for equality in
        // year-month-day form.
        const QVariant v = FilterDateValue(static_cast<TUDateTimeEditor*>(edPOSTPONEMENT));
        if (isSet(v) && v.toDate().isValid())
            resultString += QStringLiteral("POSTPONEMENT = '%1' AND ").arg(v.toDate().toString(QStringLiteral("yyyy-MM-dd")));
        return;
    }
    TfBASE_STATE_FILTER_EDITOR::GetFilterForForm(component, resultString);
}

void RegisterWarehouseForms()
{
    // Ties the table's name to a function that creates the journal, so the form can be made from
    // the name alone. The owner passed in becomes the new form's owner.
    RegisterTableForm(QStringLiteral("JOR_BILL_IN"), [](QWidget* o) { return new TfJOR_BILL_IN(o); });
}

} // namespace tarvik
