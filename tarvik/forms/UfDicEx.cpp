/*
 * Builds a two-pane catalogue form in which the group tree's current node decides which rows the
 * grid shows, and runs the same form modally as a row or group picker. FormCreate names both
 * frames and opens the tree. OpenData later places the tree and opens the grid through
 * openGridForNode, whose query is prepared in frMasterqrBeforeOpen. From then on the tree's scroll
 * and open events reopen the grid. Pickers must finish creation first, then set the pick mode,
 * then call OpenData, then exec. The flags m_gridShown, m_isDataLoaded and m_gridNode keep these
 * steps from running early or twice.
 */
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfDicEx_rights.h"

#include "common/dataset/data_link.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/grid_sort.h"
#include "tarvik/core/command_line.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/filter_text.h"
#include "tarvik/forms/user_menus.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

using namespace dic_rights;

namespace {

Q_LOGGING_CATEGORY(lcTrace, "tarvik.trace", QtWarningMsg)

} // namespace

void DebugTrace(const QString& text)
{
    // The qCDebug macro evaluates its stream only when the category is enabled, so with tracing
    // off neither the time nor the text is put together here.
    qCDebug(lcTrace).noquote() << QTime::currentTime().toString(QStringLiteral("mm:ss:zzz")) + QStringLiteral(", ") +
                                      text;
}

bool TfDicEx::GridDragBlocked = false;

// ---- default editors ---------------------------------------------------------------

TfBASE_EDITOR::TfBASE_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fBASE_EDITOR"));
    resize(406, 90);
    lNAME = new QLabel(QStringLiteral("Name"), this);
    lNAME->setObjectName(QStringLiteral("lNAME"));
    lNAME->setGeometry(8, 10, 390, 16);
    edNAME = new QLineEdit(this);
    edNAME->setObjectName(QStringLiteral("edNAME"));
    edNAME->setGeometry(8, 28, 390, 24);
    SetAnchors(edNAME, akLeft | akTop | akRight);
    InstallAligner(this);
    setActiveControl(edNAME);
    m_nameLink = std::make_unique<dataset::FieldDataLink>();
    m_nameLink->setFieldName(QStringLiteral("NAME"));
    m_nameLink->onDataChange = [this] {
        const QString t = m_nameLink->text();
        // Typing writes to the field, which can report a data change back. Setting an equal text
        // again would throw the cursor to the end of the box, so only a different text is written.
        if (edNAME->text() != t)
            edNAME->setText(t);
    };
    // textEdited is emitted for the user's typing only, not for setText, so showing a field value
    // does not write it back to the record.
    connect(edNAME, &QLineEdit::textEdited, this, [this](const QString& t) { m_nameLink->setValue(t); });
}

TfBASE_EDITOR::~TfBASE_EDITOR() = default;

void TfBASE_EDITOR::BindDataSource(QObject* component)
{
    TfEditor::BindDataSource(component);
    if (component == edNAME) {
        m_nameLink->setDataSet(DataSource());
        // The box is filled at once from the newly bound data set, without waiting for its next
        // change event.
        if (m_nameLink->onDataChange)
            m_nameLink->onDataChange();
    }
}

TfBASE_GRP_EDITOR::TfBASE_GRP_EDITOR(QWidget* owner) : TfBASE_EDITOR(owner)
{
    setObjectName(QStringLiteral("fBASE_GRP_EDITOR"));
}

// ---- the catalogue -----------------------------------------------------------------

TfDicEx::TfDicEx(QWidget* owner) : TfTemplateEx(owner)
{
    resize(715, 428);
    const GridFrameSources& src = MainGridFrameSources();

    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setChildrenCollapsible(true);
    SetAlign(Splitter, TAlign::alClient);

    frTree = new TfrTree(Splitter);
    frTree->setObjectName(QStringLiteral("frTree"));
    frTree->Dialog = src.dlg;
    frTree->LanguageID = src.UserLngID;
    if (src.DB)
        frTree->setDataBase(src.DB);
    frTree->setActionImageList(src.mm24x24);

    pData = new TUPanel(Splitter);
    pData->setObjectName(QStringLiteral("pData"));
    auto* dataLayout = new QVBoxLayout(pData);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    frMaster = new uGeoGrid::TfrGrid(pData);
    frMaster->setObjectName(QStringLiteral("frMaster"));
    frMaster->MasterFieldName = QStringLiteral("id");
    frMaster->DetailFieldName = QStringLiteral("grp_id");
    frMaster->setEnableDynamicAction(false);
    dataLayout->addWidget(frMaster);
    Splitter->addWidget(frTree);
    Splitter->addWidget(pData);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({223, 715 - 223});
    InstallAligner(this);

    auto action = [this](const QString& name, const QKeySequence& key) {
        QAction* a = addFormAction(name, key);
        return a;
    };
    acMoveRight = action(QStringLiteral("acMoveRight"), QKeySequence(Qt::CTRL | Qt::Key_Right));
    acMoveLeft = action(QStringLiteral("acMoveLeft"), QKeySequence(Qt::CTRL | Qt::Key_Left));
    acPrint = action(QStringLiteral("acPrint"), QKeySequence(Qt::Key_F4));
    acPrint->setProperty("ImageIndex", 49);
    acClose = action(QStringLiteral("acClose"), QKeySequence(Qt::Key_Escape));
    connect(acMoveLeft, &QAction::triggered, this, [this] {
        QList<int> s = Splitter->sizes();
        // The total width stays the same and the tree keeps at least 1 pixel: {223, 492} becomes
        // {213, 502}, and {5, 710} becomes {1, 714}.
        const int w = std::max(1, s.value(0) - 10);
        Splitter->setSizes({w, s.value(0) + s.value(1) - w});
    });
    connect(acMoveRight, &QAction::triggered, this, [this] {
        QList<int> s = Splitter->sizes();
        // The mirror of the step to the left: the data panel keeps at least 1 pixel, so {710, 5}
        // becomes {714, 1}.
        const int w = std::min(s.value(0) + s.value(1) - 1, s.value(0) + 10);
        Splitter->setSizes({w, s.value(0) + s.value(1) - w});
    });
    connect(acClose, &QAction::triggered, this, [this] { reject(); });
    acInfluence = action(QStringLiteral("acInfluence"), {});
    acImportOptions = action(QStringLiteral("acImportOptions"), {});
    acExportExOptions = action(QStringLiteral("acExportExOptions"), {});
    acFastCubeOptions = action(QStringLiteral("acFastCubeOptions"), {});
    connect(acInfluence, &QAction::triggered, this, [this] { openUserList(UserMenu::Functions); });
    connect(acImportOptions, &QAction::triggered, this, [this] { openUserList(UserMenu::Imports); });
    connect(acExportExOptions, &QAction::triggered, this, [this] { openUserList(UserMenu::Exports); });
    connect(acFastCubeOptions, &QAction::triggered, this, [this] { openUserList(UserMenu::Cubes); });
    // Handle 1 is the bar between the tree and the data panel; it exists only once both widgets
    // are in the splitter, so the filter is installed after them.
    Splitter->handle(1)->installEventFilter(this);

    // The frames' events.
    frTree->treeOnChange = [this](QObject* s, QTreeWidgetItem* n) { frTreetreeChange(s, n); };
    frTree->treeOnMouseDown = [this](QObject* s, QMouseEvent* e) { frTreetreeMouseDown(s, e); };
    frTree->treeOnDragOver = [this](QObject* s, const QPoint& p, bool& a) { frTreetreeDragOver(s, p, a); };
    frTree->treeOnDragDrop = [this](QObject* s, const QPoint& p) { frTreetreeDragDrop(s, p); };
    frTree->treeOnDblClick = [this](QObject*, bool& allow) {
        // In pick mode a double click chooses the node and closes the form, so the tree's own
        // double-click action is turned down.
        if (ModalMode) {
            allow = false;
            accept();
        }
    };
    frTree->treeOnActionExecute = [this](QObject*, TEditAction a) {
        // Any tree action other than a plain refresh may change what the rows depend on, so an
        // open grid is read again. The rights are re-derived in either case.
        if (a != eacRefresh && frMaster->qr() && frMaster->qr()->isActive())
            frMaster->Refresh();
        ApplyTreeRights();
    };
    frTree->AfterScroll = [this](dataset::Query&) {
        // The tree is already open and scrolling before OpenData has run. Until then the grid
        // stays shut, so it is not opened for nodes passed on the way to the right one.
        if (m_gridShown)
            openGridForNode();
    };
    frTree->AfterOpen = [this](dataset::Query&) {
        if (m_gridShown) {
            // A reopened tree may stand on the same ID as before. Forgetting the remembered node
            // keeps openGridForNode from taking the grid for up to date.
            m_gridNode = -1;
            openGridForNode();
        }
    };
    frMaster->BeforeOpen = [this](dataset::Query& q) { frMasterqrBeforeOpen(q); };
    frMaster->AfterScroll = [this](dataset::Query& q) { frMasterAfterScroll(q); };
    // A move to another row re-derives the rights of the grid and of the lists that follow
    // it: each right is asked once per move. Should a move end without its end being told
    // (a list that follows it failed), the pass ends with the event that moved it.
    frMaster->OnRowMove = [this](bool starts) {
        if (!starts) {
            m_rowMovePass.reset();
            return;
        }
        // A second start within the same move keeps the pass already held, so answers collected so
        // far are not thrown away.
        if (m_rowMovePass)
            return;
        m_rowMovePass = RightsPass();
        QTimer::singleShot(0, this, [this] { m_rowMovePass.reset(); });
    };
    frMaster->AfterRefresh = [this](dataset::Query& q) { frMasterAfterRefresh(q); };
    // A refresh and the rights it re-derives ask each right once.
    frMaster->BeforeFullRefresh = [this](dataset::Query&) { beginRefreshRights(this); };
    frMaster->AfterFullRefresh = [this](dataset::Query& q) {
        frMasterAfterRefresh(q);
        endRefreshRights(this);
    };
    frMaster->AfterDelete = [this](dataset::Query& q) { frMasterAfterDelete(q); };
    frMaster->AfterInsert = [this](dataset::Query& q) {
        // A new row belongs to the chosen static group.
        if (q.hasField(QStringLiteral("GRP_ID")) && !frTree->CurrNodeIsDynamic() && isSet(treeCurrentId()))
            q.setValue(QStringLiteral("GRP_ID"), treeCurrentId());
    };
    frMaster->GridOnBeforAction = [this](QObject* s, TEditAction a, bool& allow) {
        frMasterGridOnBeforAction(s, a, allow);
    };
    frMaster->GridOnMouseDown = [this](QObject* s, QMouseEvent* e) { frMasterdbgMouseDown(s, e); };
    frMaster->GridOnMouseMove = [this](QObject* s, QMouseEvent* e) { frMasterdbgMouseMove(s, e); };
    frMaster->GridOnDblClick = [this](QObject*, bool& allow) {
        if (ModalMode) {
            allow = false;
            accept();
        }
    };
    frMaster->GridOnKeyPress = [this](QObject*, QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
            return;
        // Enter picks the current row in pick mode, but only if there is one; otherwise it opens
        // the row's editor if the user may update. An empty grid in pick mode ignores the key.
        if (ModalMode && frMaster->hasRows())
            accept();
        else if (!ModalMode && frMaster->CanUpdate())
            frMaster->acEdit->trigger();
    };
}

TfDicEx::~TfDicEx()
{
    // A full refresh that began but did not reach its end event would leave its rights pass
    // registered for this form, so it is ended here too.
    endRefreshRights(this);
}

QString TfDicEx::FormNameToDic() const
{
    // For example, the object name "fDIC_PRICE_LIST" gives "DIC_PRICE_LIST". The result serves as
    // dictionary name, as table name in the pickers and as part of the generator names, so
    // renaming a form object changes all of these.
    return CutNameIndex(objectName()).mid(1);
}

qint64 TfDicEx::LastCurNode() const
{
    return TagOf(frTree);
}

void TfDicEx::setLastCurNode(qint64 v)
{
    frTree->Tag = v;
    SetTagOf(frTree, v);
}

QVariant TfDicEx::treeCurrentId()
{
    dataset::Query* q = frTree->qr();
    // A closed or empty tree gives an invalid QVariant, which callers test with isSet before they
    // use it as a group.
    if (!q || !q->isActive() || q->currentRow() < 0)
        return {};
    return q->value(QStringLiteral("ID"));
}

void TfDicEx::FormCreate()
{
    GrpUpdateEx.clear();
    RestoreLastNode = false;
    if (MainGridFrameSources().userOptions)
        if (const auto u = MainGridFrameSources().userOptions()) {
            const QVariant r = u->value(QStringLiteral("RESTORE_TREES"));
            RestoreLastNode = isSet(r) && r.toInt() == 1;
        }
    m_isDataLoaded = false;
    ModalMode = false;
    const std::int64_t user = CurrentSession().UserID();
    const bool debug = MainGridFrameSources().DebugMode;
    for (TfrData* fr : std::initializer_list<TfrData*>{frTree, frMaster}) {
        // A dictionary name set beforehand, by a descendant for instance, is kept; the form name
        // is only the fallback. This has to be settled before the generator names are built from
        // it below.
        if (fr->DicName().isEmpty())
            fr->setDicName(FormNameToDic());
        fr->setisDebug(debug);
        fr->UserID = user;
        fr->LanguageID = InterfaceLanguage();
    }
    // With the dictionary name DIC_PRICE_LIST the groups number from GEN_DIC_PRICE_LIST_GRP_ID and
    // the rows from GEN_DIC_PRICE_LIST_ID.
    frTree->setGenerator(QStringLiteral("GEN_") + frTree->DicName() + QStringLiteral("_GRP_ID"));
    frMaster->setGenerator(QStringLiteral("GEN_") + frMaster->DicName() + QStringLiteral("_ID"));
    ApplyWsToolbarSettings(this);
    TfTemplateEx::FormCreate();
    frTree->Editor = [](QWidget* owner) -> QDialog* { return new TfBASE_GRP_EDITOR(owner); };
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfBASE_EDITOR(owner); };
    DebugTrace(QStringLiteral("TfDicEx.FormCreate frTree.Open before"));
    // Only the tree opens here. The grid waits for OpenData, so a picker can still set its filter,
    // transaction and start group.
    frTree->Open();
    DebugTrace(QStringLiteral("TfDicEx.FormCreate frTree.Open after"));

    if (const TImageList* images = frMaster->ActionImageList(); images && images->size() > 49)
        acPrint->setIcon(images->at(49));
    // The print dialog belongs to the report subsystem, which registers it at start.
    acPrint->setEnabled(static_cast<bool>(documentPrinting().openPrintDialog));
    connect(acPrint, &QAction::triggered, this, [this] {
        if (documentPrinting().openPrintDialog)
            documentPrinting().openPrintDialog(this);
    });
    frMaster->AddToolDivider(QStringLiteral("tbdiv9"), frMaster->BtnCount() - 2);
    frMaster->AddToolButton(QStringLiteral("tbPrint"), frMaster->BtnCount() - 2, acPrint);
    const QList<QAction*> items = frMaster->pm->actions();
    // The print entry goes before the second to last menu entry. With fewer than two entries
    // value() returns null, and insertAction then appends it at the end.
    frMaster->pm->insertAction(items.value(items.size() - 2), acPrint);
    CreateUserFunction(frMaster);
    CreateFastCubeMenu();
    // The flag is static, so creating any catalogue form lifts a drag block for all of them.
    GridDragBlocked = false;
    frMaster->CanFastFind = true;
}

void TfDicEx::FormShow()
{
    TfTemplateEx::FormShow();
    OpenData();
}

void TfDicEx::OpenData()
{
    // A picker calls this before exec, and FormShow calls it again when the form appears; the
    // second call must not reload anything or move the current row.
    if (m_gridShown)
        return;
    LoadFormComponents();
    // The node is located while m_gridShown is still false, so the scroll it causes opens no grid
    // and the rows are read once, for the final node.
    if (RestoreLastNode && LastCurNode() > 0)
        LocateInTree(id64(LastCurNode()));
    m_gridShown = true;
    DebugTrace(QStringLiteral("TfDicEx.frTreeqrAfterOpen before"));
    openGridForNode();
    DebugTrace(QStringLiteral("TfDicEx.frTreeqrAfterOpen after"));
    // Set only after the first opening, so openGridForNode leaves the rights to the call below and
    // they are applied once.
    m_isDataLoaded = true;
    ApplyTreeRights();
    // A tree narrower than 10 pixels counts as folded away, so the focus goes to the grid, as it
    // does in pick mode.
    if (Splitter->sizes().value(0) < 10 || ModalMode)
        frMaster->GridDB()->setFocus();
    else
        frTree->Tree()->setFocus();
}

void TfDicEx::openGridForNode()
{
    dataset::Query* q = frMaster->qr();
    if (!q)
        return;
    const QVariant node = treeCurrentId();
    // The value -1 stands for "no current node" and is also what m_gridNode starts with.
    const qint64 key = isSet(node) ? node.toLongLong() : -1;
    // Scroll events can repeat for the same node; an open grid that already shows it is left alone
    // and keeps its current row.
    if (q->isActive() && key == m_gridNode)
        return;
    m_gridNode = key;
    // The pass lives until the method returns, so the reopening and the rights applied after it
    // share their answers.
    const PrivilegePass pass(this);
    if (q->isActive()) {
        q->close();
    }
    frMaster->Open();
    if (m_isDataLoaded)
        ApplyTreeRights();
}

void TfDicEx::done(int r)
{
    // Must be stored before FormClose, which reads it to decide whether the current node is
    // remembered.
    m_closedWithOk = r == QDialog::Accepted;
    FormClose();
    TfTemplateEx::done(r);
}

void TfDicEx::FormClose()
{
    // A cancelled pick keeps the node remembered before; the layout is stored anyway.
    if (frTree->Selected() && (!ModalMode || m_closedWithOk)) {
        const QVariant id = treeCurrentId();
        if (isSet(id))
            setLastCurNode(id.toLongLong());
    }
    // The sizes of a minimized window are not worth keeping, so the layout stored earlier stays in
    // force.
    if (!(windowState() & Qt::WindowMinimized)) {
        try {
            SaveFormComponents();
        } catch (...) {
            // Closing never fails for the layout.
        }
    }
    acPrint->setShortcut(QKeySequence());
}

// ---- grid parameters ---------------------------------------------------------------

void TfDicEx::frMasterqrBeforeOpen(dataset::Query& q)
{
    // A dynamic node's own filter comes first. Without one, a pick uses the picker's filter and a
    // normal window the grid's dynamic filter. AdditionalFilter, when set, replaces whichever was
    // found.
    QString f = GetNodeFilter();
    if (f.isEmpty()) {
        if (ModalMode) {
            f = m_modalFilter;
            // The picker's filter serves one opening and is then dropped, so choosing another node
            // shows that node's rows unfiltered. While SaveSorting and FirstOpen both hold it is
            // kept, and the next opening still gets it.
            if (!(frMaster->SaveSorting && frMaster->FirstOpen))
                m_modalFilter.clear();
        } else {
            f = frMaster->DynFilter();
        }
    }
    QTreeWidgetItem* node = frTree->Selected();
    const bool dynamic = node && frTree->NodeIsDynamic(node);
    // A dynamic node selects rows by its filter and not by group, so it passes 0, as does a tree
    // without a current node.
    q.setParam(QStringLiteral("ID"), dynamic ? QVariant(0) : (isSet(treeCurrentId()) ? treeCurrentId() : QVariant(0)));
    if (!AdditionalFilter.isEmpty())
        f = AdditionalFilter;
    if (IsPriceListCatalogue()) {
        // toLongLong reports whether the whole text is a number: "125" stays as the filter, while
        // "PRICE > 5" or an empty text ends up as an empty one.
        bool whole = false;
        f.toLongLong(&whole);
        if (!whole)
            f.clear();
    }
    q.setParam(QStringLiteral("FILTER_"), f);
    const bool root = node && frTree->Tree()->absoluteIndex(node) == 0;
    // The statement keeps its ordering only without a filter, with AutoSort on and a node
    // selected, and not for the tree's first node on the first opening.
    const bool sortable = f.isEmpty() && node && frMaster->AutoSort && (!root || !frMaster->FirstOpen);
    if (!sortable) {
        static const QRegularExpression orderBy(QStringLiteral("order\\s+by"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QString sql = q.sql();
        const QRegularExpressionMatch m = orderBy.match(sql);
        // Everything from the first "order by" on is cut: "select ID from T order by NAME" becomes
        // "select ID from T ". The parameters set above must survive the new text, hence the
        // helper.
        if (m.hasMatch())
            SetSqlKeepParams(q, sql.left(m.capturedStart()));
    }
}

QString TfDicEx::GetNodeFilter()
{
    if (!frTree->CurrNodeIsDynamic())
        return {};
    return frTree->GetGrpIdFilter(treeCurrentId());
}

bool TfDicEx::LocateInTree(const QVariant& idRec)
{
    dataset::Query* q = frTree->qr();
    if (!q || !q->isActive())
        return false;
    q->disableControls();
    bool found = false;
    try {
        found = q->locate(QStringLiteral("ID"), {idRec});
    } catch (...) {
        // The controls must be enabled again on the failing path too, or the tree would stay
        // frozen after the exception.
        q->enableControls();
        throw;
    }
    q->enableControls();
    if (found)
        frTree->SelectNode(idRec.toLongLong());
    return found;
}

void TfDicEx::RefreshTreeAndMaster()
{
    DebugTrace(QStringLiteral("TfDicEx.RefreshTreeAndMaster before"));
    frTree->Refresh();
    frMaster->Refresh();
    DebugTrace(QStringLiteral("TfDicEx.RefreshTreeAndMaster after"));
}

// ---- pickers -----------------------------------------------------------------------

QVariant GetRecordEx(const QVariant& startValue, const TDicClass& formClass, std::optional<TArVar>* selected,
                     const QString& filter, bool nullWhenEmpty, fbsql::Transaction* transaction, QObject*,
                     bool multiSelect)
{
    std::unique_ptr<TfDicEx> form(formClass ? formClass() : nullptr);
    if (!form)
        return startValue;
    return GetRecordExOn(*form, startValue, selected, filter, nullWhenEmpty, transaction, multiSelect);
}

// Prepares the start position, opens the data, answers at once if the filter or the row count
// allows it, and otherwise runs the form modally. The form must be new, since OpenData works only
// once.
QVariant GetRecordExOn(TfDicEx& form, const QVariant& startValue, std::optional<TArVar>* selected,
                       const QString& filter, bool nullWhenEmpty, fbsql::Transaction* transaction, bool multiSelect)
{
    // FormCreate resets ModalMode and RestoreLastNode, so creation has to be over before they are
    // set below.
    form.ensureCreated();
    // The picker reads the form after it closed; the caller frees it.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    if (transaction) {
        form.frMaster->setTru(transaction);
        // In a transaction handed in by the caller the form does not commit on its own; the caller
        // decides about the changes.
        form.frMaster->setAutoCommit(false);
    }
    form.ModalMode = true;
    // The remembered node is used only when neither a filter nor a start value says where to
    // begin.
    form.RestoreLastNode = filter.isEmpty() && !isSet(startValue);
    form.frMaster->CanMultiSelect = multiSelect;
    QVariant result;
    const bool fromList = filter.isEmpty() && selected && selected->has_value();
    if (!filter.isEmpty()) {
        form.LocateInTree(0);
        form.setModalFilter(filter);
    } else if (fromList) {
        form.frMaster->setSelectedValueMem(&**selected);
        form.LocateInTree(0);
    } else if (isSet(startValue)) {
        // The grid shows one group at a time, so the start row's group is looked up and selected
        // first; otherwise the later locate would search among the wrong rows.
        const QVariant grp = DBExecValue(*form.frMaster->DataBase(),
                                         QStringLiteral("select GRP_ID from ") + form.FormNameToDic() +
                                             QStringLiteral(" where ID = :ID"),
                                         {startValue});
        if (isSet(grp))
            form.LocateInTree(grp);
    }
    form.CreateDlgPanel();
    // Opening the grid before the form is shown tells one row from several.
    form.OpenData();
    dataset::Query* q = form.frMaster->qr();
    if (q && q->isActive()) {
        // Two rows are enough to tell none, one and several apart without fetching the whole list.
        q->fetchMore(2);
        if (!filter.isEmpty() && q->recordCount() == 1)
            return q->value(QStringLiteral("ID"));
        // This comes before the start value is considered, so an empty list gives null even when a
        // start value was passed.
        if (nullWhenEmpty && q->recordCount() == 0)
            return {};
        if (isSet(startValue))
            q->locate(QStringLiteral("ID"), {startValue});
    }
    if (form.exec() == QDialog::Accepted) {
        // When rows are marked they go to *selected and the returned value stays null; the current
        // row counts only if nothing is marked.
        if (PArVar marks = form.frMaster->SelectedValueMem(); marks && !marks->isEmpty()) {
            if (selected)
                *selected = *marks;
        } else if (q && q->isActive() && q->currentRow() >= 0) {
            if (form.IsPriceListCatalogue() && !isSet(q->value(QStringLiteral("ID")))) {
                // A goods row without its price row yet gets one, so that it has an ID.
                q->edit();
                q->setValue(QStringLiteral("PRICE"), 0);
                q->post();
                if (form.frMaster->AutoCommit() && form.frMaster->tru() && form.frMaster->tru()->isActive())
                    form.frMaster->tru()->commit();
                // The row is read again after the post so that the ID it has now received can be
                // returned below.
                q->refreshRecord();
            }
            result = q->value(QStringLiteral("ID"));
        }
    } else {
        // On Cancel *selected is left as it was. A pick that began from a list returns null, any
        // other one the start value.
        result = fromList ? QVariant() : startValue;
    }
    return result;
}

QVariant GetNodeEx(const QVariant& startNode, const TDicClass& formClass)
{
    std::unique_ptr<TfDicEx> form(formClass ? formClass() : nullptr);
    if (!form)
        return startNode;
    return GetNodeExOn(*form, startNode);
}

QVariant GetNodeExOn(TfDicEx& form, const QVariant& startNode)
{
    form.ensureCreated();
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.ModalMode = true;
    QVariant result = startNode;
    form.CreateDlgPanel();
    // Located before OpenData, while the grid is still shut, so the rows are opened for this node
    // straight away.
    if (isSet(startNode))
        form.LocateInTree(startNode);
    // Sorting is not saved during this one opening, and the setting is put back before the form is
    // shown.
    const bool keptSorting = form.frMaster->SaveSorting;
    form.frMaster->SaveSorting = false;
    DebugTrace(QStringLiteral("GetNodeEx fDic.frMaster.Open before"));
    form.OpenData();
    DebugTrace(QStringLiteral("GetNodeEx fDic.frMaster.Open after"));
    form.frMaster->SaveSorting = keptSorting;
    if (form.exec() == QDialog::Accepted) {
        // The answer is the tree's current row; which row the grid stands on plays no part.
        dataset::Query* t = form.frTree->qr();
        if (t && t->isActive() && t->currentRow() >= 0)
            result = t->value(QStringLiteral("ID"));
    }
    return result;
}

std::unique_ptr<TfDicEx> NewTableCatalogue(const QString& table)
{
    if (!TableFormRegistered(table))
        return nullptr;
    QWidget* w = FindTableFormClass(table)(nullptr);
    auto* dic = qobject_cast<TfDicEx*>(w);
    if (!dic) {
        // The registered window was made but is no catalogue. Nobody else owns it, since it has no
        // parent, so it is freed here.
        delete w;
        return nullptr;
    }
    dic->setAttribute(Qt::WA_DeleteOnClose, false);
    return std::unique_ptr<TfDicEx>(dic);
}

uGeoGrid::TfrGrid* TfDicEx::stackDetail(QSplitter*& splitter, const QString& name, const QString& dicName)
{
    // The caller's pointer must be null on the first call. Later calls find the splitter in place
    // and only add another list below.
    if (!splitter) {
        splitter = new QSplitter(Qt::Vertical, pData);
        splitter->setObjectName(QStringLiteral("spDetail"));
        // The rows' grid leaves the panel's layout and becomes the splitter's first widget; the
        // splitter takes its place in the layout.
        pData->layout()->removeWidget(frMaster);
        pData->layout()->addWidget(splitter);
        splitter->addWidget(frMaster);
    }
    auto* detail = new uGeoGrid::TfrGrid(splitter);
    detail->setObjectName(name);
    detail->MasterFieldName = QStringLiteral("ID");
    detail->DetailFieldName = QStringLiteral("HD_ID");
    detail->setEnableDynamicAction(false);
    detail->CanFastFind = false;
    detail->setDicName(dicName);
    splitter->addWidget(detail);
    return detail;
}

void TfDicEx::addBorderMoves(QSplitter* splitter, QAction*& down, QAction*& up)
{
    down = addFormAction(QStringLiteral("acMoveDown"), QKeySequence(Qt::CTRL | Qt::Key_Down));
    up = addFormAction(QStringLiteral("acMoveUp"), QKeySequence(Qt::CTRL | Qt::Key_Up));
    auto move = [this, splitter](int by) {
        QList<int> s = splitter->sizes();
        QWidget* shrinking = splitter->widget(by > 0 ? 1 : 0);
        // With a least height of 50, a list of 80 shrinks to 70, since 70 is more than 60. At 70
        // the next step would leave 60, so it is refused.
        if (s.size() < 2 || !shrinking || s.value(by > 0 ? 1 : 0) - 10 <= shrinking->minimumHeight() + 10)
            return;
        pData->setUpdatesEnabled(false);
        s[0] += by;
        s[1] -= by;
        splitter->setSizes(s);
        pData->setUpdatesEnabled(true);
    };
    connect(down, &QAction::triggered, this, [move] { move(10); });
    connect(up, &QAction::triggered, this, [move] { move(-10); });
}

} // namespace tarvik
