/*
 * Implements the tariff plan catalogue and its editors as three linked levels: plans, their room
 * categories, and the price rows of each category. Opening runs down the levels, each grid's
 * AfterOpen opening the next, and a new row takes its parent's ID into HD_ID. The rights to change
 * the lower levels come from the folder of the current plan: readRights fetches them and
 * applyDetailAbilities spreads them over the two detail grids. The category and price editors hold
 * lists of their own, which work inside the owner grid's write transaction, so a new parent record
 * is posted before its list opens. In editors with hand-filled controls, m_loading keeps the
 * filling from being written back to the record.
 */
#include "tarvik/hotel/tariff_plans.h"

#include "common/fbexception/fbexception.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/date_controls.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/ui_helpers.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/channel_manager_jobs.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// May be null, so callers test the result before they show anything.
TUDBDialogs* dialogs() { return MainGridFrameSources().dlg; }

// Without a dialogs object the key itself is returned, so the caller still has some text to show.
QString message(const char* key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

// Gives an invalid variant when no options source is installed; callers treat that the same as an
// option that is not set.
QVariant globalOption(const char* name)
{
    const auto& opts = MainGridFrameSources().globalOptions;
    return opts ? opts().value(QLatin1String(name)) : QVariant();
}

// The null tests matter because a null variant converts to 0, and an unset field would otherwise
// match a value of 0.
bool intIs(const QVariant& v, int value) { return v.isValid() && !v.isNull() && v.toInt() == value; }

QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

// The catalogue of a table as the registry makes it, for a picker that frees it itself.
TDicClass registered(const char* table)
{
    // Copied into a QString that the returned lambda owns, since the lambda runs later, when a
    // picker wants the form.
    const QString t = QLatin1String(table);
    return [t]() -> TfDicEx* {
        // Created without an owner, which leaves its lifetime to the picker. Delete-on-close is
        // turned off because a catalogue form may switch it on in its constructor, as
        // TfDIC_TARIFF_PLAN does, and closing would then delete an object the picker still holds.
        // A form of another class yields null.
        auto* f = qobject_cast<TfDicEx*>(FindTableFormClass(t)(nullptr));
        if (f)
            f->setAttribute(Qt::WA_DeleteOnClose, false);
        return f;
    };
}

// A record that is still being inserted is posted and put back into edit, so that its
// lists can refer to it.
void postInserted(dataset::Query* q)
{
    // Acts only in the Insert state. After the first call the record is in edit, so the page
    // switches and the inner grids can call this again without a second post.
    if (q && q->isActive() && q->state() == dataset::State::Insert) {
        q->post();
        q->edit();
    }
}

// The items are added before the caller connects anything, so the index change caused by filling
// the box does not reach a handler.
QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, const QRect& bounds)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    c->setGeometry(bounds);
    return c;
}

// A list of an editor's record, written in the owner grid's write transaction so that OK
// or Cancel keeps or drops the record and its list together.
uGeoGrid::TfrGrid* innerGrid(QWidget* parent, const char* name, const QRect& bounds)
{
    // Sets up only the look; the table, transaction and handlers come from openInner when the
    // list's page is first shown.
    auto* g = new uGeoGrid::TfrGrid(parent);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(bounds);
    g->setCaptionVisible(false);
    g->CanFastFind = false;
    return g;
}

// Binds an inner grid to the current record of owner and shows its rows. The handlers set here
// keep the owner pointer, so owner has to outlive their use; defaults fills the fields that are
// particular to one list.
void openInner(uGeoGrid::TfrGrid* g, dataset::Query* owner, const char* table, const char* generator,
               const std::function<void(dataset::Query&)>& defaults)
{
    // The write transaction is reached through the owner's update object. Without one, the grid is
    // left unopened rather than run in some other transaction.
    fbsql::Transaction* write = owner && owner->updateObject() ? owner->updateObject()->transaction() : nullptr;
    if (!g->qr() || !write)
        return;
    g->setDataTableName(QLatin1String(table));
    g->setGenerator(QLatin1String(generator));
    // Reading uses this transaction too: the parent record may be posted but not yet committed,
    // and Firebird shows uncommitted rows only to the transaction that wrote them. Autocommit is
    // off because committing here would also make the parent permanent before OK.
    g->setTr(write);
    g->setTru(write);
    g->setAutoCommit(false);
    g->setCanInsert(true);
    g->setCanUpdate(true);
    g->setCanDelete(true);
    // Adding a row needs a stored parent, so an owner still in insert is posted first, unless the
    // action has already been refused.
    g->GridOnBeforAction = [owner](QObject*, TEditAction a, bool& allow) {
        if (allow && a == eacAdd)
            postInserted(owner);
    };
    // The ID is read at each opening and not once here, so the list follows whichever record the
    // owner is on.
    g->BeforeOpen = [owner](dataset::Query& q) { q.setParam(QStringLiteral("ID"), owner->value(QStringLiteral("ID"))); };
    g->AfterInsert = [owner, defaults](dataset::Query& q) {
        // The link to the parent is set before defaults runs, so the list's own defaults work on a
        // row that already has its parent.
        q.setValue(QStringLiteral("HD_ID"), owner->value(QStringLiteral("ID")));
        defaults(q);
    };
    // This runs at each visit to the page: the first opens the query, later ones refresh it.
    if (g->qr()->isActive())
        g->Refresh();
    else
        g->Open();
}

} // namespace

// ---- the catalogue --------------------------------------------------------------------

TfDIC_TARIFF_PLAN::TfDIC_TARIFF_PLAN(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_TARIFF_PLAN"));
    setWindowTitle(QStringLiteral("Tariff plans"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    // frDetail holds the room categories of a plan and frDetail1 the price rows of a category;
    // FormCreate links each to the grid above it as its master.
    frDetail = stackDetail(spDetail, QStringLiteral("frDetail"), QStringLiteral("DIC_TARIFF_PLAN"));
    frDetail->setDataTableName(QStringLiteral("DIC_TARIFF_PLAN_DT"));
    frDetail->setGenerator(QStringLiteral("GEN_DIC_TARIFF_PLAN_DT_ID"));
    frDetail1 = stackDetail(spDetail, QStringLiteral("frDetail1"), QStringLiteral("DIC_TARIFF_PLAN"));
    frDetail1->setDataTableName(QStringLiteral("DIC_TARIFF_PLAN_DT1"));
    frDetail1->setGenerator(QStringLiteral("GEN_DIC_TARIFF_PLAN_DT1_ID"));
    spDetail->setSizes({260, 160, 160});

    // The plans' list grows or shrinks by 10 pixels; the categories' list gives or takes them.
    addBorderMoves(spDetail, acMoveDown, acMoveUp);

    // The channel manager actions have to exist by the time FormCreate runs, because it may insert
    // them into the plans' menu.
    acTLLoadTariffs = new QAction(QStringLiteral("Load tariffs"), this);
    acTLLoadTariffs->setObjectName(QStringLiteral("acTLLoadTariffs"));
    acTLSendTariffs = new QAction(QStringLiteral("Send prices"), this);
    acTLSendTariffs->setObjectName(QStringLiteral("acTLSendTariffs"));
    connect(acTLLoadTariffs, &QAction::triggered, this, [this] { loadTariffs(); });
    connect(acTLSendTariffs, &QAction::triggered, this, [this] { sendTariffs(); });
    ensureCreated();
}

// Wires the three grids together after the base class has done its part. Handlers already present
// on frMaster are saved and called first from the new ones; assigning without that would drop
// them.
void TfDIC_TARIFF_PLAN::FormCreate()
{
    TfDicEx::FormCreate();
    frDetail->UserID = CurrentSession().UserID();
    frDetail1->UserID = CurrentSession().UserID();
    if (frMaster->qr())
        frDetail->setMasterSource(frMaster->qr());
    if (frDetail->qr())
        frDetail1->setMasterSource(frDetail->qr());
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_TARIFF_PLAN_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_TARIFF_PLAN_DT_EDITOR(o); };
    frDetail1->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_TARIFF_PLAN_DT1_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfBASE_FILTER_EDITOR(o); };
    // Loaded once and kept, because the draw handler below needs the names for each weekday cell
    // it paints.
    DaysOfWeek = LoadWeekdayNames();

    // The channel manager's items only where the hotel works with one, before the last two.
    if (intIs(globalOption("USE_TRAVEL_LINE"), 1))
        if (QMenu* pm = frMaster->pm) {
            // With seven items, before is the item at index 5, so the separator and both actions
            // land at 5, 6 and 7 and the old last two stay at the end. With fewer than two items
            // before is null, and insertAction then appends.
            const QList<QAction*> items = pm->actions();
            QAction* before = items.size() >= 2 ? items.at(items.size() - 2) : nullptr;
            auto* sep = new QAction(pm);
            sep->setSeparator(true);
            sep->setObjectName(QStringLiteral("miSep5"));
            pm->insertAction(before, sep);
            pm->insertAction(before, acTLLoadTariffs);
            pm->insertAction(before, acTLSendTariffs);
        }

    const TDataSetNotify base = frMaster->AfterInsert;
    frMaster->AfterInsert = [base](dataset::Query& q) {
        if (base)
            base(q);
        q.setValue(QStringLiteral("DATE_ST"), SqlExecValue(QStringLiteral("select current_date from RDB$DATABASE")));
        // The field is a bit mask with one bit per weekday: 1+2+4+8+16+32+64 = 127, so a new plan
        // applies on all seven days.
        q.setValue(QStringLiteral("DAYS_OF_WEEK"), 127);
        // The price list with the lowest ID is the starting choice; the plan editor can change it.
        q.setValue(QStringLiteral("PRICE_ID"), SqlExecValue(QStringLiteral("select first 1 ID from DIC_TYPE_PRICE order by ID")));
        // Zero is also the data of the blank first item in the plan editor's rate plan box, so a
        // new plan shows there as having none.
        q.setValue(QStringLiteral("TL_TARIF_ID"), 0);
        q.setValue(QStringLiteral("IS_OUTSIDE"), 0);
    };
    // Rights are read before frDetail opens, because its AfterOpen applies them at once and then
    // opens frDetail1 in turn.
    frMaster->AfterOpen = [this, opened = frMaster->AfterOpen](dataset::Query& q) {
        if (opened)
            opened(q);
        readRights();
        frDetail->Open();
    };
    const TDataSetNotify scrolled = frMaster->AfterScroll;
    // Neighbouring plans can lie in different folders, so the rights are fetched again for each
    // plan the cursor reaches. For a plan with a folder that costs three queries per move.
    frMaster->AfterScroll = [this, scrolled](dataset::Query& q) {
        if (scrolled)
            scrolled(q);
        readRights();
        applyDetailAbilities();
    };
    const TDataSetNotify posted = frMaster->AfterPost;
    // A posted plan may be the first row or may carry another GRP_ID, and either changes what is
    // allowed below it.
    frMaster->AfterPost = [this, posted](dataset::Query& q) {
        if (posted)
            posted(q);
        readRights();
        applyDetailAbilities();
    };
    frDetail->AfterOpen = [this](dataset::Query&) {
        applyDetailAbilities();
        frDetail1->Open();
    };
    // Moving among categories changes only whether rows exist; the rights belong to the plan's
    // folder, so they are not read again.
    frDetail->AfterScroll = [this](dataset::Query&) { applyDetailAbilities(); };
    frDetail->AfterFullRefresh = [this](dataset::Query&) { applyDetailAbilities(); };
    frDetail->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("HD_ID"), frMaster->qr()->value(QStringLiteral("ID")));
    };
    frDetail1->AfterOpen = [this](dataset::Query&) { applyDetailAbilities(); };
    frDetail1->AfterScroll = [this](dataset::Query&) { applyDetailAbilities(); };
    // Zeros match the first items of the price editor's combo boxes: a new row is a whole room,
    // with base place and adult as the values for the place settings.
    frDetail1->AfterInsert = [this](dataset::Query& q) {
        q.setValue(QStringLiteral("HD_ID"), frDetail->qr()->value(QStringLiteral("ID")));
        for (const char* f : {"TYPE_SETL_ID", "TYPE_PLACE_ID", "TYPE_CLIENT_ID", "CNT_KID", "CNT_ADULT", "PRICE",
                              "ADDITIONAL_KID_AGE_FROM", "ADDITIONAL_KID_AGE_TO"})
            q.setValue(QLatin1String(f), 0);
    };
    // Copying a price row copies its short-stay prices and surcharges too.
    frDetail1->GridOnBeforAction = [this](QObject*, TEditAction, bool&) {
        // Noted before each action, whichever it is, because once a copy has made its new row
        // current the source ID can no longer be read from the grid. Zero stands for an empty
        // grid.
        FROM_DT_ID = frDetail1->hasRows() ? frDetail1->qr()->value(QStringLiteral("ID")).toLongLong() : 0;
    };
    frDetail1->GridOnBeforShowAction = [this](QObject*, TEditAction a) {
        if (a == eacCopy)
            copyPriceRow();
    };
    // Shows the price rows afresh once a copy is finished; other actions need nothing here.
    frDetail1->GridOnAction = [this](QObject*, TEditAction a) {
        if (a == eacCopy)
            frDetail1->Refresh();
    };

    // A plan the channel manager knows stands out in bold; the weekdays show as day names.
    frMaster->GridOnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        // A cell may be painted while the query is closed or has fewer rows than the view asks
        // for, so both are checked before values are read.
        dataset::Query* q = frMaster->qr();
        if (!q || !q->isActive() || !index.isValid() || index.row() >= q->rowCount())
            return;
        // A field missing from the select gives a negative index and is skipped. The bold font
        // applies to each cell of the plan's row, while the text below is replaced only in the
        // weekday column.
        const int outside = q->fieldIndex(QStringLiteral("IS_OUTSIDE"));
        if (outside >= 0 && intIs(q->cellValue(index.row(), outside), 1))
            option.font.setBold(true);
        const int days = q->fieldIndex(QStringLiteral("DAYS_OF_WEEK"));
        if (days >= 0 && frMaster->GridDB()->fieldNameOfColumn(index.column()) == QLatin1String("DAYS_OF_WEEK"))
            option.text = DaysMaskToText(q->cellValue(index.row(), days).toInt(), DaysOfWeek, false);
    };
    UpdateActions(frMaster);
}

// Works out what the user may do in the current plan's folder. All three flags are cleared first,
// so with no row, a closed query or a plan without a folder everything is denied.
void TfDIC_TARIFF_PLAN::readRights()
{
    CanInsert = CanUpdate = CanDelete = false;
    dataset::Query* q = frMaster ? frMaster->qr() : nullptr;
    if (!q || !q->isActive() || !frMaster->hasRows())
        return;
    const QVariant folder = q->value(QStringLiteral("GRP_ID"));
    if (folder.isNull())
        return;
    // Only a result of 1 grants the action; a null result converts to 0 and denies it.
    auto allows = [&folder](const char* act) {
        return SqlExecValue(QStringLiteral("select RESULT from GET_PRIVILEGE_FOR_USER(:TABLE_NAME, :DATA_GRP_ID, :ACT)"),
                            {QStringLiteral("DIC_TARIFF_PLAN"), folder, QString::fromLatin1(act)})
                   .toInt() == 1;
    };
    CanDelete = allows("D");
    CanInsert = allows("I");
    CanUpdate = allows("U");
}

// Combines the plan's rights with the presence of rows. Adding needs a parent row, while editing,
// deleting and copying need a row of the grid itself. For a plan without categories and a user
// with all rights, frDetail allows adding only, and frDetail1 allows nothing.
void TfDIC_TARIFF_PLAN::applyDetailAbilities()
{
    if (!frDetail || !frDetail1)
        return;
    const bool cats = frDetail->hasRows();
    frDetail->setCanInsert(frMaster->hasRows() && CanInsert);
    frDetail->setCanDelete(cats && CanDelete);
    frDetail->setCanUpdate(cats && CanUpdate);
    // Copying makes a new row, so it follows the insert right and not the update right.
    if (frDetail->acCopy)
        frDetail->acCopy->setEnabled(cats && CanInsert);
    const bool prices = frDetail1->hasRows();
    frDetail1->setCanInsert(cats && CanInsert);
    frDetail1->setCanDelete(prices && CanDelete);
    frDetail1->setCanUpdate(prices && CanUpdate);
    if (frDetail1->acCopy)
        frDetail1->acCopy->setEnabled(prices && CanInsert);
}

// The detail settings are applied after the base class has run, so that its own updates do not
// override them.
void TfDIC_TARIFF_PLAN::UpdateActions(QObject* sender)
{
    TfDicEx::UpdateActions(sender);
    applyDetailAbilities();
}

// Here the rights themselves may have changed, so they are read again before being applied;
// UpdateActions reuses the flags as they are.
void TfDIC_TARIFF_PLAN::UpdateMasterRights(QObject* sender)
{
    TfDicEx::UpdateMasterRights(sender);
    readRights();
    applyDetailAbilities();
}

// Completes a copied price row with the rows that hang on the source row, whose ID was put into
// FROM_DT_ID before the action began.
void TfDIC_TARIFF_PLAN::copyPriceRow()
{
    dataset::Query* q = frDetail1->qr();
    try {
        // The new row must be in the database before the procedure attaches rows to its ID. The
        // procedure runs in the grid's write transaction, the one that can see this uncommitted
        // row.
        q->post();
        SqlExecValue(QStringLiteral("execute procedure Z$COPY_TARIFF_PLAN_DT1(:FROM_ID, :TO_ID)"),
                     {id(FROM_DT_ID), q->value(QStringLiteral("ID"))}, frDetail1->tru());
    } catch (const std::exception& e) {
        // The error is shown and not passed on, so the price row itself stays open for editing
        // even when its lists were not copied.
        if (TUDBDialogs* d = dialogs())
            d->Error(message("Record not copied!"), QString::fromUtf8(e.what()));
    }
    // A successful post leaves the query in browse, and the editor needs it in edit again. If the
    // post failed and the row is still being inserted, its state is left alone.
    if (q->state() == dataset::State::Browse)
        q->edit();
}

// Hands the import three callbacks, for translating keys, for information and for errors, so that
// the channel manager code needs no knowledge of the dialogs.
void TfDIC_TARIFF_PLAN::loadTariffs()
{
    fbsql::Connection* db = mainConnection();
    if (!db)
        return;
    hotel::TTravelLineReport report;
    report.Message = [](const QString& key) { return message(key.toLatin1().constData()); };
    report.Information = [](const QString& t) {
        if (TUDBDialogs* d = dialogs())
            d->Information(t);
    };
    report.Error = [](const QString& t) {
        if (TUDBDialogs* d = dialogs())
            d->Error(t);
    };
    // The folder tree is refreshed only when the import reports success.
    if (hotel::TTravelLineDB::LoadTarrifs(*db, report))
        frTree->Refresh();
}

// Sending has two stages: a procedure prepares the prices in the database, then the queue is sent.
// The second stage is left out on a failure or when a workstation is appointed for it.
void TfDIC_TARIFF_PLAN::sendTariffs()
{
    fbsql::Connection* db = mainConnection();
    if (!db)
        return;
    try {
        SqlExecValue(QStringLiteral("execute procedure TRAVEL_LINE_GET_TARIFF_PRICES"));
    } catch (const UFBException& e) {
        // A failed preparation ends the work here, so nothing is sent after it. The native
        // database text is shown along with the message.
        if (TUDBDialogs* d = dialogs())
            d->Error(e.message(), e.NativMessage);
        return;
    }
    // A workstation that runs the channel manager's thread sends the queue itself.
    const QVariant ws = globalOption("TRAVEL_LINE_WS_ID");
    // With a workstation ID above zero the method ends without a message, since the sending
    // happens elsewhere and its outcome is not known here.
    if (ws.isValid() && !ws.isNull() && ws.toLongLong() > 0)
        return;
    const bool sent = hotel::TTravelLineDB::SendTarrifsPrices(*db);
    if (TUDBDialogs* d = dialogs())
        d->Information(message(sent ? "tlavailablesended" : "tlavailablenotsended"));
}

// ---- the plan editor ------------------------------------------------------------------

TfDIC_TARIFF_PLAN_EDITOR::TfDIC_TARIFF_PLAN_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_TARIFF_PLAN_EDITOR"));
    setWindowTitle(QStringLiteral("Tariff plans"));
    // Decides whether the rate plan row is shown and how high the window is: 337 with the row,
    // whose box ends at 250, and 290 without it.
    const bool channel = intIs(globalOption("USE_TRAVEL_LINE"), 1);
    resize(520, channel ? 337 : 290);
    label(this, "lDATE_ST", QStringLiteral("From"), 8, 8, 160);
    control<TUDBDateTimePicker>(this, "edDATE_ST", "DATE_ST", QRect(8, 26, 160, 24));
    label(this, "lPRICE_ID", QStringLiteral("Price list"), 8, 58, 320);
    lookup(this, "edPRICE_ID", "PRICE_ID", QStringLiteral("DIC_TYPE_PRICE"), QStringLiteral("NAME"),
           registered("DIC_TYPE_PRICE"), QRect(8, 76, 320, 24));
    label(this, "lFT_PACK_ID", QStringLiteral("Pack"), 8, 108, 320);
    lookup(this, "edFT_PACK_ID", "FT_PACK_ID", QStringLiteral("DIC_FT_PACK"), QStringLiteral("NAME"),
           registered("DIC_FT_PACK"), QRect(8, 126, 320, 24));
    label(this, "lDESCR", QStringLiteral("Description"), 8, 158, 320);
    control<TUDBEdit>(this, "edDESCR", "DESCR", QRect(8, 176, 320, 24));
    label(this, "lDAYS_OF_WEEK", QStringLiteral("Days of week"), 344, 8, 168);
    clbDays = new QListWidget(this);
    clbDays->setObjectName(QStringLiteral("clbDays"));
    clbDays->setGeometry(344, 26, 168, 174);
    FillWeekdayChecks(clbDays);
    // Connected after the list has been filled, so creating the check items does not count as a
    // change by the user.
    connect(clbDays, &QListWidget::itemChanged, this, [this] { listToDays(); });
    auto* lTL = label(this, "lTL_TARIF_ID", QStringLiteral("Rate plan of the channel manager"), 8, 208, 504);
    edTL_TARIF_ID_NTR = new QComboBox(this);
    edTL_TARIF_ID_NTR->setObjectName(QStringLiteral("edTL_TARIF_ID_NTR"));
    edTL_TARIF_ID_NTR->setGeometry(8, 226, 504, 24);
    lTL->setVisible(channel);
    edTL_TARIF_ID_NTR->setVisible(channel);
    if (channel) {
        // The blank item carries 0, the value a new plan gets in TL_TARIF_ID; choosing it removes
        // the link to a rate plan.
        edTL_TARIF_ID_NTR->addItem(QString(), id(0));
        TResults rows;
        SqlSelectRows(QStringLiteral("select ID, NAME from DIC_TARIFF_PLAN_TL order by NAME"), {}, rows);
        for (const QVariantList& r : rows)
            edTL_TARIF_ID_NTR->addItem(r.value(1).toString(), r.value(0));
    }
    // Writes the chosen rate plan by its ID, not by its position. Nothing is written while
    // FormShow fills the controls or when no item is selected; a record in browse is put into edit
    // first, and one being inserted is used as it is.
    connect(edTL_TARIF_ID_NTR, &QComboBox::currentIndexChanged, this, [this](int i) {
        dataset::Query* q = DataSource();
        if (m_loading || !q || !q->isActive() || i < 0)
            return;
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("TL_TARIF_ID"), edTL_TARIF_ID_NTR->itemData(i));
    });
    InstallAligner(this);
}

void TfDIC_TARIFF_PLAN_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // With the channel manager the window shows its rate plan row too.
    resize(width(), edTL_TARIF_ID_NTR->isVisibleTo(this) ? 337 : 290);
    dataset::Query* q = DataSource();
    // An empty DAYS_OF_WEEK reads as 0, which is a mask with no day set.
    const int mask = q && q->isActive() ? q->value(QStringLiteral("DAYS_OF_WEEK")).toInt() : 0;
    // Setting checks and the current item fires the same signals as the user's clicks. Without the
    // flag, merely showing the window would put the record into edit and write to it.
    m_loading = true;
    ShowWeekdayMask(clbDays, mask);
    // A null TL_TARIF_ID converts to 0 and finds the blank item. An ID that is not in the list
    // gives -1, which clears the box but leaves the stored value as it is.
    if (q && q->isActive())
        edTL_TARIF_ID_NTR->setCurrentIndex(edTL_TARIF_ID_NTR->findData(q->value(QStringLiteral("TL_TARIF_ID")).toLongLong()));
    m_loading = false;
}

// Rebuilds the whole mask from the list after each change of a check, so the field and the list
// cannot drift apart one bit at a time.
void TfDIC_TARIFF_PLAN_EDITOR::listToDays()
{
    dataset::Query* q = DataSource();
    if (m_loading || !q || !q->isActive())
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("DAYS_OF_WEEK"), WeekdayMaskOf(clbDays));
}

// ---- the room category editor -----------------------------------------------------------

TfDIC_TARIFF_PLAN_DT_EDITOR::TfDIC_TARIFF_PLAN_DT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_TARIFF_PLAN_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Tariff plans category of room"));
    resize(520, 150);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setGeometry(4, 4, 512, 100);
    auto* tsGeneral = new QWidget;
    tsGeneral->setObjectName(QStringLiteral("tsGeneral"));
    auto* tsGoods = new QWidget;
    tsGoods->setObjectName(QStringLiteral("tsGoods"));
    pcMain->addTab(tsGeneral, QStringLiteral("General"));
    pcMain->addTab(tsGoods, QStringLiteral("Goods"));
    label(tsGeneral, "lCATEG_ID", QStringLiteral("Room category"), 8, 8, 480);
    lookup(tsGeneral, "edCATEG_ID", "CATEG_ID", QStringLiteral("DIC_ROOM_CAT"), QStringLiteral("NAME"),
           registered("DIC_ROOM_CAT"), QRect(8, 26, 480, 24));
    // The grid is only created here; it gets its data when the goods page is first chosen.
    frAddGoods = innerGrid(tsGoods, "frAddGoods", QRect(4, 4, 496, 200));
    frAddGoods->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_TARIFF_PLAN_GOODS_EDITOR(o); };
    // The goods page needs room for its list; a new category is stored before its goods.
    connect(pcMain, &QTabWidget::currentChanged, this, [this, tsGeneral](int) {
        const bool general = pcMain->currentWidget() == tsGeneral;
        // The general page gives a tab height of 85 + 15 = 100 and a window of 85 + 65 = 150, the
        // sizes set at creation. The goods page gives 245 and 295, enough for a list 200 high.
        const int client = general ? 85 : 230;
        pcMain->resize(pcMain->width(), client + 15);
        resize(width(), client + 65);
        if (!general) {
            postInserted(DataSource());
            openInner(frAddGoods, DataSource(), "DIC_TARIFF_PLAN_GOODS", "GEN_DIC_TARIFF_PLAN_GOODS_ID",
                      [](dataset::Query& q) { q.setValue(QStringLiteral("CNT"), 0); });
        }
    });
    InstallAligner(this);
}

void TfDIC_TARIFF_PLAN_DT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // If the window was left on the goods page, going back to the first page fires currentChanged,
    // which also restores the small size.
    pcMain->setCurrentIndex(0);
}

// ---- the price row editor -----------------------------------------------------------------

TfDIC_TARIFF_PLAN_DT1_EDITOR::TfDIC_TARIFF_PLAN_DT1_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_TARIFF_PLAN_DT1_EDITOR"));
    setWindowTitle(QStringLiteral("Type places"));
    resize(520, 330);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setGeometry(4, 4, 512, 276);
    auto* tsGeneral = new QWidget;
    tsGeneral->setObjectName(QStringLiteral("tsGeneral"));
    auto* tsShorttime = new QWidget;
    tsShorttime->setObjectName(QStringLiteral("tsShorttime"));
    auto* tsSurcharge = new QWidget;
    tsSurcharge->setObjectName(QStringLiteral("tsSurcharge"));
    pcMain->addTab(tsGeneral, QStringLiteral("General"));
    pcMain->addTab(tsShorttime, QStringLiteral("Shorttime"));
    pcMain->addTab(tsSurcharge, QStringLiteral("Surcharge"));

    label(tsGeneral, "lTypeSetl", QStringLiteral("Settlement"), 8, 8, 230);
    // The position of an item is the value stored in the field, here 0 for room and 1 for place,
    // so reordering or inserting items would change the meaning of saved rows. The same holds for
    // the two boxes below.
    cbTypeSetl = combo(tsGeneral, "cbTypeSetl", {QStringLiteral("room"), QStringLiteral("place")}, QRect(8, 26, 230, 24));
    label(tsGeneral, "lPRICE", QStringLiteral("Price"), 256, 8, 230);
    control<TUDBCalcEdit>(tsGeneral, "edPRICE", "PRICE", QRect(256, 26, 230, 24));

    // Shares its top left corner with gbPlace; showSettlement keeps exactly one of the two
    // visible.
    gbRoom = new QGroupBox(QStringLiteral("Room"), tsGeneral);
    gbRoom->setObjectName(QStringLiteral("gbRoom"));
    gbRoom->setGeometry(8, 60, 488, 80);
    label(gbRoom, "lCNT_ADULT", QStringLiteral("Adults"), 8, 20, 220);
    control<TUDBCalcEdit>(gbRoom, "edCNT_ADULT", "CNT_ADULT", QRect(8, 38, 220, 24));
    label(gbRoom, "lCNT_KID", QStringLiteral("Kids"), 248, 20, 220);
    control<TUDBCalcEdit>(gbRoom, "edCNT_KID", "CNT_KID", QRect(248, 38, 220, 24));

    gbPlace = new QGroupBox(QStringLiteral("Place"), tsGeneral);
    gbPlace->setObjectName(QStringLiteral("gbPlace"));
    gbPlace->setGeometry(8, 60, 488, 180);
    label(gbPlace, "lTypePlace", QStringLiteral("Kind of place"), 8, 20, 220);
    cbTypePlace = combo(gbPlace, "cbTypePlace", {QStringLiteral("base"), QStringLiteral("additional")}, QRect(8, 38, 220, 24));
    label(gbPlace, "lTypeClient", QStringLiteral("Kind of client"), 248, 20, 220);
    cbTypeClient = combo(gbPlace, "cbTypeClient", {QStringLiteral("Adult"), QStringLiteral("Kid")}, QRect(248, 38, 220, 24));
    label(gbPlace, "lKidAgeFrom", QStringLiteral("Kid's age from"), 8, 74, 220);
    edKidAgeFrom = control<TUDBCalcEdit>(gbPlace, "edADDITIONAL_KID_AGE_FROM", "ADDITIONAL_KID_AGE_FROM", QRect(8, 92, 220, 24));
    label(gbPlace, "lKidAgeTo", QStringLiteral("Kid's age to"), 248, 74, 220);
    edKidAgeTo = control<TUDBCalcEdit>(gbPlace, "edADDITIONAL_KID_AGE_TO", "ADDITIONAL_KID_AGE_TO", QRect(248, 92, 220, 24));

    // Connects a combo box to the field that stores its index. The field name is copied into a
    // QString that the handler keeps.
    auto bind = [this](QComboBox* c, const char* field) {
        const QString f = QLatin1String(field);
        connect(c, &QComboBox::currentIndexChanged, this, [this, f](int i) {
            dataset::Query* q = DataSource();
            if (m_loading || !q || !q->isActive() || i < 0)
                return;
            if (q->state() == dataset::State::Browse)
                q->edit();
            q->setValue(f, i);
            // The visible group and the age fields depend on these boxes, so they are brought up
            // to date after each choice. The guard above skips this while loading, which is why
            // FormShow makes the call itself.
            showSettlement();
        });
    };
    bind(cbTypeSetl, "TYPE_SETL_ID");
    bind(cbTypePlace, "TYPE_PLACE_ID");
    bind(cbTypeClient, "TYPE_CLIENT_ID");

    dbgShorttime = innerGrid(tsShorttime, "dbgShorttime", QRect(4, 4, 496, 236));
    dbgShorttime->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_TARIFF_PLAN_SHORT_EDITOR(o); };
    dbgSurcharge = innerGrid(tsSurcharge, "dbgSurcharge", QRect(4, 4, 496, 236));
    dbgSurcharge->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_TARIFF_PLAN_SURCHARGE_EDITOR(o); };
    // A new row is stored before its short-stay prices and surcharges, which refer to it.
    connect(pcMain, &QTabWidget::currentChanged, this, [this, tsShorttime, tsSurcharge](int) {
        // The general page falls through both branches; its controls work on the record directly
        // and need no opening.
        QWidget* page = pcMain->currentWidget();
        if (page == tsShorttime || page == tsSurcharge)
            postInserted(DataSource());
        if (page == tsShorttime)
            openInner(dbgShorttime, DataSource(), "DIC_TARIFF_PLAN_SHORT", "GEN_DIC_TARIFF_PLAN_SHORT_ID",
                      [](dataset::Query& q) {
                          q.setValue(QStringLiteral("HOURS"), 0);
                          q.setValue(QStringLiteral("PRICE"), 0);
                      });
        else if (page == tsSurcharge)
            openInner(dbgSurcharge, DataSource(), "DIC_HOTEL_SURCHARGE", "GEN_DIC_HOTEL_SURCHARGE_ID",
                      [](dataset::Query& q) {
                          q.setValue(QStringLiteral("HOURS"), 0);
                          q.setValue(QStringLiteral("PRICE"), 0);
                          // Matches the checked value of the surcharge editor's box, so a new
                          // surcharge starts with the sale applied.
                          q.setValue(QStringLiteral("IS_APPLY_SALE"), 1);
                      });
    });
    InstallAligner(this);
}

void TfDIC_TARIFF_PLAN_DT1_EDITOR::FormShow()
{
    TfEditor::FormShow();
    pcMain->setCurrentIndex(0);
    // The combo boxes have to be filled first, because showSettlement reads their positions and
    // not the record.
    valuesToCombos();
    showSettlement();
}

// Copies the three stored kinds into the boxes. m_loading is set around it so that the bound
// handlers do not write the values back and start an edit.
void TfDIC_TARIFF_PLAN_DT1_EDITOR::valuesToCombos()
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    m_loading = true;
    // Limits the value to the two existing items: a null reads as 0, and a 5 would show as 1. Only
    // the display is limited; the record keeps its value.
    cbTypeSetl->setCurrentIndex(qBound(0, q->value(QStringLiteral("TYPE_SETL_ID")).toInt(), 1));
    cbTypePlace->setCurrentIndex(qBound(0, q->value(QStringLiteral("TYPE_PLACE_ID")).toInt(), 1));
    cbTypeClient->setCurrentIndex(qBound(0, q->value(QStringLiteral("TYPE_CLIENT_ID")).toInt(), 1));
    m_loading = false;
}

// Shows the fields that fit the chosen settlement. It changes visibility and enabling only, so
// values in the hidden group stay in the record.
void TfDIC_TARIFF_PLAN_DT1_EDITOR::showSettlement()
{
    const bool place = cbTypeSetl->currentIndex() == 1;
    gbPlace->setVisible(place);
    gbRoom->setVisible(!place);
    // The kid's ages can be entered for an additional place of a kid only, which is index 1 in all
    // three boxes. Switching any of them to 0 disables both age fields, though their values stay.
    const bool kidAges = place && cbTypePlace->currentIndex() == 1 && cbTypeClient->currentIndex() == 1;
    edKidAgeFrom->setEnabled(kidAges);
    edKidAgeTo->setEnabled(kidAges);
}

// ---- the small editors ----------------------------------------------------------------

TfDIC_TARIFF_PLAN_GOODS_EDITOR::TfDIC_TARIFF_PLAN_GOODS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_TARIFF_PLAN_GOODS_EDITOR"));
    setWindowTitle(QStringLiteral("Goods"));
    resize(420, 150);
    // Edits one row of the category's goods list; HD_ID and the starting quantity of 0 are already
    // set by openInner's insert handler.
    label(this, "lGOODS_ID", QStringLiteral("Goods"), 8, 8, 400);
    lookup(this, "edGOODS_ID", "GOODS_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"), registered("DIC_GOODS"),
           QRect(8, 26, 404, 24));
    label(this, "lCNT", QStringLiteral("Quantity"), 8, 58, 200);
    control<TUDBCalcEdit>(this, "edCNT", "CNT", QRect(8, 76, 200, 24));
    InstallAligner(this);
}

TfDIC_TARIFF_PLAN_SHORT_EDITOR::TfDIC_TARIFF_PLAN_SHORT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_TARIFF_PLAN_SHORT_EDITOR"));
    setWindowTitle(QStringLiteral("Short stay"));
    resize(420, 110);
    // Hours and price both start at 0 for a new row, set when the price editor's list inserts it.
    label(this, "lHOURS", QStringLiteral("Hours"), 8, 8, 200);
    control<TUDBCalcEdit>(this, "edHOURS", "HOURS", QRect(8, 26, 196, 24));
    label(this, "lPRICE", QStringLiteral("Price"), 216, 8, 196);
    control<TUDBCalcEdit>(this, "edPRICE", "PRICE", QRect(216, 26, 196, 24));
    InstallAligner(this);
}

TfDIC_TARIFF_PLAN_SURCHARGE_EDITOR::TfDIC_TARIFF_PLAN_SURCHARGE_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_TARIFF_PLAN_SURCHARGE_EDITOR"));
    setWindowTitle(QStringLiteral("Surcharge"));
    resize(420, 140);
    label(this, "lHOURS", QStringLiteral("Hours"), 8, 8, 200);
    control<TUDBCalcEdit>(this, "edHOURS", "HOURS", QRect(8, 26, 196, 24));
    label(this, "lPRICE", QStringLiteral("Price"), 216, 8, 196);
    control<TUDBCalcEdit>(this, "edPRICE", "PRICE", QRect(216, 26, 196, 24));
    auto* c = control<TUDBCheckBox>(this, "chIS_APPLY_SALE", "IS_APPLY_SALE", QRect(8, 58, 404, 22));
    c->setText(QStringLiteral("Apply the sale"));
    // The field holds 1 or 0, so the box is told which values stand for its two states.
    c->SetValueChecked(QStringLiteral("1"));
    c->SetValueUnchecked(QStringLiteral("0"));
    InstallAligner(this);
}

// Makes the catalogue available by its table name. It has to run before anything looks the form up
// in the registry, as registered does for the pickers' tables.
void RegisterTariffPlanForms()
{
    RegisterTableForm(QStringLiteral("DIC_TARIFF_PLAN"), [](QWidget* o) { return new TfDIC_TARIFF_PLAN(o); });
}

} // namespace tarvik
