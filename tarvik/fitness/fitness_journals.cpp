/*
 * Builds the journals of fitness cheques and of trainings with their editors, plus a filter dialog
 * for cheques, and registers both journals under their table names. The journals give their frames
 * editor factories and put starting values into new rows; the editors tie most controls to row
 * fields by name. The price and place combos are filled by hand instead: on show, and again when
 * the pack or hall they depend on is picked or cleared. While they refill, m_filling keeps their
 * signals from writing into the row.
 */
#include "tarvik/fitness/fitness_journals.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fitness/pack_catalogue.h"
#include "tarvik/fitness/training_editor.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"

#include <QComboBox>
#include <QLabel>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// The catalogue of a table registered by another part of the program, none while it has
// no window.
TDicClass registeredCatalogue(const QString& table)
{
    // Tested when the editor is built: a catalogue registered later is not picked up by an editor
    // that already exists.
    if (!TableFormRegistered(table))
        return {};
    const TTableFormClass cls = FindTableFormClass(table);
    return [cls]() -> TfDicEx* {
        QWidget* w = cls(nullptr);
        auto* dic = qobject_cast<TfDicEx*>(w);
        // The window was made without a parent, so one of an unexpected type has no owner and must
        // be deleted here; the caller then gets null.
        if (!dic)
            delete w;
        return dic;
    };
}

TUDBDateTimeEditor* dateTime(QWidget* parent, const char* name, const char* field, const QRect& bounds)
{
    auto* e = control<TUDBDateTimeEditor>(parent, name, field, bounds);
    e->SetKind(TdtKind::dtDateTime);
    return e;
}

// Runs after the lookup wrote its pick into the row.
void afterPick(TUDBLookupCombo* e, std::function<void()> then)
{
    // The present handler is copied before it is replaced and is called first. The follow-up reads
    // the row, so in the other order it would fill its list for the previous pick. Call this only
    // after the lookup has its own handlers, or they would replace the chained ones.
    const auto pick = e->OnBtnClick;
    e->OnBtnClick = [pick, then](QObject* sender) {
        if (pick)
            pick(sender);
        then();
    };
    // Clearing is chained as well; otherwise the dependent list would go on showing entries for a
    // value that is gone.
    const auto clear = e->OnClearBtnClick;
    e->OnClearBtnClick = [clear, then] {
        if (clear)
            clear();
        then();
    };
}

void selectData(QComboBox* c, const QVariant& v)
{
    // Index -1 shows the combo with no choice, both for an unset value and for one the list lacks.
    // Ids are compared as 64-bit numbers, so the variants may hold different integer types.
    int index = -1;
    if (isSet(v))
        for (int i = 0; i < c->count(); ++i)
            if (c->itemData(i).toLongLong() == v.toLongLong())
                index = i;
    c->setCurrentIndex(index);
}

// The select must take exactly one parameter and return the id first and the text second. The
// combo is cleared before the key is tested, so an unset key leaves an empty list, not the old
// one.
void fillCombo(QComboBox* c, const QString& sql, const QVariant& key)
{
    c->clear();
    if (!isSet(key))
        return;
    TResults rows;
    SqlSelectRows(sql, {key}, rows);
    for (const QVariantList& r : rows)
        c->addItem(r.value(1).toString(), r.value(0));
}

// A null query counts as not being edited, so callers need no check of their own.
bool editing(dataset::Query* q)
{
    return q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert);
}

} // namespace

// ---- fitness cheques ------------------------------------------------------------------

TfJOR_FT_CHECKS::TfJOR_FT_CHECKS(QWidget* owner) : TfJorDSEx(owner)
{
    setObjectName(QStringLiteral("fJOR_FT_CHECKS"));
    setWindowTitle(QStringLiteral("Fitness cheques"));
    // The window deletes itself when closed; a pointer kept beyond that is dangling.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 600);
    // Here the object is already a TfJOR_FT_CHECKS, so virtual calls made from this point reach
    // the overrides below; during a base constructor they would not.
    ensureCreated();
}

void TfJOR_FT_CHECKS::FormCreate()
{
    TfJorDSEx::FormCreate();
    numerator = QStringLiteral("jor_ft_checks");
    frTree->setGenerator(QStringLiteral("GEN_JOR_FT_CHECKS_GRP_ID"));
    // The frames get factories, not dialogs: each call builds a new one for the owner passed in.
    // Tree and master share the same filter class.
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_FT_CHECKS_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_FT_CHECKS_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_FT_CHECKS_FILTER_EDITOR(o); };
}

void TfJOR_FT_CHECKS::frMasterAfterInsert(dataset::Query& q)
{
    // The base sets its values first, so those below win where both write the same field.
    TfJorDSEx::frMasterAfterInsert(q);
    const std::int64_t subdivision = GetCashSubdivisionID();
    q.setValue(QStringLiteral("DOC_STATE"), 0);
    // Zero or less is stored as NULL, yet the shift lookup below still receives the number as it
    // came.
    q.setValue(QStringLiteral("SUBDIVISION_ID"), subdivision > 0 ? id64(subdivision) : QVariant());
    // The database refuses, with its message, when the subdivision has no open shift.
    q.setValue(QStringLiteral("SHIFTS_ID"), id64(GetLastOpenShift(1, subdivision)));
    q.setValue(QStringLiteral("SUM_BASE"), 0);
    q.setValue(QStringLiteral("SUM_"), 0);
}

TfJOR_FT_CHECKS_EDITOR::TfJOR_FT_CHECKS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_FT_CHECKS_EDITOR"));
    setWindowTitle(QStringLiteral("Fitness cheque"));
    resize(500, 330);
    label(this, "lNUM", QStringLiteral("Number"), 8, 8, 150);
    control<TUDBEdit>(this, "edNUM", "NUM", QRect(8, 26, 150, 24));
    label(this, "lDATE_TIME", QStringLiteral("Date"), 170, 8, 200);
    dateTime(this, "edDATE_TIME", "DATE_TIME", QRect(170, 26, 200, 24));
    label(this, "lCLIENT_ID", QStringLiteral("Client"), 8, 56, 236);
    lookup(
        this, "edCLIENT_ID", "CLIENT_ID", QStringLiteral("DIC_CLIENT"), QStringLiteral("CODE_NAME"),
        [] { return NewDicClient(); }, QRect(8, 74, 236, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 256, 56, 236);
    lookup(
        this, "edEMPLOYEE_ID", "EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(256, 74, 236, 24));
    label(this, "lPACK_ID", QStringLiteral("Pack"), 8, 104, 236);
    // Kept in a member, unlike the other lookups, because the price combo depends on it.
    edPACK_ID = lookup(
        this, "edPACK_ID", "PACK_ID", QStringLiteral("DIC_FT_PACK"), QStringLiteral("NAME"),
        [] { return static_cast<TfDicEx*>(new TfDIC_FT_PACK); }, QRect(8, 122, 236, 24));
    label(this, "lPACK_PRICE_ID", QStringLiteral("Price variant"), 256, 104, 236);
    cbPACK_PRICE_ID = new QComboBox(this);
    cbPACK_PRICE_ID->setObjectName(QStringLiteral("cbPACK_PRICE_ID"));
    cbPACK_PRICE_ID->setGeometry(256, 122, 236, 24);
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, 152, 484);
    lookup(
        this, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 170, 484, 24));
    label(this, "lSUM_BASE", QStringLiteral("Base sum"), 8, 200, 150);
    control<TUDBCalcEdit>(this, "edSUM_BASE", "SUM_BASE", QRect(8, 218, 150, 24));
    label(this, "lSUM_", QStringLiteral("Sum"), 170, 200, 150);
    control<TUDBCalcEdit>(this, "edSUM_", "SUM_", QRect(170, 218, 150, 24));
    afterPick(edPACK_ID, [this] { FillPackPrices(); });
    // currentIndexChanged also fires when code changes the index. Adding the first item to an
    // empty combo selects it, so without the m_filling test each refill would overwrite the row's
    // price variant with the first one in the list.
    connect(cbPACK_PRICE_ID, &QComboBox::currentIndexChanged, this, [this](int i) {
        dataset::Query* q = DataSource();
        // A choice reaches the row only while it is in Edit or Insert; index -1, sent when the
        // list is cleared, carries no id.
        if (m_filling || !editing(q) || i < 0)
            return;
        q->setValue(QStringLiteral("PACK_PRICE_ID"), cbPACK_PRICE_ID->itemData(i));
    });
    InstallAligner(this);
}

void TfJOR_FT_CHECKS_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // The row's pack may already be set when the editor opens, and no pick happens then to trigger
    // the filling.
    FillPackPrices();
}

void TfJOR_FT_CHECKS_EDITOR::FillPackPrices()
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    // Raised before the first change to the combo and lowered after the last, since clearing,
    // adding and selecting all signal. Example: with variants 11 and 12 and 12 in the row, filling
    // first selects 11, then selectData moves to index 1, and the row holds 12 throughout.
    m_filling = true;
    fillCombo(cbPACK_PRICE_ID, QStringLiteral("select ID_, RESULT from GET_FT_PACK_DAYS_AND_PRICE (:ID)"),
              q->value(QStringLiteral("PACK_ID")));
    selectData(cbPACK_PRICE_ID, q->value(QStringLiteral("PACK_PRICE_ID")));
    m_filling = false;
}

// The controls here get no field name, since a filter describes a search and not a cheque row;
// that is why the number is a plain QLineEdit where the cheque editor uses a TUDBEdit.
TfJOR_FT_CHECKS_FILTER_EDITOR::TfJOR_FT_CHECKS_FILTER_EDITOR(QWidget* owner) : TfBASE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_FT_CHECKS_FILTER_EDITOR"));
    resize(420, 250);
    label(this, "lNUM", QStringLiteral("Number"), 8, 8, 200);
    auto* num = new QLineEdit(this);
    num->setObjectName(QStringLiteral("edNUM"));
    num->setGeometry(8, 26, 200, 24);
    label(this, "lCLIENT_ID", QStringLiteral("Client"), 8, 56, 404);
    lookupFilter(
        this, "edCLIENT_ID", QStringLiteral("DIC_CLIENT"), QStringLiteral("CODE_NAME"), [] { return NewDicClient(); },
        QRect(8, 74, 404, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, 104, 404);
    lookupFilter(
        this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(8, 122, 404, 24));
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, 152, 404);
    lookupFilter(
        this, "edSUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 170, 404, 24));
    InstallAligner(this);
}

// ---- trainings ------------------------------------------------------------------------

TfJOR_FT_SCHEDULER::TfJOR_FT_SCHEDULER(QWidget* owner) : TfJorDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_FT_SCHEDULER"));
    setWindowTitle(QStringLiteral("Trainings journal"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 620);
    ensureCreated();
}

void TfJOR_FT_SCHEDULER::FormCreate()
{
    // Must come before the rest: the handlers saved further down are the ones in place after the
    // base has run, and they are chained, not lost.
    TfJorDetailEx::FormCreate();
    frTree->setGenerator(QStringLiteral("GEN_JOR_FT_SCHEDULER_GRP_ID"));
    frDetail->setGenerator(QStringLiteral("GEN_JOR_FT_SCHEDULER_DT_ID"));
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_FT_SCHEDULER_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfFT_CLIENT_DT_EDITOR(o); };
    if (frDetail->acCopy) {
        frDetail->acCopy->setVisible(false);
        frDetail->acCopy->setEnabled(false);
    }
    // The list of a training's clients is not narrowed to another service here.
    const auto before = frDetail->BeforeOpen;
    // The earlier handler runs first, so the null set here is what the query opens with even if
    // that handler gave the parameter a value.
    frDetail->BeforeOpen = [before](dataset::Query& q) {
        if (before)
            before(q);
        q.setParam(QStringLiteral("IN_PRICE_LIST_ID"), QVariant());
    };
    const auto inserted = frDetail->AfterInsert;
    // A client added to a training is put down to the employee of the current session, after any
    // earlier handler has set its own values.
    frDetail->AfterInsert = [inserted](dataset::Query& q) {
        if (inserted)
            inserted(q);
        q.setValue(QStringLiteral("EMPLOYEE_ID"), CurrentSession().EmployeeID());
    };
}

void TfJOR_FT_SCHEDULER::frMasterAfterInsert(dataset::Query& q)
{
    TfJorDetailEx::frMasterAfterInsert(q);
    // A new training takes one client until someone raises it; this is also the lowest value the
    // editor's spin box accepts.
    q.setValue(QStringLiteral("MAX_CLIENTS"), 1);
}

TfJOR_FT_SCHEDULER_EDITOR::TfJOR_FT_SCHEDULER_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_FT_SCHEDULER_EDITOR"));
    setWindowTitle(QStringLiteral("Training"));
    resize(500, 380);
    label(this, "lDATE_TIME", QStringLiteral("Start"), 8, 8, 236);
    dateTime(this, "edDATE_TIME", "DATE_TIME", QRect(8, 26, 236, 24));
    label(this, "lTIME_STOP", QStringLiteral("End"), 256, 8, 236);
    dateTime(this, "edTIME_STOP", "TIME_STOP", QRect(256, 26, 236, 24));
    label(this, "lTRAINER_ID", QStringLiteral("Trainer"), 8, 56, 236);
    lookup(
        this, "edTRAINER_ID", "TRAINER_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(8, 74, 236, 24));
    label(this, "lMAX_CLIENTS", QStringLiteral("Clients at most"), 256, 56, 236);
    auto* spin = control<TUDBSpinEdit>(this, "edMAX_CLIENTS", "MAX_CLIENTS", QRect(256, 74, 120, 24));
    spin->setRange(1, 10000);
    label(this, "lROOM_ID", QStringLiteral("Hall"), 8, 104, 236);
    // The hall catalogue comes through the form registry, so this lookup has an empty catalogue
    // factory if DIC_ROOMS was not registered when the editor was built.
    edROOM_ID = lookup(this, "edROOM_ID", "ROOM_ID", QStringLiteral("DIC_ROOMS"), QStringLiteral("NAME"),
                       registeredCatalogue(QStringLiteral("DIC_ROOMS")), QRect(8, 122, 236, 24));
    label(this, "lPLACE_ID", QStringLiteral("Place"), 256, 104, 236);
    cbPLACE_ID = new QComboBox(this);
    cbPLACE_ID->setObjectName(QStringLiteral("cbPLACE_ID"));
    cbPLACE_ID->setGeometry(256, 122, 236, 24);
    label(this, "lPRICE_LIST_ID", QStringLiteral("Service"), 8, 152, 484);
    lookup(
        this, "edPRICE_LIST_ID", "PRICE_LIST_ID", QStringLiteral("FT_PRICE_LIST_GOODS"), QStringLiteral("NAME"),
        [] { return NewDicPriceList(); }, QRect(8, 170, 484, 24));
    label(this, "lDESCR", QStringLiteral("Description"), 8, 200, 484);
    control<TUDBMemo>(this, "mDESCR", "DESCR", QRect(8, 218, 484, 100));
    afterPick(edROOM_ID, [this] { FillPlaces(); });
    // activated fires for a user's choice only, not for changes made by code, so refilling the
    // list does not get here.
    connect(cbPLACE_ID, &QComboBox::activated, this, [this](int i) {
        dataset::Query* q = DataSource();
        if (m_filling || !q || i < 0)
            return;
        // A row that is only being viewed is switched to editing first, so choosing a place is
        // enough to start a change.
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("PLACE_ID"), cbPLACE_ID->itemData(i));
    });
    InstallAligner(this);
}

void TfJOR_FT_SCHEDULER_EDITOR::FormShow()
{
    TfEditor::FormShow();
    FillPlaces();
}

// Works as FillPackPrices does, with the hall as key. A row without a hall gives an empty list and
// no selected place; a missing or closed query leaves the combo as it was.
void TfJOR_FT_SCHEDULER_EDITOR::FillPlaces()
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    m_filling = true;
    fillCombo(cbPLACE_ID, QStringLiteral("select ID, NAME from DIC_ROOMS_PLACES where ROOM_ID = :ID"),
              q->value(QStringLiteral("ROOM_ID")));
    selectData(cbPLACE_ID, q->value(QStringLiteral("PLACE_ID")));
    m_filling = false;
}

// Has to run before either journal is looked up by its table name. Each factory call makes a
// separate window for the owner it is given.
void RegisterFitnessJournals()
{
    RegisterTableForm(QStringLiteral("JOR_FT_CHECKS"), [](QWidget* o) { return new TfJOR_FT_CHECKS(o); });
    RegisterTableForm(QStringLiteral("JOR_FT_SCHEDULER"), [](QWidget* o) { return new TfJOR_FT_SCHEDULER(o); });
}

} // namespace tarvik
