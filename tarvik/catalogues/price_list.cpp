/*
 * Runs the price list window: a tree of price groups, a grid with the chosen group's price rows,
 * and a lower grid with the dated prices behind the current row. FormCreate hangs the handlers on
 * the three frames; they supply query parameters, fill in new rows and decide which actions are
 * allowed. A typed price goes from a key press through StartPriceEdit, an overlaid line edit and
 * FinishPriceEdit, which posts, commits and re-reads the row. EditCNT and old_price carry the
 * state of such an edit to the master's BeforePost. ShowTypeChange reopens the lower grid whenever
 * its view or its data may have changed.
 */
#include "tarvik/catalogues/price_list.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// The field of the grid's focused column; empty without one.
QString focusedField(UfrGrid::TfrGrid* grid)
{
    // The column of the current cell is used directly as the field index, so the answer holds only
    // while grid columns stand in the query's field order. The name comes back in upper case,
    // which is what callers compare with "PRICE".
    dataset::Query* q = grid->qr();
    const QModelIndex i = grid->GridDB()->currentIndex();
    if (!q || !q->isActive() || !i.isValid() || i.column() >= q->fieldCount())
        return {};
    return q->fieldDef(i.column()).name.toUpper();
}

// A typed number: "." and "," both stand for the decimal separator.
std::optional<double> typedNumber(QString text)
{
    // " 1 250,5 " becomes "1250.5" and gives 1250.5. "1,250.5" becomes "1.250.5", which is no
    // number, so a thousands comma yields nullopt, as does an empty text.
    text = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).remove(QLatin1Char(' '));
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// The nine settings a new price group takes from the group it is made under.
const char* const kInherited[] = {"SUBDIVISION_ID",          "FISCAL_SUBDIVISION_ID", "PRINT_SUBDIVISION_ID",
                                  "CENTER_RESPONSIBLE_ID",   "FRONT_SERVICE_PERCENT", "FISCAL_GROUP",
                                  "ADDITIONAL_FISCAL_GROUP", "INC_PERCENT",           "ROUND_TO"};

} // namespace

// Builds the widgets and leaves data and handlers to FormCreate, which uses the combo boxes, the
// check box and the detail frame made here; new controls it needs must therefore be made before
// ensureCreated().
TfDIC_PRICE_LIST::TfDIC_PRICE_LIST(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_PRICE_LIST"));
    setWindowTitle(QStringLiteral("Price list"));
    // Qt deletes the window once it is closed, so a pointer kept by a caller does not outlive the
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(960, 600);

    pHd = new TUPanel(pData);
    pHd->setObjectName(QStringLiteral("pHd"));
    pHd->setFixedHeight(34);
    auto* hd = new QHBoxLayout(pHd);
    hd->setContentsMargins(6, 4, 6, 4);
    auto* lType = new QLabel(QStringLiteral("Price type"), pHd);
    lType->setObjectName(QStringLiteral("lTypePrice"));
    hd->addWidget(lType);
    cbHdTypePrice_NTR = new QComboBox(pHd);
    cbHdTypePrice_NTR->setObjectName(QStringLiteral("cbHdTypePrice_NTR"));
    cbHdTypePrice_NTR->setMinimumWidth(200);
    hd->addWidget(cbHdTypePrice_NTR);
    cbSetPriceForAll = new QCheckBox(QStringLiteral("Price for all groups"), pHd);
    cbSetPriceForAll->setObjectName(QStringLiteral("cbSetPriceForAll"));
    hd->addSpacing(16);
    hd->addWidget(cbSetPriceForAll);
    hd->addStretch(1);

    frDetail = new uGeoGrid::TfrGrid(pData);
    frDetail->setObjectName(QStringLiteral("frDetail"));
    spData = new QSplitter(Qt::Vertical, pData);
    spData->setObjectName(QStringLiteral("spData"));
    // The cast is unchecked and relies on pData having a vertical box layout. The master frame is
    // taken out of that layout first because the splitter becomes its new parent.
    auto* layout = static_cast<QVBoxLayout*>(pData->layout());
    layout->removeWidget(frMaster);
    spData->addWidget(frMaster);
    spData->addWidget(frDetail);
    // Extra height is shared three to one between the price rows and the dated prices.
    spData->setStretchFactor(0, 3);
    spData->setStretchFactor(1, 1);
    layout->addWidget(pHd);
    layout->addWidget(spData);

    // The values 0, 1 and 2 are passed to the detail query as SHOW_TYPE_ID and tested in
    // detailRights, so they must stay in step with both. The list is in no layout; FormShow places
    // it by hand.
    cbShowType = new TUComboBoxEx(frDetail->tb);
    cbShowType->setObjectName(QStringLiteral("cbShowType"));
    cbShowType->AddValue(QStringLiteral("current"), 0);
    cbShowType->AddValue(QStringLiteral("history"), 1);
    cbShowType->AddValue(QStringLiteral("future"), 2);
    cbShowType->resize(130, 24);

    // A child of the window and not of a grid, so one editor serves both grids; StartPriceEdit
    // lays it over the cell, and eventFilter receives its Enter and Esc.
    edPriceCell = new QLineEdit(this);
    edPriceCell->setObjectName(QStringLiteral("edPriceCell"));
    edPriceCell->hide();
    edPriceCell->installEventFilter(this);
    createMposDiscounts();
    createTools();
    ensureCreated();
}

void TfDIC_PRICE_LIST::FormCreate()
{
    AskUpdChildNodes = false;
    frDetail->setDicName(QStringLiteral("DIC_PRICE_LIST"));
    frDetail->setDataTableName(QStringLiteral("DIC_PRICE_LIST_DT"));
    frDetail->setGenerator(QStringLiteral("GEN_DIC_PRICE_LIST_HISTORY_ID"));
    frDetail->setNewName(frDetail->objectName());
    frDetail->MasterFieldName = QStringLiteral("id");
    frDetail->DetailFieldName = QStringLiteral("hd_id");

    TResults types;
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_TYPE_PRICE"), {}, types);
    for (const TParams& t : types)
        cbHdTypePrice_NTR->addItem(t.value(1).toString(), t.value(0));
    // An option that is unset or an empty text falls back to one row of the price type table.
    QVariant def = WsOption(QStringLiteral("DEFAULT_TYPE_PRICE"));
    if (!isSet(def) || def.toString().isEmpty())
        def = SqlExecValue(QStringLiteral("select first 1 ID from DIC_TYPE_PRICE"));
    // Without a match the combo box stays on its first entry, which Qt selects when an empty box
    // gets its first item. The change handler is connected further down, so this choice triggers
    // no refresh.
    for (int i = 0; i < cbHdTypePrice_NTR->count(); ++i)
        if (isSet(def) && cbHdTypePrice_NTR->itemData(i).toLongLong() == def.toLongLong())
            cbHdTypePrice_NTR->setCurrentIndex(i);

    TfDicEx::FormCreate();
    // The list stands on the detail frame's tool bar, which the form's texts do not reach.
    uGeoGrid::LocalizeComponentForUser(cbShowType, this);
    // Set before OnChange is assigned, so the starting view does not reopen the detail grid here;
    // FormShow does that.
    cbShowType->SetValue(0);
    // Master rows are not added by hand: a row stands for a goods of the group. detailRights and
    // NodeHasRecords withdraw the insert right as well.
    for (QAction* a : {frMaster->acAdd, frMaster->acCopy}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_PRICE_LIST_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_PRICE_LIST_DET_EDITOR(o); };
    frTree->Editor = [](QWidget* o) -> QDialog* { return new TfDIC_PRICE_LIST_GRP_EDITOR(o); };
    frMaster->AddRoundField(QStringLiteral("SALARY_SUM"), 1);
    frMaster->FastFilterExceptFields << QStringLiteral("PRICE");
    frMaster->DelMessage = QStringLiteral("delgoodprice");
    frMaster->DelFewMessage = QStringLiteral("delgoodprices");
    frDetail->setMasterSource(frMaster->qr());
    CreateUserFunction(frDetail);
    cufGrid = frMaster;
    cbSetPriceForAll->setChecked(
        SqlExecValue(QStringLiteral("select first 1 1 from SEC_USERS where ID = :ID and PRICE_LIST_ALL_GOODS = 1"),
                     {id64(CurrentSession().UserID())})
            .toInt() == 1);

    // The price type is a query parameter set in frMasterqrBeforeOpen, so rows already on the
    // screen show another type only after being read again.
    connect(cbHdTypePrice_NTR, &QComboBox::currentIndexChanged, this, [this] {
        if (frMaster->qr() && frMaster->qr()->isActive())
            frMaster->Refresh();
    });
    cbShowType->OnChange = [this] { ShowTypeChange(); };

    // The master row: what goes with a typed price.
    frMaster->BeforeEdit = [this](dataset::Query& q) { old_price = q.value(QStringLiteral("PRICE")); };
    frMaster->BeforePost = [this](dataset::Query& q) {
        for (const char* f : {"INDIVIDUAL_PERCENT", "IS_MODIFIER_MUST_BE_SPEC", "IS_IGNORE_BILL_IN_PRICE"})
            if (!isSet(q.value(QLatin1String(f))))
                q.setValue(QLatin1String(f), 0);
        q.setValue(QStringLiteral("SET_FOR_ALL_ID"), cbSetPriceForAll->isChecked() ? 1 : 0);
        q.setValue(QStringLiteral("TYPE_PRICE_ID"), HeaderTypePrice());
        const QVariant price = q.value(QStringLiteral("PRICE"));
        const bool changed =
            isSet(price) != isSet(old_price) || (isSet(price) && price.toDouble() != old_price.toDouble());
        // StartPriceEdit sets EditCNT for the master grid, so a changed price typed into the cell
        // also puts the goods on sale, while a post from the editor dialog keeps the IS_ACTIVE
        // chosen there. The flag is dropped either way, so the next post does not inherit it.
        if (EditCNT && changed)
            q.setValue(QStringLiteral("IS_ACTIVE"), 1);
        EditCNT = false;
    };
    // A printable key on PRICE opens the cell editor with that character already in it. Enter
    // picks the row when the window is open for a choice and opens the row's editor otherwise.
    frMaster->GridOnKeyPress = [this](QObject*, QKeyEvent* e) {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (!enter && focusedField(frMaster) == QLatin1String("PRICE") && !e->text().isEmpty() &&
            e->text().at(0).isPrint()) {
            StartPriceEdit(frMaster, e->text());
            return;
        }
        if (!enter)
            return;
        if (ModalMode && frMaster->hasRows())
            accept();
        else if (!ModalMode && frMaster->CanUpdate())
            frMaster->acEdit->trigger();
    };
    // Allow is cleared on PRICE so that a double click there does not go on to the row's editor;
    // that cell is edited in place.
    frMaster->GridOnDblClick = [this](QObject*, bool& allow) {
        if (ModalMode) {
            allow = false;
            accept();
        } else if (focusedField(frMaster) == QLatin1String("PRICE")) {
            allow = false;
        }
    };
    frMaster->GridOnAction = [this](QObject*, TEditAction) {
        if (frDetail->qr() && frDetail->qr()->isActive())
            ShowTypeChange();
    };

    // Dated prices.
    frDetail->BeforeOpen = [this](dataset::Query& q) {
        dataset::Query* m = frMaster->qr();
        q.setParam(QStringLiteral("ID"),
                   m && m->isActive() && m->currentRow() >= 0 ? m->value(QStringLiteral("ID")) : QVariant());
        q.setParam(QStringLiteral("SHOW_TYPE_ID"), cbShowType->Value().toInt());
    };
    frDetail->AfterInsert = [this](dataset::Query& q) {
        // The start date comes from the database server's clock, so a workstation with a wrong
        // clock does not shift it.
        q.setValue(QStringLiteral("DATE_FROM"),
                   SqlExecValue(QStringLiteral("select current_timestamp from RDB$DATABASE")));
        // The configured default price type goes before the one in the header; the header's is
        // taken only when the option is unset or empty.
        const QVariant def = WsOption(QStringLiteral("DEFAULT_TYPE_PRICE"));
        q.setValue(QStringLiteral("TYPE_PRICE_ID"), isSet(def) && !def.toString().isEmpty() ? def : HeaderTypePrice());
        q.setValue(QStringLiteral("PRICE"), 0);
        q.setValue(QStringLiteral("SHOW_TYPE_ID"), cbShowType->Value());
    };
    frDetail->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        dataset::Query* m = frMaster->qr();
        // A dated price hangs on the ID of its master row, and here that ID is still Null.
        if (a == eacAdd && m && m->isActive() && m->currentRow() >= 0 && !isSet(m->value(QStringLiteral("ID")))) {
            // A goods without its price row: the row is made first.
            try {
                // An edit and post with no change of its own is enough to have the row stored, as
                // BeforePost fills in its fields. The commit makes it visible to other
                // transactions, and refreshRecord then fetches the row as stored, with its ID. If
                // any step fails, the add is refused.
                m->edit();
                m->post();
                if (frMaster->tru() && frMaster->tru()->isActive())
                    frMaster->tru()->commit();
                m->refreshRecord();
            } catch (...) {
                frMaster->showError(QStringLiteral("cantinsertdata"), std::current_exception());
                allow = false;
            }
        } else if (a == eacDel) {
            // Deleting is decided by the user's "D" privilege on the price group of the master
            // row. Any answer but 1, Null included, refuses it.
            QString table;
            GetTreeTableName(table);
            const QVariant grp = m && m->isActive() ? m->value(QStringLiteral("GRP_ID")) : QVariant();
            allow = SqlExecValue(
                        QStringLiteral("select RESULT from GET_PRIVILEGE_FOR_USER(:TABLE_NAME, :DATA_GRP_ID, :ACT)"),
                        {table, grp, QStringLiteral("D")})
                        .toInt() == 1;
        }
    };
    frDetail->GridOnAction = [this](QObject*, TEditAction a) {
        // The master row shows a price that depends on the dated ones, so it is read again before
        // the detail grid is reopened.
        if (a == eacAdd || a == eacEdit || a == eacDel)
            frMaster->RefreshRecord(false);
        ShowTypeChange();
    };
    frDetail->GridOnKeyPress = [this](QObject*, QKeyEvent* e) {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        const bool onPrice = focusedField(frDetail) == QLatin1String("PRICE");
        if (!enter && onPrice && frDetail->hasRows() && !e->text().isEmpty() && e->text().at(0).isPrint()) {
            StartPriceEdit(frDetail, e->text());
            return;
        }
        // Enter on the PRICE cell does nothing here, so it cannot open the editor dialog over a
        // price meant to be typed.
        if (enter && !onPrice && frDetail->hasRows() && !ModalMode)
            frDetail->acEdit->trigger();
    };

    // Price groups.
    frTree->treeOnBeforActionExecute = [this](QObject*, TEditAction a, bool&) {
        dataset::Query* t = frTree->qr();
        const bool row = t && t->isActive() && t->currentRow() >= 0;
        // Remembers the future parent before the insert moves the current row. With group 12 under
        // group 5 selected, adding a subnode gives 12 and adding a sibling gives 5; a root group
        // gives Null.
        if (a == eacAddSubNode)
            ParentNode = row ? t->value(QStringLiteral("ID")) : QVariant();
        else if (a == eacAdd)
            ParentNode = row ? t->value(QStringLiteral("PARENT_ID")) : QVariant();
        // Set for an edit alone, so posting a newly added group does not lead to the question
        // about child groups.
        AskUpdChildNodes = a == eacEdit;
        isSubNode = a == eacAddSubNode;
        m_groupEditPosted = false;
    };
    frTree->AfterInsert = [this](dataset::Query& q) {
        for (const char* f :
             {"IS_ENTER", "IS_SALES_CONTROL", "IS_ON_TIMER", "TIMER_ROUND_TO", "IS_FRONT_CAN_CHANGE", "TIMER_ROUND_CNT",
              "ADDITIONAL_FISCAL_GROUP", "IS_MODIFIER_MUST_BE_SPEC", "IGNORE_BILL_IN_PRICE"})
            q.setValue(QLatin1String(f), 0);
        // The centre of responsibility is the option OUR_ORG or, failing that, the organisation
        // with the lowest ID. It is a starting value that a parent group's setting replaces below.
        QVariant centre;
        if (MainGridFrameSources().globalOptions)
            centre = MainGridFrameSources().globalOptions().value(QStringLiteral("OUR_ORG"));
        if (!isSet(centre))
            centre = SqlExecValue(QStringLiteral("select first 1 ID from DIC_ORG order by ID"));
        q.setValue(QStringLiteral("CENTER_RESPONSIBLE_ID"), centre);
        if (!isSet(ParentNode))
            return;
        TParams parent;
        // Read in the tree's own transaction, so a parent changed there but not yet committed is
        // seen with its new settings.
        SqlSelectRow(
            QStringLiteral("select SUBDIVISION_ID, FISCAL_SUBDIVISION_ID, PRINT_SUBDIVISION_ID, CENTER_RESPONSIBLE_ID, "
                           "FRONT_SERVICE_PERCENT, FISCAL_GROUP, ADDITIONAL_FISCAL_GROUP, INC_PERCENT, ROUND_TO "
                           "from DIC_PRICE_LIST_GRP where ID = :ID"),
            {ParentNode}, parent, frTree->tru());
        if (parent.isEmpty())
            return;
        // Values are matched by position: the select list above and kInherited must keep the same
        // order and length. A Null of the parent is copied too and overwrites the defaults set
        // before.
        for (int i = 0; i < 9; ++i)
            q.setValue(QLatin1String(kInherited[i]), parent.value(i));
    };
    // Notes that an edit was really stored. An edit that is cancelled posts nothing, so the flag
    // stays false and the child groups are left alone.
    frTree->AfterPost = [this](dataset::Query&) {
        if (AskUpdChildNodes)
            m_groupEditPosted = true;
    };
    // The handler already installed is kept and called first; assigning the new one without it
    // would drop its work.
    const TAfterActionExecutedEvent baseAfter = frTree->treeOnActionExecute;
    frTree->treeOnActionExecute = [this, baseAfter](QObject* s, TEditAction a) {
        if (baseAfter)
            baseAfter(s, a);
        if (a == eacEdit && m_groupEditPosted)
            afterGroupEdited();
        m_groupEditPosted = false;
    };
    // Rows are not dragged out of the price list, and nothing is dropped onto it.
    frTree->treeOnDragDrop = [](QObject*, const QPoint&) {};
    setUpMposDiscounts();
    setUpTools();
}

void TfDIC_PRICE_LIST::FormShow()
{
    // The procedure runs before ShowTypeChange below, so the dated prices are listed after the due
    // ones have moved.
    TfDicEx::FormShow();
    // Future prices whose date has come are current from now on.
    SqlExecProcedure(QStringLiteral("APPLY_NEW_PRICE_LIST_PRICES"));
    // Measured here and not in the constructor because Qt reports a button as visible only once
    // its window is shown. If the last visible button starts at 96 and is 24 wide, the list goes
    // to 125; on a bar 30 high it stands 3 from the top.
    int right = 0;
    for (TUSpeedButton* b : frDetail->toolButtons())
        if (b->isVisible())
            right = std::max(right, b->x() + b->width());
    cbShowType->move(right + 5, (frDetail->tb->height() - cbShowType->height()) / 2);
    cbShowType->show();
    ShowTypeChange();
}

void TfDIC_PRICE_LIST::FormClose()
{
    TfDicEx::FormClose();
    try {
        SqlExecProcedure(QStringLiteral("PRICE_LIST_ALL_GOODS_SET"), {cbSetPriceForAll->isChecked() ? 1 : 0});
    } catch (...) {
        // Closing never fails for a remembered check box.
    }
}

// The index is negative only when no price type is selected, as with an empty table; the Null then
// goes into the query and into posted rows.
QVariant TfDIC_PRICE_LIST::HeaderTypePrice() const
{
    return cbHdTypePrice_NTR->currentIndex() >= 0 ? cbHdTypePrice_NTR->currentData() : QVariant();
}

void TfDIC_PRICE_LIST::frMasterqrBeforeOpen(dataset::Query& q)
{
    TfDicEx::frMasterqrBeforeOpen(q);
    q.setParam(QStringLiteral("TYPE_PRICE_ID"), HeaderTypePrice());
}

// Besides answering, withdraws the insert right for each node asked about. The question is put to
// the goods of the bound goods group and not to stored prices, because a goods without a price row
// is still listed.
bool TfDIC_PRICE_LIST::NodeHasRecords()
{
    frMaster->setCanInsert(false);
    dataset::Query* t = frTree->qr();
    if (!t || !t->isActive() || t->currentRow() < 0)
        return false;
    return SqlExecValue(QStringLiteral("select first 1 1 from DIC_GOODS where GRP_ID = :ID"),
                        {t->value(QStringLiteral("GOODS_GRP_ID"))})
               .toInt() == 1;
}

void TfDIC_PRICE_LIST::UpdateMasterRights(QObject* sender)
{
    // The base sets the master's actions first; detailRights copies the state of its edit action,
    // so the order matters here and in UpdateActions.
    TfDicEx::UpdateMasterRights(sender);
    detailRights();
}

void TfDIC_PRICE_LIST::UpdateActions(QObject* sender)
{
    TfDicEx::UpdateActions(sender);
    detailRights();
}

// The detail grid has no rights of its own: all three follow the master's edit action. On top of
// that the view decides: current prices (0) can be added, edited and deleted, future ones (2) only
// deleted, and history (1) is read-only.
void TfDIC_PRICE_LIST::detailRights()
{
    const bool edit = frMaster->acEdit->isEnabled();
    frDetail->setCanInsert(edit);
    frDetail->setCanUpdate(edit);
    frDetail->setCanDelete(edit);
    frMaster->setCanInsert(false);
    const int view = cbShowType->Value().toInt();
    frDetail->acAdd->setEnabled(frDetail->CanInsert() && view == 0);
    frDetail->acEdit->setEnabled(frDetail->CanUpdate() && view == 0 && frDetail->hasRows());
    frDetail->acCopy->setEnabled(false);
    frDetail->acDel->setEnabled(frDetail->CanDelete() && view != 1 && frDetail->hasRows());
    mposRights();
}

void TfDIC_PRICE_LIST::frMasterAfterScroll(dataset::Query& q)
{
    TfDicEx::frMasterAfterScroll(q);
    // A goods without a stored price row has a Null ID, which reads as 0, so there is nothing to
    // delete and the action is disabled.
    const bool withId = q.isActive() && q.currentRow() >= 0 && q.value(QStringLiteral("ID")).toLongLong() > 0;
    frMaster->acDel->setEnabled(frMaster->CanDelete() && withId);
    frMaster->acCopy->setEnabled(false);
}

void TfDIC_PRICE_LIST::ShowTypeChange()
{
    dataset::Query* d = frDetail->qr();
    if (!d)
        return;
    // An open query would keep its old parameters; closing it lets BeforeOpen pass the current
    // master ID and view.
    if (d->isActive())
        d->close();
    frDetail->Open();
    detailRights();
}

void TfDIC_PRICE_LIST::StartPriceEdit(uGeoGrid::TfrGrid* grid, const QString& typed)
{
    TUDBGrid* g = grid->GridDB();
    const QModelIndex i = g->currentIndex();
    // In the scan mode typed characters belong to the barcode buffer, so no cell editor may open.
    if (!i.isValid() || !grid->CanUpdate() || FScanMode)
        return;
    // Not set for the detail grid: the flag is used up by the master's BeforePost, and a dated
    // price would leave it standing for a later, unrelated post.
    if (grid == frMaster)
        EditCNT = true;
    m_priceGrid = grid;
    const QRect cell = g->visualRect(i);
    // visualRect counts from the grid's viewport while the editor is a child of the window, so the
    // corner is mapped and the size kept.
    edPriceCell->setGeometry(QRect(g->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    // Qt puts the cursor behind a text set this way, so the next key follows the first character
    // instead of replacing it.
    edPriceCell->setText(typed);
    edPriceCell->show();
    edPriceCell->raise();
    edPriceCell->setFocus();
}

void TfDIC_PRICE_LIST::FinishPriceEdit()
{
    edPriceCell->hide();
    uGeoGrid::TfrGrid* grid = m_priceGrid;
    // Cleared before anything else can fail, so a second Enter finds no grid and returns.
    m_priceGrid = nullptr;
    if (!grid)
        return;
    const std::optional<double> price = typedNumber(edPriceCell->text());
    dataset::Query* q = grid->qr();
    grid->GridDB()->setFocus();
    // Text that is no number leaves the old price as it was. EditCNT is reset by hand because no
    // post follows that would do it.
    if (!price || !q || !q->isActive() || q->currentRow() < 0) {
        EditCNT = false;
        return;
    }
    try {
        // The post runs the frame's BeforePost, which for the master adds the price type and
        // flags. Commit comes before refreshRecord, so the row is read back with whatever the
        // database made of the price.
        q->edit();
        q->setValue(QStringLiteral("PRICE"), *price);
        q->post();
        if (grid->tru() && grid->tru()->isActive())
            grid->tru()->commit();
        q->refreshRecord();
    } catch (...) {
        grid->showError(QStringLiteral("cantinsertdata"), std::current_exception());
        return;
    }
    // A dated price changes what the master row shows.
    if (grid != frMaster)
        frMaster->RefreshRecord(false);
    ShowTypeChange();
}

bool TfDIC_PRICE_LIST::eventFilter(QObject* watched, QEvent* event)
{
    // Scan keys are looked at first, since they may arrive at any watched widget; what scanKey
    // takes goes no further.
    if (scanKey(watched, event))
        return true;
    if (watched == edPriceCell && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FinishPriceEdit();
            return true;
        }
        if (key == Qt::Key_Escape) {
            // Gives up the typed price: nothing is written, and both the flag and the grid are
            // forgotten so that no later post is taken for a typed one.
            edPriceCell->hide();
            EditCNT = false;
            m_priceGrid = nullptr;
            return true;
        }
    }
    return TfDicEx::eventFilter(watched, event);
}

// Offers to pass a group's edited settings on to the groups below it; called after an edit that
// was really posted.
void TfDIC_PRICE_LIST::afterGroupEdited()
{
    dataset::Query* t = frTree->qr();
    if (!t || !t->isActive() || t->currentRow() < 0)
        return;
    const QVariant group = t->value(QStringLiteral("ID"));
    TParams children;
    SqlSelectColumn(QStringLiteral("select RESULT from GET_CHILD_NODES('DIC_PRICE_LIST', 'ID', :NODE_ID)"), {group},
                    children, frTree->tru());
    AskUpdChildNodes = false;
    if (children.isEmpty())
        return;
    TUDBDialogs* dlg = frTree->Dialog;
    // Without a dialog component there is no question, and the children are updated straight away.
    if (dlg && !dlg->Confirm(dlg->GetMessage(QStringLiteral("updchildnodes"))))
        return;
    // The procedure below is not handed the tree's transaction, so the edited group must be
    // committed first or its new settings would not be seen.
    if (frTree->tru() && frTree->tru()->isActive())
        frTree->tru()->commit();
    try {
        // One call for each child; the first failure ends the loop. With children 7, 8 and 9 and
        // an error at 8, the call for 7 has been made and 9 is not tried. The tree is refreshed in
        // either case.
        for (const QVariant& child : children)
            if (isSet(child))
                SqlExecProcedure(QStringLiteral("UPDATE_CHILD_NODES"), {group, child});
    } catch (...) {
        frTree->showError(QStringLiteral("cantinsertdata"), std::current_exception());
    }
    frTree->Refresh();
}

} // namespace tarvik
