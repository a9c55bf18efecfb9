#include "tarvik/forms/UfrGrid.h"
#include "tarvik/forms/UfrGrid_marks.h"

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

using namespace marks;

namespace {

const QString kFantomDelete = QStringLiteral("execute procedure z$del_fantom");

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
    q->events.beforeScroll = [this](dataset::Query& qq) {
        if (OnRowMove)
            OnRowMove(true);
        if (BeforeScroll)
            BeforeScroll(qq);
    };
    q->events.afterScroll = [this](dataset::Query& qq) {
        struct Done {
            TfrGrid& grid;
            ~Done()
            {
                if (grid.OnRowMove)
                    grid.OnRowMove(false);
            }
        } done{*this};
        UpdateGridActions(qq);
    };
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

bool TfrGrid::isPasswordField(const QString& upperName)
{
    return upperName == QLatin1String("PASS") || upperName.endsWith(QLatin1String("_PASS")) ||
           upperName.contains(QLatin1String("PASSWORD"));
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
        // A device's or an account's password stays in the row for its editor but is
        // never shown in a list, not even in the debug mode.
        if (isPasswordField(up))
            fd.visible = false;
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
    // Opened under disabled controls (a refresh), the list is told of its new rows when
    // they are enabled again, and lays its columns out then.
    if (!q.controlsDisabled())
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
    if (!editor) {
        // No editor is registered for this grid: nothing opens, the record stays as it was.
        upd().setAutoCommit(keptAutoCommit);
        upd().setDeleteSql(keptDelete);
        q->cancel();
        return false;
    }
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

}  // namespace tarvik::UfrGrid
