/*
 * Keeps the journal of completion certificates, with editors for the header and the lines, a
 * filter, and payment in cash or by bank. The journal hands its frames functions that create the
 * editors, and the line editor also receives the master query. In the header and the filter alike,
 * the counterparty's kind decides which catalogue its id belongs to, so a change of kind clears
 * the ids that no longer fit. Values go into the open record, and saving a line makes the journal
 * reread the certificate. Other code gets the journal by its table name or through a function that
 * opens it for a new document.
 */
#include "tarvik/crm/compl_cert_journal.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/warehouse/bill_pay.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

namespace tarvik {

using namespace catalogue_controls;

namespace {


} // namespace

// ---- the journal --------------------------------------------------------------------

TfJOR_COMPL_CERT::TfJOR_COMPL_CERT(QWidget* owner) : TfJorDSDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_COMPL_CERT"));
    setWindowTitle(QStringLiteral("Completion certificates"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    numerator = QStringLiteral("JOR_COMPL_CERT");
    // Both actions must exist before FormCreate runs, because it puts them into the Pay menu.
    // Their data, 0 for cash and 1 for bank, travels with the action that PayDoc hands on.
    acPayCash = addFormAction(QStringLiteral("acPayCash"));
    acPayCash->setText(QStringLiteral("Cash"));
    acPayCash->setData(0);
    acPayBank = addFormAction(QStringLiteral("acPayBank"));
    acPayBank->setText(QStringLiteral("Bank"));
    acPayBank->setData(1);
    for (QAction* a : {acPayCash, acPayBank})
        connect(a, &QAction::triggered, this, [this, a] { PayDoc(a); });
    ensureCreated();
}

void TfJOR_COMPL_CERT::FormCreate()
{
    // The inherited step comes first, since the lines below work on the frames and on the master's
    // popup menu.
    TfJorDSDetailEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_COMPL_CERT_EDITOR(o); };
    // The line editor is given the master query, so that it can reach the certificate its line
    // belongs to.
    frDetail->Editor = [this](QWidget* o) -> QDialog* {
        auto* e = new TfJOR_COMPL_CERT_DT_EDITOR(o);
        e->Master = frMaster->qr();
        return e;
    };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_COMPL_CERT_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_COMPL_CERT_FILTER_EDITOR(o); };
    // A line saved or deleted changes the certificate's sum and rest.
    frDetail->GridOnAction = [this](QObject*, TEditAction) {
        // Only the current certificate is reread, not the whole list, so the user's place in the
        // journal is kept. With no certificate there is no record to refresh.
        if (frMaster->qr() && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
        frDetail->Refresh();
    };
    const QList<QAction*> items = frMaster->pm->actions();
    // The Pay menu goes before the last two entries: with 7 entries that is index 5. With a single
    // entry qMax holds the index at 0, and with none the lookup gives null, for which Qt appends
    // at the end. The separator and the menu use the same anchor, so the separator stays above.
    QAction* before = items.value(qMax(0, items.size() - 2));
    frMaster->pm->insertSeparator(before);
    // Kept by the form, so that its caption is translated with the form's texts.
    miPay = new QMenu(QStringLiteral("Pay"), this);
    miPay->setObjectName(QStringLiteral("miPay"));
    miPay->addActions({acPayCash, acPayBank});
    frMaster->pm->insertMenu(before, miPay);
}

// A new certificate starts as "In", with an organisation as counterparty and not as a return. The
// base class runs first, so these values stand even if it sets the same fields.
void TfJOR_COMPL_CERT::frMasterAfterInsert(dataset::Query& q)
{
    TfJorDSDetailEx::frMasterAfterInsert(q);
    q.setValue(QStringLiteral("DOC_TYPE_ID"), 0);
    q.setValue(QStringLiteral("CONTRAGENT_TYPE_ID"), 0);
    q.setValue(QStringLiteral("IS_RETURN"), 0);
}

void TfJOR_COMPL_CERT::PayDoc(QAction* sender)
{
    // Payment needs a current certificate; on an empty journal the action does nothing.
    dataset::Query* q = frMaster->qr();
    if (!q || !frMaster->hasRows())
        return;
    // An "In" certificate is paid by money going out (type 1), an "Out" one by money coming
    // in (type 0).
    const int direction = (q->value(QStringLiteral("DOC_TYPE_ID")).toInt() & 1) ^ 1;
    // The payment is tied to the certificate through COMPL_CERT_ID. The direction is the type's
    // lowest bit turned over: type 0 gives 1 and type 1 gives 0. A null type reads as 0 and so
    // counts as "In".
    PayGoodsBill(this, sender, {7, QStringLiteral("COMPL_CERT_ID"), direction});
}

// Opens the journal for entering a new document and passes its ownership to the caller.
std::unique_ptr<TfJOR_COMPL_CERT> OpenComplCertForNewDocument(QWidget* owner)
{
    auto form = std::make_unique<TfJOR_COMPL_CERT>(owner);
    // The constructor asks Qt to delete the form on close. Here the unique_ptr owns it, so that
    // must be switched off, or the form would be deleted twice.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form->ModalMode = true;
    // The filter must be set before OpenData, which reads the rows. It keeps the existing
    // certificates out, so that the form starts empty.
    form->setModalFilter(QStringLiteral("ID = -1"));
    form->OpenData();
    return form;
}

// ---- the header editor --------------------------------------------------------------

TfJOR_COMPL_CERT_EDITOR::TfJOR_COMPL_CERT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_COMPL_CERT_EDITOR"));
    setWindowTitle(QStringLiteral("Completion certificate"));
    resize(620, 440);
    label(this, "lNum", QStringLiteral("Number"), 8, 8, 140);
    control<TUDBEdit>(this, "edNum", "NUM", QRect(8, 26, 140, 24));
    label(this, "lNumEx", QStringLiteral("External number"), 156, 8, 150);
    control<TUDBEdit>(this, "edNumEx", "NUM_EX", QRect(156, 26, 150, 24));
    label(this, "lDateTime", QStringLiteral("Date"), 314, 8, 170);
    control<TUDBDateTimeEditor>(this, "edDateTime", "DATE_TIME", QRect(314, 26, 170, 24))->SetKind(TdtKind::dtDateTime);
    rgDocType = control<TUDBRadioGroup>(this, "rgDocType", "DOC_TYPE_ID", QRect(492, 4, 120, 70));
    // The position of an item is the value of DOC_TYPE_ID, 0 for "In" and 1 for "Out". Changing
    // their order would swap the meaning of stored certificates and of the labels chosen in
    // rgDocTypeClick.
    rgDocType->SetItems({QStringLiteral("In"), QStringLiteral("Out")});
    rgDocType->OnClick = [this] { rgDocTypeClick(); };
    label(this, "lContragent", QStringLiteral("Contragent"), 8, 80, 140);
    // This combo isn't bound to a field. FormShow loads it from CONTRAGENT_TYPE_ID and
    // edContragentTypeChange writes it back, so both are needed to keep it in step with the
    // record. The item index is the kind, from 0 to 2.
    edContragentType = new QComboBox(this);
    edContragentType->setObjectName(QStringLiteral("edContragentType"));
    for (int i = 0; i < 3; ++i)
        edContragentType->addItem(QLatin1String(CounterpartyKind(i).text));
    edContragentType->setGeometry(8, 98, 140, 24);
    edContragentID = control<TUDBLookupCombo>(this, "edContragentID", "CONTRAGENT_ID", QRect(156, 98, 456, 24));
    edContragentID->OnBtnClick = [this](QObject*) {
        dataset::Query* q = DataSource();
        if (!q)
            return;
        const QVariant current = q->value(QStringLiteral("CONTRAGENT_ID"));
        // The kind selected at the moment of the click decides which catalogue opens. Cancelling,
        // or picking the same counterparty again, leaves the record untouched and doesn't put it
        // into Edit.
        const QVariant picked = GetRecordEx(current, CounterpartyKind(edContragentType->currentIndex()).picker, nullptr,
                                            QString(), false, nullptr, edContragentID, false);
        if (!isSet(picked) || picked == current)
            return;
        // The field is set first because the shown text is then looked up from it. The additional
        // organisations depend on the counterparty, so their list is filled anew.
        setField("CONTRAGENT_ID", picked);
        edContragentID->setText(edContragentID->LookupResult());
        FillAdditionalOrgs();
    };
    // The two labels share one place above the combo, and rgDocTypeClick shows one of them at a
    // time.
    lAddOrg = label(this, "lAddOrg", QStringLiteral("Customer's organisation"), 8, 128, 300);
    lAddOrg1 = label(this, "lAddOrg1", QStringLiteral("Performer's organisation"), 8, 128, 300);
    cbOrgAdd = new QComboBox(this);
    cbOrgAdd->setObjectName(QStringLiteral("cbOrgAdd"));
    cbOrgAdd->setGeometry(8, 146, 604, 24);
    // The activated signal comes only from a choice by the user. Filling the list in code
    // therefore doesn't write to ADD_ORG_ID or put the record into Edit.
    connect(cbOrgAdd, &QComboBox::activated, this, [this] { setField("ADD_ORG_ID", cbOrgAdd->currentData()); });
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, 176, 300);
    lookup(
        this, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
        [] { return NewDicOrg(); }, QRect(8, 194, 300, 24));
    label(this, "lRECV_EMPLOYEE_ID", QStringLiteral("Received by"), 316, 176, 296);
    lookup(
        this, "edRECV_EMPLOYEE_ID", "RECV_EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(316, 194, 296, 24));
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, 224, 300);
    lookup(
        this, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 242, 300, 24));
    control<TUDBCheckBox>(this, "cbIS_RETURN", "IS_RETURN", QRect(316, 242, 200, 24))
        ->setText(QStringLiteral("Return"));
    label(this, "lDescr", QStringLiteral("Description"), 8, 272, 300);
    control<TUDBEdit>(this, "edDescr", "DESCR", QRect(8, 290, 604, 24));
    label(this, "lSum", QStringLiteral("Sum"), 8, 320, 150);
    control<TUDBCalcEdit>(this, "edSum", "DOC_SUM", QRect(8, 338, 150, 24))->SetReadOnly(true);
    // Here too the activated signal is used, so true means a change by the user. FormShow calls
    // the method itself with false, which keeps the stored counterparty.
    connect(edContragentType, &QComboBox::activated, this, [this] { edContragentTypeChange(true); });
}

// Puts a browsed record into Edit before writing, and leaves one already in Edit or Insert as it
// is. The value isn't posted here. Without a data source nothing happens.
void TfJOR_COMPL_CERT_EDITOR::setField(const char* name, const QVariant& v)
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QLatin1String(name), v);
}

// The unbound parts of the form are set once the record is there: the kind first, then the
// counterparty's lookup that depends on it, and last the organisation label.
void TfJOR_COMPL_CERT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    if (dataset::Query* q = DataSource()) {
        QSignalBlocker block(edContragentType);
        // A null type reads as 0 and a value outside the list is held to its ends, so 5 would
        // select index 2. The record itself isn't corrected by this.
        edContragentType->setCurrentIndex(qBound(0, q->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt(), 2));
    }
    edContragentTypeChange(false);
    rgDocTypeClick();
}

// For "Out" the performer's label is shown, otherwise the customer's, also when no item is chosen.
void TfJOR_COMPL_CERT_EDITOR::rgDocTypeClick()
{
    const bool out = rgDocType->ItemIndex() == 1;
    lAddOrg->setVisible(!out);
    lAddOrg1->setVisible(out);
}

// Points the counterparty field at the catalogue of the selected kind. It serves both a change by
// the user and the first display, which differ only in whether the record is written.
void TfJOR_COMPL_CERT_EDITOR::edContragentTypeChange(bool byUser)
{
    const int kind = qBound(0, edContragentType->currentIndex(), 2);
    // An id from one catalogue means nothing in another: organisation 15 and employee 15 are
    // different counterparties. The id is therefore cleared when the user changes the kind, but
    // kept when the form merely opens.
    if (byUser && DataSource()) {
        setField("CONTRAGENT_TYPE_ID", kind);
        setField("CONTRAGENT_ID", QVariant());
    }
    // The table and the result field must be set before the text is looked up, or the id would be
    // searched in the previous kind's catalogue.
    edContragentID->LookupTable = QLatin1String(CounterpartyKind(kind).table);
    edContragentID->LookupResultField = QLatin1String(CounterpartyKind(kind).shown);
    edContragentID->setText(edContragentID->LookupResult());
    FillAdditionalOrgs();
}

// Offers the organisations linked to the chosen counterparty. It runs after each change of kind or
// counterparty and when the form is shown.
void TfJOR_COMPL_CERT_EDITOR::FillAdditionalOrgs()
{
    cbOrgAdd->clear();
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // Only an organisation, kind 0, has additional ones. For the other kinds a stored ADD_ORG_ID
    // is cleared; testing it first avoids putting the record into Edit just by opening the form.
    if (edContragentType->currentIndex() != 0) {
        if (isSet(q->value(QStringLiteral("ADD_ORG_ID"))))
            setField("ADD_ORG_ID", QVariant());
        return;
    }
    // The empty item comes first, so that the user can remove the choice and index 0 can stand for
    // none.
    cbOrgAdd->addItem(QString(), QVariant());
    if (!isSet(q->value(QStringLiteral("CONTRAGENT_ID"))))
        return;
    TResults rows;
    SqlSelectRows(QStringLiteral("select O.ID, O.NAME from DIC_ORG_ORG OO, DIC_ORG O where OO.ORG_ID = :ORG_ID and "
                                 "OO.ORG_LINK_ID = O.ID"),
                  {q->value(QStringLiteral("CONTRAGENT_ID"))}, rows);
    for (const auto& r : rows)
        cbOrgAdd->addItem(r.value(1).toString(), r.value(0));
    // findData gives -1 for an id that isn't in the list, and qMax turns that into 0, the empty
    // item. This changes only what is shown; ADD_ORG_ID keeps its value until the user chooses
    // something.
    cbOrgAdd->setCurrentIndex(qMax(0, cbOrgAdd->findData(q->value(QStringLiteral("ADD_ORG_ID")))));
}

// ---- the line editor ----------------------------------------------------------------

TfJOR_COMPL_CERT_DT_EDITOR::TfJOR_COMPL_CERT_DT_EDITOR(QWidget* owner) : TfJOR_BASE_GOODS_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_COMPL_CERT_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Completion certificate line"));
    // The certificate's lines keep their sum in SUM_, so the inherited sum field is bound to that
    // column.
    edSUM->SetDataField(QStringLiteral("SUM_"));
    // Only services are offered.
    edGOODS_ID->OnBtnClick = [this](QObject*) {
        dataset::Query* q = DataSource();
        if (!q)
            return;
        const QVariant before = q->value(QStringLiteral("GOODS_ID"));
        // The condition limits the catalogue to services. A cancelled or unchanged choice ends
        // below without touching the line, so a price typed by hand isn't replaced.
        const QVariant picked = GetRecordEx(
            before, [] { return NewDicGoods(); }, nullptr, QStringLiteral(" is_service = 1"), false, nullptr,
            edGOODS_ID, false);
        if (!isSet(picked) || picked == before)
            return;
        if (q->state() == dataset::State::Browse)
            q->edit();
        // The goods id must be in the record before ChangeGood runs, since ChangingGood reads it
        // from there to find the price. With m_eventsOn off the service is set but its price isn't
        // looked up.
        q->setValue(QStringLiteral("GOODS_ID"), picked);
        edGOODS_ID->setText(edGOODS_ID->LookupResult());
        if (m_eventsOn)
            ChangeGood();
    };
}

// After the base class has done its part, proposes the chosen service's price from the price
// lists. Without chosen goods the price and sum stay as they are.
void TfJOR_COMPL_CERT_DT_EDITOR::ChangingGood()
{
    TfJOR_BASE_GOODS_EDITOR::ChangingGood();
    if (!goodsChosen())
        return;
    const QVariant price =
        SqlExecValue(QStringLiteral("select first 1 DPLD.PRICE from DIC_PRICE_LIST DPL, DIC_PRICE_LIST_GRP DPLG, "
                                    "DIC_PRICE_LIST_DT DPLD where DPL.GOODS_ID = :GOODS_ID and DPL.ID = DPLD.HD_ID and "
                                    "DPL.GRP_ID = DPLG.ID "),
                     {DataSource()->value(QStringLiteral("GOODS_ID"))});
    // A service without a price gets 0, so the price of the service chosen before doesn't remain
    // in the line.
    const double value = isSet(price) ? price.toDouble() : 0.0;
    setField("PRICE", value);
    setField("SUM_", value);
}

// ---- the filter ---------------------------------------------------------------------

TfJOR_COMPL_CERT_FILTER_EDITOR::TfJOR_COMPL_CERT_FILTER_EDITOR(QWidget* owner) : TfBASE_STATE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_COMPL_CERT_FILTER_EDITOR"));
    // The items are written as "text->value", so "In->0" shows "In" and stands for 0, while
    // "All->null" gives no value and thus no condition. Loaded is called after the items are
    // added, as it can't work on an empty list.
    auto combo = [this](const char* name, const QStringList& items, int y) {
        auto* c = new TUComboBoxEx(this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(130, y, 226, 24);
        c->addItems(items);
        c->Loaded();
        c->setCurrentIndex(0);
        return c;
    };
    label(this, "lNUM", QStringLiteral("Number"), 8, 124, 120);
    auto* num = new QLineEdit(this);
    num->setObjectName(QStringLiteral("edNUM"));
    num->setGeometry(130, 120, 226, 24);
    label(this, "lDOC_TYPE_ID", QStringLiteral("Type"), 8, 154, 120);
    edDOC_TYPE_ID =
        combo("edDOC_TYPE_ID", {QStringLiteral("All->null"), QStringLiteral("In->0"), QStringLiteral("Out->1")}, 150);
    label(this, "lCONTRAGENT_TYPE", QStringLiteral("Contragent"), 8, 184, 120);
    edCONTRAGENT_TYPE = combo("edCONTRAGENT_TYPE",
                              {QStringLiteral("All->null"), QStringLiteral("Org->0"), QStringLiteral("Employee->1"),
                               QStringLiteral("Client->2")},
                              180);
    label(this, "lCONTRAGENT_ID", QStringLiteral("Counterparty"), 8, 214, 120);
    // The three counterparty lookups lie on the same rectangle; edCONTRAGENT_TYPEChange decides
    // which one is seen.
    edORG_ID = lookupFilter(
        this, "edORG_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(130, 210, 226, 24));
    edEMPLOYEE_ID = lookupFilter(
        this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(130, 210, 226, 24));
    edCLIENT_ID = lookupFilter(
        this, "edCLIENT_ID", QStringLiteral("DIC_CLIENT"), QStringLiteral("CODE_NAME"), [] { return NewDicClient(); },
        QRect(130, 210, 226, 24));
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, 244, 120);
    lookupFilter(
        this, "edCENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(130, 240, 226, 24));
    label(this, "lADD_ORG_ID", QStringLiteral("Additional organisation"), 8, 274, 120);
    lookupFilter(
        this, "edADD_ORG_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(130, 270, 226, 24));
    connect(edCONTRAGENT_TYPE, &QComboBox::currentIndexChanged, this, [this] { edCONTRAGENT_TYPEChange(); });
    // The lowest field ends at 294, so a height of at least 340 keeps it in view. A form that is
    // already taller isn't shrunk.
    resize(width(), qMax(height(), 340));
    // Called directly because no change of the combo has been signalled since the connection
    // above; without it all three lookups would be visible at once.
    edCONTRAGENT_TYPEChange();
}

void TfJOR_COMPL_CERT_FILTER_EDITOR::FormCreate()
{
    TfBASE_STATE_FILTER_EDITOR::FormCreate();
    // The translated items carry their values again.
    for (TUComboBoxEx* c : {edDOC_TYPE_ID, edCONTRAGENT_TYPE})
        if (c->count() > 0 && c->itemText(0).contains(QLatin1String("->"))) {
            c->ParseValues();
            c->setCurrentIndex(0);
        }
    // Selecting an index that is already current sends no signal, so the lookups are brought into
    // line by an explicit call.
    edCONTRAGENT_TYPEChange();
}

// Shows and enables the lookup that fits the chosen type. "All" has no value and becomes -1, which
// matches none of the three, so all are emptied and disabled.
void TfJOR_COMPL_CERT_FILTER_EDITOR::edCONTRAGENT_TYPEChange()
{
    const QVariant v = edCONTRAGENT_TYPE->Value();
    const int kind = isSet(v) ? v.toInt() : -1;
    const QWidget* edits[3] = {edORG_ID, edEMPLOYEE_ID, edCLIENT_ID};
    for (int i = 0; i < 3; ++i) {
        auto* edit = const_cast<QWidget*>(edits[i]);
        const bool on = kind == i;
        // A lookup that no longer applies is emptied, so a hidden value can't come back into the
        // filter. Changing from Org to Employee drops the chosen organisation.
        if (!on)
            if (auto* b = qobject_cast<uLookup::TUButtonEdit*>(edit))
                b->SetValue(QVariant());
        edit->setEnabled(on);
        // "All" leaves the organisation edit in sight, disabled; a type shows only its own.
        edit->setVisible(kind < 0 ? i == 0 : on);
    }
}

// Adds the conditions for the counterparty fields and leaves all others to the base class. Each
// piece ends in "AND " so that the next can follow it: Employee with id 42 gives
// "CONTRAGENT_TYPE_ID = 1 AND CONTRAGENT_ID = 42 AND ".
void TfJOR_COMPL_CERT_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    // The counterparty's type and id stand in the certificate's columns of their own names;
    // the values are read as integers.
    if (component == edCONTRAGENT_TYPE) {
        const QVariant v = edCONTRAGENT_TYPE->Value();
        if (isSet(v))
            resultString += QStringLiteral("CONTRAGENT_TYPE_ID = %1 AND ").arg(v.toInt());
        return;
    }
    if (component == edORG_ID || component == edEMPLOYEE_ID || component == edCLIENT_ID) {
        const QVariant v = static_cast<uLookup::TUButtonEdit*>(component)->Value();
        // Only the enabled lookup counts, so at most one condition on CONTRAGENT_ID arises. The
        // return below also applies to an empty lookup, which keeps the base class from building a
        // condition of its own for it.
        if (isSet(v) && component->property("enabled").toBool())
            resultString += QStringLiteral("CONTRAGENT_ID = %1 AND ").arg(v.toLongLong());
        return;
    }
    TfBASE_STATE_FILTER_EDITOR::GetFilterForForm(component, resultString);
}

void RegisterComplCertForms()
{
    // The journal is registered under its table name, and a new form is created each time the
    // function is called.
    RegisterTableForm(QStringLiteral("JOR_COMPL_CERT"), [](QWidget* o) { return new TfJOR_COMPL_CERT(o); });
}

} // namespace tarvik
