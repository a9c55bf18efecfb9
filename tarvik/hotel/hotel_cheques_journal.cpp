/*
 * Shows the hotel cheques as a journal with their lines, edits a cheque's header, filters the
 * list, and makes or opens a cheque's completion certificate. HotelChequeCertificates serves two
 * hosts and tells them apart by m_editor: when it is null the steps run on their own, when it is
 * set they run in the write transaction of the cheque grid and wait for the reservation editor.
 * The journal window builds this helper in FormCreate and hangs its actions in the pop-up menu of
 * the cheque list. The header editor and the filter share the payer type codes: 0 organisation, 1
 * employee, 2 client.
 */
#include "tarvik/hotel/hotel_cheques_journal.h"

#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/crm/compl_cert_journal.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/hotel/reservation_line_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace tarvik {

using namespace catalogue_controls;

namespace {

// Wraps an id as qlonglong whatever type std::int64_t is on the platform, so that every id bound
// to a statement here arrives as the same variant type.
QVariant idOf(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Finds the window area by walking the top-level widgets for a main window whose central widget is
// an MDI area. A null result is a normal case: GoComplCert then shows the journal as a window of
// its own.
QMdiArea* mainMdiArea()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w))
            if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget()))
                return area;
    return nullptr;
}

// Gives the number of one certificate of the cheque, or no value when there is none. AddComplCert
// relies on it to refuse a second certificate, GoComplCert to skip opening an empty list.
const char* const kExisting = "select first 1 C.NUM from JOR_COMPL_CERT C where C.HT_CHECK_ID = :CH_ID";

} // namespace

// ---- the certificates of hotel cheques ------------------------------------------------

HotelChequeCertificates::HotelChequeCertificates(QWidget* journal, uGeoGrid::TfrGrid* cheques)
    : QObject(journal), m_owner(journal), m_cheques(cheques)
{
    makeActions(journal);
}

// m_editor is what switches the whole class to the editor's transaction, so it has to be set here
// and stay null in the journal's constructor.
HotelChequeCertificates::HotelChequeCertificates(TfJOR_HT_RESERVATION_DT_EDITOR* editor, uGeoGrid::TfrGrid* cheques)
    : QObject(editor), m_owner(editor), m_cheques(cheques), m_editor(editor)
{
    makeActions(editor);
    // The editor's actions are named as the line editor knows them.
    acAddComplCert->setObjectName(QStringLiteral("acAddCompCert"));
    QMenu* pm = cheques->pm;
    auto* sub = new QMenu(QStringLiteral("Completion certificate"), editor);
    sub->setObjectName(QStringLiteral("miCompCert"));
    sub->addActions({acAddComplCert, acGoComplCert});
    pm->addSeparator();
    pm->addMenu(sub);
}

// Creates both actions with the owner as parent, so they live as long as the host window.
// Exceptions are caught inside each slot because Qt does not support letting them pass through its
// event loop.
void HotelChequeCertificates::makeActions(QWidget* owner)
{
    acAddComplCert = new QAction(QStringLiteral("New completion certificate"), owner);
    acAddComplCert->setObjectName(QStringLiteral("acAddComplCert"));
    acGoComplCert = new QAction(QStringLiteral("Completion certificates"), owner);
    acGoComplCert->setObjectName(QStringLiteral("acGoComplCert"));
    connect(acAddComplCert, &QAction::triggered, this, [this] {
        try {
            AddComplCert();
        } catch (const std::exception& e) {
            // An error that is not recognised as a database error still gets a message here, so a
            // failed insert does not pass silently.
            if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
                ShowErrorMessage(QStringLiteral("cantinsertdata"), QString::fromUtf8(e.what()));
        }
    });
    connect(acGoComplCert, &QAction::triggered, this, [this] {
        try {
            GoComplCert();
        } catch (const std::exception& e) {
            ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e);
        }
    });
}

// Null in the journal. AddComplCert also reads the null as the sign that its form keeps its own
// transactions, so a change here changes who commits the certificate.
fbsql::Transaction* HotelChequeCertificates::work() const
{
    return m_editor ? m_cheques->tru() : nullptr;
}

// Returns true once the refusal has been shown, so the caller only has to stop. In the editor the
// search runs twice, first inside its transaction, which sees a certificate made there but not yet
// committed, then outside it.
bool HotelChequeCertificates::refusedAsExisting(std::int64_t cheque)
{
    // The refusal names the certificate: the message's text, " # " and its number.
    auto refuse = [](const char* key, const QVariant& num) {
        if (TUDBDialogs* d = MainDialogs())
            d->Error(d->GetMessage(QLatin1String(key)) + QStringLiteral(" # ") + num.toString());
    };
    const QString statement = QLatin1String(kExisting);
    QVariant num = SqlExecValue(statement, {idOf(cheque)}, work());
    if (isSet(num)) {
        refuse("actexists", num);
        return true;
    }
    // The editor's transaction may not see a certificate another desk committed since.
    if (m_editor) {
        num = SqlExecValue(statement, {idOf(cheque)});
        if (isSet(num)) {
            refuse("notexistschaccom", num);
            return true;
        }
    }
    return false;
}

// Makes the certificate in a fixed order: check that none exists, find the folder, insert the
// header through the certificate form, fill its lines by procedure, then offer to post it. Each
// later step needs the id or the rows left by the one before.
void HotelChequeCertificates::AddComplCert()
{
    if (!m_cheques->hasRows())
        return;
    dataset::Query* ch = m_cheques->qr();
    const std::int64_t cheque = m_cheques->ID();
    if (cheque <= 0 || refusedAsExisting(cheque))
        return;
    // Without a default folder the action ends here with nothing written, since the new record
    // needs a GRP_ID.
    QVariant folder;
    GetDefaultNode(QStringLiteral("JOR_COMPL_CERT"), false, folder);
    if (!isSet(folder))
        return;
    fbsql::Transaction* w = work();
    {
        // The form lives only in this block and is never shown as a journal here; its master grid
        // does the insert. It is gone before the cheque row is read again below.
        const std::unique_ptr<TfJOR_COMPL_CERT> form = OpenComplCertForNewDocument(m_owner);
        uGeoGrid::TfrGrid* grid = form->frMaster;
        // From the reservation editor the certificate waits for the editor's OK; the grid
        // gets its own transaction back before the form goes.
        struct GridBack {
            // Declared after the form, so it is destroyed before it, also when an exception leaves
            // the block. Without this the form would go while its grid is still open on a
            // transaction that belongs to the editor.
            uGeoGrid::TfrGrid* g;
            bool borrowed;
            ~GridBack()
            {
                if (!borrowed)
                    return;
                g->Close();
                g->setTr(nullptr);
                g->setTru(nullptr);
            }
        } gridBack{grid, w != nullptr};
        // The grid is closed before its transactions are exchanged and opened again under the
        // borrowed one. Auto-commit goes off because a commit by the grid would also commit the
        // editor's other pending work, and Cancel could no longer undo it.
        if (w) {
            grid->Close();
            grid->setTr(w);
            grid->setTru(w);
            grid->setAutoCommit(false);
            grid->Open();
        }
        // These values prefill the new record. HT_CHECK_ID matters most: it is the column
        // kExisting searches, so a certificate saved without it would not stop a second one for
        // the same cheque.
        grid->AddPreValue(QStringLiteral("GRP_ID"), folder);
        grid->AddPreValue(QStringLiteral("DATE_TIME"), GetServerDateTime());
        grid->AddPreValue(QStringLiteral("CONTRAGENT_TYPE_ID"), ch->value(QStringLiteral("PAYER_TYPE_ID")));
        grid->AddPreValue(QStringLiteral("CONTRAGENT_ID"), ch->value(QStringLiteral("PAYER_ID")));
        grid->AddPreValue(QStringLiteral("HT_CHECK_ID"), idOf(cheque));
        grid->AddPreValue(QStringLiteral("DESCR"), FormMessage(QStringLiteral("complfromhtcheck")) + QLatin1Char(' ') +
                                                       ch->value(QStringLiteral("NUM")).toString());
        // When the user cancels the insert, neither the procedure nor the posting question runs.
        // On success the id is read from the grid's current row, which is the new certificate.
        if (grid->ExecuteGridAction(eacAdd)) {
            const QVariant certificate = grid->qr()->value(QStringLiteral("ID"));
            SqlExecValue(QStringLiteral("execute procedure Z$COMPL_FROM_HT_CHECK_I (:ID, :HD_ID)"),
                         {idOf(cheque), certificate}, w);
            // The procedure changed data on the server without the grid knowing, so the row is
            // read again before the user is asked about posting.
            grid->qr()->refreshRecord();
            // Posted through the state procedure, so the posting right is checked.
            if (ShowConfirmMessage(QStringLiteral("doccrtdfixconf"))) {
                // Runs in the same transaction as the insert, so in the editor a posted state is
                // also undone if the editor's work is rolled back.
                SqlExecValue(QStringLiteral("execute procedure SET_DOC_STATE('JOR_COMPL_CERT', :ID, 1)"), {certificate},
                             w);
                grid->qr()->refreshRecord();
            }
        }
    }
    ch->refreshRecord();
}

// Opens the certificates filtered to one cheque, for example "HT_CHECK_ID = 57" for cheque 57. A
// cheque without a certificate opens nothing. The journal gets a separate window that stays open;
// the editor gets a modal one, because its transaction must not be used after the editor ends it.
void HotelChequeCertificates::GoComplCert()
{
    if (!m_cheques->hasRows())
        return;
    const std::int64_t cheque = m_cheques->ID();
    if (!isSet(SqlExecValue(QLatin1String(kExisting), {idOf(cheque)}, work())))
        return;
    const QString filter = QStringLiteral("HT_CHECK_ID = ") + QString::number(cheque);
    if (!m_editor) {
        auto* journal = new TfJOR_COMPL_CERT(nullptr);
        // The cheque id becomes part of the object name, so windows opened for different cheques
        // carry different names.
        journal->setObjectName(journal->objectName() + QStringLiteral("_") + QString::number(cheque));
        // Modal mode and the filter are set before OpenData so that the first read is already
        // limited to this cheque. The mode is taken back after the window is shown, as this window
        // is not modal.
        journal->ModalMode = true;
        journal->setModalFilter(filter);
        journal->OpenData();
        if (QMdiArea* area = mainMdiArea()) {
            QMdiSubWindow* sub = area->addSubWindow(journal);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->resize(journal->size());
            journal->show();
            area->setActiveSubWindow(sub);
        } else {
            journal->show();
        }
        journal->ModalMode = false;
        journal->LocateInTree(idOf(0));
        return;
    }
    // From the reservation editor: modal, reading and writing in the editor's transaction.
    TfJOR_COMPL_CERT journal(m_owner);
    // This journal is a local variable, so Qt must not delete it on close; that would destroy it a
    // second time when the function returns.
    journal.setAttribute(Qt::WA_DeleteOnClose, false);
    journal.ModalMode = true;
    journal.setModalFilter(filter);
    fbsql::Transaction* w = work();
    // Declared after the journal and so run before its destructor: every frame is closed and lets
    // go of the editor's transaction, even if opening or showing the journal throws.
    struct Back {
        TfJOR_COMPL_CERT& j;
        ~Back()
        {
            for (TfrData* f : j.findChildren<TfrData*>()) {
                f->Close();
                f->setTr(nullptr);
                f->setTru(nullptr);
            }
        }
    } back{journal};
    // All frames of the journal are switched, not only the master, so that tree, certificates and
    // lines see the same uncommitted data and none of them commits on its own.
    for (TfrData* f : journal.findChildren<TfrData*>()) {
        f->setTr(w);
        f->setTru(w);
        f->setAutoCommit(false);
    }
    journal.OpenData();
    journal.exec();
}

// ---- the cheque's header ----------------------------------------------------------------

TfJOR_HT_CHECKS_EDITOR::TfJOR_HT_CHECKS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_CHECKS_EDITOR"));
    setWindowTitle(QStringLiteral("Hotel cheque"));
    resize(520, 250);
    label(this, "lNUM", QStringLiteral("Number"), 8, 8, 160);
    control<TUDBEdit>(this, "edNUM", "NUM", QRect(8, 26, 160, 24));
    label(this, "lDATE_TIME", QStringLiteral("Date"), 176, 8, 200);
    control<TUDBDateTimeEditor>(this, "edDATE_TIME", "DATE_TIME", QRect(176, 26, 200, 24))
        ->SetKind(TdtKind::dtDateTime);
    label(this, "lPayer", QStringLiteral("Payer"), 8, 56, 504);
    cbPayer = new QComboBox(this);
    cbPayer->setObjectName(QStringLiteral("cbPayer"));
    cbPayer->setGeometry(8, 74, 504, 24);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // filling the list does not write into the cheque through this slot.
    connect(cbPayer, &QComboBox::activated, this, [this](int i) {
        dataset::Query* q = DataSource();
        // Each item carries the pair of payer type and id. Both are written together, since an id
        // means nothing without the catalogue its type points to.
        const QVariantList payer = cbPayer->itemData(i).toList();
        if (!q || payer.size() != 2)
            return;
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("PAYER_TYPE_ID"), payer.value(0));
        q->setValue(QStringLiteral("PAYER_ID"), payer.value(1));
    });
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, 104, 504);
    lookup(
        this, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 122, 504, 24));
    label(this, "lSPD", QStringLiteral("Seller"), 8, 152, 504);
    edSPD = new QLineEdit(this);
    edSPD->setObjectName(QStringLiteral("edSPD"));
    edSPD->setGeometry(8, 170, 504, 24);
    // Read-only because the text is a name looked up from SPD_HID in FormShow and is not bound to
    // a column.
    edSPD->setReadOnly(true);
}

void TfJOR_HT_CHECKS_EDITOR::FormShow()
{
    TfEditor::FormShow();
    FillChequePayers();
    dataset::Query* q = DataSource();
    const QVariant spd = q ? q->value(QStringLiteral("SPD_HID")) : QVariant();
    edSPD->setText(isSet(spd) ? SqlExecValue(QStringLiteral("select NAME from DIC_ORG where ID = :ID"), {spd}, Work).toString()
                              : QString());
}

// Rebuilds the payer list from the server and selects the cheque's own payer by type and id
// together, as the same id may occur under two types. With rows (0, 12) and (2, 40) and a cheque
// holding 2 and 40, chosen becomes 1. An empty list leaves chosen at -1 and the cheque untouched.
void TfJOR_HT_CHECKS_EDITOR::FillChequePayers()
{
    cbPayer->clear();
    dataset::Query* q = DataSource();
    if (!q)
        return;
    TResults rows;
    // The group by folds repeated payers into one item. The second parameter is 1 only when the
    // header was opened from a reservation line and that line is in group view; GroupView alone
    // has no effect.
    SqlSelectRows(QStringLiteral("select PAYER_TYPE, PAYER_ID, PAYER_NAME from GET_PAYERS_FOR_HOTEL_CHECK(:HD_ID, :GV) "
                                 "group by 1, 2, 3"),
                  {q->value(QStringLiteral("HD_ID")), FromReservationLine && GroupView ? 1 : 0}, rows, Work);
    int chosen = -1;
    for (const auto& r : rows) {
        cbPayer->addItem(r.value(2).toString(), QVariantList{r.value(0), r.value(1)});
        if (r.value(0).toInt() == q->value(QStringLiteral("PAYER_TYPE_ID")).toInt() &&
            r.value(1).toLongLong() == q->value(QStringLiteral("PAYER_ID")).toLongLong())
            chosen = cbPayer->count() - 1;
    }
    // Opening the header changes nothing: only a cheque whose payer is none of these takes
    // the first of them.
    if (chosen < 0 && cbPayer->count() > 0) {
        chosen = 0;
        if (q->state() == dataset::State::Browse)
            q->edit();
        const QVariantList payer = cbPayer->itemData(0).toList();
        q->setValue(QStringLiteral("PAYER_TYPE_ID"), payer.value(0));
        q->setValue(QStringLiteral("PAYER_ID"), payer.value(1));
    }
    cbPayer->setCurrentIndex(chosen);
}

// ---- the journal ----------------------------------------------------------------------

TfJOR_HT_CHECKS::TfJOR_HT_CHECKS(QWidget* owner) : TfJorDSDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_CHECKS"));
    setWindowTitle(QStringLiteral("Hotel cheques"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    numerator = QStringLiteral("JOR_HT_CHECKS");
    ensureCreated();
}

// Sets up the grids after the base class has made them: the filter for both tree and list, the
// header editor, the locks on inserting, and the certificate submenu.
void TfJOR_HT_CHECKS::FormCreate()
{
    TfJorDSDetailEx::FormCreate();
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_HT_CHECKS_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_HT_CHECKS_FILTER_EDITOR(o); };
    // New hotel cheques come from the reservation line editor, not from here; the cheque and
    // its lines are read here and moved between open and posted.
    frMaster->setCanInsert(false);
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_HT_CHECKS_EDITOR(o); };
    // The actions are switched off as well as hidden, so that their shortcuts cannot start them
    // either. The tool buttons are separate widgets and are hidden on their own below.
    for (QAction* a : {frMaster->acAdd, frMaster->acCopy})
        if (a) {
            a->setEnabled(false);
            a->setVisible(false);
        }
    for (QWidget* b : std::initializer_list<QWidget*>{frMaster->tbAdd, frMaster->tbCopy})
        if (b)
            b->setVisible(false);
    frDetail->setCanInsert(false);
    frDetail->setCanUpdate(false);
    for (QAction* a : {frDetail->acAdd, frDetail->acCopy, frDetail->acEdit})
        if (a) {
            a->setEnabled(false);
            a->setVisible(false);
        }
    for (QWidget* b : std::initializer_list<QWidget*>{frDetail->tbAdd, frDetail->tbCopy, frDetail->tbEdit})
        if (b)
            b->setVisible(false);
    certificates = new HotelChequeCertificates(this, frMaster);
    // Places the submenu above the last two entries: with 10 actions it goes before index 8. With
    // one or two it goes first, and with an empty menu value() gives null, which makes insertMenu
    // append.
    const QList<QAction*> items = frMaster->pm->actions();
    QAction* before = items.value(qMax(0, items.size() - 2));
    miCompCert = new QMenu(QStringLiteral("miCompCert"), this);
    miCompCert->setObjectName(QStringLiteral("miCompCert"));
    miCompCert->addAction(certificates->acAddComplCert);
    miCompCert->addAction(certificates->acGoComplCert);
    // Replaces the names given in makeActions with the journal's own; the helper works through its
    // pointers, so renaming does not affect it.
    certificates->acAddComplCert->setObjectName(QStringLiteral("miAddComplCert"));
    certificates->acGoComplCert->setObjectName(QStringLiteral("miGoComplCert"));
    frMaster->pm->insertMenu(before, miCompCert);
}

// ---- the filter -----------------------------------------------------------------------

TfJOR_HT_CHECKS_FILTER_EDITOR::TfJOR_HT_CHECKS_FILTER_EDITOR(QWidget* owner) : TfBASE_STATE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_CHECKS_FILTER_EDITOR"));
    label(this, "lNUM", QStringLiteral("Num"), 8, 124, 120);
    auto* num = new QLineEdit(this);
    num->setObjectName(QStringLiteral("edNUM"));
    num->setGeometry(130, 120, 226, 24);
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, 154, 120);
    lookupFilter(
        this, "edSUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(130, 150, 226, 24));
    label(this, "lPAYER_TYPE", QStringLiteral("Payer type"), 8, 184, 120);
    cbPAYER_TYPE = new TUComboBoxEx(this);
    cbPAYER_TYPE->setObjectName(QStringLiteral("cbPAYER_TYPE"));
    cbPAYER_TYPE->setGeometry(130, 180, 226, 24);
    // Each item is text, an arrow and the value behind it. The numbers must match the order of the
    // edits array in cbPAYER_TYPEChange.
    cbPAYER_TYPE->addItems({QStringLiteral("all->null"), QStringLiteral("org->0"), QStringLiteral("employee->1"),
                            QStringLiteral("client->2")});
    cbPAYER_TYPE->Loaded();
    cbPAYER_TYPE->setCurrentIndex(0);
    label(this, "lPAYER", QStringLiteral("Payer"), 8, 214, 120);
    // The three pickers share one rectangle, so only one of them may be visible at a time;
    // cbPAYER_TYPEChange sees to that.
    edORG_ID = lookupFilter(
        this, "edORG_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(130, 210, 226, 24));
    edEMPLOYEE_ID = lookupFilter(
        this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(130, 210, 226, 24));
    edCLIENT_ID = lookupFilter(
        this, "edCLIENT_ID", QStringLiteral("DIC_CLIENT"), QStringLiteral("CODE_NAME"), [] { return NewDicClient(); },
        QRect(130, 210, 226, 24));
    connect(cbPAYER_TYPE, &QComboBox::currentIndexChanged, this, [this] { cbPAYER_TYPEChange(); });
    resize(width(), qMax(height(), 280));
    // Called by hand because index 0 was selected before the signal was connected.
    cbPAYER_TYPEChange();
}

void TfJOR_HT_CHECKS_FILTER_EDITOR::FormCreate()
{
    TfBASE_STATE_FILTER_EDITOR::FormCreate();
    // The translated items carry their values again.
    if (cbPAYER_TYPE->count() > 0 && cbPAYER_TYPE->itemText(0).contains(QLatin1String("->"))) {
        cbPAYER_TYPE->ParseValues();
        cbPAYER_TYPE->setCurrentIndex(0);
    }
    cbPAYER_TYPEChange();
}

void TfJOR_HT_CHECKS_FILTER_EDITOR::showEvent(QShowEvent* e)
{
    TfBASE_STATE_FILTER_EDITOR::showEvent(e);
    cbPAYER_TYPEChange();
}

// Shows the picker of the chosen type and empties the others, so a payer picked earlier under
// another type does not stay in the filter unseen. For type 2 the organisation and employee
// pickers are cleared and hidden and the client one is enabled. With no type, kind is -1 and the
// organisation picker remains visible but disabled, as a placeholder.
void TfJOR_HT_CHECKS_FILTER_EDITOR::cbPAYER_TYPEChange()
{
    const QVariant v = cbPAYER_TYPE->Value();
    const int kind = isSet(v) ? v.toInt() : -1;
    QWidget* edits[3] = {edORG_ID, edEMPLOYEE_ID, edCLIENT_ID};
    for (int i = 0; i < 3; ++i) {
        const bool on = kind == i;
        if (!on)
            if (auto* b = qobject_cast<uLookup::TUButtonEdit*>(edits[i]))
                b->SetValue(QVariant());
        edits[i]->setEnabled(on);
        edits[i]->setVisible(kind < 0 ? i == 0 : on);
    }
}

// Registers a factory under the table's name; the journal itself is built only when the factory is
// called.
void RegisterHotelChequeForms()
{
    RegisterTableForm(QStringLiteral("JOR_HT_CHECKS"), [](QWidget* o) { return new TfJOR_HT_CHECKS(o); });
}

} // namespace tarvik
