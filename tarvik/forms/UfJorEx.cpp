/*
 * Implements journal windows: document lists limited to a period the user picks, with variants
 * that add document states and a grid of lines below the list. The period is kept in the database:
 * a changed date is stored and the list refreshed, and frMasterqrBeforeOpen turns the stored
 * period into filter text. Counters shared by the windows show when a window's kept copy of the
 * period is out of date. The state variants derive their actions from the current row's state and
 * group rights, and the lines follow the header's edit right. AddJournalLines must run before
 * CreateJournalLines, which needs the lines grid's dictionary name.
 */
#include "tarvik/forms/UfJorEx.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/grid_sort.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/filter_text.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/kept_reads.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvik {

namespace {

// The texts of a journal base's own components are kept under the base's key ("fJorEx",
// "fJorDSEx"); a form's own row for a component wins.
void translateBaseComponents(std::int64_t lng, const QString& formKey, const QString& baseKey,
                             std::initializer_list<QObject*> components)
{
    // Without a positive language number the texts set in code stay as they are.
    if (lng <= 0)
        return;
    for (QObject* c : components) {
        if (FireData().GetDataComponent(lng, formKey, c->objectName()))
            continue;
        if (const TDataComponent* e = FireData().GetDataComponent(lng, baseKey, c->objectName()))
            ApplyStoredTexts(c, e->Caption, e->Hint, e->Items);
    }
}

// The number of stores of each user's journal periods in this program, by user and
// journal: a window reads its stored period again once another store came after its read.
QHash<QString, quint64>& storedPeriodWrites()
{
    static QHash<QString, quint64> writes;
    return writes;
}

QString storedPeriodKey(const QString& dic)
{
    // The separator keeps the two parts apart: without it, user 1 with journal "2X" and user 12
    // with journal "X" would share the key "12X".
    return QString::number(CurrentSession().UserID()) + QLatin1Char('\x1f') + dic;
}

// A window's stored period as last read, with its user and journal and the number of
// stores of it then.
struct StoredPeriod {
    TResults rows;
    QString key;
    quint64 writes = 0;
};

QHash<const TfJorEx*, StoredPeriod>& storedPeriods()
{
    static QHash<const TfJorEx*, StoredPeriod> periods;
    return periods;
}

}  // namespace

// ---- journal -------------------------------------------------------------------------

TfJorEx::TfJorEx(QWidget* owner) : TfDicEx(owner)
{
    pFilter = new TUPanel(frMaster);
    pFilter->setObjectName(QStringLiteral("pFilter"));
    pFilter->setFixedHeight(28);
    auto* row = new QHBoxLayout(pFilter);
    row->setContentsMargins(4, 2, 4, 2);
    lFrom = new QLabel(QStringLiteral("From"), pFilter);
    lFrom->setObjectName(QStringLiteral("lFrom"));
    dtFROM_DATE_TIME = NewFilterDateEdit(pFilter, QStringLiteral("dtFROM_DATE_TIME"), 121);
    lTo = new QLabel(QStringLiteral("To"), pFilter);
    lTo->setObjectName(QStringLiteral("lTo"));
    dtTO_DATE_TIME = NewFilterDateEdit(pFilter, QStringLiteral("dtTO_DATE_TIME"), 121);
    for (QWidget* w : std::initializer_list<QWidget*>{lFrom, dtFROM_DATE_TIME, lTo, dtTO_DATE_TIME})
        row->addWidget(w);
    row->addStretch(1);
    if (auto* l = qobject_cast<QVBoxLayout*>(frMaster->layout()))
        l->insertWidget(1, pFilter);

    // The handler already installed is kept and runs first, so the journal's own values are set
    // after it.
    const TDataSetNotify baseInsert = frMaster->AfterInsert;
    frMaster->AfterInsert = [this, baseInsert](dataset::Query& q) {
        if (baseInsert)
            baseInsert(q);
        frMasterAfterInsert(q);
    };
    frMaster->AfterOpen = [this](dataset::Query& q) { frMasterAfterOpen(q); };
    // The pointer is converted while the object is still whole and later serves only as a key. The
    // entry has to go with the window, because a later window may get the same address and would
    // find this one's period.
    connect(this, &QObject::destroyed, [form = static_cast<const TfJorEx*>(this)] { storedPeriods().remove(form); });
}

// GetJorDate puts the alias directly before the column name, so it must bring its own dot: "h."
// and DATE_TIME give h.DATE_TIME.
void TfJorEx::setTblAlias(const QString& v)
{
    m_tblAlias = v;
    frTree->TblAlias = v;
}

void TfJorEx::setEnableDateFilter(bool v)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lFrom, dtFROM_DATE_TIME, lTo, dtTO_DATE_TIME})
        w->setVisible(v);
}

void TfJorEx::FormCreate()
{
    setTblAlias(QString());
    TfDicEx::FormCreate();
    m_wasShowOnce = false;
    // Called for its effect on the two date edits; the returned text is not used. An end that is
    // still empty then becomes today, and SetJorDate writes both back, so later reads find a
    // stored row for each end.
    GetJorDate();
    const QDate today = QDate::currentDate();
    if (!isSet(FilterDateValue(dtFROM_DATE_TIME)))
        dtFROM_DATE_TIME->setDate(today);
    if (!isSet(FilterDateValue(dtTO_DATE_TIME)))
        dtTO_DATE_TIME->setDate(today);
    SetJorDate();
    setEnableDateFilter(true);
    translateBaseComponents(CurrLng(), CutNameIndex(objectName()), QStringLiteral("fJorEx"), {lFrom, lTo});
    // The journal name handed to GET_NUMBER for new documents: a cut form name of "fInvoice" gives
    // "INVOICE".
    numerator = CutNameIndex(objectName()).mid(1).toUpper();
}

// Builds the period condition from the stored rows and, on the way, shows the same dates in the
// edits. A row's parameter name carries both the end and the column: FROM_DATE_TIME is the lower
// end for DATE_TIME. Without a connection the result is empty and the edits keep their dates.
QString TfJorEx::GetJorDate()
{
    QString result;
    fbsql::Connection* db = frMaster->DataBase();
    if (!db)
        return result;
    // Holds back dtDateChange while the edits are filled; otherwise a setDate below would store
    // the period and refresh the list while its filter is still being built.
    m_filling = true;
    // The stored period is read once and again only after a store (by any window of this
    // program); the read runs in the grid's read transaction.
    const QString key = storedPeriodKey(FormNameToDic());
    const quint64 writes = storedPeriodWrites().value(key);
    auto kept = storedPeriods().find(this);
    // Kept rows are good only for the same user and journal and an unchanged number of stores; any
    // difference leads to a new read.
    if (kept == storedPeriods().end() || kept->key != key || kept->writes != writes) {
        StoredPeriod read{{}, key, writes};
        DBSelectRows(*db, QStringLiteral("select PARAM_NAME, PARAM_VALUE from Z$INT_FILTER_S(:USER_ID, :GRP_ID, :DIC)"),
                     {id64(CurrentSession().UserID()), -1, FormNameToDic()}, read.rows,
                     frMaster->DataBase() == db ? frMaster->TfrData::tr() : nullptr);
        kept = storedPeriods().insert(this, std::move(read));
    }
    // A copy, so the loop does not depend on the shared table staying unchanged while the edits
    // are set.
    const TResults rows = kept->rows;
    for (const auto& r : rows) {
        const QString name = r.value(0).toString().trimmed();
        // A row without a value counts as today at midnight.
        QDateTime d = isSet(r.value(1)) ? r.value(1).toDateTime() : QDateTime(QDate::currentDate(), QTime(0, 0));
        if (name.contains(QLatin1String("FROM_"))) {
            const QString field = name.mid(5);
            // The column name becomes part of the SQL text and cannot be bound as a parameter, so
            // a row whose name is not a plain column name is skipped together with its date.
            if (!IsPlainColumnName(field))
                continue;
            result += QStringLiteral(" (") + m_tblAlias + field + QStringLiteral(" >= '") +
                      d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("') and ");
            dtFROM_DATE_TIME->setDate(d.date());
        } else if (name.contains(QLatin1String("TO_"))) {
            const QString field = name.mid(3);
            if (!IsPlainColumnName(field))
                continue;
            dtTO_DATE_TIME->setDate(d.date());
            // The upper end is the following day, exclusive, so that the whole last day is
            // included: a stored 31.03.2024 gives < '01.04.2024', which still takes in a document
            // from 23:59 on the 31st.
            result += QStringLiteral(" (") + m_tblAlias + field + QStringLiteral(" < '") +
                      d.addDays(1).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("') and ");
        }
    }
    m_filling = false;
    // Removes the five characters of the last " and ", leaving a complete condition. With no
    // usable rows the result stays empty, which sets no limit.
    if (!result.isEmpty())
        result.chop(5);
    return result;
}

// Stores both ends in one transaction. The matching clause makes a repeated store replace the row,
// and the group -1 is the one GetJorDate reads with. An empty edit is not written, so whatever was
// stored for that end remains.
void TfJorEx::SetJorDate()
{
    fbsql::Connection* db = frMaster->DataBase();
    if (!db)
        return;
    auto tr = CreateWriteTransaction(*db);
    const QString sql = QStringLiteral(
        "update or insert into INT_FILTER (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME, PARAM_VALUE, PARAM_VALUE_STR) "
        "VALUES (:USER_ID, -1, :DIC_NAME, :PARAM_NAME, :PARAM_VALUE, null) matching (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME)");
    const QVariant user = id64(CurrentSession().UserID());
    if (const QVariant from = FilterDateValue(dtFROM_DATE_TIME); isSet(from))
        DBExecValue(*db, sql, {user, FormNameToDic(), QStringLiteral("FROM_DATE_TIME"), from}, tr.get());
    if (const QVariant to = FilterDateValue(dtTO_DATE_TIME); isSet(to))
        DBExecValue(*db, sql, {user, FormNameToDic(), QStringLiteral("TO_DATE_TIME"), to}, tr.get());
    tr->commit();
    // Counted after the commit, so a store that fails does not make windows read the period again.
    StoredJournalPeriodWritten(FormNameToDic());
}

void StoredJournalPeriodWritten(const QString& dic)
{
    // A missing key starts at 0, which is also what GetJorDate gets for it, so the first store
    // makes it 1 and is noticed.
    ++storedPeriodWrites()[storedPeriodKey(dic)];
}

// Keeps the period from running backwards by moving the end the user did not touch: if From
// becomes 10 March while To is 5 March, To becomes 10 March as well. m_filling stops that second
// change from entering here again.
void TfJorEx::dtDateChange(TUDateTimeEditor* changed)
{
    if (m_filling)
        return;
    m_filling = true;
    const QDate from = dtFROM_DATE_TIME->date();
    const QDate to = dtTO_DATE_TIME->date();
    if (changed == dtFROM_DATE_TIME && isSet(FilterDateValue(dtTO_DATE_TIME)) && to < from)
        dtTO_DATE_TIME->setDate(from);
    else if (changed == dtTO_DATE_TIME && isSet(FilterDateValue(dtFROM_DATE_TIME)) && to < from)
        dtFROM_DATE_TIME->setDate(to);
    m_filling = false;
    // Stored before the refresh, because the filter for the reopened list is built from the stored
    // period and not from the edits.
    SetJorDate();
    frMaster->Refresh();
}

void TfJorEx::frMasterAfterOpen(dataset::Query&)
{
    // The list opens many times but the signals must be connected once, or one change would store
    // and refresh repeatedly. Dates set before the first open cause no store through these
    // signals.
    if (m_dateChangeAttached)
        return;
    m_dateChangeAttached = true;
    connect(dtFROM_DATE_TIME, &QDateTimeEdit::dateChanged, this, [this] { dtDateChange(dtFROM_DATE_TIME); });
    connect(dtTO_DATE_TIME, &QDateTimeEdit::dateChanged, this, [this] { dtDateChange(dtTO_DATE_TIME); });
}

void TfJorEx::frTreetreeChange(QObject* sender, QTreeWidgetItem* node)
{
    TfDicEx::frTreetreeChange(sender, node);
    // The period is not applied to a dynamic node, as frMasterqrBeforeOpen shows, so its edits are
    // disabled there.
    const bool dynamic = frTree->CurrNodeIsDynamic();
    pFilter->setEnabled(!dynamic);
    dtFROM_DATE_TIME->setEnabled(!dynamic);
    dtTO_DATE_TIME->setEnabled(!dynamic);
}

// Fills in the server's date and time and the next number for the journal named by numerator, each
// only if the query has the field. Without a connection both stay unset.
void TfJorEx::frMasterAfterInsert(dataset::Query& q)
{
    fbsql::Connection* db = frMaster->DataBase();
    if (!db)
        return;
    if (q.hasField(QStringLiteral("date_time")))
        q.setValue(QStringLiteral("date_time"), DBServerDateTime(*db));
    if (q.hasField(QStringLiteral("num")))
        q.setValue(QStringLiteral("num"),
                   DBExecValue(*db, QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                               {id64(CurrentSession().UserID()), id64(CurrentSession().WSID()), numerator}));
}

// Chooses the filter by rank: the tree node's filter, then the grid's dynamic filter, and the
// stored period only if both are empty and an ordinary node is selected. A filter of the first two
// kinds therefore replaces the period and is not combined with it.
void TfJorEx::frMasterqrBeforeOpen(dataset::Query& q)
{
    QString f = GetNodeFilter();
    if (f.isEmpty())
        f = frMaster->DynFilter();
    QTreeWidgetItem* node = frTree->Selected();
    const bool dynamic = node && frTree->NodeIsDynamic(node);
    if (f.isEmpty() && node && !dynamic)
        f = GetJorDate();
    // The first open in modal mode takes the caller's filter instead, even an empty one. The
    // filter is then cleared and the flag set, so later opens follow the usual ranking.
    if (ModalMode && !m_wasShowOnce) {
        f = ModalFilter();
        setModalFilter(QString());
        m_wasShowOnce = true;
    }
    const QVariant id = treeCurrentId();
    // A dynamic node or a missing tree id is passed as 0, so the parameter has a value in every
    // case.
    q.setParam(QStringLiteral("ID"), dynamic || !isSet(id) ? QVariant(0) : id);
    q.setParam(QStringLiteral("FILTER_"), f);
    const bool root = node && frTree->Tree()->absoluteIndex(node) == 0;
    // The sort clause survives only with a selected node and AutoSort on, and on the root node
    // only after the first open. Otherwise the text is cut from its first "order by" to the end.
    // The parameters were set just above, hence the call that replaces the text and keeps them.
    if (!(node && frMaster->AutoSort && (!root || !frMaster->FirstOpen))) {
        const qsizetype at = q.sql().indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
        if (at >= 0)
            SetSqlKeepParams(q, q.sql().left(at));
    }
}

// ---- document states -----------------------------------------------------------------

TfJorDSEx::TfJorDSEx(QWidget* owner) : TfJorEx(owner)
{
    acStateUp = addFormAction(QStringLiteral("acStateUp"), QKeySequence(Qt::CTRL | Qt::Key_S));
    acStateUp->setProperty("ImageIndex", 41);
    acStateDown = addFormAction(QStringLiteral("acStateDown"), QKeySequence(Qt::CTRL | Qt::Key_R));
    acStateDown->setProperty("ImageIndex", 40);
    acStateUp->setText(QStringLiteral("acStateUp"));
    acStateDown->setText(QStringLiteral("acStateDown"));
    connect(acStateUp, &QAction::triggered, this, [this] { acStateUpExecute(); });
    connect(acStateDown, &QAction::triggered, this, [this] { acStateDownExecute(); });
    frTree->setEnableDynamicAction(true);
    frMaster->setEnableDynamicAction(true);
    frMaster->GridOnKeyDown = [this](QObject*, QKeyEvent* e) {
        if (e->key() == Qt::Key_Space)
            UpdateStateActions();
    };
}

void TfJorDSEx::InitDocStateField()
{
    DocStateField = QStringLiteral("DOC_STATE");
}

void TfJorDSEx::FormCreate()
{
    TfJorEx::FormCreate();
    InitDocStateField();
    const TImageList* images = frMaster->ActionImageList();
    for (QAction* a : {acStateUp, acStateDown}) {
        const int i = a->property("ImageIndex").toInt();
        if (images && i < images->size())
            a->setIcon(images->at(i));
    }
    translateBaseComponents(CurrLng(), CutNameIndex(objectName()), QStringLiteral("fJorDSEx"), {acStateUp, acStateDown});
    // The position is taken anew for each addition. Starting from 10 buttons, and with each added
    // one counted, they land at 7, 8 and 9, so up, down and the divider stand in this order before
    // the last three buttons.
    frMaster->AddToolButton(QStringLiteral("tbStateUp"), frMaster->BtnCount() - 3, acStateUp);
    frMaster->AddToolButton(QStringLiteral("tbStateDown"), frMaster->BtnCount() - 3, acStateDown);
    frMaster->AddToolDivider(QStringLiteral("tbdiv5"), frMaster->BtnCount() - 3);
    QList<QAction*> items = frMaster->pm->actions();
    // The new entries go before the last two of the pop-up menu. With fewer than two entries
    // value() gives null, and Qt then appends them at the end.
    QAction* before = items.value(items.size() - 2);
    frMaster->pm->insertSeparator(before);
    frMaster->pm->insertAction(before, acStateUp);
    frMaster->pm->insertAction(before, acStateDown);
    frTree->FilterEditor = [](QWidget* owner) -> QDialog* { return new TfBASE_STATE_FILTER_EDITOR(owner); };
    frMaster->FilterEditor = [](QWidget* owner) -> QDialog* { return new TfBASE_STATE_FILTER_EDITOR(owner); };
}

void TfJorDSEx::frMasterAfterInsert(dataset::Query& q)
{
    TfJorEx::frMasterAfterInsert(q);
    // A new document starts in state 0, which stateOpen takes as open.
    if (q.hasField(DocStateField))
        q.setValue(DocStateField, 0);
}

void TfJorDSEx::frMasterAfterOpen(dataset::Query& q)
{
    TfJorEx::frMasterAfterOpen(q);
    if (frMaster->hasRows())
        UpdateStateActions();
    else
        acStateUp->setEnabled(false);
}

void TfJorDSEx::frTreetreeChange(QObject* sender, QTreeWidgetItem* node)
{
    TfJorEx::frTreetreeChange(sender, node);
    // With an inactive query UpdateStateActions would hide both actions, so they are left alone
    // until the list is open.
    if (frMaster->qr() && frMaster->qr()->isActive())
        UpdateStateActions();
}

// Only state 0 is open; a null state counts as closed. Without a current row or a state field
// there is nothing to close the document, so the answer is true.
bool TfJorDSEx::stateOpen()
{
    dataset::Query* q = frMaster->qr();
    if (!q || !q->isActive() || q->currentRow() < 0 || !q->hasField(DocStateField))
        return true;
    const QVariant s = q->value(DocStateField);
    return isSet(s) && s.toInt() == 0;
}

// Takes the UP and DOWN rights from the group of the current row; an unset group grants neither.
// Without a state field both actions are hidden, not just disabled. Once rows are marked, the
// state of the current row no longer matters: a closed row with marks elsewhere still allows
// acStateUp, given the UP right.
void TfJorDSEx::UpdateStateActions()
{
    dataset::Query* q = frMaster->qr();
    bool up = false, down = false;
    const bool rows = frMaster->hasRows();
    if (q && q->isActive() && rows && q->hasField(QStringLiteral("GRP_ID"))) {
        const QVariant g = q->value(QStringLiteral("GRP_ID"));
        if (isSet(g)) {
            up = gpExact(g, QStringLiteral("UP"));
            down = gpExact(g, QStringLiteral("DOWN"));
        }
    }
    if (!q || !q->isActive() || !q->hasField(DocStateField)) {
        for (QAction* a : {acStateUp, acStateDown}) {
            a->setEnabled(false);
            a->setVisible(false);
        }
        return;
    }
    acStateUp->setVisible(true);
    acStateDown->setVisible(true);
    const bool marked = frMaster->SelectedMarkCount() > 0;
    acStateUp->setEnabled(up && ((stateOpen() && rows) || marked));
    acStateDown->setEnabled(down && ((!stateOpen() && rows) || marked));
}

void TfJorDSEx::UpdateActions(QObject* sender)
{
    UpdateStateActions();
    TfJorEx::UpdateActions(sender);
}

void TfJorDSEx::ApplyMasterRights()
{
    dataset::Query* q = frMaster->qr();
    if (!q || !q->isActive() || !frMaster->hasRows())
        return;
    const QVariant g = q->hasField(QStringLiteral("GRP_ID")) ? q->value(QStringLiteral("GRP_ID")) : QVariant();
    UpdateStateActions();
    const bool open = stateOpen();
    // Insert can only be narrowed here, since its present value takes part, while update and
    // delete are set afresh from the state and the group. Marked rows also rule out update. On an
    // empty list the method has returned before this, and the rights stay as they were.
    frMaster->setCanInsert(frMaster->CanInsert() && gpAbove0(g, QStringLiteral("I")));
    frMaster->setCanUpdate(open && gpAbove0(g, QStringLiteral("U")) && frMaster->SelectedMarkCount() == 0);
    frMaster->setCanDelete(open && gpAbove0(g, QStringLiteral("D")));
}

// Sets the state of the marked documents or, without marks, of the current one. Each document has
// its own commit, so a refusal at the third of five leaves the first two changed and the last two
// untouched. Errors are shown here and not passed to the caller.
void TfJorDSEx::ChangeDocState(int docState)
{
    dataset::Query* q = frMaster->qr();
    fbsql::Connection* db = frMaster->DataBase();
    if (!q || !db)
        return;
    // The actions and rights re-derived afterwards ask each right once.
    const std::shared_ptr<void> rights = RightsPass();
    q->disableControls();
    try {
        auto tr = CreateWriteTransaction(*db);
        const QString sql = QStringLiteral("execute procedure SET_DOC_STATE(:JOR_NAME, :ID, :STATE)");
        auto one = [&](const QVariant& id) {
            tr->start();
            fbsql::Statement st(*db, *tr, sql);
            st.bindByName(QStringLiteral("JOR_NAME"), frMaster->DicName());
            st.bindByName(QStringLiteral("ID"), id);
            st.bindByName(QStringLiteral("STATE"), docState);
            st.execute();
            if (tr->isActive())
                tr->commit();
        };
        if (PArVar marks = frMaster->SelectedValueMem(); marks && !marks->isEmpty()) {
            const TArVar values = *marks;
            for (const QVariant& id : values)
                one(id);
            // Controls are on while the marks are cleared and off again afterwards, which keeps
            // the count even for the enableControls that follows the try block.
            q->enableControls();
            frMaster->CancelSelect(true);
            q->disableControls();
        } else {
            one(id64(frMaster->ID()));
            // Reading one row again is enough for a single document. If that fails or throws, the
            // whole list is refreshed instead.
            try {
                if (!q->refreshRecord())
                    frMaster->Refresh();
            } catch (...) {
                frMaster->Refresh();
            }
        }
    } catch (...) {
        q->enableControls();
        const std::exception_ptr e = std::current_exception();
        // The documents done before the refusal stay done; the list shows them so.
        try {
            // A failure of this refresh is swallowed so that the user still sees the first error,
            // the one that stopped the change.
            frMaster->Refresh();
        } catch (...) {
        }
        UpdateStateActions();
        frMaster->showError(docState == 1 ? QStringLiteral("cantupdocument") : QStringLiteral("cantdowndocument"), e);
        return;
    }
    q->enableControls();
    UpdateStateActions();
    ApplyMasterRights();
}

void TfJorDSEx::acStateUpExecute()
{
    ChangeDocState(1);
}

void TfJorDSEx::acStateDownExecute()
{
    ChangeDocState(0);
}

void ReupAllByDoc(QObject*, int docType, bool silent, qint64 docId)
{
    // The question is asked only if the caller is not silent and a dialog source exists; without
    // one the procedure runs unasked.
    TUDBDialogs* dlg = MainGridFrameSources().dlg;
    if (!silent && dlg && !dlg->Confirm(dlg->GetMessage(QStringLiteral("reupallbydoc"))))
        return;
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db)
        return;
    auto tr = CreateWriteTransaction(*db);
    DBExecProcedure(*db, QStringLiteral("DOCS_REUP_ALL_BY_DOC"), {docType, id64(docId)}, tr.get());
    tr->commit();
}

// ---- with lines ----------------------------------------------------------------------

JournalLines TfJorEx::AddJournalLines(const QString& splitterName, int masterHeight, int detailHeight)
{
    // Moves frMaster from its place in pData into a vertical splitter and puts a new lines grid
    // below it. The pointers are returned so that each detail class can keep them in its own
    // members.
    JournalLines lines;
    lines.splitter = new QSplitter(Qt::Vertical, pData);
    lines.splitter->setObjectName(splitterName);
    pData->layout()->removeWidget(frMaster);
    pData->layout()->addWidget(lines.splitter);
    lines.splitter->addWidget(frMaster);
    auto* detail = new uGeoGrid::TfrGrid(lines.splitter);
    lines.frDetail = detail;
    detail->setObjectName(QStringLiteral("frDetail"));
    // Lines belong to a header when their HD_ID equals its ID.
    detail->MasterFieldName = QStringLiteral("ID");
    detail->DetailFieldName = QStringLiteral("HD_ID");
    detail->setEnableDynamicAction(false);
    detail->CanFastFind = false;
    lines.splitter->addWidget(detail);
    lines.splitter->setSizes({masterHeight, detailHeight});
    if (frMaster->qr())
        detail->setMasterSource(frMaster->qr());
    lines.acMoveDown = addFormAction(QStringLiteral("acMoveDown"), QKeySequence(Qt::CTRL | Qt::Key_Down));
    lines.acMoveUp = addFormAction(QStringLiteral("acMoveUp"), QKeySequence(Qt::CTRL | Qt::Key_Up));
    QSplitter* splitter = lines.splitter;
    // The border moves by 10 pixels while the shrinking grid keeps more than its least height.
    auto move = [this, splitter, detail](int by) {
        const QList<int> s = splitter->sizes();
        // A positive step shrinks the header list, a negative one the lines. From 220 and 208,
        // move(10) gives 210 and 218, but nothing happens if the shrinking side would end at or
        // below its minimum height.
        QWidget* shrinking = by > 0 ? static_cast<QWidget*>(frMaster) : detail;
        if ((by > 0 ? s.value(0) : s.value(1)) - 10 <= shrinking->minimumHeight())
            return;
        pData->setUpdatesEnabled(false);
        splitter->setSizes({s.value(0) - by, s.value(1) + by});
        pData->setUpdatesEnabled(true);
        pData->repaint();
    };
    connect(lines.acMoveDown, &QAction::triggered, this, [move] { move(-10); });
    connect(lines.acMoveUp, &QAction::triggered, this, [move] { move(10); });
    return lines;
}

void TfJorEx::CreateJournalLines(uGeoGrid::TfrGrid* detail)
{
    // Built from the dictionary name, so that must be set first: "Invoice" gives
    // GEN_INVOICE_DT_ID.
    detail->setGenerator(QStringLiteral("GEN_") + detail->DicName().toUpper() + QStringLiteral("_DT_ID"));
    detail->UserID = CurrentSession().UserID();
    CreateUserFunction(detail);
}

TfJorDetailEx::TfJorDetailEx(QWidget* owner) : TfJorEx(owner)
{
    const JournalLines lines = AddJournalLines(QStringLiteral("spliter31231"), 220, 208);
    spliter31231 = lines.splitter;
    frDetail = lines.frDetail;
    acMoveDown = lines.acMoveDown;
    acMoveUp = lines.acMoveUp;
}

void TfJorDetailEx::FormCreate()
{
    // Set before the base FormCreate, since opening the header list also opens the lines. A name
    // the form has already given is kept.
    if (frDetail->DicName().isEmpty())
        frDetail->setDicName(FormNameToDic());
    TfJorEx::FormCreate();
    CreateJournalLines(frDetail);
}

void TfJorDetailEx::frMasterAfterOpen(dataset::Query& q)
{
    TfJorEx::frMasterAfterOpen(q);
    // Opens the lines along with the first open of the header list; lines that are already open
    // are left to their master source.
    if (!frDetail->qr() || !frDetail->qr()->isActive())
        frDetail->Open();
}

TfJorDSDetailEx::TfJorDSDetailEx(QWidget* owner) : TfJorDSEx(owner)
{
    const JournalLines lines = AddJournalLines(QStringLiteral("spliter79898"), 246, 179);
    spliter79898 = lines.splitter;
    frDetail = lines.frDetail;
    acMoveDown = lines.acMoveDown;
    acMoveUp = lines.acMoveUp;
    frDetail->AfterOpen = [this](dataset::Query&) { UpdateStateActions(); };
    frDetail->AfterScroll = [this](dataset::Query&) { UpdateStateActions(); };
    frDetail->AfterRefresh = [this](dataset::Query&) {
        // Header totals follow the lines.
        if (frMaster->qr() && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
    };
    // Replaces the Space handler that TfJorDSEx put here; the same key now takes part in detaching
    // the lines.
    frMaster->GridOnKeyDown = [this](QObject*, QKeyEvent* e) { frMasterGridKeyDown(e); };
    frMaster->GridOnKeyUp = [this](QObject*, QKeyEvent* e) { frMasterGridKeyUp(e); };
}

void TfJorDSDetailEx::FormCreate()
{
    if (frDetail->DicName().isEmpty())
        frDetail->setDicName(FormNameToDic());
    TfJorDSEx::FormCreate();
    CreateJournalLines(frDetail);
    frDetail->CanFastFind = true;
}

namespace {

bool movesThroughDocuments(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Space || e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
}

}  // namespace

// Detaches the lines while a movement key is held, so they are not read again for each header row
// passed. The repeated presses of a held key find no master source and do nothing.
void TfJorDSDetailEx::frMasterGridKeyDown(QKeyEvent* e)
{
    if (!movesThroughDocuments(e) || !frDetail->qr() || !frDetail->MasterSource())
        return;
    frDetail->setMasterSource(nullptr);
    m_linesDetached = true;
}

void TfJorDSDetailEx::frMasterGridKeyUp(QKeyEvent* e)
{
    // A held key repeats its press and release; only the real release counts.
    if (!movesThroughDocuments(e) || e->isAutoRepeat() || !m_linesDetached)
        return;
    m_linesDetached = false;
    dataset::Query* lines = frDetail->qr();
    frDetail->setMasterSource(frMaster->qr());
    // Reopened after the header is attached again, so the lines are read for the row where the
    // movement stopped. Lines that were not open stay closed.
    if (lines && lines->isActive()) {
        lines->close();
        frDetail->Open();
    }
}

// While StateKeepsLines is set, the lines are detached during the change, so rereading the header
// row does not reread them. If they are already detached or have no query, the plain change runs
// and the attachment is left as it was.
void TfJorDSDetailEx::ChangeDocState(int docState)
{
    dataset::Query* lines = frDetail->qr();
    if (!StateKeepsLines || m_linesDetached || !lines || !frDetail->MasterSource()) {
        TfJorDSEx::ChangeDocState(docState);
        return;
    }
    // The header row is read again after the state changes; its lines are left alone.
    const std::int64_t shown = frMaster->hasRows() ? frMaster->ID() : 0;
    frDetail->setMasterSource(nullptr);
    auto reattach = [&] {
        frDetail->setMasterSource(frMaster->qr());
        // A list read again after a refusal may stand on another document.
        if (lines->isActive() && (!frMaster->hasRows() || frMaster->ID() != shown)) {
            lines->close();
            frDetail->Open();
        }
    };
    try {
        TfJorDSEx::ChangeDocState(docState);
    } catch (...) {
        // The lines must be attached again on this path too, or they would stop following the
        // header after an error.
        reattach();
        throw;
    }
    reattach();
}

void TfJorDSDetailEx::FormShow()
{
    TfJorDSEx::FormShow();
    UpdateStateActions();
}

void TfJorDSDetailEx::frMasterAfterOpen(dataset::Query& q)
{
    TfJorDSEx::frMasterAfterOpen(q);
    if (!frDetail->qr() || !frDetail->qr()->isActive())
        frDetail->Open();
    UpdateStateActions();
}

void TfJorDSDetailEx::UpdateStateActions()
{
    TfJorDSEx::UpdateStateActions();
    // Lines change exactly when the header may be edited.
    const bool header = frMaster->acEdit->isEnabled();
    frDetail->setCanInsert(header);
    frDetail->setCanUpdate(header);
    frDetail->setCanDelete(header);
}

// The base class updates the state actions before it sets the header's edit right, so the lines
// need another pass after it returns.
void TfJorDSDetailEx::ApplyMasterRights()
{
    TfJorDSEx::ApplyMasterRights();
    // The header's edit right is settled now: the lines follow it.
    UpdateStateActions();
}

void TfJorDSDetailEx::RefreshTreeAndMaster()
{
    TfJorDSEx::RefreshTreeAndMaster();
    // The lines come last, when the header row they depend on has been read again.
    frDetail->Refresh();
}

}  // namespace tarvik
