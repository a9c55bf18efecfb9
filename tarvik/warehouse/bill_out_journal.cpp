/*
 * Holds the outgoing-bill journal, the editor of a bill's header and the journal's filter dialog.
 * The journal's constructor makes the actions, and FormCreate gives the frames their dialog
 * factories and puts the actions into the bill grid's menu. Re-posting and the manual discount
 * work on the current row of frMaster, and the discount reads the bill and its lines again
 * afterwards. The header editor changes the bound query through setField, with the counterparty
 * type deciding which table the counterparty comes from. The filter dialog turns its controls one
 * by one into pieces of a condition text.
 */
#include "tarvik/warehouse/bill_out_journal.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/input_dialogs.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/warehouse/bill_pay.h"
#include "tarvik/warehouse/goods_out_editors.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>

namespace tarvik {

using namespace catalogue_controls;

namespace {


} // namespace

// ---- the journal --------------------------------------------------------------------

TfJOR_BILL_OUT::TfJOR_BILL_OUT(QWidget* owner) : TfJOR_GOODS_OPERATIONS_BASE(owner)
{
    setObjectName(QStringLiteral("fJOR_BILL_OUT"));
    setWindowTitle(QStringLiteral("Outgoing bills"));
    // Qt deletes the form once its close is accepted, so a pointer to it must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    numerator = QStringLiteral("JOR_BILL_OUT");
    acPayCash = addFormAction(QStringLiteral("acPayCash"));
    acPayCash->setText(QStringLiteral("Cash"));
    // The data tells the two payment actions apart after both arrive in PayDoc: 0 is cash, 1 is
    // bank.
    acPayCash->setData(0);
    acPayBank = addFormAction(QStringLiteral("acPayBank"));
    acPayBank->setText(QStringLiteral("Bank"));
    acPayBank->setData(1);
    for (QAction* a : {acPayCash, acPayBank})
        connect(a, &QAction::triggered, this, [this, a] { PayDoc(a); });
    acDocsReupAllByDoc = addFormAction(QStringLiteral("acDocsReupAllByDoc"));
    acDocsReupAllByDoc->setText(QStringLiteral("Re-post dependent documents"));
    acDocsReupAllByDoc->setProperty("Category", QStringLiteral("Doc"));
    connect(acDocsReupAllByDoc, &QAction::triggered, this, [this] {
        if (frMaster->hasRows())
            ReupAllByDoc(this, 6, false, frMaster->ID());
    });
    acMakeHandSale = addFormAction(QStringLiteral("acMakeHandSale"));
    acMakeHandSale->setText(QStringLiteral("Manual discount"));
    acMakeHandSale->setProperty("Category", QStringLiteral("Doc"));
    connect(acMakeHandSale, &QAction::triggered, this, [this] { acMakeHandSaleExecute(); });
    // Stays last: FormCreate inserts the actions made above into the menu, so they have to exist
    // by the time the form is created.
    ensureCreated();
}

void TfJOR_BILL_OUT::FormCreate()
{
    TfJOR_GOODS_OPERATIONS_BASE::FormCreate();
    // The frames get factories instead of ready dialogs, so a dialog is built with the owner
    // passed at the call.
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_BILL_OUT_EDITOR(o); };
    frDetail->Editor = [this](QWidget* o) -> QDialog* {
        auto* e = new TfJOR_BILL_OUT_DET_EDITOR(o);
        // The line editor gets the bill's own query, which gives it access to the header of the
        // bill the line belongs to.
        e->Master = frMaster->qr();
        return e;
    };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_BILL_OUT_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_BILL_OUT_FILTER_EDITOR(o); };
    // A pay-state folder puts the journal's pay-state marker in front of the filter; only
    // the three states pass. Outgoing bills have no due date, so no due-date folder.
    frTree->OnGetGrpFilter = [](QObject*, dataset::Query& q, QString& result, bool& allowOwn) {
        // A folder of another parameter leaves both result and allowOwn as they came.
        if (q.value(QStringLiteral("PARAM_NAME")).toString().compare(QLatin1String("PAY_TYPE"), Qt::CaseInsensitive) !=
            0)
            return;
        // Set before the value is checked, so a pay-state folder with some other value also turns
        // this off, though it adds no marker.
        allowOwn = false;
        const QString v = q.value(QStringLiteral("PARAM_VALUE")).toString().trimmed();
        // The value is pasted into the filter text, which is why it is compared with fixed strings
        // first. A folder with 1 turns the filter "X" into "[PAY_TYPE = 1] X".
        if (v == QLatin1String("0") || v == QLatin1String("1") || v == QLatin1String("2"))
            result = QStringLiteral("[PAY_TYPE = ") + v + QStringLiteral("] ") + result;
    };
    // A line saved or deleted changes the bill's sum.
    frDetail->GridOnAction = [this](QObject*, TEditAction) {
        // The sum is stored with the bill, not with the line, so the bill's row is read again, and
        // then the lines.
        if (frMaster->qr() && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
        frDetail->Refresh();
    };
    const QList<QAction*> items = frMaster->pm->actions();
    // New entries go in front of the last but one: with 5 actions that is index 3. A single action
    // gives index 0, and an empty menu gives null, with which Qt appends. All insertions below use
    // this same anchor, so they appear in the order of the calls.
    QAction* before = items.value(qMax(0, items.size() - 2));
    frMaster->pm->insertAction(before, acDocsReupAllByDoc);
    frMaster->pm->insertSeparator(before);
    // Kept by the form, so that its caption is translated with the form's texts.
    auto* miPay = new QMenu(QStringLiteral("Pay"), this);
    miPay->setObjectName(QStringLiteral("miPay"));
    miPay->addActions({acPayCash, acPayBank});
    frMaster->pm->insertMenu(before, miPay);
    frMaster->pm->insertSeparator(before);
    frMaster->pm->insertAction(before, acMakeHandSale);
}

void TfJOR_BILL_OUT::frMasterAfterInsert(dataset::Query& q)
{
    // The base goes first, so the two values below win over anything it puts in the same fields.
    TfJOR_GOODS_OPERATIONS_BASE::frMasterAfterInsert(q);
    // 0 is the first entry of the header editor's type list, the organisation, so a new bill opens
    // with the organisation lookup.
    q.setValue(QStringLiteral("CONTRAGENT_TYPE_ID"), 0);
    q.setValue(QStringLiteral("IS_RETURN"), 0);
}

void TfJOR_BILL_OUT::PayDoc(QAction* sender)
{
    PayGoodsBill(this, sender, {4, QStringLiteral("BILL_OUT_ID"), 0});
}

void TfJOR_BILL_OUT::acMakeHandSaleExecute()
{
    if (!frMaster->hasRows())
        return;
    quint8 type = 0;
    double value = 0;
    // A cancelled question leaves the bill untouched and skips the refresh as well.
    if (!TfAskHandSale::AskHandSaleParams(type, value))
        return;
    try {
        // The discount is applied by a database procedure, past the form's queries, so the grids
        // know nothing of it until they are read again below.
        SqlExecValue(QStringLiteral("execute procedure Z$JOR_BILL_OUT_SET_SALE(:ID, :SALE_TYPE, :IN_VALUE)"),
                     {QVariant::fromValue<qlonglong>(frMaster->ID()), type, value});
    } catch (...) {
        // The error is shown and goes no further, so the refresh runs after a failure too and the
        // grids show what the database really holds.
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    frMaster->qr()->refreshRecord();
    frDetail->Refresh();
}

// ---- the header editor --------------------------------------------------------------

TfJOR_BILL_OUT_EDITOR::TfJOR_BILL_OUT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_BILL_OUT_EDITOR"));
    setWindowTitle(QStringLiteral("Outcoming bill"));
    resize(620, 380);
    label(this, "lNum", QStringLiteral("Number"), 8, 8, 140);
    control<TUDBEdit>(this, "edNum", "NUM", QRect(8, 26, 140, 24))->setEnabled(false);
    label(this, "lNumEx", QStringLiteral("External number"), 156, 8, 150);
    control<TUDBEdit>(this, "edNumEx", "NUM_EX", QRect(156, 26, 150, 24));
    label(this, "lDateTime", QStringLiteral("Date"), 314, 8, 150);
    control<TUDBDateTimeEditor>(this, "edDateTime", "DATE_TIME", QRect(314, 26, 170, 24))->SetKind(TdtKind::dtDateTime);
    label(this, "lContragent", QStringLiteral("Contragent"), 8, 56, 140);
    edContragentType = new QComboBox(this);
    edContragentType->setObjectName(QStringLiteral("edContragentType"));
    // An item's index is used as the type itself: it is stored in CONTRAGENT_TYPE_ID and passed to
    // CounterpartyKind. The items therefore have to keep the order of the kinds.
    for (int i = 0; i < 3; ++i)
        edContragentType->addItem(QLatin1String(CounterpartyKind(i).text));
    edContragentType->setGeometry(8, 74, 140, 24);
    edCONTRAGENT_ID = control<TUDBLookupCombo>(this, "edCONTRAGENT_ID", "CONTRAGENT_ID", QRect(156, 74, 456, 24));
    edCONTRAGENT_ID->OnBtnClick = [this](QObject*) {
        dataset::Query* q = DataSource();
        if (!q)
            return;
        const QVariant current = q->value(QStringLiteral("CONTRAGENT_ID"));
        // The picker follows the type chosen at the moment of the click, so one button serves all
        // three kinds of counterparty.
        const QVariant picked = GetRecordEx(current, CounterpartyKind(edContragentType->currentIndex()).picker, nullptr,
                                            QString(), false, nullptr, edCONTRAGENT_ID, false);
        // Nothing picked, or the same record picked again, ends here, so the row is not put into
        // edit without a change.
        if (!isSet(picked) || picked == current)
            return;
        setField("CONTRAGENT_ID", picked);
        edCONTRAGENT_ID->setText(edCONTRAGENT_ID->LookupResult());
        // The additional organisations are looked up by the counterparty's id, so the list has to
        // be filled anew after the id is set.
        LoadAdditionalOrgs();
    };
    label(this, "lOrgAdd", QStringLiteral("Additional organisation"), 8, 104, 300);
    cbOrgAdd = new QComboBox(this);
    cbOrgAdd->setObjectName(QStringLiteral("cbOrgAdd"));
    cbOrgAdd->setGeometry(8, 122, 604, 24);
    // The activated signal comes from the user's choice only. Filling the list and selecting in it
    // from code, as LoadAdditionalOrgs does, thus never writes ADD_ORG_ID.
    connect(cbOrgAdd, &QComboBox::activated, this, [this] { setField("ADD_ORG_ID", cbOrgAdd->currentData()); });
    label(this, "lSubdivision", QStringLiteral("Stock"), 8, 152, 300);
    lookup(
        this, "edSubdivision", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 170, 300, 24));
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 316, 152, 296);
    lookup(
        this, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
        [] { return NewDicOrg(); }, QRect(316, 170, 296, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Shipped by"), 8, 200, 300);
    lookup(
        this, "edEMPLOYEE_ID", "SHIPPED_EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(8, 218, 300, 24));
    control<TUDBCheckBox>(this, "chbIS_RETURN", "IS_RETURN", QRect(316, 218, 200, 24))
        ->setText(QStringLiteral("Return"));
    label(this, "lSum", QStringLiteral("Sum"), 8, 248, 150);
    // Read-only here, because the sum follows from the lines and the journal reads it again after
    // a line is saved or deleted.
    control<TUDBCalcEdit>(this, "edSum", "DOC_SUM", QRect(8, 266, 150, 24))->SetReadOnly(true);
    label(this, "lAF1_ID", QStringLiteral("Additional Feature 1"), 166, 248, 446);
    auto* feature = new uLookup::TUDBButtonEdit(this);
    feature->setObjectName(QStringLiteral("edAF1_ID"));
    feature->setDataField(QStringLiteral("AF1_ID"));
    feature->setLookupKind(lkAddFeat);
    feature->AF_MARK = QStringLiteral("JOR_DOC");
    feature->AF_SUB_MARK = QStringLiteral("AF1");
    feature->setGeometry(166, 266, 446, 24);
    label(this, "lDescr", QStringLiteral("Description"), 8, 296, 300);
    control<TUDBEdit>(this, "edDescr", "DESCR", QRect(8, 314, 604, 24));
    connect(edContragentType, &QComboBox::activated, this, [this] { edContragentTypeChange(true); });
}

void TfJOR_BILL_OUT_EDITOR::setField(const char* name, const QVariant& v)
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    // A row being browsed has to be switched to edit before a value is set; a row already being
    // inserted or edited is left in its state.
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QLatin1String(name), v);
}

void TfJOR_BILL_OUT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    if (dataset::Query* q = DataSource()) {
        QSignalBlocker block(edContragentType);
        // An unset type reads as 0, and a number outside the list is pulled to its nearest end, so
        // 7 selects the last item.
        edContragentType->setCurrentIndex(qBound(0, q->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt(), 2));
    }
    // The lookup has to be pointed at the right table on opening too; false keeps the stored
    // counterparty from being cleared.
    edContragentTypeChange(false);
}

void TfJOR_BILL_OUT_EDITOR::edContragentTypeChange(bool byUser)
{
    // With nothing selected the index is -1, which becomes 0 here, so CounterpartyKind gets a
    // number from 0 to 2.
    const int kind = qBound(0, edContragentType->currentIndex(), 2);
    if (byUser && DataSource()) {
        setField("CONTRAGENT_TYPE_ID", kind);
        // The id belongs to a table of the previous type; kept, it would point at an unrelated
        // record of the new one.
        setField("CONTRAGENT_ID", QVariant());
    }
    // Table and shown field are set before LookupResult is asked, since the text depends on both.
    edCONTRAGENT_ID->LookupTable = QLatin1String(CounterpartyKind(kind).table);
    edCONTRAGENT_ID->LookupResultField = QLatin1String(CounterpartyKind(kind).shown);
    edCONTRAGENT_ID->setText(edCONTRAGENT_ID->LookupResult());
    LoadAdditionalOrgs();
}

void TfJOR_BILL_OUT_EDITOR::LoadAdditionalOrgs()
{
    // Cleared before the checks, so a list for the previous counterparty does not survive a change
    // to another type or to none.
    cbOrgAdd->clear();
    dataset::Query* q = DataSource();
    // Only type 0, an organisation, with a chosen counterparty has additional organisations;
    // otherwise the list stays empty.
    if (!q || edContragentType->currentIndex() != 0 || !isSet(q->value(QStringLiteral("CONTRAGENT_ID"))))
        return;
    // The blank first item carries an unset value, so choosing it clears ADD_ORG_ID.
    cbOrgAdd->addItem(QString(), QVariant());
    TResults rows;
    SqlSelectRows(QStringLiteral("Select ID, NAME from Z$DIC_ORG_ORG_S (:in_org_id)"),
                  {q->value(QStringLiteral("CONTRAGENT_ID"))}, rows);
    for (const auto& r : rows)
        cbOrgAdd->addItem(r.value(1).toString(), r.value(0));
    // A stored organisation that is not among the rows gives -1, and the blank item is shown. Only
    // the display changes then; the field keeps its value.
    cbOrgAdd->setCurrentIndex(qMax(0, cbOrgAdd->findData(q->value(QStringLiteral("ADD_ORG_ID")))));
}

// ---- the filter ---------------------------------------------------------------------

TfJOR_BILL_OUT_FILTER_EDITOR::TfJOR_BILL_OUT_FILTER_EDITOR(QWidget* owner) : TfBASE_STATE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_BILL_OUT_FILTER_EDITOR"));
    // Items are written as caption->value. The conditions are made from Value(), so captions can
    // be translated while the part after the arrow has to stay.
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
    label(this, "lNUM_EX", QStringLiteral("External number"), 8, 154, 120);
    auto* numEx = new QLineEdit(this);
    numEx->setObjectName(QStringLiteral("edNUM_EX"));
    numEx->setGeometry(130, 150, 226, 24);
    label(this, "lSUBDIVISION_ID", QStringLiteral("Stock"), 8, 184, 120);
    lookupFilter(
        this, "edSUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(130, 180, 226, 24));
    label(this, "lCONTRAGENT_TYPE", QStringLiteral("Contragent"), 8, 214, 120);
    edCONTRAGENT_TYPE =
        combo("edCONTRAGENT_TYPE",
              {QStringLiteral("All->null"), QStringLiteral("Organization->0"), QStringLiteral("Employee->1")}, 210);
    label(this, "lORG_ID", QStringLiteral("Organization"), 8, 244, 120);
    edORG_ID = lookupFilter(
        this, "edORG_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(130, 240, 226, 24));
    // Employee label and lookup occupy the same place as the organisation's;
    // edCONTRAGENT_TYPEChange shows one pair at a time.
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, 244, 120)->hide();
    edEMPLOYEE_ID = lookupFilter(
        this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(130, 240, 226, 24));
    label(this, "lSHIPPED_EMPLOYEE_ID", QStringLiteral("Shipped by"), 8, 274, 120);
    lookupFilter(
        this, "edSHIPPED_EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(130, 270, 226, 24));
    label(this, "lIS_RETURN", QStringLiteral("Return"), 8, 304, 120);
    edIS_RETURN = combo(
        "edIS_RETURN", {QStringLiteral("All->null"), QStringLiteral("NotReturn->0"), QStringLiteral("Return->1")}, 300);
    label(this, "lPAY_TYPE", QStringLiteral("Pay State"), 8, 334, 120);
    cbPAY_TYPE = combo("cbPAY_TYPE",
                       {QStringLiteral("All->null"), QStringLiteral("NO Payed->0"), QStringLiteral("Half Payed->1"),
                        QStringLiteral("All Payed->2")},
                       330);
    label(this, "lAF1_ID", QStringLiteral("Additional Feature 1"), 8, 364, 120);
    auto* feature = new uLookup::TUButtonEdit(this);
    feature->setObjectName(QStringLiteral("edAF1_ID"));
    feature->LookupKind = lkAddFeat;
    feature->AF_MARK = QStringLiteral("JOR_DOC");
    feature->AF_SUB_MARK = QStringLiteral("AF1_ID");
    feature->setLookupTable(QStringLiteral("DIC_ADDITIONAL_FEATURES"));
    feature->setLookupField(QStringLiteral("VAL"));
    feature->LookupKeyField = QStringLiteral("ID");
    feature->setGeometry(130, 360, 226, 24);
    // Connected only now, because the handler uses both lookups, while the combo already changed
    // its index when it was filled, before they existed.
    connect(edCONTRAGENT_TYPE, &QComboBox::currentIndexChanged, this, [this] { edCONTRAGENT_TYPEChange(); });
    // Makes room for the lowest control, which ends at 384, and never shrinks a dialog that is
    // already taller.
    resize(width(), qMax(height(), 430));
    // No index change follows the connection, so the first state of the lookups is set by a direct
    // call.
    edCONTRAGENT_TYPEChange();
}

void TfJOR_BILL_OUT_FILTER_EDITOR::FormCreate()
{
    TfBASE_STATE_FILTER_EDITOR::FormCreate();
    // The translated items carry their values again.
    for (TUComboBoxEx* c : {edCONTRAGENT_TYPE, edIS_RETURN, cbPAY_TYPE})
        if (c->count() > 0 && c->itemText(0).contains(QLatin1String("->"))) {
            // An arrow still visible in the first item means the texts were set anew as
            // caption->value and have to be split again; the choice then returns to the first
            // item.
            c->ParseValues();
            c->setCurrentIndex(0);
        }
    // Selecting index 0 sends no signal when it was already 0, so the lookups are brought in line
    // by hand.
    edCONTRAGENT_TYPEChange();
}

void TfJOR_BILL_OUT_FILTER_EDITOR::edCONTRAGENT_TYPEChange()
{
    const QVariant v = edCONTRAGENT_TYPE->Value();
    // Whether a value is set is asked first, since an unset one also converts to 0 and "All" would
    // pass for "Organization".
    const bool org = isSet(v) && v.toInt() == 0;
    const bool employee = isSet(v) && v.toInt() == 1;
    for (auto [edit, on] : {std::pair{edORG_ID, org}, std::pair{edEMPLOYEE_ID, employee}}) {
        if (!on)
            if (auto* b = qobject_cast<uLookup::TUButtonEdit*>(edit))
                b->SetValue(QVariant());
        // The lookup being switched off has just lost its value, so an id picked under the other
        // type does not come back when the type is switched again.
        edit->setEnabled(on);
    }
    // Under "All" the organisation lookup stays visible but disabled; only "Employee" swaps the
    // pair.
    edORG_ID->setVisible(!employee);
    edEMPLOYEE_ID->setVisible(employee);
    if (QWidget* l = findChild<QWidget*>(QStringLiteral("lORG_ID")))
        l->setVisible(!employee);
    if (QWidget* l = findChild<QWidget*>(QStringLiteral("lEMPLOYEE_ID")))
        l->setVisible(employee);
}

void TfJOR_BILL_OUT_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    // The pay state is no column condition but a bracketed marker, so it goes in front of the text
    // gathered so far, while the branches below append.
    if (component == cbPAY_TYPE) {
        const QVariant v = cbPAY_TYPE->Value();
        if (isSet(v) &&
            QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}.contains(v.toString()))
            resultString = QStringLiteral("[PAY_TYPE = ") + v.toString() + QStringLiteral("] ") + resultString;
        return;
    }
    // The counterparty's type and id stand in the bill's columns of their own names.
    if (component == edCONTRAGENT_TYPE) {
        const QVariant v = edCONTRAGENT_TYPE->Value();
        // Each condition ends in AND, so the next one can follow directly. "All" is unset and adds
        // nothing.
        if (isSet(v))
            resultString += QStringLiteral("CONTRAGENT_TYPE_ID = %1 AND ").arg(v.toInt());
        return;
    }
    if (component == edORG_ID || component == edEMPLOYEE_ID) {
        const QVariant v = static_cast<uLookup::TUButtonEdit*>(component)->Value();
        // Both lookups write the same column, and at most one of them is enabled. With type 1 and
        // employee 57 the two parts are "CONTRAGENT_TYPE_ID = 1 AND " and "CONTRAGENT_ID = 57 AND
        // ".
        if (isSet(v) && component->property("enabled").toBool())
            resultString += QStringLiteral("CONTRAGENT_ID = %1 AND ").arg(v.toLongLong());
        return;
    }
    // This lookup has no member and is known by its object name, which has to match the one given
    // in the constructor.
    if (component->objectName() == QLatin1String("edSHIPPED_EMPLOYEE_ID")) {
        const QVariant v = static_cast<uLookup::TUButtonEdit*>(component)->Value();
        if (isSet(v))
            resultString += QStringLiteral("SHIPPED_EMPLOYEE_ID = %1 AND ").arg(v.toLongLong());
        return;
    }
    // Number, external number, stock, return and the additional feature have no branch above, so
    // their conditions are left to the base.
    TfBASE_STATE_FILTER_EDITOR::GetFilterForForm(component, resultString);
}

} // namespace tarvik
