/*
 * Shows the journal of day-result documents, edits a document's selection criteria and registers
 * the forms of this part of the program. The journal's grid makes the header editor for a record,
 * while two menu actions open the document form or rebuild its goods lines. The header editor
 * carries three lists that work in the journal's write transaction and find their document through
 * documentId. A new header is posted before its first page is left, because list rows refer to it
 * by HD_ID. Each list opens the same small row editor, which tells from the list's object name
 * what to offer.
 */
#include "tarvik/tax_ppd/uJOR_TAX_SERVICE.h"

#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/tax_ppd/uDIC_TAX_SERVICE_UNITS.h"
#include "tarvik/tax_ppd/uExportTaxServiceResultOfDay.h"
#include "tarvik/tax_ppd/uPPD_DEVICES_EDITOR.h"
#include "tarvik/tax_ppd/tax_lookups.h"

#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvik::tax {

namespace {

// The journal's grid frame an editor was made by (its owner), if any.
uGeoGrid::TfrGrid* ownerFrame(const QObject* editor)
{
    // The search starts at the parent and returns the nearest frame above, so the editor may sit
    // several levels below it. A null editor or a chain without a frame gives null, and callers
    // have to check for that.
    for (QObject* p = editor ? editor->parent() : nullptr; p; p = p->parent())
        if (auto* f = qobject_cast<uGeoGrid::TfrGrid*>(p))
            return f;
    return nullptr;
}

// A failed step: the text of the key, the database's message as its detail.
void messageError(const QString& key, std::exception_ptr error)
{
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Error(dlg->GetMessage(key), ErrorMessage(error));
}

} // namespace

// ---- the journal ---------------------------------------------------------------------

TfJOR_TAX_SERVICE::TfJOR_TAX_SERVICE(QWidget* owner) : TfJorEx(owner)
{
    setObjectName(QStringLiteral("fJOR_TAX_SERVICE"));
    setWindowTitle(QStringLiteral("Day results for the tax service"));
    // The window deletes itself on closing, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 520);
    acEditData = addFormAction(QStringLiteral("acEditData"));
    acEditData->setProperty("Category", QStringLiteral("Items"));
    acRefill = addFormAction(QStringLiteral("acRefill"));
    acRefill->setProperty("Category", QStringLiteral("Items"));
    connect(acEditData, &QAction::triggered, this, [this] { acEditDataExecute(); });
    connect(acRefill, &QAction::triggered, this, [this] { acRefillExecute(); });
    // Comes last because FormCreate sets the texts of acEditData and acRefill, which must exist by
    // then.
    ensureCreated();
}

void TfJOR_TAX_SERVICE::FormCreate()
{
    TfJorEx::FormCreate();
    acEditData->setText(FormMessage(QStringLiteral("taxeditdata")));
    acRefill->setText(FormMessage(QStringLiteral("taxrefill")));
    // The owner passed here becomes the editor's parent, which is where ownerFrame begins its
    // search for the journal's query and transaction.
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfExportTaxServiceResultOfDayEditor(owner); };
    frMaster->GridOnAction = [this](QObject*, TEditAction a) { frMasterGridOnAction(a); };
    // Before the menu's last two items: a separator, the document form, the refill.
    for (QAction* a : {static_cast<QAction*>(nullptr), acEditData, acRefill}) {
        // The menu is read anew for each insertion. Since the last two items stay last, the three
        // land before them in the order of the loop: A, Y, Z becomes A, separator, acEditData,
        // acRefill, Y, Z.
        const QList<QAction*> items = frMaster->pm->actions();
        // With fewer than two items, value() returns null instead of failing, and inserting before
        // null appends at the end.
        QAction* before = items.value(items.size() - 2);
        if (a)
            frMaster->pm->insertAction(before, a);
        else
            frMaster->pm->insertSeparator(before);
    }
}

// Gives a new document its starting values after those of the base class. Without a database it
// stops there, since the date and the form letter are read from it.
void TfJOR_TAX_SERVICE::frMasterAfterInsert(dataset::Query& q)
{
    TfJorEx::frMasterAfterInsert(q);
    fbsql::Connection* db = frMaster->DataBase();
    if (!db)
        return;
    // The date is the server's, so a wrong clock on the workstation does no harm, and the time is
    // set to midnight.
    q.setValue(QStringLiteral("DATE_TIME"), QDateTime(DBServerDate(*db), QTime(0, 0)));
    // In the header editor's lists these zeros mean the source Checks for EXPORT_TYPE_ID, Form2
    // for NONAME_ID and all groups for TAX_GROUP_ID.
    for (const char* name : {"EXPORT_TYPE_ID", "NONAME_ID", "TAX_GROUP_ID", "DOC_STATE"})
        q.setValue(QString::fromLatin1(name), 0);
    for (const char* name : {"IS_PAY_CASH", "IS_PAY_CARD", "IS_PAY_BANK"})
        q.setValue(QString::fromLatin1(name), 1);
    const QVariant letter = DBExecValue(
        *db, QStringLiteral("select first 1 FORM_F_J from JOR_TAX_SERVICE where FORM_F_J is not null"), {},
        frMaster->tru());
    // Takes over a letter already found in the journal; when there is none, 0 selects F in the
    // editor's list.
    q.setValue(QStringLiteral("F_ID"), HasValue(letter) ? letter.toInt() : 0);
}

// Re-reads the journal after an action, so that the grid shows what the database now holds.
// Deleting and refreshing are left out.
void TfJOR_TAX_SERVICE::frMasterGridOnAction(TEditAction action)
{
    if (action == eacDel || action == eacRefresh)
        return;
    frMaster->Refresh();
}

void TfJOR_TAX_SERVICE::acEditDataExecute()
{
    // An ID of 0 or less means there is no document to open. The frame itself goes along as owner,
    // because the document form takes its database and the form letter from its direct parent.
    if (frMaster->ID() > 0)
        TfExportTaxServiceResultOfDay::Edit(frMaster->ID(), frMaster);
}

// Throws away the document's goods lines, including those changed by hand, and lets the stored
// procedure fill them again. The work runs in a transaction of its own, apart from the journal's
// write transaction.
void TfJOR_TAX_SERVICE::acRefillExecute()
{
    fbsql::Connection* db = frMaster->DataBase();
    if (!db)
        return;
    const qlonglong id = frMaster->ID();
    // Both steps in one transaction, rolled back unless both succeed: a failing fill keeps
    // the lines the document had.
    try {
        fbsql::Transaction tr(*db, fbsql::TransactionSet::Write, fbsql::Transaction::EndAction::Rollback);
        DBExecValue(*db, QStringLiteral("delete from JOR_TAX_SERVICE_DT where HD_ID = :HD_ID"), {id}, &tr);
        DBExecValue(*db, QStringLiteral("execute procedure GET_GOODS_FOR_TAX_SERVICE(:ID)"), {id}, &tr);
        tr.commit();
    } catch (...) {
        // The transaction is declared inside the try block, so it is already destroyed and rolled
        // back here. The message therefore holds no locks while the user reads it.
        messageError(QStringLiteral("taxrefillerror"), std::current_exception());
    }
}

// ---- the header editor ---------------------------------------------------------------

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 200)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, 16);
    return l;
}

// Works for any control class that has SetDataField. The bounds are those of the control alone;
// callers put its caption 18 pixels higher with label().
template <class C> C* control(QWidget* parent, const char* name, const char* field, const QRect& bounds)
{
    auto* c = new C(parent);
    c->setObjectName(QLatin1String(name));
    c->SetDataField(QLatin1String(field));
    c->setGeometry(bounds);
    return c;
}

// Gives the page a layout filled by the grid, so it can be called once per page only. The name is
// more than a label: TfJOR_TAX_FDIC_EDITOR looks for "Subdiv" in it.
uGeoGrid::TfrGrid* listFrame(QWidget* page, const char* name)
{
    auto* f = new uGeoGrid::TfrGrid(page);
    f->setObjectName(QLatin1String(name));
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(f);
    return f;
}

} // namespace

// Builds the pages, binds the controls to the journal record and sets up the look-ups. The
// captions of the lists are provisional; FormCreate replaces them with translated ones but has to
// keep the same stored values.
TfExportTaxServiceResultOfDayEditor::TfExportTaxServiceResultOfDayEditor(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fExportTaxServiceResultOfDayEditor"));
    setWindowTitle(QStringLiteral("Day results for the tax service"));
    resize(620, 470);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setGeometry(4, 4, 612, 420);
    tsMain = new QWidget;
    tsMain->setObjectName(QStringLiteral("tsMain"));
    tsSubdivs = new QWidget;
    tsSubdivs->setObjectName(QStringLiteral("tsSubdivs"));
    tsSubdivPays = new QWidget;
    tsSubdivPays->setObjectName(QStringLiteral("tsSubdivPays"));
    tsPriceGrps = new QWidget;
    tsPriceGrps->setObjectName(QStringLiteral("tsPriceGrps"));
    pcMain->addTab(tsMain, QStringLiteral("Main"));
    pcMain->addTab(tsSubdivs, QStringLiteral("Subdivisions"));
    pcMain->addTab(tsSubdivPays, QStringLiteral("Payment subdivisions"));
    pcMain->addTab(tsPriceGrps, QStringLiteral("Price groups"));

    QWidget* g = tsMain;
    label(g, "lNum", QStringLiteral("Number"), 8, 8, 140);
    edNum = control<uGeo::TUDBEdit>(g, "edNum", "NUM", QRect(8, 26, 140, 24));
    label(g, "lDateTime", QStringLiteral("Date"), 160, 8, 140);
    edDateTime = control<TUDBDateTimeEditor>(g, "edDateTime", "DATE_TIME", QRect(160, 26, 160, 24));
    edDateTime->SetKind(TdtKind::dtDateTime);
    label(g, "lDateFrom", QStringLiteral("Period from"), 332, 8, 130);
    edDateFrom = control<TUDBDateTimeEditor>(g, "edDateFrom", "DATE_FROM", QRect(332, 26, 126, 24));
    label(g, "lDateTo", QStringLiteral("to"), 470, 8, 126);
    edDateTo = control<TUDBDateTimeEditor>(g, "edDateTo", "DATE_TO", QRect(470, 26, 126, 24));

    label(g, "lExportType", QStringLiteral("Source"), 8, 58, 180);
    cbExportType = control<TUDBComboBoxEx>(g, "cbExportType", "EXPORT_TYPE_ID", QRect(8, 76, 190, 24));
    // Each line reads caption->value: the user sees BillOut and the record gets 1. enableBySource,
    // cbExportTypeChange and FormCloseQuery all compare with these numbers.
    cbExportType->SetTextWithValues(QStringLiteral("Checks->0\nBillOut->1"));
    label(g, "lIsNoname", QStringLiteral("Cheques"), 210, 58, 180);
    cbIsNoname = control<TUDBComboBoxEx>(g, "cbIsNoname", "NONAME_ID", QRect(210, 76, 190, 24));
    cbIsNoname->SetTextWithValues(QStringLiteral("All->2\nForm1->1\nForm2->0"));
    label(g, "lTaxGroup", QStringLiteral("Tax group"), 412, 58, 184);
    cbTaxGroup = control<TUDBComboBoxEx>(g, "cbTaxGroup", "TAX_GROUP_ID", QRect(412, 76, 184, 24));
    QString taxGroups = QStringLiteral("All->0");
    for (int i = 1; i <= 9; ++i)
        taxGroups += QStringLiteral("\n%1->%1").arg(i);
    cbTaxGroup->SetTextWithValues(taxGroups);

    label(g, "lCenterResponcibleID", QStringLiteral("Organisation"), 8, 108, 290);
    edCenterResponcibleID = control<TUDBLookupCombo>(g, "edCenterResponcibleID", "CENTER_RESPONCIBLE_ID", QRect(8, 126, 290, 24));
    label(g, "lFOP_ID", QStringLiteral("Individual entrepreneur"), 310, 108, 286);
    edFOP_ID = control<TUDBLookupCombo>(g, "edFOP_ID", "FOP_ID", QRect(310, 126, 286, 24));
    label(g, "lClientID", QStringLiteral("Client"), 8, 158, 290);
    edClientID = control<TUDBLookupCombo>(g, "edClientID", "CLIENT_ID", QRect(8, 176, 290, 24));
    label(g, "lBILL_OUT_ID", QStringLiteral("Outgoing bill"), 310, 158, 286);
    edBILL_OUT_ID = control<TUDBLookupCombo>(g, "edBILL_OUT_ID", "BILL_OUT_ID", QRect(310, 176, 286, 24));
    label(g, "lEmployeeID", QStringLiteral("Employee"), 8, 208, 290);
    edEmployeeID = control<TUDBLookupCombo>(g, "edEmployeeID", "EMPLOYEE_ID", QRect(8, 226, 290, 24));
    label(g, "lFormFJ", QStringLiteral("Declaration form"), 310, 208, 286);
    cbFormFJ = control<TUDBComboBoxEx>(g, "cbFormFJ", "F_ID", QRect(310, 226, 120, 24));
    // The value stored here is the F_ID that the document form reads to choose between its two
    // form codes.
    cbFormFJ->SetTextWithValues(QStringLiteral("F->0\nJ->1"));

    label(g, "lPays", QStringLiteral("Payments taken"), 8, 262, 290);
    cbCash = control<TUDBCheckBox>(g, "cbCash", "IS_PAY_CASH", QRect(8, 280, 180, 22));
    cbCash->setText(QStringLiteral("Cash"));
    cbCard = control<TUDBCheckBox>(g, "cbCard", "IS_PAY_CARD", QRect(200, 280, 180, 22));
    cbCard->setText(QStringLiteral("Card"));
    cbBank = control<TUDBCheckBox>(g, "cbBank", "IS_PAY_BANK", QRect(392, 280, 200, 22));
    cbBank->setText(QStringLiteral("Bank"));
    for (TUDBCheckBox* c : {cbCash, cbCard, cbBank}) {
        c->SetValueChecked(QStringLiteral("True"));
        c->SetValueUnchecked(QStringLiteral("False"));
        c->setTristate(false);
    }

    // The look-ups know their tables before the record is bound, so they show it at once.
    SetLookup(edCenterResponcibleID, QStringLiteral("DIC_ORG"), QStringLiteral("NAME"));
    SetLookup(edClientID, QStringLiteral("DIC_CLIENT"), QStringLiteral("CODE_NAME"));
    SetLookup(edBILL_OUT_ID, QStringLiteral("JOR_BILL_OUT"), QStringLiteral("NUM"));
    SetLookup(edFOP_ID, QStringLiteral("DIC_ORG"), QStringLiteral("NAME"));
    SetLookup(edEmployeeID, QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"));
    frSubdivs = listFrame(tsSubdivs, "frSubdivs");
    frSubdivPays = listFrame(tsSubdivPays, "frSubdivPays");
    frPriceGrps = listFrame(tsPriceGrps, "frPriceGrps");

    SetAnchors(pcMain, akLeft | akTop | akRight | akBottom);
    InstallAligner(this);
    // activated fires only when the user picks an entry. A signal that also came with binding a
    // record would let cbExportTypeChange clear values while the record is merely being shown.
    connect(cbExportType, qOverload<int>(&QComboBox::activated), this, [this] { cbExportTypeChange(); });
    // currentChanged arrives when the page has already changed, so a refusal has to switch back.
    // Going from page 0 to 2 calls pcMainChanging, and on false page 0 is shown again. Moves
    // between the list pages or back to the first need no check, as the header passed it when the
    // first page was left.
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
        const int from = m_lastPage;
        m_lastPage = index;
        if (from != 0 || index == 0)
            return;
        if (!pcMainChanging()) {
            // Without the blocker, switching back would enter this handler again. As the signal is
            // held back, m_lastPage must be reset by hand below.
            QSignalBlocker block(pcMain);
            pcMain->setCurrentIndex(0);
            m_lastPage = 0;
        }
    });
    setActiveControl(edNum);
}

// The journal's own query is preferred, and the editor's record serves only when there is no frame
// above. The result is a null value while the query is closed. The lists ask at each opening and
// each insertion, so they follow the current record.
QVariant TfExportTaxServiceResultOfDayEditor::documentId() const
{
    uGeoGrid::TfrGrid* owner = ownerFrame(this);
    dataset::Query* q = owner ? owner->qr() : DataSource();
    return q && q->isActive() ? q->value(QStringLiteral("ID")) : QVariant();
}

void TfExportTaxServiceResultOfDayEditor::FormCreate()
{
    frSubdivs->setGenerator(QStringLiteral("GEN_JOR_TAX_SERVICE_SUBDIVS_ID"));
    frSubdivPays->setGenerator(QStringLiteral("GEN_JOR_TAX_SERVICE_SUBDIVPAY_I"));
    frPriceGrps->setGenerator(QStringLiteral("GEN_JOR_TAX_SERVICE_PRICEGRPS_I"));
    TfEditor::FormCreate();
    // Captions are looked up by the object names of the form and the page, with the present text
    // handed over as the third argument.
    for (int i = 0; i < pcMain->count(); ++i)
        pcMain->setTabText(i, TranslatedCaption(objectName(), pcMain->widget(i)->objectName(), pcMain->tabText(i)));
    // The lists' captions in the user's language; the stored values stay.
    cbExportType->SetTextWithValues(FormMessage(QStringLiteral("taxsrcchecks")) + QStringLiteral("->0\n") +
                                    FormMessage(QStringLiteral("taxsrcbill")) + QStringLiteral("->1"));
    // The numbers must stay those of the constructor's list, because cbExportTypeChange stores 2
    // to mean all.
    cbIsNoname->SetTextWithValues(FormMessage(QStringLiteral("taxnonameall")) + QStringLiteral("->2\n") +
                                  FormMessage(QStringLiteral("taxnonameform1")) + QStringLiteral("->1\n") +
                                  FormMessage(QStringLiteral("taxnonameform2")) + QStringLiteral("->0"));
    QString taxGroups = FormMessage(QStringLiteral("taxgroupall")) + QStringLiteral("->0");
    for (int i = 1; i <= 9; ++i)
        taxGroups += QStringLiteral("\n%1->%1").arg(i);
    cbTaxGroup->SetTextWithValues(taxGroups);
    frPriceGrps->AddRoundField(QStringLiteral("PRICE"), 0);
    // The lists are kept or dropped with the header: they work in the journal's write
    // transaction.
    uGeoGrid::TfrGrid* owner = ownerFrame(this);
    // The three lists are set up alike; they differ only in generator, object name and the
    // rounding of PRICE.
    for (uGeoGrid::TfrGrid* f : {frSubdivs, frSubdivPays, frPriceGrps}) {
        if (owner && owner->DataBase()) {
            f->setDataBase(owner->DataBase());
            if (fbsql::Transaction* w = owner->tru()) {
                // Reading and writing both use the journal's transaction, so a list sees the
                // header and rows posted there before they are committed. Without a write
                // transaction in the journal the lists keep their own.
                f->setTr(w);
                f->setTru(w);
            }
        }
        // A commit after a list row would also commit the header, as they share a transaction, and
        // cancelling could no longer drop both.
        f->setAutoCommit(false);
        f->setCaptionVisible(false);
        f->setCanInsert(true);
        f->setCanUpdate(true);
        f->setCanDelete(true);
        f->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_TAX_FDIC_EDITOR(o); };
        f->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("HD_ID"), documentId()); };
        f->AfterInsert = [this](dataset::Query& q) { q.setValue(QStringLiteral("HD_ID"), documentId()); };
    }
}

// The record is bound by now, so the controls can be enabled by its source and the lists opened
// with its ID.
void TfExportTaxServiceResultOfDayEditor::FormShow()
{
    TfEditor::FormShow();
    enableBySource();
    for (uGeoGrid::TfrGrid* f : {frSubdivs, frSubdivPays, frPriceGrps})
        f->Open();
}

// Leaves usable only what fits the source: the bill for 1, the kind of cheque and the client for
// 0. A null source or a closed query counts as 0.
void TfExportTaxServiceResultOfDayEditor::enableBySource()
{
    dataset::Query* q = DataSource();
    const int type = q && q->isActive() ? q->value(QStringLiteral("EXPORT_TYPE_ID")).toInt() : 0;
    edBILL_OUT_ID->setEnabled(type == 1);
    cbIsNoname->setEnabled(type == 0);
    edClientID->setEnabled(type == 0);
}

// Clears what belongs to the source not chosen, since a disabled control would otherwise keep a
// value the user can no longer change. Choosing the bill sets NONAME_ID to 2 (all) and empties the
// client; choosing checks empties the bill. Going back to checks leaves NONAME_ID at 2.
void TfExportTaxServiceResultOfDayEditor::cbExportTypeChange()
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    // Values can be set only in a record being edited or inserted, so a browsed one is switched
    // first.
    if (q->state() == dataset::State::Browse)
        q->edit();
    if (q->value(QStringLiteral("EXPORT_TYPE_ID")).toInt() == 1) {
        q->setValue(QStringLiteral("NONAME_ID"), 2);
        q->setValue(QStringLiteral("CLIENT_ID"), QVariant());
    } else {
        q->setValue(QStringLiteral("BILL_OUT_ID"), QVariant());
    }
    enableBySource();
}

void TfExportTaxServiceResultOfDayEditor::FormCloseQuery(bool& canClose)
{
    TfEditor::FormCloseQuery(canClose);
    if (!canClose)
        return;
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    // A null source converts to 0 and passes like checks do, with no further condition.
    const int type = q->value(QStringLiteral("EXPORT_TYPE_ID")).toInt();
    if (type == 0)
        return;
    // For a bill source one of the two is enough: an organisation without a bill passes, and so
    // does a bill without an organisation. With both empty the form stays open and shows the
    // warning.
    if (type == 1 && (HasValue(q->value(QStringLiteral("CENTER_RESPONCIBLE_ID"))) ||
                      HasValue(q->value(QStringLiteral("BILL_OUT_ID")))))
        return;
    canClose = false;
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Warning(dlg->GetMessage(QStringLiteral("setorgorbill")));
}

// Makes sure the header exists in the database before a list page is used. Returns false when
// posting fails, and the caller then returns to the first page. A record that is not new needs
// nothing.
bool TfExportTaxServiceResultOfDayEditor::pcMainChanging()
{
    dataset::Query* q = DataSource();
    if (!q || q->state() != dataset::State::Insert)
        return true;
    try {
        q->post();
        // Back to editing at once, so the user can go on changing the header. The state is then no
        // longer Insert, and leaving the first page again posts nothing.
        q->edit();
    } catch (...) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(ErrorMessage(std::current_exception()));
        return false;
    }
    // The lists were opened before the new header had been posted, so they are read again now that
    // its row is there.
    for (uGeoGrid::TfrGrid* f : {frSubdivs, frSubdivPays, frPriceGrps})
        f->Refresh();
    return true;
}

// ---- one list row --------------------------------------------------------------------

TfJOR_TAX_FDIC_EDITOR::TfJOR_TAX_FDIC_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_TAX_FDIC_EDITOR"));
    setWindowTitle(QStringLiteral("Selection"));
    resize(420, 90);
    // Both captions occupy the same place; the branch below hides the one that doesn't apply.
    lSubdiv = label(this, "lSubdiv", QStringLiteral("Subdivision"), 8, 8, 400);
    lPriceGrp = label(this, "lPriceGrp", QStringLiteral("Price group"), 8, 8, 400);
    edDIC = new TUDBLookupCombo(this);
    edDIC->setObjectName(QStringLiteral("edDIC"));
    edDIC->setGeometry(8, 26, 404, 24);
    // The two subdivision lists pick a subdivision, the price groups a group of the
    // price-list tree; set before the record is bound.
    if (owner && owner->objectName().contains(QLatin1String("Subdiv"))) {
        // The owner has to be the list frame itself, as only its name is checked: frSubdivs and
        // frSubdivPays match, frPriceGrps doesn't. Renaming a frame can therefore bind this editor
        // to the wrong column.
        edDIC->SetDataField(QStringLiteral("SUBDIV_ID"));
        SetLookup(edDIC, QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"));
        lPriceGrp->hide();
    } else {
        // This is also the branch taken when there is no owner.
        edDIC->SetDataField(QStringLiteral("PRICE_GRP_ID"));
        SetTreeLookup(edDIC, QStringLiteral("DIC_PRICE_LIST_GRP"), QStringLiteral("NAME"), QStringLiteral("DIC_PRICE_LIST"));
        lSubdiv->hide();
    }
    SetAnchors(edDIC, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edDIC);
}

void TfJOR_TAX_FDIC_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
}

// Has to run before one of these forms is requested by its table name. Each entry pairs a name
// with a function that makes the form, so no window is built here.
void RegisterTaxServiceForms()
{
    RegisterTableForm(QStringLiteral("JOR_TAX_SERVICE"), [](QWidget* o) { return new TfJOR_TAX_SERVICE(o); });
    RegisterTableForm(QStringLiteral("DIC_TAX_SERVICE_UNITS"), [](QWidget* o) { return new TfDIC_TAX_SERVICE_UNITS(o); });
    // The register editors of the global options window's PPD page.
    ppd::RegisterPPDEditors();
}

} // namespace tarvik::tax
