#include "tarvik/forms/UfDicEx.h"

#include "common/dataset/data_link.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/grid_sort.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/command_line.h"
#include "tarvik/core/form_services.h"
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
#include <QVBoxLayout>

namespace tarvik {

namespace {

// A processed database error shows its own text; others the key's text with their detail.
QString errorDetail(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
    }
    return {};
}

const char* const kRowsMime = "application/x-tarvik-grid-rows";

Q_LOGGING_CATEGORY(lcTrace, "tarvik.trace", QtWarningMsg)

}  // namespace

void DebugTrace(const QString& text)
{
    qCDebug(lcTrace).noquote() << QTime::currentTime().toString(QStringLiteral("mm:ss:zzz")) + QStringLiteral(", ") + text;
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
        if (edNAME->text() != t)
            edNAME->setText(t);
    };
    connect(edNAME, &QLineEdit::textEdited, this, [this](const QString& t) { m_nameLink->setValue(t); });
}

TfBASE_EDITOR::~TfBASE_EDITOR() = default;

void TfBASE_EDITOR::BindDataSource(QObject* component)
{
    TfEditor::BindDataSource(component);
    if (component == edNAME) {
        m_nameLink->setDataSet(DataSource());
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
        const int w = std::max(1, s.value(0) - 10);
        Splitter->setSizes({w, s.value(0) + s.value(1) - w});
    });
    connect(acMoveRight, &QAction::triggered, this, [this] {
        QList<int> s = Splitter->sizes();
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
    Splitter->handle(1)->installEventFilter(this);

    // The frames' events.
    frTree->treeOnChange = [this](QObject* s, QTreeWidgetItem* n) { frTreetreeChange(s, n); };
    frTree->treeOnMouseDown = [this](QObject* s, QMouseEvent* e) { frTreetreeMouseDown(s, e); };
    frTree->treeOnDragOver = [this](QObject* s, const QPoint& p, bool& a) { frTreetreeDragOver(s, p, a); };
    frTree->treeOnDragDrop = [this](QObject* s, const QPoint& p) { frTreetreeDragDrop(s, p); };
    frTree->treeOnDblClick = [this](QObject*, bool& allow) {
        if (ModalMode) {
            allow = false;
            accept();
        }
    };
    frTree->treeOnActionExecute = [this](QObject*, TEditAction a) {
        if (a != eacRefresh && frMaster->qr() && frMaster->qr()->isActive())
            frMaster->Refresh();
        ApplyTreeRights();
    };
    frTree->AfterScroll = [this](dataset::Query&) {
        if (m_gridShown)
            openGridForNode();
    };
    frTree->AfterOpen = [this](dataset::Query&) {
        if (m_gridShown) {
            m_gridNode = -1;
            openGridForNode();
        }
    };
    frMaster->BeforeOpen = [this](dataset::Query& q) { frMasterqrBeforeOpen(q); };
    frMaster->AfterScroll = [this](dataset::Query& q) { frMasterAfterScroll(q); };
    frMaster->AfterRefresh = [this](dataset::Query& q) { frMasterAfterRefresh(q); };
    frMaster->AfterFullRefresh = [this](dataset::Query& q) { frMasterAfterRefresh(q); };
    frMaster->AfterDelete = [this](dataset::Query& q) { frMasterAfterDelete(q); };
    frMaster->AfterInsert = [this](dataset::Query& q) {
        // A new row belongs to the chosen static group.
        if (q.hasField(QStringLiteral("GRP_ID")) && !frTree->CurrNodeIsDynamic() && isSet(treeCurrentId()))
            q.setValue(QStringLiteral("GRP_ID"), treeCurrentId());
    };
    frMaster->GridOnBeforAction = [this](QObject* s, TEditAction a, bool& allow) { frMasterGridOnBeforAction(s, a, allow); };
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
        if (ModalMode && frMaster->hasRows())
            accept();
        else if (!ModalMode && frMaster->CanUpdate())
            frMaster->acEdit->trigger();
    };
}

TfDicEx::~TfDicEx() = default;

QString TfDicEx::FormNameToDic() const
{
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
        if (fr->DicName().isEmpty())
            fr->setDicName(FormNameToDic());
        fr->setisDebug(debug);
        fr->UserID = user;
        fr->LanguageID = InterfaceLanguage();
    }
    frTree->setGenerator(QStringLiteral("GEN_") + frTree->DicName() + QStringLiteral("_GRP_ID"));
    frMaster->setGenerator(QStringLiteral("GEN_") + frMaster->DicName() + QStringLiteral("_ID"));
    ApplyWsToolbarSettings(this);
    TfTemplateEx::FormCreate();
    frTree->Editor = [](QWidget* owner) -> QDialog* { return new TfBASE_GRP_EDITOR(owner); };
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfBASE_EDITOR(owner); };
    DebugTrace(QStringLiteral("TfDicEx.FormCreate frTree.Open before"));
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
    frMaster->pm->insertAction(items.value(items.size() - 2), acPrint);
    CreateUserFunction(frMaster);
    CreateFastCubeMenu();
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
    if (m_gridShown)
        return;
    LoadFormComponents();
    if (RestoreLastNode && LastCurNode() > 0)
        LocateInTree(id64(LastCurNode()));
    m_gridShown = true;
    DebugTrace(QStringLiteral("TfDicEx.frTreeqrAfterOpen before"));
    openGridForNode();
    DebugTrace(QStringLiteral("TfDicEx.frTreeqrAfterOpen after"));
    m_isDataLoaded = true;
    ApplyTreeRights();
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
    const qint64 key = isSet(node) ? node.toLongLong() : -1;
    if (q->isActive() && key == m_gridNode)
        return;
    m_gridNode = key;
    if (q->isActive()) {
        q->close();
    }
    frMaster->Open();
    if (m_isDataLoaded)
        ApplyTreeRights();
}

void TfDicEx::done(int r)
{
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
    QString f = GetNodeFilter();
    if (f.isEmpty()) {
        if (ModalMode) {
            f = m_modalFilter;
            if (!(frMaster->SaveSorting && frMaster->FirstOpen))
                m_modalFilter.clear();
        } else {
            f = frMaster->DynFilter();
        }
    }
    QTreeWidgetItem* node = frTree->Selected();
    const bool dynamic = node && frTree->NodeIsDynamic(node);
    q.setParam(QStringLiteral("ID"), dynamic ? QVariant(0) : (isSet(treeCurrentId()) ? treeCurrentId() : QVariant(0)));
    if (!AdditionalFilter.isEmpty())
        f = AdditionalFilter;
    if (IsPriceListCatalogue()) {
        bool whole = false;
        f.toLongLong(&whole);
        if (!whole)
            f.clear();
    }
    q.setParam(QStringLiteral("FILTER_"), f);
    const bool root = node && frTree->Tree()->absoluteIndex(node) == 0;
    const bool sortable = f.isEmpty() && node && frMaster->AutoSort && (!root || !frMaster->FirstOpen);
    if (!sortable) {
        static const QRegularExpression orderBy(QStringLiteral("order\\s+by"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QString sql = q.sql();
        const QRegularExpressionMatch m = orderBy.match(sql);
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
        q->enableControls();
        throw;
    }
    q->enableControls();
    if (found)
        frTree->SelectNode(idRec.toLongLong());
    return found;
}

// ---- rights ------------------------------------------------------------------------

void TfDicEx::GetTreeTableName(QString& tableName)
{
    tableName = frTree->DataTableName();
}

QVariant TfDicEx::privilege(const QVariant& group, const QString& act)
{
    QString table;
    GetTreeTableName(table);
    fbsql::Connection* db = frTree->DataBase();
    if (!db)
        return {};
    return DBExecValue(*db, QStringLiteral("select RESULT from GET_PRIVILEGE_FOR_USER(:TABLE_NAME, :DATA_GRP_ID, :ACT)"),
                       {table, group, act});
}

bool TfDicEx::gpExact(const QVariant& group, const QString& act)
{
    const QVariant r = privilege(group, act);
    return isSet(r) && r.toInt() == 1;
}

bool TfDicEx::gpAbove0(const QVariant& group, const QString& act)
{
    const QVariant r = privilege(group, act);
    return isSet(r) && r.toInt() > 0;
}

bool TfDicEx::NodeHasSubNodes()
{
    const QVariant v = DBExecValue(*frTree->DataBase(),
                                   QStringLiteral("select first 1 1 from ") + frTree->DicName() +
                                       QStringLiteral("_GRP where PARENT_ID = :ID"),
                                   {treeCurrentId()});
    return isSet(v) && v.toInt() == 1;
}

bool TfDicEx::NodeHasRecords()
{
    const QVariant v = DBExecValue(*frTree->DataBase(),
                                   QStringLiteral("select first 1 1 from ") + frTree->DicName() +
                                       QStringLiteral(" where GRP_ID = :ID"),
                                   {treeCurrentId()});
    return isSet(v) && v.toInt() == 1;
}

void TfDicEx::GetPrivilege(TfrData* sender)
{
    QVariant group;
    if (sender == frTree || sender == frMaster)
        group = treeCurrentId();
    else
        return;
    sender->setCanInsert(gpAbove0(group, QStringLiteral("I")));
    sender->setCanUpdate(gpAbove0(group, QStringLiteral("U")));
    sender->setCanDelete(gpAbove0(group, QStringLiteral("D")));
}

void TfDicEx::UpdateMasterRights(QObject*)
{
    if (m_isDataLoaded)
        ApplyMasterRights();
}

void TfDicEx::UpdateActions(QObject*) {}

void TfDicEx::ApplyMasterRights()
{
    dataset::Query* q = frMaster->qr();
    if (!q || !q->isActive() || !frMaster->hasRows())
        return;
    const QVariant g = q->hasField(QStringLiteral("GRP_ID")) ? q->value(QStringLiteral("GRP_ID")) : QVariant();
    frMaster->setCanInsert(frMaster->CanInsert() && gpAbove0(g, QStringLiteral("I")));
    frMaster->setCanUpdate(gpAbove0(g, QStringLiteral("U")));
    frMaster->setCanDelete(gpAbove0(g, QStringLiteral("D")));
}

void TfDicEx::ApplyTreeRights()
{
    if (!m_isDataLoaded)
        return;
    frMaster->setCanFilter(true);
    const QVariant nodeId = treeCurrentId();
    const qint64 node = isSet(nodeId) ? nodeId.toLongLong() : 0;
    const QVariant parent = id64(frTree->ParentID());
    const QVariant nodeV = id64(node);
    auto masterRightsOnScroll = [this] { frMaster->OnSetActionsEnable = [this](QObject* s) { UpdateMasterRights(s); }; };
    auto actionsOnScroll = [this] { frMaster->OnSetActionsEnable = [this](QObject* s) { UpdateActions(s); }; };

    if (node == 0) {
        frTree->setCanInsert(false);
        frTree->setCanInsertDyn(false);
        const bool sub = gpExact(nodeV, QStringLiteral("I"));
        frTree->setCanInsertSub(sub);
        frTree->setCanInsertDynSub(sub);
        frTree->setCanUpdate(false);
        frTree->setCanDelete(false);
        masterRightsOnScroll();
        frMaster->setCanInsert(false);
        UpdateMasterRights(frMaster);
    } else if (frTree->CurrNodeIsDynamic()) {
        const bool ins = gpExact(parent, QStringLiteral("I"));
        frTree->setCanInsert(ins);
        frTree->setCanInsertDyn(ins);
        frTree->setCanInsertSub(false);
        frTree->setCanInsertDynSub(false);
        frTree->setCanUpdate(gpExact(nodeV, QStringLiteral("U")));
        frTree->setCanDelete(gpExact(nodeV, QStringLiteral("D")));
        masterRightsOnScroll();
        UpdateMasterRights(frMaster);
        frMaster->setCanFilter(false);
        frMaster->setCanInsert(false);
    } else if (NodeHasSubNodes()) {
        const bool ins = gpExact(parent, QStringLiteral("I"));
        frTree->setCanInsert(ins);
        frTree->setCanInsertDyn(ins);
        const bool sub = gpExact(nodeV, QStringLiteral("I"));
        frTree->setCanInsertSub(sub);
        frTree->setCanInsertDynSub(sub);
        frTree->setCanUpdate(gpExact(nodeV, QStringLiteral("U")));
        frTree->setCanDelete(false);
        masterRightsOnScroll();
        frMaster->setCanInsert(false);
        UpdateMasterRights(frMaster);
    } else if (NodeHasRecords()) {
        const bool ins = gpExact(parent, QStringLiteral("I"));
        frTree->setCanInsert(ins);
        frTree->setCanInsertDyn(ins);
        frTree->setCanInsertSub(false);
        frTree->setCanInsertDynSub(false);
        frTree->setCanUpdate(gpExact(nodeV, QStringLiteral("U")));
        frTree->setCanDelete(false);
        actionsOnScroll();
        GetPrivilege(frMaster);
        UpdateMasterRights(frMaster);
    } else {
        const bool ins = gpExact(parent, QStringLiteral("I"));
        frTree->setCanInsert(ins);
        frTree->setCanInsertDyn(ins);
        const bool sub = gpExact(nodeV, QStringLiteral("I"));
        frTree->setCanInsertSub(sub);
        frTree->setCanInsertDynSub(sub);
        frTree->setCanUpdate(gpExact(nodeV, QStringLiteral("U")));
        frTree->setCanDelete(gpExact(parent, QStringLiteral("D")));
        actionsOnScroll();
        frMaster->setCanInsert(gpExact(nodeV, QStringLiteral("I")));
        frMaster->setCanUpdate(false);
        frMaster->setCanDelete(false);
    }
}

void TfDicEx::RefreshTreeAndMaster()
{
    DebugTrace(QStringLiteral("TfDicEx.RefreshTreeAndMaster before"));
    frTree->Refresh();
    frMaster->Refresh();
    DebugTrace(QStringLiteral("TfDicEx.RefreshTreeAndMaster after"));
}

// ---- user menus --------------------------------------------------------------------

QString TfDicEx::UserMenuKey(const QWidget* grid) const
{
    return CutNameIndex(objectName()) + (grid ? grid->objectName() : QString());
}

void TfDicEx::CreateUserFunction(UfrGrid::TfrGrid* grid)
{
    if (!grid || !grid->pm)
        return;
    cufGrid = grid;
    QMenu* pm = grid->pm;
    QPointer<UfrGrid::TfrGrid> guard(grid);
    connect(pm, &QMenu::aboutToShow, this, [this, guard] {
        if (!guard)
            return;
        cufGrid = guard;
        guard->GridDB()->setFocus();
    });
    InsertSeparatorBeforeLastTwo(pm);
    grid->miUserExecutes = AddUserSubmenu(pm, FormMessage(QStringLiteral("acExecuteFunctions")), grid->ActionImageList(), 145);
    grid->miUserImports = AddUserSubmenu(pm, FormMessage(QStringLiteral("acExecuteImports")), grid->ActionImageList(), 147);
    grid->miUserExportsEx = AddUserSubmenu(pm, FormMessage(QStringLiteral("acExecuteExportEx")), grid->ActionImageList(), 146);
    FillUserFunctionMenu();
    FillUserImportMenu();
    FillUserExportMenu();
}

void TfDicEx::CreateFastCubeMenu()
{
    if (!frMaster->pm)
        return;
    InsertSeparatorBeforeLastTwo(frMaster->pm);
    miUserFastCube = AddUserSubmenu(frMaster->pm, FormMessage(QStringLiteral("acExecuteFastCube")),
                                    frMaster->ActionImageList(), 157);
    FillFastCubeMenu();
}

void TfDicEx::FillUserFunctionMenu()
{
    fillUserMenu(UserMenu::Functions);
}

void TfDicEx::FillUserImportMenu()
{
    fillUserMenu(UserMenu::Imports);
}

void TfDicEx::FillUserExportMenu()
{
    fillUserMenu(UserMenu::Exports);
}

void TfDicEx::FillFastCubeMenu()
{
    fillUserMenu(UserMenu::Cubes);
}

void TfDicEx::fillUserMenu(UserMenu kind)
{
    UfrGrid::TfrGrid* grid = kind == UserMenu::Cubes ? frMaster : cufGrid.data();
    if (!grid)
        return;
    QMenu* menu = kind == UserMenu::Functions ? grid->miUserExecutes.data()
                  : kind == UserMenu::Imports ? grid->miUserImports.data()
                  : kind == UserMenu::Exports ? grid->miUserExportsEx.data()
                                              : miUserFastCube.data();
    if (!menu)
        return;
    QAction* options = nullptr;
    if (CurrentSession().IsAdmin())
        options = kind == UserMenu::Functions ? acInfluence
                  : kind == UserMenu::Imports ? acImportOptions
                  : kind == UserMenu::Exports ? acExportExOptions
                                              : acFastCubeOptions;
    const QString sql = kind == UserMenu::Functions ? QStringLiteral("select ID, NAME from Z$USER_FUNCTIONS_S(:FORM_NAME)")
                        : kind == UserMenu::Imports ? QStringLiteral("select ID, NAME from Z$USER_IMPORT_S(:FORM_NAME)")
                        : kind == UserMenu::Exports
                            ? QStringLiteral("select ID, NAME from Z$USER_EXPORT_EX_S(:FORM_NAME_ID)")
                            : QStringLiteral("select ID, NAME from FAST_CUBE where FORM_NAME_ID = :FORM_NAME_ID");
    QList<TUserEntry> rows;
    if (fbsql::Connection* db = grid->DataBase()) {
        TResults found;
        DBSelectRows(*db, sql, {UserMenuKey(grid)}, found);
        for (const QVariantList& r : found)
            rows.append(TUserEntry{r.value(0).toLongLong(), r.value(1).toString()});
    }
    FillUserEntryMenu(menu, options, FormMessage(QStringLiteral("config")), rows,
                      [this, kind](std::int64_t id) { runUserEntry(kind, id); });
}

void TfDicEx::runUserEntry(UserMenu kind, std::int64_t id)
{
    const FormServices& s = formServices();
    switch (kind) {
    case UserMenu::Functions:
    case UserMenu::Imports: {
        const auto& run = kind == UserMenu::Functions ? s.executeUserFunction : s.executeUserImport;
        if (run && run(cufGrid, id))
            RefreshTreeAndMaster();
        break;
    }
    case UserMenu::Exports:
        if (s.executeUserExport)
            s.executeUserExport(cufGrid, id);
        break;
    case UserMenu::Cubes:
        if (s.executeFastCube)
            s.executeFastCube(frMaster, id);
        break;
    }
    RefocusGrid();
}

void TfDicEx::openUserList(UserMenu kind)
{
    const FormServices& s = formServices();
    const auto& open = kind == UserMenu::Functions ? s.openUserFunctionList
                       : kind == UserMenu::Imports ? s.openUserImportList
                       : kind == UserMenu::Exports ? s.openUserExportList
                                                   : s.openFastCubeList;
    QWidget* grid = kind == UserMenu::Cubes ? static_cast<QWidget*>(frMaster) : cufGrid.data();
    if (open && open(grid))
        fillUserMenu(kind);
    RefocusGrid();
}

void TfDicEx::RefocusGrid()
{
    frTree->Tree()->setFocus();
    if (QTreeWidgetItem* node = frTree->Selected())
        frTree->Tree()->setCurrentItem(node);
    if (cufGrid)
        cufGrid->GridDB()->setFocus();
}

// ---- the splitter ------------------------------------------------------------------

bool TfDicEx::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && Splitter && watched == Splitter->handle(1)) {
        SplitterCanResize();
        return true;
    }
    return TfTemplateEx::eventFilter(watched, event);
}

void TfDicEx::SplitterCanResize()
{
    const QList<int> sizes = Splitter->sizes();
    const int tree = sizes.value(0);
    const int total = tree + sizes.value(1);
    if (tree < 10 && m_treeWidthBeforeFold > 10) {
        Splitter->setSizes({m_treeWidthBeforeFold, total - m_treeWidthBeforeFold});
    } else {
        m_treeWidthBeforeFold = tree;
        Splitter->setSizes({0, total});
    }
    if (Splitter->sizes().value(0) > 10)
        frTree->Tree()->setFocus();
    else if (frMaster->isVisible())
        frMaster->GridDB()->setFocus();
}

void TfDicEx::CheckMoveRights(const QVariant& oldGroup, const QVariant& newGroup, const QString& tableName)
{
    if (!isSet(oldGroup) || !isSet(newGroup) || tableName.isEmpty())
        return;
    const QVariant user = id64(CurrentSession().UserID());
    DBExecValue(*frMaster->DataBase(), QStringLiteral("execute procedure CAN_DELETE(:USER_ID, :TABLE_NAME, :GRP_ID)"),
                {user, tableName, oldGroup});
    DBExecValue(*frMaster->DataBase(), QStringLiteral("execute procedure CAN_INSERT(:USER_ID, :TABLE_NAME, :GRP_ID)"),
                {user, tableName, newGroup});
}

// ---- grid events -------------------------------------------------------------------

void TfDicEx::frMasterAfterScroll(dataset::Query&)
{
    UpdateMasterRights(frMaster);
}

void TfDicEx::frMasterAfterRefresh(dataset::Query&)
{
    ApplyTreeRights();
}

void TfDicEx::frMasterAfterDelete(dataset::Query&)
{
    if (frMaster->hasRows())
        return;
    GetPrivilege(frTree);
    if (frTree->Selected())
        frTree->SetActiveInsert(frTree->CanInsert(), frTree->CanInsert());
}

void TfDicEx::frMasterGridOnBeforAction(QObject*, TEditAction, bool&) {}

void TfDicEx::frTreetreeChange(QObject*, QTreeWidgetItem*)
{
    // The grid follows the node; the rights follow both.
    if (m_gridShown)
        openGridForNode();
}

// ---- drag and drop -----------------------------------------------------------------

void TfDicEx::frMasterdbgMouseDown(QObject*, QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    TUDBGrid* grid = frMaster->GridDB();
    const QModelIndex index = grid->indexAt(e->position().toPoint());
    // Presses outside the rows (the title row lies above them) start no drag.
    GridDragBlocked = !index.isValid();
    dataset::Query* q = frMaster->qr();
    if (index.isValid() && q && q->isActive()) {
        const int idField = q->fieldIndex(QStringLiteral("ID"));
        const int grpField = q->fieldIndex(QStringLiteral("GRP_ID"));
        OldCurId = idField >= 0 ? q->cellValue(index.row(), idField) : QVariant();
        OldGrpID = grpField >= 0 ? q->cellValue(index.row(), grpField) : QVariant();
    }
    if (QTreeWidgetItem* node = frTree->Selected()) {
        OldNodeName = node->text(0);
        OldNodeId = frTree->Tree()->absoluteIndex(node);
    }
    setProperty("dragStart", e->position().toPoint());
}

void TfDicEx::frMasterdbgMouseMove(QObject*, QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton) || GridDragBlocked)
        return;
    const QPoint start = property("dragStart").toPoint();
    if ((e->position().toPoint() - start).manhattanLength() < QApplication::startDragDistance())
        return;
    GridDragBlocked = true;
    auto* drag = new QDrag(frMaster->GridDB());
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kRowsMime), OldCurId.toString().toUtf8());
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

void TfDicEx::frTreetreeMouseDown(QObject*, QMouseEvent* e)
{
    if (QTreeWidgetItem* node = frTree->Tree()->itemAt(e->pos())) {
        OldNodeName = node->text(0);
        OldNodeId = frTree->Tree()->absoluteIndex(node);
    }
}

void TfDicEx::frTreetreeDragOver(QObject* source, const QPoint& pos, bool& accept)
{
    QTreeWidgetItem* node = frTree->Tree()->itemAt(pos);
    if (!node) {
        accept = false;
        return;
    }
    // Held left of a group's text, the drag opens the group one level.
    if (node->childCount() > 0 && !node->isExpanded()) {
        TTreeView* tree = frTree->Tree();
        const QRect r = tree->visualItemRect(node);
        if (pos.x() < r.left() + tree->indentation())
            node->setExpanded(true);
    }
    const bool fromGrid = source == frMaster->GridDB() && frMaster->objectName() == QLatin1String("frMaster");
    if (fromGrid && frMaster->hasRows())
        accept = true;
    else
        accept = node->childCount() > 0 || frTree->NodeIsEmpty(frTree->Tree()->idOf(node));
    if (frTree->NodeIsDynamic(node))
        accept = false;
}

void TfDicEx::frTreetreeDragDrop(QObject* source, const QPoint& pos)
{
    QTreeWidgetItem* target = frTree->Tree()->itemAt(pos);
    if (!target || target->childCount() > 0 || frTree->NodeIsDynamic(target)) {
        if (QTreeWidgetItem* back = frTree->Tree()->itemAtAbsoluteIndex(static_cast<int>(OldNodeId)))
            frTree->Tree()->setCurrentItem(back);
        return;
    }
    if (source != frMaster->GridDB())
        return;
    TUDBDialogs* dlg = frMaster->Dialog;
    if (dlg && !dlg->Confirm(FormatMessageArgs(dlg->GetMessage(QStringLiteral("confirmdatamove")),
                                               {OldNodeName, target->text(0)})))
        return;
    OldNodeName = target->text(0);
    OldNodeId = frTree->Tree()->absoluteIndex(target);
    const QVariant newGroup = id64(frTree->Tree()->idOf(target));
    QString table = frTree->DataTableName();
    if (table.isEmpty())
        table = FormNameToDic();

    bool failed = false;
    QString detail;
    try {
        CheckMoveRights(OldGrpID, newGroup, table);
        const QString sql =
            !GrpUpdateEx.isEmpty() ? GrpUpdateEx
                                   : QStringLiteral("update ") + table + QStringLiteral(" set GRP_ID = :P where ID = :ID");
        fbsql::Connection& db = *frMaster->DataBase();
        auto tr = CreateWriteTransaction(db);
        auto runOne = [&](const QVariant& id) {
            tr->start();
            fbsql::Statement st(db, *tr, sql);
            st.bindByName(QStringLiteral("P"), newGroup);
            st.bindByName(QStringLiteral("ID"), id);
            st.execute();
            if (tr->isActive())
                tr->commit();
        };
        if (PArVar marks = frMaster->SelectedValueMem()) {
            const TArVar values = *marks;
            for (const QVariant& id : values) {
                try {
                    runOne(id);
                } catch (...) {
                    failed = true;
                    if (tr->isActive())
                        tr->rollback();
                }
            }
            frMaster->CancelSelect(false);
        } else {
            try {
                runOne(OldCurId);
            } catch (...) {
                failed = true;
                detail = errorDetail(std::current_exception());
                if (tr->isActive())
                    tr->rollback();
            }
        }
    } catch (...) {
        // A refusal of the move rights: nothing moved.
        const std::exception_ptr e = std::current_exception();
        frMaster->Refresh();
        frMaster->showError(QStringLiteral("cantinsertdata"), e);
        return;
    }
    frMaster->Refresh();
    if (failed && dlg)
        dlg->Error(dlg->GetMessage(QStringLiteral("cantdndnode")), detail);
}

// ---- pickers -----------------------------------------------------------------------

QVariant GetRecordEx(const QVariant& startValue, const TDicClass& formClass, std::optional<TArVar>* selected,
                     const QString& filter, bool nullWhenEmpty, fbsql::Transaction* transaction, QObject*, bool multiSelect)
{
    std::unique_ptr<TfDicEx> form(formClass ? formClass() : nullptr);
    if (!form)
        return startValue;
    return GetRecordExOn(*form, startValue, selected, filter, nullWhenEmpty, transaction, multiSelect);
}

QVariant GetRecordExOn(TfDicEx& form, const QVariant& startValue, std::optional<TArVar>* selected,
                       const QString& filter, bool nullWhenEmpty, fbsql::Transaction* transaction, bool multiSelect)
{
    form.ensureCreated();
    // The picker reads the form after it closed; the caller frees it.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    if (transaction) {
        form.frMaster->setTru(transaction);
        form.frMaster->setAutoCommit(false);
    }
    form.ModalMode = true;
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
        q->fetchMore(2);
        if (!filter.isEmpty() && q->recordCount() == 1)
            return q->value(QStringLiteral("ID"));
        if (nullWhenEmpty && q->recordCount() == 0)
            return {};
        if (isSet(startValue))
            q->locate(QStringLiteral("ID"), {startValue});
    }
    if (form.exec() == QDialog::Accepted) {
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
                q->refreshRecord();
            }
            result = q->value(QStringLiteral("ID"));
        }
    } else {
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
    if (isSet(startNode))
        form.LocateInTree(startNode);
    const bool keptSorting = form.frMaster->SaveSorting;
    form.frMaster->SaveSorting = false;
    DebugTrace(QStringLiteral("GetNodeEx fDic.frMaster.Open before"));
    form.OpenData();
    DebugTrace(QStringLiteral("GetNodeEx fDic.frMaster.Open after"));
    form.frMaster->SaveSorting = keptSorting;
    if (form.exec() == QDialog::Accepted) {
        dataset::Query* t = form.frTree->qr();
        if (t && t->isActive() && t->currentRow() >= 0)
            result = t->value(QStringLiteral("ID"));
    }
    return result;
}

}  // namespace tarvik
