#include "tarvik/forms/UfrGrid.h"

#include "common/fbexception/fbexception.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/grid_sort.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>

namespace tarvik::UfrGrid {

int TfrGrid::RangeAnchor = -1;
bool TfrGrid::RangePending = false;
bool TfrGrid::LayoutSavingSuppressed = false;
std::function<void(const QString&, const QString&, TfrGrid*)> TfrGrid::FastFindWindow;

namespace {

const QString kFantomDelete = QStringLiteral("execute procedure z$del_fantom");

bool isNullValue(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// A mark-cache entry that stands for a marked row.
bool cacheMarked(const QVariant& entry)
{
    if (isNullValue(entry))
        return false;
    bool ok = false;
    const double d = entry.toDouble(&ok);
    return ok ? d > 0 : !entry.toString().isEmpty();
}

// Marks compare as the controls compare values: texts exactly, numbers as numbers.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (isNullValue(a) || isNullValue(b))
        return isNullValue(a) && isNullValue(b);
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA);
    const double db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}

QString quotedLiteral(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

struct EditState {
    dataset::Query* q;
    bool editing() const
    {
        return q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert);
    }
};

}  // namespace

TfrGrid::TfrGrid(QWidget* owner) : TfrData(owner, QStringLiteral("frGrid"))
{
    rebuildFormats();
    RangeAnchor = -1;
    RangePending = false;
    LayoutSavingSuppressed = false;

    dbg = new TUDBGrid(this);
    dbg->setObjectName(QStringLiteral("dbg"));
    dbg->setLocateble(false);
    dbg->setPopupMenu(pm);
    layout()->addWidget(dbg);
    setFocusProxy(dbg);
    dbg->OnDrawColumnCell = [this](QStyleOptionViewItem& o, const QModelIndex& i) { paintCell(o, i); };
    dbg->OnKeyDown = [this](QKeyEvent* e) { return keyDown(e); };
    dbg->OnKeyPress = [this](QKeyEvent* e) { return keyPress(e); };
    dbg->OnMouseDown = [this](QMouseEvent* e) { mouseDown(e); };
    dbg->OnKeyUp = [this](QKeyEvent* e) {
        if (GridOnKeyUp)
            GridOnKeyUp(dbg, e);
    };
    dbg->OnMouseUp = [this](QMouseEvent* e) { mouseUp(e); };
    dbg->OnMouseMove = [this](QMouseEvent* e) {
        if (!IsTachScreen && GridOnMouseMove)
            GridOnMouseMove(dbg, e);
    };
    dbg->OnDblClick = [this] { dblClick(); };
    dbg->OnColumnEnter = [this] { setFastFindFieldFromGrid(); };
    dbg->OnColumnMoved = [this](int from, int to) {
        if (GridOnColumnMoved)
            GridOnColumnMoved(dbg, from, to);
    };
    dbg->OnColWidthsChanged = [this] {
        if (GridOnColWidthsChanged)
            GridOnColWidthsChanged();
    };
    connect(dbg, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (GridCellClick)
            GridCellClick(i.column());
    });

    acColPref = newAction(QStringLiteral("acColPref"), 46, QKeySequence());
    acCopy = newAction(QStringLiteral("acCopy"), 94, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    acClienGrid = new QAction(this);
    acClienGrid->setObjectName(QStringLiteral("acClienGrid"));
    acClienGrid->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G));
    acClienGrid->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(acClienGrid);
    acExcFilter = newAction(QStringLiteral("acExcFilter"), 116, QKeySequence(Qt::Key_F6));
    acAdd->setProperty("ImageIndex", 35);
    acEdit->setProperty("ImageIndex", 43);
    acDel->setProperty("ImageIndex", 44);
    acCopy->setEnabled(false);
    connect(acAdd, &QAction::triggered, this, [this] { ExecuteGridAction(eacAdd); });
    connect(acCopy, &QAction::triggered, this, [this] { ExecuteGridAction(eacCopy); });
    connect(acEdit, &QAction::triggered, this, [this] { ExecuteGridAction(eacEdit); });
    connect(acDel, &QAction::triggered, this, [this] { ExecuteGridAction(eacDel); });
    connect(acExcFilter, &QAction::triggered, this, [this] { ExecFilterEditor(); });
    connect(acColPref, &QAction::triggered, this, [this] { ColumnPreferences(); });
    connect(acClienGrid, &QAction::triggered, this, [this] { ResetStoredLayouts(); });

    tbCopy = AddToolButton(QStringLiteral("tbCopy"), 1, acCopy);
    AddToolButton(QStringLiteral("tbExcFilter"), BtnCount(), acExcFilter);
    AddToolDivider(QStringLiteral("tbdiv10"), BtnCount());
    AddToolButton(QStringLiteral("tbColPref"), BtnCount(), acColPref);

    pCaption = new TUPanel(tb);
    pCaption->setObjectName(QStringLiteral("pCaption"));
    pCaption->setSkinSection(QStringLiteral("TOOLBAR"));
    pCaption->setFixedWidth(185);
    lCaption = new TULabel(pCaption);
    lCaption->setObjectName(QStringLiteral("lCaption"));
    lCaption->setAlignment(Qt::AlignCenter);
    lCaption->setWordWrap(true);
    auto* captionLayout = new QHBoxLayout(pCaption);
    captionLayout->setContentsMargins(0, 0, 0, 0);
    captionLayout->addWidget(lCaption);

    const QList<QAction*> items = pm->actions();
    pm->insertAction(items.value(1), acCopy);
    pm->addAction(acExcFilter);
    pm->addSeparator();
    pm->addAction(acColPref);
}

TfrGrid::~TfrGrid()
{
    try {
        if (!isDebug() && !LayoutSavingSuppressed && qr() && qr()->isActive())
            GridSave(dbg);
    } catch (...) {
        // Closing a window never fails for its layout.
    }
    dbg->setDataSet(nullptr);
}

void TfrGrid::queryCreated()
{
    dataset::Query* q = qr();
    dbg->setDataSet(q);
    auto forward = [](const TDataSetNotify& n) { return [&n](dataset::Query& qq) { if (n) n(qq); }; };
    q->events.beforeOpen = [this](dataset::Query& qq) { beforeOpen(qq); };
    q->events.afterOpen = [this](dataset::Query& qq) { afterOpen(qq); };
    q->events.beforeClose = forward(BeforeClose);
    q->events.afterClose = [this](dataset::Query& qq) {
        m_rowCache.clear();
        if (AfterClose)
            AfterClose(qq);
    };
    q->events.beforeInsert = forward(BeforeInsert);
    q->events.afterInsert = [this](dataset::Query& qq) { afterInsert(qq); };
    q->events.beforeEdit = forward(BeforeEdit);
    q->events.afterEdit = forward(AfterEdit);
    q->events.beforePost = forward(BeforePost);
    q->events.afterPost = forward(AfterPost);
    q->events.beforeCancel = forward(BeforeCancel);
    q->events.afterCancel = forward(AfterCancel);
    q->events.beforeDelete = forward(BeforeDelete);
    q->events.afterDelete = forward(AfterDelete);
    q->events.beforeScroll = forward(BeforeScroll);
    q->events.afterScroll = [this](dataset::Query& qq) { UpdateGridActions(qq); };
    q->events.beforeRefresh = forward(BeforeRefresh);
    q->events.afterRefresh = [this](dataset::Query& qq) {
        updateRowActions();
        if (AfterRefresh)
            AfterRefresh(qq);
    };
}

// ---- properties --------------------------------------------------------------------

void TfrGrid::SetCanInsert(bool value)
{
    TfrData::SetCanInsert(value);
    acCopy->setEnabled(value && hasRows());
}

void TfrGrid::SetisDebug(bool value)
{
    TfrData::SetisDebug(value);
    dbg->verticalHeader()->setVisible(value);
}

void TfrGrid::SetToolBarVisible(bool value)
{
    TfrData::SetToolBarVisible(value);
    pCaption->setVisible(value);
}

void TfrGrid::LoadSQL()
{
    TfrData::LoadSQL();
    if (qr())
        FastFindSelectSQL = qr()->sql();
}

void TfrGrid::setSimpleAdd(bool v)
{
    m_simpleAdd = v;
    acCopy->setVisible(!v);
    acCopy->setEnabled(!v);
    acEdit->setVisible(!v);
    acEdit->setEnabled(!v);
    acAdd->setEnabled(v);
    acDel->setEnabled(v);
}

bool TfrGrid::CaptionVisible() const
{
    return !pCaption->isHidden();
}

void TfrGrid::setCaptionVisible(bool v)
{
    pCaption->setVisible(v);
}

QString TfrGrid::GridCaption() const
{
    return lCaption->text();
}

void TfrGrid::setGridCaption(const QString& text)
{
    lCaption->setText(text);
}

dataset::Query* TfrGrid::MasterSource() const
{
    return qr() ? qr()->masterSource() : nullptr;
}

void TfrGrid::setMasterSource(dataset::Query* master)
{
    if (qr())
        qr()->setMasterSource(master);
}

void TfrGrid::setEnableDynamicAction(bool v)
{
    acExcFilter->setEnabled(v);
    acExcFilter->setVisible(v);
}

void TfrGrid::resizeEvent(QResizeEvent* event)
{
    TfrData::resizeEvent(event);
    pCaption->setGeometry(width() - pCaption->width(), 0, pCaption->width(), tb->height());
}

void TfrGrid::UpdateGridActions(dataset::Query& dataSet)
{
    updateRowActions();
    if (AfterScroll)
        AfterScroll(dataSet);
}

void TfrGrid::updateRowActions()
{
    const bool rows = hasRows();
    setCanDelete(rows);
    setCanUpdate(rows);
    acCopy->setEnabled(rows);
}

// ---- formats -------------------------------------------------------------------------

QString TfrGrid::roundFormat(int decimals) const
{
    return QStringLiteral("0.") + QString(decimals, m_hideZero ? QLatin1Char('#') : QLatin1Char('0'));
}

void TfrGrid::rebuildFormats()
{
    m_cntFormat = roundFormat(m_roundCntTo);
    m_prcFormat = roundFormat(m_roundPrcTo);
}

void TfrGrid::setRoundCntTo(int v)
{
    m_roundCntTo = v;
    rebuildFormats();
}

void TfrGrid::setRoundPrcTo(int v)
{
    m_roundPrcTo = v;
    rebuildFormats();
}

void TfrGrid::setHideZeroAfterComma(bool v)
{
    m_hideZero = v;
    rebuildFormats();
}

QString TfrGrid::applyRoundFormat(const QString& name) const
{
    for (const auto& entry : FieldsForRound) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            if (entry.second == 1 && m_roundCntTo != 0)
                return m_cntFormat;
            if (entry.second == 2 && m_roundPrcTo != 0)
                return m_prcFormat;
            return QString();
        }
    }
    if (name.contains(QLatin1String("_ID")))
        return QString();
    if (name.contains(QLatin1String("PRICE")))
        return m_roundPrcTo != 0 && !name.contains(QLatin1String("TYPE")) ? m_prcFormat : QString();
    if (name.contains(QLatin1String("SUM")))
        return m_prcFormat;
    if (name.contains(QLatin1String("CNT")) && m_roundCntTo != 0)
        return m_cntFormat;
    return QString();
}

void TfrGrid::FormatQuery()
{
    dataset::Query* q = qr();
    if (!q || !q->isActive())
        return;
    for (const auto& def : q->fieldDefs()) {
        FieldDisplay& fd = dbg->fieldDisplay(def.name);
        const QString up = def.name.toUpper();
        fd.visible = isDebug() || !(def.isBlob() || up == QLatin1String("ID") || up.contains(QLatin1String("_HID")) ||
                                     up.contains(QLatin1String("_ID")) || up == QLatin1String("DOC_STATE"));
        if (def.type == dataset::FieldType::Numeric)
            fd.displayFormat = QStringLiteral("# ### ##0.00");
    }
    applyColumnTitlesToFields();
}

// ---- open, insert ------------------------------------------------------------------

void TfrGrid::beforeOpen(dataset::Query& q)
{
    if ((FirstOpen || m_resortPending) && !isDebug() && AutoSort)
        dbg->ChangeSortMarking();
    m_resortPending = false;
    // The user's sort follows the statement through the swaps.
    const QList<SortMark> sort = dbg->sortMarks();
    auto withSort = [&](const QString& text) { return sort.isEmpty() ? text : ChangeSortMarkingText(text, sort); };
    if (m_filtered) {
        SetSqlKeepParams(q, withSort(FastFindSelectSQL));
        m_filtered = false;
    }
    if (CanFastFind && !m_pendingCondition.isEmpty()) {
        SetSqlKeepParams(q, withSort(FilteredSelect(FastFindSelectSQL, m_pendingCondition)));
        m_filtered = true;
    }
    if (BeforeOpen)
        BeforeOpen(q);
}

void TfrGrid::afterOpen(dataset::Query& q)
{
    FormatQuery();
    const bool first = FirstOpen;
    if (first && !isDebug()) {
        GridLoad();
        if (SaveSorting && !dbg->sortMarks().isEmpty())
            m_resortPending = true;
    }
    FirstOpen = false;
    if (isDebug())
        applyColumnTitlesToFields();
    for (const auto& def : q.fieldDefs()) {
        FieldDisplay& fd = dbg->fieldDisplay(def.name);
        if (def.name.toUpper().contains(QLatin1String("IS_"))) {
            fd.emptyText = true;
        } else if (def.isNumber() && UseRoundCnt) {
            const QString f = applyRoundFormat(def.name);
            if (!f.isEmpty())
                fd.displayFormat = f;
        }
    }
    dbg->applyColumns();
    if (!hasRows()) {
        acDel->setEnabled(false);
        acEdit->setEnabled(false);
        acCopy->setEnabled(false);
    }
    if (AfterOpen)
        AfterOpen(q);
    if (m_resortPending) {
        // The stored sort reaches the statement at the next open.
        QMetaObject::invokeMethod(this, [this] {
            if (m_resortPending)
                Refresh();
        }, Qt::QueuedConnection);
    }
}

void TfrGrid::afterInsert(dataset::Query& q)
{
    dataset::Query* master = q.masterSource();
    if (master && !MasterFieldName.isEmpty() && !DetailFieldName.isEmpty() && q.hasField(DetailFieldName) &&
        master->isActive() && master->hasField(MasterFieldName))
        q.setValue(DetailFieldName, master->value(MasterFieldName));
    if (AfterInsert)
        AfterInsert(q);
}

// ---- editing -----------------------------------------------------------------------

void TfrGrid::removeEditedRowFromList()
{
    // The delete statement is the harmless one here: the row leaves the list only.
    dataset::Query* q = qr();
    if (q->state() == dataset::State::Insert) {
        q->cancel();
        return;
    }
    q->cancel();
    if (q->gotoBookmark(m_addedRow))
        q->deleteRecord();
}

bool TfrGrid::ExecuteGridAction(TEditAction action)
{
    bool allow = true;
    if (GridOnBeforAction)
        GridOnBeforAction(this, action, allow);
    dataset::Query* q = qr();
    if (!allow || !q || (!Editor && action != eacDel) || (action == eacEdit && !hasRows()))
        return false;

    try {
        switch (action) {
        case eacAdd:
            q->append();
            m_addedRow = q->bookmark();
            for (const auto& pv : m_preValues)
                q->setValue(pv.first, pv.second);
            break;
        case eacCopy: {
            const int n = q->fieldCount();
            QVariantList values;
            for (int i = 0; i < n; ++i)
                values.append(i == 0 || q->fieldDef(i).isBlob() ? QVariant() : q->field(i).asVariant());
            q->append();
            m_addedRow = q->bookmark();
            for (int i = 1; i < n; ++i) {
                const dataset::FieldDef& def = q->fieldDef(i);
                const QString up = def.name.toUpper();
                if (def.isBlob())
                    q->field(i).clear();
                else if (!isNullValue(values[i]) && up != QLatin1String("ARTICLE") && up != QLatin1String("DOC_STATE") &&
                         up != QLatin1String("NUM") && !m_nonCopied.contains(up))
                    q->field(i).setValue(values[i]);
            }
            break;
        }
        case eacEdit:
            q->edit();
            break;
        case eacDel:
            deleteRows();
            if (GridOnAction)
                GridOnAction(this, action);
            return true;
        default:
            return false;
        }
    } catch (...) {
        try {
            q->cancel();
        } catch (...) {
        }
        showError(QStringLiteral("cantinsertdata"), std::current_exception());
        // Nothing was added or changed: the caller must not take it for done.
        return false;
    }

    const bool adding = action == eacAdd || action == eacCopy;
    const QString keptDelete = upd().deleteSql();
    if (adding)
        upd().setDeleteSql(kFantomDelete);
    const bool keptAutoCommit = upd().autoCommit();
    upd().setAutoCommit(false);
    fbsql::Transaction* w = tru();

    bool result = false;
    QDialog* editor = Editor(this);
    editor->setProperty("DataSource", QVariant::fromValue(q));
    if (GridOnBeforShowAction)
        GridOnBeforShowAction(this, action);
    for (bool done = false; !done;) {
        const int modal = editor->exec();
        if (modal != QDialog::Accepted) {
            result = false;
            done = true;
            try {
                if (adding)
                    removeEditedRowFromList();
                q->cancel();
                if (AutoCommit() && w && w->isActive())
                    w->rollback();
            } catch (...) {
                showError(QStringLiteral("cantinsertdata"), std::current_exception());
            }
            continue;
        }
        result = true;
        try {
            if (EditState{q}.editing())
                q->post();
        } catch (...) {
            // The user sees the error, then the editor again with what was entered.
            showError(QStringLiteral("cantinsertdata"), std::current_exception());
            continue;
        }
        done = true;
        try {
            if (AutoCommit() && w && w->isActive())
                w->commit();
        } catch (...) {
            // A failed commit is a failure: nothing of the row may stay pending.
            result = false;
            showError(QStringLiteral("cantinsertdata"), std::current_exception());
            try {
                if (adding)
                    removeEditedRowFromList();
                if (w && w->isActive())
                    w->rollback();
                if (!adding)
                    q->refreshRecord();
            } catch (...) {
            }
            continue;
        }
        try {
            RefreshRecord(false);
        } catch (...) {
            showError(QStringLiteral("cantinsertdata"), std::current_exception());
        }
    }
    delete editor;
    upd().setAutoCommit(keptAutoCommit);
    if (adding)
        upd().setDeleteSql(keptDelete);
    m_preValues.clear();
    if (GridOnAction)
        GridOnAction(this, action);
    return result;
}

void TfrGrid::deleteRows()
{
    if (!hasRows())
        return;
    try {
        if (SelectedMarkCount() > 0) {
            deleteMarkedRows();
            return;
        }
        if (askDelete) {
            const QString key = DelMessage.isEmpty() ? QStringLiteral("delconfirm") : DelMessage;
            if (Dialog && !Dialog->Confirm(Dialog->GetMessage(key)))
                return;
        }
        askDelete = true;
        const bool kept = upd().autoCommit();
        if (!AutoCommit())
            upd().setAutoCommit(false);
        try {
            qr()->deleteRecord();
        } catch (...) {
            upd().setAutoCommit(kept);
            throw;
        }
        upd().setAutoCommit(kept);
    } catch (const UFBException& e) {
        // A stored procedure's own refusal says everything itself.
        if (e.Code == ecRAISE_ERROR && Dialog)
            Dialog->Error(e.message());
        else if (Dialog)
            Dialog->Error(Dialog->GetMessage(QStringLiteral("cantdeletedata")), e.message());
    } catch (const fbsql::Error& e) {
        if (Dialog)
            Dialog->Error(Dialog->GetMessage(QStringLiteral("cantdeletedata")), e.text());
    } catch (const std::exception& e) {
        if (Dialog)
            Dialog->Error(Dialog->GetMessage(QStringLiteral("cantdeletedata")), QString::fromUtf8(e.what()));
    }
}

void TfrGrid::deleteMarkedRows()
{
    dataset::Query* q = qr();
    const QString key = DelFewMessage.isEmpty() ? QStringLiteral("confirmdelseldata") : DelFewMessage;
    if (Dialog) {
        QString question = Dialog->GetMessage(key);
        question.replace(QStringLiteral("%d"), QString::number(SelectedMarkCount()));
        if (!Dialog->Confirm(question))
            return;
    }
    const bool kept = upd().autoCommit();
    if (!AutoCommit())
        upd().setAutoCommit(false);
    struct Restore {
        dataset::UpdateSql& u;
        bool v;
        ~Restore() { u.setAutoCommit(v); }
    } restore{upd(), kept};

    fbsql::Transaction* w = tru();
    fbsql::Statement st(*DataBase(), *w, upd().deleteSql());
    bool someFailed = false;
    int rememberedRow = q->recNo();
    if (st.paramCount() < 2) {
        if (st.paramCount() == 1 && st.paramNames().first().compare(RemSelByField, Qt::CaseInsensitive) != 0)
            throw fbsql::Error::client(QStringLiteral("The delete statement takes no %1").arg(RemSelByField));
        for (const QVariant& value : *m_marks) {
            try {
                if (st.paramCount() == 1)
                    st.bind(0, value);
                st.execute();
            } catch (const fbsql::Error&) {
                someFailed = true;
            } catch (const UFBException&) {
                someFailed = true;
            }
            if (w->isActive() && AutoCommit())
                w->commit();
        }
    } else {
        // Bookmarks survive the removal of other rows, so every marked row is reached.
        QList<dataset::Bookmark> rows;
        for (int i = 0; i < m_rowCache.size(); ++i)
            if (cacheMarked(m_rowCache[i]) && q->setRecNo(i + 1))
                rows.append(q->bookmark());
        for (const dataset::Bookmark& b : rows) {
            if (!q->gotoBookmark(b))
                continue;
            if (rememberedRow >= q->recNo())
                --rememberedRow;
            q->deleteRecord();
        }
        if (w->isActive() && AutoCommit())
            w->commit();
    }
    m_marks.reset();
    m_rowCache.clear();
    Refresh();
    if (rememberedRow > 0)
        q->setRecNo(rememberedRow);
    if (someFailed && Dialog)
        Dialog->Error(Dialog->GetMessage(QStringLiteral("cantdelsomedata")));
}

// ---- fast find -----------------------------------------------------------------------

QString TfrGrid::checkedFieldName(const QString& field) const
{
    dataset::Query* q = qr();
    if (!q || !q->isActive())
        return QString();
    const int i = q->fieldIndex(field);
    if (i < 0)
        return QString();
    const QString name = q->fieldDef(i).name;
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (plain.match(name).hasMatch())
        return name;
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString TfrGrid::FastFilterCondition(const QString& field, const QString& typed, bool anyEntry)
{
    if (typed.isEmpty() || field.isEmpty())
        return QString();
    QString condition = QStringLiteral(" where upper(") + field + QStringLiteral(") like upper(") +
                        quotedLiteral((anyEntry ? QStringLiteral("%") : QString()) + typed + QStringLiteral("%")) +
                        QLatin1Char(')');
    condition.remove(QLatin1Char('\r'));
    condition.remove(QChar(14));
    return condition;
}

QString TfrGrid::FilteredSelect(const QString& select, const QString& condition)
{
    // A stored select may end with its own order: the condition must come before it (an
    // order inside a subquery is no end of the select).
    const OrderByClause order = TrailingOrderBy(select);
    if (order.start < 0)
        return select + condition;
    QString head = select.left(order.start);
    while (head.endsWith(QLatin1Char('\n')) || head.endsWith(QLatin1Char(' ')))
        head.chop(1);
    return head + condition + QLatin1Char('\n') + select.mid(order.start);
}

void TfrGrid::setFastFindFieldFromGrid()
{
    m_fastFindField.clear();
    m_fastFindCaption.clear();
    if (qr() && qr()->isActive() && !dbg->selectedFieldName().isEmpty()) {
        m_fastFindField = dbg->selectedFieldName();
        m_fastFindCaption = dbg->selectedFieldCaption();
    }
}

void TfrGrid::ExecFastFilter(const QString& filter, bool fromBegin)
{
    dataset::Query* q = qr();
    if (m_fastFindField.isEmpty() || !q)
        return;
    if (FastFindType != 0) {
        q->disableControls();
        auto afterScroll = std::move(q->events.afterScroll);
        q->events.afterScroll = nullptr;
        try {
            const QString needle = filter.toUpper();
            auto search = [&](bool fromFirst) {
                const int remembered = q->currentRow();
                const int start = fromFirst ? 0 : remembered + 1;
                const int field = q->fieldIndex(m_fastFindField);
                for (int row = start; field >= 0; ++row) {
                    if (row >= q->rowCount() && (q->allFetched() || q->fetchMore(256) == 0))
                        break;
                    const QString text = q->cellText(row, field).toUpper();
                    if (SearchAnyEntry ? text.contains(needle) : text.startsWith(needle)) {
                        q->moveTo(row);
                        return true;
                    }
                }
                q->moveTo(remembered);
                return false;
            };
            if (!search(fromBegin))
                search(!fromBegin);
        } catch (...) {
            // Locate errors leave the position where the walk left it.
        }
        q->events.afterScroll = std::move(afterScroll);
        if (AfterScroll)
            AfterScroll(*q);
        q->enableControls();
        dbg->scrollTo(dbg->model()->index(q->currentRow(), std::max(0, dbg->currentIndex().column())),
                      QAbstractItemView::PositionAtTop);
        return;
    }
    QString condition = FastFilterCondition(checkedFieldName(m_fastFindField), filter, SearchAnyEntry);
    if (!filter.isEmpty() && OnBeforeFastFind)
        OnBeforeFastFind(condition, m_fastFindField, filter, SearchAnyEntry ? QStringLiteral("%") : QString());
    m_pendingCondition = condition;
    try {
        Refresh();
    } catch (...) {
        // A condition the database refuses is dropped and the plain list read again.
        m_pendingCondition.clear();
        try {
            Refresh();
        } catch (...) {
            m_pendingCondition.clear();
            throw;
        }
    }
    m_pendingCondition.clear();
}

QString TfrGrid::DynFilter()
{
    QString f = m_dynFilter;
    m_dynFilter.clear();
    return f;
}

void TfrGrid::ExecFilterEditor()
{
    if (!FilterEditor)
        return;
    QDialog* editor = FilterEditor(this);
    editor->setProperty("ForGrid", true);
    if (editor->exec() == QDialog::Accepted) {
        QString text;
        const int method = editor->metaObject()->indexOfMethod("GetFilter()");
        if (method >= 0)
            QMetaObject::invokeMethod(editor, "GetFilter", Qt::DirectConnection, Q_RETURN_ARG(QString, text));
        m_dynFilter = text;
        delete editor;
        Refresh();
        return;
    }
    delete editor;
}

// ---- marks -----------------------------------------------------------------------------

void TfrGrid::toggleCurrentMark()
{
    dataset::Query* q = qr();
    if (!CanMultiSelect || !q || !q->isActive() || q->recNo() == 0)
        return;
    const int recNo = q->recNo();
    try {
        const QVariant value = q->value(RemSelByField);
        if (isNullValue(value))
            return;
        if (!m_marks)
            m_marks.emplace();
        const int idx = recNo - 1;
        if (idx < m_rowCache.size() && cacheMarked(m_rowCache[idx])) {
            for (qsizetype i = 0; i < m_marks->size(); ++i) {
                if (sameValue(m_marks->at(i), value)) {
                    m_marks->removeAt(i);
                    break;
                }
            }
            if (m_marks->isEmpty())
                m_marks.reset();
            if (sameValue(m_rowCache[idx], value)) {
                m_rowCache[idx] = 0;
            } else {
                for (QVariant& e : m_rowCache)
                    if (sameValue(e, value)) {
                        e = 0;
                        break;
                    }
            }
        } else {
            m_marks->append(value);
            while (m_rowCache.size() < recNo)
                m_rowCache.append(QVariant());
            m_rowCache[idx] = value;
        }
    } catch (...) {
        m_marks.reset();
    }
}

bool TfrGrid::rowMarked(int recNo)
{
    if (!m_marks || recNo <= 0)
        return false;
    const int idx = recNo - 1;
    if (idx >= m_rowCache.size() || !m_rowCache[idx].isValid()) {
        while (m_rowCache.size() < recNo)
            m_rowCache.append(QVariant());
        const QVariant value = dbg->rowValue(idx, RemSelByField);
        bool found = false;
        for (const QVariant& m : *m_marks)
            if (sameValue(m, value))
                found = true;
        m_rowCache[idx] = found ? value : QVariant(0);
    }
    return cacheMarked(m_rowCache[idx]);
}

bool TfrGrid::SelectedRecMarked() const
{
    dataset::Query* q = qr();
    if (!m_marks || !q || !q->isActive() || q->recNo() == 0)
        return false;
    const QVariant value = q->value(RemSelByField);
    for (const QVariant& m : *m_marks)
        if (sameValue(m, value))
            return true;
    return false;
}

void TfrGrid::setSelectedRecMarked(bool v)
{
    if (v != SelectedRecMarked())
        toggleCurrentMark();
}

QVariant TfrGrid::SelectedValues() const
{
    if (!m_marks || m_marks->isEmpty())
        return {};
    if (m_marks->size() == 1)
        return m_marks->first();
    return QVariant(*m_marks);
}

void TfrGrid::setSelectedValueMem(const TArVar* values)
{
    if (!values)
        return;
    m_marks = *values;
    if (m_marks->isEmpty())
        m_marks.reset();
    m_rowCache.clear();
    dbg->viewport()->update();
}

void TfrGrid::SelectAll()
{
    dataset::Query* q = qr();
    if (!q || !q->isActive())
        return;
    q->disableControls();
    try {
        q->fetchAll();
        for (q->first(); !q->eof(); q->next()) {
            toggleCurrentMark();
            if (q->currentRow() + 1 >= q->rowCount())
                break;
        }
        q->first();
    } catch (...) {
        q->enableControls();
        throw;
    }
    q->enableControls();
}

void TfrGrid::CancelSelect(bool refresh)
{
    m_marks.reset();
    m_rowCache.clear();
    if (refresh)
        Refresh();
    dbg->viewport()->update();
}

void TfrGrid::paintCell(QStyleOptionViewItem& option, const QModelIndex& index)
{
    dataset::Query* q = qr();
    const bool current = q && index.row() == q->currentRow();
    if (current) {
        const bool foreign = window()->focusWidget() && window()->focusWidget() != this &&
                             !isAncestorOf(window()->focusWidget());
        option.backgroundBrush = foreign ? QColor(128, 128, 128) : SelectedColor;
        option.palette.setColor(QPalette::Text, Qt::white);
        option.palette.setColor(QPalette::HighlightedText, Qt::white);
        option.palette.setColor(QPalette::Highlight, option.backgroundBrush.color());
    }
    if (m_marks && index.row() + 1 > 0 && rowMarked(index.row() + 1)) {
        option.backgroundBrush = current ? SelectedMarkColor : MarkedColor;
        option.palette.setColor(QPalette::Text, Qt::black);
        option.palette.setColor(QPalette::HighlightedText, Qt::black);
        option.palette.setColor(QPalette::Highlight, option.backgroundBrush.color());
    }
    if (GridOnDrawColumnCell)
        GridOnDrawColumnCell(option, index);
}

bool TfrGrid::keyDown(QKeyEvent* e)
{
    const bool ctrlOnly = e->modifiers() == Qt::ControlModifier;
    bool consumed = false;
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        toggleCurrentMark();
        dbg->viewport()->update();
        if (qr() && qr()->currentRow() + 1 < qr()->rowCount())
            qr()->next();
        consumed = true;
    } else if (e->key() == Qt::Key_A && ctrlOnly) {
        SelectAll();
        dbg->viewport()->update();
        consumed = true;
    } else if (e->key() == Qt::Key_Z && ctrlOnly) {
        CancelSelect(true);
        consumed = true;
    } else if (e->key() == Qt::Key_Menu) {
        pm->popup(QCursor::pos());
        consumed = true;
    }
    if (GridOnKeyDown)
        GridOnKeyDown(dbg, e);
    return consumed;
}

bool TfrGrid::keyPress(QKeyEvent* e)
{
    if (GridOnKeyPress)
        GridOnKeyPress(dbg, e);
    const QString text = e->text();
    if (text.isEmpty() || text == QStringLiteral(" ") || text == QChar(1) || text == QChar(26) || text == QChar(13))
        return false;
    if (!text.at(0).isPrint())
        return false;
    if (!CanFastFind || m_fastFindField.isEmpty() || FastFilterExceptFields.contains(m_fastFindField))
        return false;
    if (FastFindWindow)
        FastFindWindow(FilterCaptionText + QStringLiteral(":   ") + m_fastFindCaption, text, this);
    return true;
}

void TfrGrid::mouseDown(QMouseEvent* e)
{
    if (IsTachScreen)
        return;
    if (!RangePending && qr())
        RangeAnchor = qr()->recNo();
    if (e->modifiers() & Qt::ShiftModifier)
        RangePending = true;
    if (GridOnMouseDown)
        GridOnMouseDown(dbg, e);
}

void TfrGrid::mouseUp(QMouseEvent* e)
{
    if (IsTachScreen)
        return;
    dataset::Query* q = qr();
    const bool below = dbg->belowTitles(e->position().toPoint());
    if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier) && below) {
        toggleCurrentMark();
        dbg->viewport()->update();
    } else if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ShiftModifier) && hasRows() && RangePending &&
               below && q) {
        q->disableControls();
        const int current = q->recNo();
        try {
            const int step = RangeAnchor >= current ? 1 : -1;
            for (int r = current;; r += step) {
                if (!q->setRecNo(r))
                    break;
                toggleCurrentMark();
                if (r == RangeAnchor)
                    break;
            }
            q->setRecNo(current);
        } catch (...) {
        }
        q->enableControls();
        dbg->viewport()->update();
        RangePending = false;
        RangeAnchor = -1;
    }
    if (GridOnMouseUp)
        GridOnMouseUp(dbg, e);
}

void TfrGrid::dblClick()
{
    if (!hasRows())
        return;
    bool allow = true;
    if (GridOnDblClick)
        GridOnDblClick(this, allow);
    if (allow && acEdit->isEnabled())
        acEdit->trigger();
}

// ---- layouts -------------------------------------------------------------------------------

bool TfrGrid::isFront() const
{
    QWidget* owner = OwnerForm();
    if (!owner)
        return false;
    const QVariant v = owner->property("IsFrontWnd");
    return v.isValid() && v.toBool();
}

bool TfrGrid::IsSystemColumn(const QString& fieldName)
{
    static const QRegularExpression system(
        QStringLiteral("_ID|^ID$|^SUBDIVISION_FROM$|^SUBDIVISION_TO$|^EMPLOYEE_FROM$|^EMPLOYEE_TO$|^DOC_STATE$"));
    return system.match(fieldName.toUpper()).hasMatch();
}

bool TfrGrid::LayoutMatches(const QList<GridColumn>& cols) const
{
    dataset::Query* q = qr();
    if (!q || !q->isActive())
        return false;
    for (const auto& def : q->fieldDefs()) {
        const QString up = def.name.toUpper();
        if (def.isBlob() || up == QLatin1String("ID") || up.contains(QLatin1String("_HID")) ||
            up.contains(QLatin1String("_ID")) || up == QLatin1String("DOC_STATE"))
            continue;
        bool found = false;
        for (const GridColumn& c : cols)
            if (c.fieldName == def.name)
                found = true;
        if (!found)
            return false;
    }
    for (const GridColumn& c : cols)
        if (!q->hasField(c.fieldName))
            return false;
    return true;
}

void TfrGrid::deleteStoredLayouts()
{
    if (!DataBase())
        return;
    DBExecValue(*DataBase(),
                QStringLiteral("delete from INT_GRIDS where upper(INT_GRIDS.FORM_NAME) = upper(:FORM_NAME) and USER_ID = "
                               ":USER_ID;"),
                {storedFormName(), QVariant::fromValue<qlonglong>(UserID)});
}

void TfrGrid::GridLoad()
{
    m_firstSave = false;
    if (!DataBase())
        return;
    std::unique_ptr<QBuffer> blob;
    if (isFront())
        blob = DBSelectBlob(*DataBase(), QStringLiteral("select GRID from FRONT_GRID_GET(:WS_ID, :FNAME, :GNAME)"),
                            {QVariant::fromValue<qlonglong>(WSID), storedFormName(), gridName()},
                            openingReadTransaction());
    else
        blob = DBSelectBlob(*DataBase(), QStringLiteral("select GRID from GRID_GET(:WS_ID, :USER_ID, :FNAME, :GNAME)"),
                            {QVariant::fromValue<qlonglong>(WSID), QVariant::fromValue<qlonglong>(UserID),
                             storedFormName(), gridName()},
                            openingReadTransaction());
    if (!blob) {
        m_firstSave = true;
    } else if (blob->size() > 0) {
        const auto cols = TUDBGrid::parseColumns(blob->data());
        if (cols && !cols->isEmpty() && LayoutMatches(*cols)) {
            dbg->setColumns(*cols);
        } else {
            deleteStoredLayouts();
            dbg->clearColumns();
        }
    }
    applyColumnTitlesToGrid();
}

void TfrGrid::GridSave(TUDBGrid* grid)
{
    if (!DataBase() || !grid)
        return;
    QWidget* frame = grid->parentWidget();
    QWidget* form = frame ? FrameOwnerForm(frame) : nullptr;
    const QString fname = form ? CutNameIndex(form->objectName()) : QString();
    const QString gname = frame ? frame->objectName() : QString();
    if (!SaveSorting)
        grid->clearSortMarkers();
    const QByteArray bytes = grid->saveColumns();
    if (bytes.isEmpty())
        return;
    auto t = CreateWriteTransaction(*DataBase());
    t->setEndAction(fbsql::Transaction::EndAction::Rollback);
    if (isFront()) {
        fbsql::Statement st(*DataBase(), *t, QStringLiteral("execute procedure FRONT_GRID_SET(:WS_ID, :FNAME, :GNAME, :GRID)"));
        st.bindAll({QVariant::fromValue<qlonglong>(WSID), fname, gname, bytes});
        st.execute();
    } else {
        fbsql::Statement st(*DataBase(), *t,
                            QStringLiteral("execute procedure GRID_SET(:WS_ID, :USER_ID, :FNAME, :GNAME, :GRID)"));
        st.bindAll({QVariant::fromValue<qlonglong>(WSID), QVariant::fromValue<qlonglong>(UserID), fname, gname, bytes});
        st.execute();
    }
    t->commit();
    if (m_firstSave)
        GridLoad();
}

void TfrGrid::ResetStoredLayouts()
{
    deleteStoredLayouts();
    LayoutSavingSuppressed = true;
}

void TfrGrid::ColumnPreferences()
{
    if (!dbg->ColumnSett())
        return;
    if (!isDebug())
        GridSave(dbg);
    saveColumnTitles();
}

void TfrGrid::saveColumnTitles()
{
    // Titles belong to a language: without one (no user logged in) there is nowhere to keep them.
    if (!DataBase() || LanguageID <= 0)
        return;
    const QList<GridColumn> cols = dbg->columns();
    for (qsizetype i = cols.size() - 1; i >= 0; --i) {
        const GridColumn& c = cols[i];
        if (!isDebug() && IsSystemColumn(c.fieldName))
            continue;
        DBExecValue(*DataBase(),
                    QStringLiteral("update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, "
                                   "IS_VISIBLE) values (:LNG_ID, :FORM_NAME, :GRID_NAME, :COL_NAME, :COL_TITLE, "
                                   ":IS_VISIBLE) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);"),
                    {QVariant::fromValue<qlonglong>(LanguageID), storedFormName(), gridName(), c.fieldName, c.title,
                     c.visible ? 1 : 0});
    }
}

fbsql::Transaction* TfrGrid::openingReadTransaction() const
{
    // The frame's read transaction is open for the query anyway; a private one per read
    // would start and commit a transaction of its own each time a list opens.
    fbsql::Transaction* tr = qr() ? qr()->transaction() : nullptr;
    return tr && tr->isActive() && tr->set() == fbsql::TransactionSet::Read ? tr : nullptr;
}

TResults TfrGrid::columnTitleRows() const
{
    TResults rows;
    DBSelectRows(*DataBase(),
                 QStringLiteral("select COL_NAME, COL_TITLE from LNG_COLUMNS where LNG_ID = :LNG_ID and FORM_NAME = "
                                ":FORM_NAME and GRID_NAME = :GRID_NAME"),
                 {QVariant::fromValue<qlonglong>(LanguageID), storedFormName(), gridName()}, rows,
                 openingReadTransaction());
    return rows;
}

void TfrGrid::applyColumnTitlesToGrid()
{
    if (!DataBase())
        return;
    dbg->disableColumnEvents();
    try {
        const TResults rows = columnTitleRows();
        for (const auto& row : rows)
            dbg->setColumnTitle(row.value(0).toString(), row.value(1).toString());
    } catch (...) {
        // Titles are a nicety: the grid shows the field names without them.
    }
    dbg->enableColumnEvents();
}

void TfrGrid::applyColumnTitlesToFields()
{
    dataset::Query* q = qr();
    if (!DataBase() || !q)
        return;
    try {
        const TResults rows = columnTitleRows();
        for (const auto& row : rows) {
            const QString name = row.value(0).toString();
            if (!q->hasField(name))
                continue;
            FieldDisplay& fd = dbg->fieldDisplay(name);
            fd.displayLabel = row.value(1).toString();
            const dataset::FieldDef& def = q->fieldDef(q->fieldIndex(name));
            // A number's or a date's storage size says nothing of its written width
            // ("1 234 567.00", "26.12.2026 10:00:00").
            int size = def.size;
            if (def.type == dataset::FieldType::Numeric)
                size = std::max(def.size, 12);
            else if (const int chars = WrittenDateChars(def.type))
                size = chars;
            fd.displayWidth = std::min(25, std::max(size, static_cast<int>(fd.displayLabel.size())));
        }
    } catch (...) {
        // As for the grid's titles.
    }
}

}  // namespace tarvik::UfrGrid
