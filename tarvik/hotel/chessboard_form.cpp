#include "tarvik/hotel/chessboard_form.h"

#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/statement.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/filter_text.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/chessboard_filters.h"
#include "tarvik/hotel/chessboard_guest_count.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/lock_link.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <exception>

namespace tarvik {

namespace {

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

bool isSet(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

TfCHECKBOARD::StayEditor& stayEditor()
{
    static TfCHECKBOARD::StayEditor editor;
    return editor;
}

// The images of the stays' statuses (0 to 3), of a group (4) and of a cancelled stay (5).
QVector<QPixmap> statusImages()
{
    const QColor colours[6] = {QColor(0x90, 0x90, 0x90), QColor(0xF0, 0xC0, 0x20), QColor(0x20, 0xA0, 0x40),
                               QColor(0x30, 0x60, 0xD0), QColor(0x90, 0x40, 0xC0), QColor(0xD0, 0x20, 0x20)};
    QVector<QPixmap> images;
    for (const QColor& c : colours) {
        QPixmap p(12, 12);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(c.darker(150));
        painter.setBrush(c);
        painter.drawEllipse(1, 1, 10, 10);
        images << p;
    }
    return images;
}

// The header images of a room: 0 to be cleaned, 1 clean.
QVector<QPixmap> cleanImages()
{
    QVector<QPixmap> images;
    for (const QColor& c : {QColor(0xE0, 0x80, 0x20), QColor(0x40, 0xB0, 0x40)}) {
        QPixmap p(10, 10);
        p.fill(c);
        images << p;
    }
    return images;
}

QString message(const QString& key)
{
    return FormMessage(key);
}

} // namespace

void TfCHECKBOARD::SetStayEditor(StayEditor editor)
{
    stayEditor() = std::move(editor);
}

TfCHECKBOARD::TfCHECKBOARD(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fCHECKBOARD"));
    setWindowTitle(QStringLiteral("fCHECKBOARD"));
    setMinimumSize(600, 560);
    resize(1280, 700);
    buildLayout();
}

TfCHECKBOARD::~TfCHECKBOARD()
{
    THotelControlHelper::DestroyHelper();
    StoreOptionScales();
}

void TfCHECKBOARD::buildLayout()
{
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    frTree = new TfrTree(left);
    frTree->setObjectName(QStringLiteral("frTree"));
    leftLayout->addWidget(frTree, 2);
    auto label = [left](const char* name) {
        auto* l = new QLabel(left);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto memo = [left](const char* name) {
        auto* m = new QPlainTextEdit(left);
        m->setObjectName(QLatin1String(name));
        m->setMaximumHeight(40);
        return m;
    };
    auto checks = [left](const char* name) {
        auto* l = new QListWidget(left);
        l->setObjectName(QLatin1String(name));
        l->setMaximumHeight(80);
        return l;
    };
    leftLayout->addWidget(label("lFloorFilter"));
    leftLayout->addWidget(mFloorFilter_NTR = memo("mFloorFilter_NTR"));
    leftLayout->addWidget(label("lCateg"));
    leftLayout->addWidget(clbCateg_NTR = checks("clbCateg_NTR"));
    leftLayout->addWidget(label("lRoomFeat"));
    leftLayout->addWidget(clbRoomFeat_NTR = checks("clbRoomFeat_NTR"));
    leftLayout->addWidget(label("lRooms"));
    leftLayout->addWidget(mRooms_NTR = memo("mRooms_NTR"));
    btApplyFilter = new QPushButton(left);
    btApplyFilter->setObjectName(QStringLiteral("btApplyFilter"));
    leftLayout->addWidget(btApplyFilter);
    connect(btApplyFilter, &QPushButton::clicked, this, [this] { ReloadBoard(); });

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    DataNavigator = new TimeGridNavigator(right);
    DataNavigator->setObjectName(QStringLiteral("DataNavigator"));
    DataNavigator->setMaximumHeight(190);
    top->addWidget(DataNavigator);
    auto* pnlControls = new QWidget(right);
    pnlControls->setObjectName(QStringLiteral("pnlControls"));
    auto* controls = new QVBoxLayout(pnlControls);
    auto* gSort = new QGroupBox(pnlControls);
    gSort->setObjectName(QStringLiteral("gSort"));
    auto* sortLayout = new QHBoxLayout(gSort);
    rbByName = new QRadioButton(gSort);
    rbByName->setObjectName(QStringLiteral("rbByName"));
    rbByCateg = new QRadioButton(gSort);
    rbByCateg->setObjectName(QStringLiteral("rbByCateg"));
    rbByName->setChecked(true);
    sortLayout->addWidget(rbByName);
    sortLayout->addWidget(rbByCateg);
    controls->addWidget(gSort);
    auto box = [pnlControls, controls](const char* name) {
        auto* c = new QCheckBox(pnlControls);
        c->setObjectName(QLatin1String(name));
        controls->addWidget(c);
        return c;
    };
    cbNotShowOusert = box("cbNotShowOusert");
    cbNotShowCanceled = box("cbNotShowCanceled");
    chbView = box("chbView");
    chbFreeFilter = box("chbFreeFilter");
    auto* dates = new QHBoxLayout;
    for (QLineEdit** e : {&edDateFromFilter, &edDateToFilter}) {
        *e = new QLineEdit(pnlControls);
        (*e)->setInputMask(QStringLiteral("99.99.9999;_"));
        (*e)->setEnabled(false);
        dates->addWidget(*e);
    }
    edDateFromFilter->setObjectName(QStringLiteral("edDateFromFilter"));
    edDateToFilter->setObjectName(QStringLiteral("edDateToFilter"));
    controls->addLayout(dates);
    controls->addStretch();
    top->addWidget(pnlControls);
    top->addStretch();
    rightLayout->addLayout(top);
    Scheduler = new TimeGrid(right);
    Scheduler->setObjectName(QStringLiteral("Scheduler"));
    rightLayout->addWidget(Scheduler, 1);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 1060});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(splitter);

    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbByName, rbByCateg})
        connect(b, &QAbstractButton::toggled, this, [this](bool on) {
            if (on && isCreated())
                ReloadBoard();
        });
    for (QCheckBox* c : {cbNotShowOusert, cbNotShowCanceled})
        connect(c, &QCheckBox::clicked, this, [this] { ReloadBoard(); });
    connect(chbView, &QCheckBox::clicked, this, [this] { chbViewClick(); });
    connect(chbFreeFilter, &QCheckBox::clicked, this, [this](bool on) {
        edDateFromFilter->setEnabled(on);
        edDateToFilter->setEnabled(on);
        ReloadBoard();
    });

    pmContent = new QMenu(this);
    pmContent->setObjectName(QStringLiteral("pmContent"));
    acToday = addFormAction(QStringLiteral("acToday"));
    acGoToDate = addFormAction(QStringLiteral("acGoToDate"));
    acRefresh = addFormAction(QStringLiteral("acRefresh"), QKeySequence(Qt::Key_F5));
    pmContent->addAction(acToday);
    pmContent->addAction(acGoToDate);
    pmContent->addSeparator();
    pmContent->addAction(acRefresh);
    connect(acToday, &QAction::triggered, this, [this] { acTodayExecute(); });
    connect(acGoToDate, &QAction::triggered, this, [this] { acGoToDateExecute(); });
    connect(acRefresh, &QAction::triggered, this, [this] { ReloadBoard(); });
    pmEvent = new QMenu(this);
    pmEvent->setObjectName(QStringLiteral("pmEvent"));
    miEdit = addFormAction(QStringLiteral("miEdit"));
    pmEvent->addAction(miEdit);
    pmEvent->setDefaultAction(miEdit);
    connect(miEdit, &QAction::triggered, this, [this] { EditAccom(LastCurrEvent); });
    pmEvent->addSeparator();
    miLabel = pmEvent->addMenu(QString());
    miLabel->setObjectName(QStringLiteral("miLabel"));
    miLabel->menuAction()->setObjectName(QStringLiteral("miLabel"));
    miLNone = addFormAction(QStringLiteral("miLNone"));
    miLCustom = addFormAction(QStringLiteral("miLCustom"));
    miLabel->addAction(miLNone);
    miLabel->addSeparator();
    miLabel->addSeparator();
    miLabel->addAction(miLCustom);
    connect(miLNone, &QAction::triggered, this, [this] { SetLabel(QVariant()); });
    connect(miLCustom, &QAction::triggered, this, [this] {
        const QVariantMap* row = stayRow(LastCurrEvent);
        const QVariant now = row ? row->value(QStringLiteral("LABEL_COLOR")) : QVariant();
        const QColor chosen =
            QColorDialog::getColor(isSet(now) ? TimeGridColorFromBgr(now.toLongLong()) : QColor(Qt::white), this);
        if (chosen.isValid())
            SetLabel(QVariant::fromValue<qlonglong>(TimeGridColorToBgr(chosen)));
    });
    connect(addFormAction(QStringLiteral("acClose"), QKeySequence(Qt::Key_Escape)), &QAction::triggered, this,
            [this] { close(); });

    Scheduler->setItemImages(statusImages());
    Scheduler->setResourceImages(cleanImages());
    Scheduler->setGroupSeparator(3, TimeGridColorFromBgr(15117594));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    Scheduler->setFont(f);
    Scheduler->setDisplayText([this](const TimeGridItem& it) { return SchedulerGetEventDisplayText(it); });
    Scheduler->setHintText([this](const TimeGridItem& it) { return SchedulerGetEventHintText(it); });
    Scheduler->setItemPainter(
        [this](QPainter& p, const QRect& r, const TimeGridItem& it) { return paintBar(p, r, it); });
    Scheduler->setMoveVeto([this](TimeGridChange& c) { return SchedulerAfterDragEvent(c); });
    Scheduler->setResizeVeto([this](TimeGridChange& c) { return SchedulerAfterSizingEvent(c); });
    Scheduler->setWheelHandler([this](Qt::KeyboardModifiers m, int d) { return wheel(m, d); });
    connect(Scheduler, &TimeGrid::itemDoubleClicked, this, [this](std::int64_t stay) {
        LastCurrEvent = stay;
        EditAccom(stay);
    });
    connect(Scheduler, &TimeGrid::contextMenuRequested, this, [this](const TimeGridHit& hit, const QPoint& at) {
        LastCurrEvent = hit.kind == TimeGridHit::Item ? hit.itemId : 0;
        LastCurrResource = hit.resourceId;
        if (hit.kind == TimeGridHit::Item)
            pmEvent->popup(at);
        else if (hit.kind == TimeGridHit::Cell)
            pmContent->popup(at);
    });
    connect(Scheduler, &TimeGrid::layoutChanged, this, [this] { widenIfNeeded(); });
    connect(DataNavigator, &TimeGridNavigator::periodChanged, this, [this] {
        if (isVisible() && m_roomsOpen)
            ReloadEvents();
    });
    connect(DataNavigator, &TimeGridNavigator::dateClicked, this, [this](const QDate& d) { GoToDate(d); });
    DataNavigator->setDayFormat([](const QDate& d) {
        QTextCharFormat fmt;
        // The season's colour by the month; weekends in red.
        const int m = d.month();
        const std::int64_t season = m >= 3 && m <= 5    ? 9953687
                                    : m >= 6 && m <= 8  ? 9218299
                                    : m >= 9 && m <= 11 ? 9363935
                                                        : 14073777;
        fmt.setBackground(TimeGridColorFromBgr(season).lighter(150));
        if (d.dayOfWeek() >= 6)
            fmt.setForeground(TimeGridColorFromBgr(255));
        return fmt;
    });
}

int TfCHECKBOARD::ResPerPage() const
{
    return Scheduler->resourcesPerPage();
}

void TfCHECKBOARD::setResPerPage(int value)
{
    if (value > 0)
        Scheduler->setResourcesPerPage(value);
}

void TfCHECKBOARD::loadCheckList(QListWidget* list, const QString& sql)
{
    list->clear();
    TResults rows;
    SqlSelectRows(sql, {}, rows);
    for (const TParams& r : rows) {
        auto* item = new QListWidgetItem(r.value(1).toString(), list);
        item->setData(Qt::UserRole, r.value(0));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TfCHECKBOARD::FormCreate()
{
    const GridFrameSources& src = MainGridFrameSources();
    frTree->Dialog = src.dlg;
    if (src.DB)
        frTree->setDataBase(src.DB);
    frTree->setDicName(QStringLiteral("DIC_ROOMS_FUND"));
    frTree->setisDebug(src.DebugMode);
    frTree->UserID = CurrentSession().UserID();
    frTree->LanguageID = InterfaceLanguage();
    frTree->setGenerator(QStringLiteral("GEN_DIC_ROOMS_FUND_GRP_ID"));
    TfTemplateEx::FormCreate();
    m_showNum = WsOptionInt(QStringLiteral("HT_SHOW_NUM")) != 0;
    m_showNotPayed = WsOptionInt(QStringLiteral("SHOW_ON_RESERV_NOT_PAYED")) != 0;
    m_gradient = WsOptionInt(QStringLiteral("DONT_USE_GRADIENT")) == 0;
    m_notPayed = message(QStringLiteral("notpayed"));
    rbByName->setText(rbByName->text().isEmpty() ? message(QStringLiteral("byName")) : rbByName->text());
    rbByCateg->setText(rbByCateg->text().isEmpty() ? message(QStringLiteral("byCateg")) : rbByCateg->text());
    loadCheckList(clbCateg_NTR, QStringLiteral("select ID, NAME from Z$DIC_ROOM_CAT_S(0)"));
    loadCheckList(clbRoomFeat_NTR, QStringLiteral("select ID, NAME from Z$DIC_ROOM_FEAT_S(0)"));
    ApplyOptionScales();
    TResults labelRows;
    SqlSelectRows(QStringLiteral("select LABEL from CFG_HT_LABELS"), {}, labelRows);
    labels.clear();
    for (const TParams& r : labelRows)
        labels << r.value(0).toLongLong();
    BuildLabelMenu();
    if (WsOptionInt(QStringLiteral("HT_DEF_SORT_ROOMS")) == 1)
        rbByCateg->setChecked(true);
    // The tree only chooses the folder.
    for (QAction* a : {frTree->acAdd, frTree->acEdit, frTree->acDel, frTree->acAddSubNode, frTree->acAddDynNode,
                       frTree->acAddDynSubNode})
        if (a) {
            a->setEnabled(false);
            a->setVisible(false);
        }
    frTree->Editor = nullptr;
    frTree->FilterEditor = nullptr;
    frTree->setToolBarVisible(false);
    frTree->Open();
    Scheduler->goToDate(QDate::currentDate().addDays(1));
    acTodayExecute();
    THotelControlHelper::InitHelper();
    LoadScales();
}

void TfCHECKBOARD::FormShow()
{
    TfTemplateEx::FormShow();
    if (CurrentSession().EmployeeID().toLongLong() <= 0) {
        close();
        return;
    }
    frTree->treeOnChange = [this](QObject*, QTreeWidgetItem*) { ReloadBoard(); };
    frTree->AfterOpen = [this](dataset::Query&) { ReloadBoard(); };
    ReloadBoard();
}

void TfCHECKBOARD::closeEvent(QCloseEvent* event)
{
    // The base layout is written after a change in design mode; the navigator's size and
    // the scales at every close.
    SaveScales();
    saveNavigatorSize();
    TfTemplateEx::closeEvent(event);
}

std::int64_t TfCHECKBOARD::folderId() const
{
    dataset::Query* q = frTree->qr();
    if (!q || !q->isActive() || q->isEmpty())
        return 0;
    return q->value(QStringLiteral("ID")).toLongLong();
}

QString TfCHECKBOARD::BuildRoomsSelect() const
{
    return tarvik::BuildRoomsSelect(rbByCateg->isChecked());
}

QString TfCHECKBOARD::BuildRoomsFilter() const
{
    ChessRoomFilter f;
    f.floors = mFloorFilter_NTR->toPlainText();
    f.rooms = mRooms_NTR->toPlainText();
    auto checked = [](QListWidget* list) {
        QList<std::int64_t> ids;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                ids << list->item(i)->data(Qt::UserRole).toLongLong();
        return ids;
    };
    f.categories = checked(clbCateg_NTR);
    f.features = checked(clbRoomFeat_NTR);
    f.freeOnly = chbFreeFilter->isChecked();
    f.freeFrom = edDateFromFilter->text();
    f.freeTo = edDateToFilter->text();
    return tarvik::BuildRoomsFilter(f);
}

QString TfCHECKBOARD::BuildEventsFilter()
{
    const ChessPeriod p = WidenedPeriod(Scheduler->firstVisibleDate(), Scheduler->lastVisibleDate(),
                                        DataNavigator->firstShownDate(), DataNavigator->lastShownDate());
    DateFrom = p.from;
    DateTo = p.to;
    return tarvik::BuildEventsFilter(p, cbNotShowOusert->isChecked(), cbNotShowCanceled->isChecked());
}

void TfCHECKBOARD::ReloadBoard()
{
    if (m_reloading)
        return;
    m_reloading = true;
    Scheduler->beginUpdate();
    try {
        auto rooms = SqlOpenQuery(BuildRoomsSelect(), {id(folderId()), BuildRoomsFilter()});
        rooms->fetchAll();
        QVector<TimeGridResource> resources;
        const int fId = rooms->fieldIndex(QStringLiteral("ID"));
        const int fName = rooms->fieldIndex(QStringLiteral("NAME"));
        const int fColor = rooms->fieldIndex(QStringLiteral("COLOR"));
        const int fClean = rooms->fieldIndex(QStringLiteral("IS_CLEAN"));
        for (int r = 0; r < rooms->rowCount(); ++r) {
            TimeGridResource res;
            res.id = rooms->cellValue(r, fId).toLongLong();
            res.name = rooms->cellValue(r, fName).toString();
            const QVariant colour = rooms->cellValue(r, fColor);
            if (isSet(colour))
                res.color = TimeGridColorFromBgr(colour.toLongLong());
            const QVariant clean = rooms->cellValue(r, fClean);
            res.imageIndex = isSet(clean) ? (clean.toInt() == 1 ? 1 : 0) : -1;
            resources << res;
        }
        Scheduler->setResources(resources);
        m_roomsOpen = !resources.isEmpty();
        if (m_roomsOpen) {
            ReloadEvents();
        } else {
            m_rows.clear();
            m_maps.clear();
            Scheduler->setItems({});
        }
    } catch (...) {
        Scheduler->endUpdate();
        m_reloading = false;
        throw;
    }
    Scheduler->endUpdate();
    m_reloading = false;
    if (m_roomsOpen && chbFreeFilter->isChecked()) {
        const QDateTime from = QDateTime::fromString(edDateFromFilter->text(), QStringLiteral("dd.MM.yyyy"));
        const QDateTime to = QDateTime::fromString(edDateToFilter->text(), QStringLiteral("dd.MM.yyyy"));
        const QDate today = QDate::currentDate();
        if (from.isValid() && from.date() >= today)
            GoToDate(from.date());
        else if (to.isValid() && to.date() < today)
            GoToDate(to.date());
        else
            GoToDate(today);
    }
}

void TfCHECKBOARD::ReloadEvents()
{
    Scheduler->beginUpdate();
    try {
        // Read straight from the statement: the rows go to the grid and nowhere else.
        auto tr = CreateMainReadTransaction();
        tr->start();
        fbsql::Statement st(*mainConnection(), *tr, QStringLiteral("select * from Z$HT_CHESS_S(:filter_)"));
        st.bindAll({BuildEventsFilter()});
        st.execute();
        m_columns.clear();
        for (int c = 0; c < st.columnCount(); ++c)
            m_columns << st.column(c).alias;
        const int cId = m_columns.indexOf(QStringLiteral("ID"));
        const int cRoom = m_columns.indexOf(QStringLiteral("ROOM_ID"));
        const int cStart = m_columns.indexOf(QStringLiteral("TIME_START"));
        const int cStop = m_columns.indexOf(QStringLiteral("TIME_STOP"));
        const int cCaption = m_columns.indexOf(QStringLiteral("CAPTION"));
        const int cStatus = m_columns.indexOf(QStringLiteral("STATUS"));
        const int cGroup = m_columns.indexOf(QStringLiteral("IS_GROUP"));
        const int cLabel = m_columns.indexOf(QStringLiteral("LABEL_COLOR"));
        m_rows.clear();
        m_maps.clear();
        QVector<TimeGridItem> items;
        const int n = static_cast<int>(m_columns.size());
        while (st.fetch()) {
            QVariantList row;
            row.reserve(n);
            for (int c = 0; c < n; ++c)
                row << st.value(c);
            TimeGridItem it;
            it.id = row.at(cId).toLongLong();
            it.resourceId = row.at(cRoom).toLongLong();
            it.start = row.at(cStart).toDateTime();
            it.stop = row.at(cStop).toDateTime();
            it.caption = row.at(cCaption).toString();
            it.status = row.at(cStatus).toInt();
            it.images = ChessBarImages(row.at(cStatus), row.at(cGroup));
            if (isSet(row.at(cLabel)))
                it.color = TimeGridColorFromBgr(row.at(cLabel).toLongLong());
            m_rows.insert(it.id, row);
            items << it;
        }
        Scheduler->setItems(items);
    } catch (...) {
        Scheduler->endUpdate();
        throw;
    }
    Scheduler->endUpdate();
}

void TfCHECKBOARD::widenIfNeeded()
{
    if (!m_roomsOpen || m_reloading || !DateFrom.isValid())
        return;
    const QDate from = DateFrom.date();
    const QDate to = DateTo.date();
    if (Scheduler->firstVisibleDate() < from || Scheduler->lastVisibleDate() > to ||
        DataNavigator->firstShownDate() < from || DataNavigator->lastShownDate() > to)
        ReloadEvents();
}

const QVariantMap* TfCHECKBOARD::stayRow(std::int64_t stay) const
{
    auto cached = m_maps.find(stay);
    if (cached != m_maps.end())
        return &*cached;
    const auto it = m_rows.constFind(stay);
    if (it == m_rows.cend())
        return nullptr;
    QVariantMap row;
    for (int c = 0; c < m_columns.size() && c < it->size(); ++c)
        row.insert(m_columns[c], it->at(c));
    return &*m_maps.insert(stay, row);
}

QString TfCHECKBOARD::SchedulerGetEventDisplayText(const TimeGridItem& item) const
{
    const QVariantMap* row = stayRow(item.id);
    return row ? ChessBarText(*row, m_showNum, m_showNotPayed, m_notPayed) : item.caption;
}

QString TfCHECKBOARD::SchedulerGetEventHintText(const TimeGridItem& item) const
{
    const QVariantMap* row = stayRow(item.id);
    if (!row)
        return item.caption;
    const QString crlf = QStringLiteral("\r\n");
    QString hint = ChessBarHead(*row, m_showNum) + crlf + ChessDateText(item.start) + QStringLiteral(" - ") +
                   ChessDateText(item.stop) + ChessBarPayers(*row);
    const QVariant line = row->value(QStringLiteral("PARENT_ID"));
    if (isSet(line)) {
        // The debts come from the hotel's payment procedures, where the database has them.
        static const bool haveDebts =
            SqlExecValue(QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME in "
                                        "('Z$HT_GET_NOT_PAYED_SUM', 'Z$JOR_CHECKS_S_HT')"))
                .toInt() == 2;
        if (haveDebts) {
            const QVariant stayDebt =
                SqlExecValue(QStringLiteral("select REST_SUM from Z$HT_GET_NOT_PAYED_SUM(:ID)"), {line});
            const QVariant billDebt =
                SqlExecValue(QStringLiteral("select sum(REST_SUM) from Z$JOR_CHECKS_S_HT(:ID, :CLIENT_ID)"),
                             {line, row->value(QStringLiteral("CLIENT_ID"))});
            if (stayDebt.toDouble() != 0 || billDebt.toDouble() != 0)
                hint += crlf + FormatMessageArgs(message(QStringLiteral("ftnotpayinfo")),
                                                 {ChessMoneyText(stayDebt), ChessMoneyText(billDebt)});
        }
    }
    const QString descr = row->value(QStringLiteral("DESCR")).toString();
    if (!descr.trimmed().isEmpty())
        hint += crlf + descr;
    return hint;
}

bool TfCHECKBOARD::paintBar(QPainter& p, const QRect& r, const TimeGridItem& item)
{
    if (!m_gradient || !item.color.isValid())
        return false;
    if (m_gradientCache.size() != r.size() || m_gradientColor != item.color) {
        m_gradientCache = QPixmap(r.size());
        QPainter g(&m_gradientCache);
        QLinearGradient grad(0, 0, 0, r.height());
        grad.setColorAt(0, TimeGridColorFromBgr(0xFFFFFF));
        grad.setColorAt(1, item.color);
        g.fillRect(QRect(QPoint(0, 0), r.size()), grad);
        m_gradientColor = item.color;
    }
    p.drawPixmap(r.topLeft(), m_gradientCache);
    return true;
}

void TfCHECKBOARD::ApplyOptionScales()
{
    const QVariant perPage = WsOption(QStringLiteral("HT_RES_CNT"));
    const QVariant width = WsOption(QStringLiteral("HT_DAY_WIDTH"));
    Scheduler->setResourcesPerPage(isSet(perPage) && perPage.toInt() > 0 ? perPage.toInt() : 8);
    Scheduler->setColumnWidth(isSet(width) && width.toInt() > 0 ? width.toInt() : 50);
}

void TfCHECKBOARD::LoadScales()
{
    TParams row;
    SqlSelectRow(QStringLiteral("select TOP, \"LEFT\", HEIGHT, WIDTH from INT_CONTROLS where USER_ID = :USER_ID and "
                                "WS_ID = :WS_ID and FORM_NAME = 'checkboard' and CONTROL_NAME = 'checkboardscales'"),
                 {id(CurrentSession().UserID()), id(CurrentSession().WSID())}, row);
    auto scale = [&row](int i) { return isSet(row.value(i)) ? row.value(i).toInt() : -1; };
    FDayVerticalScale = scale(0);
    FDayHorizontalScale = scale(1);
    FMonthVerticalScale = scale(2);
    FMonthHorizontalScale = scale(3);
    ApplyScales();
}

void TfCHECKBOARD::SaveScales()
{
    if (!mainConnection())
        return;
    auto value = [](int v) { return v < 0 ? QVariant() : QVariant(v); };
    SqlExecValue(QStringLiteral("update or insert into INT_CONTROLS (USER_ID, WS_ID, FORM_NAME, CONTROL_NAME, TOP, "
                                "\"LEFT\", HEIGHT, WIDTH) values (:USER_ID, :WS_ID, 'checkboard', 'checkboardscales', "
                                ":TOP, :LEFT, :HEIGHT, :WIDTH) matching (USER_ID, WS_ID, FORM_NAME, CONTROL_NAME)"),
                 {id(CurrentSession().UserID()), id(CurrentSession().WSID()), value(FDayVerticalScale),
                  value(FDayHorizontalScale), value(FMonthVerticalScale), value(FMonthHorizontalScale)});
}

void TfCHECKBOARD::ApplyScales()
{
    const bool day = chbView->isChecked();
    const int vertical = day ? FDayVerticalScale : FMonthVerticalScale;
    const int horizontal = day ? FDayHorizontalScale : FMonthHorizontalScale;
    if (vertical > 0)
        Scheduler->setResourcesPerPage(vertical);
    if (horizontal > 0)
        Scheduler->setColumnWidth(horizontal);
}

void TfCHECKBOARD::StoreOptionScales()
{
    TOptionManager* options = MainGridFrameSources().wsOptions;
    if (!options)
        return;
    options->AddOption(QStringLiteral("HT_RES_CNT"), Scheduler->resourcesPerPage());
    options->AddOption(QStringLiteral("HT_DAY_WIDTH"), Scheduler->columnWidth());
}

void TfCHECKBOARD::chbViewClick()
{
    if (Scheduler->view() == TimeGridView::Day) {
        FDayVerticalScale = Scheduler->resourcesPerPage();
        FDayHorizontalScale = Scheduler->columnWidth();
    } else {
        FMonthVerticalScale = Scheduler->resourcesPerPage();
        FMonthHorizontalScale = Scheduler->columnWidth();
    }
    ApplyScales();
    if (!chbView->isChecked()) {
        Scheduler->setView(TimeGridView::Month);
        if (chk_day_view_date.isValid())
            Scheduler->goToDate(chk_day_view_date);
    } else {
        chk_day_view_date = DataNavigator->date();
        const TimeGridSelection s = Scheduler->selection();
        Scheduler->goToDate(s.isValid() ? s.start.date() : chk_day_view_date);
        Scheduler->setView(TimeGridView::Day);
    }
}

void TfCHECKBOARD::GoToDate(const QDate& date)
{
    if (!date.isValid())
        return;
    Scheduler->goToDate(Scheduler->view() == TimeGridView::Day ? date : date.addDays(-4));
    DataNavigator->setDate(date);
}

void TfCHECKBOARD::acTodayExecute()
{
    GoToDate(QDate::currentDate());
}

void TfCHECKBOARD::acGoToDateExecute()
{
    QDialog ask(this);
    ask.setObjectName(QStringLiteral("fAskDate"));
    ask.setWindowTitle(message(QStringLiteral("chessgoto")));
    ask.resize(168, 92);
    auto* layout = new QVBoxLayout(&ask);
    auto* edit = new QDateEdit(QDate::currentDate(), &ask);
    edit->setObjectName(QStringLiteral("edDate"));
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    if (ask.exec() == QDialog::Accepted)
        GoToDate(edit->date());
}

bool TfCHECKBOARD::wheel(Qt::KeyboardModifiers mods, int delta)
{
    if (delta == 0)
        return false;
    if (mods & Qt::ControlModifier) {
        const int rooms = static_cast<int>(Scheduler->resources().size());
        const int next = Scheduler->resourcesPerPage() + (delta > 0 ? 1 : -1);
        if (next >= 1 && (delta < 0 || next <= rooms))
            Scheduler->setResourcesPerPage(next);
        return true;
    }
    if (mods & Qt::ShiftModifier) {
        const int next = Scheduler->columnWidth() + (delta > 0 ? -1 : 1);
        if (next >= 1)
            Scheduler->setColumnWidth(next);
        return true;
    }
    return false;
}

void TfCHECKBOARD::LoadFormComponents()
{
    if (CurrentSession().UserID() > 0 && CurrentSession().WSID() > 0 && !SaveType.isEmpty()) {
        TParams row;
        if (SqlSelectRow(QStringLiteral("select HEIGHT, WIDTH from INT_CONTROLS where ") + SaveType +
                             QStringLiteral(" = :uid and FORM_NAME = :FNAME and CONTROL_NAME = :CNAME"),
                         {id(SaveID), QStringLiteral("fCHECKBOARD"), QStringLiteral("DataNavigator")}, row) > 0 &&
            isSet(row.value(0)) && isSet(row.value(1)))
            DataNavigator->setLayoutSize(row.value(0).toInt(), row.value(1).toInt());
    }
    TfTemplateEx::LoadFormComponents();
}

void TfCHECKBOARD::SaveFormComponents()
{
    TfTemplateEx::SaveFormComponents();
    saveNavigatorSize();
}

void TfCHECKBOARD::saveNavigatorSize()
{
    if (mainConnection() && CurrentSession().UserID() > 0 && CurrentSession().WSID() > 0)
        SqlExecValue(
            QStringLiteral("update or insert into INT_CONTROLS (USER_ID, WS_ID, FORM_NAME, CONTROL_NAME, HEIGHT, "
                           "WIDTH) values ( :UID, :WID, :FORM_NAME, :CONTROL_NAME, :HEIGHT, :WIDTH) matching "
                           "(USER_ID, WS_ID, FORM_NAME, CONTROL_NAME)"),
            {SaveID_User, SaveID_WS, QStringLiteral("fCHECKBOARD"), QStringLiteral("DataNavigator"),
             DataNavigator->rowCount(), DataNavigator->columnCount()});
}

void TfCHECKBOARD::showDbMessage(const QString& text)
{
    if (!ShowRaisedDBError(text))
        ShowErrorMessage(text);
}

bool TfCHECKBOARD::SchedulerAfterDragEvent(TimeGridChange& change)
{
    const TimeGridItem* it = Scheduler->item(change.itemId);
    if (!it)
        return false;
    LastCurrEvent = change.itemId;
    tmp_room = change.oldResourceId;
    tmp_date_start = change.oldStart;
    tmp_date_stop = change.oldStop;
    const std::int64_t newRoom = change.onResource ? change.newResourceId : 0;
    TParams row;
    SqlSelectRow(QStringLiteral("select * from JOR_HT_ACCOM_CAN_CHANGE(:ID, :OLDDATE_START, :NEWDATE_START, "
                                ":OLDDATE_STOP, :NEWDATE_STOP, :OLD_ROOM, :NEW_ROOM)"),
                 {id(change.itemId), change.oldStart, change.newStart, change.oldStop, change.newStop, id(tmp_room),
                  id(newRoom)},
                 row);
    if (!row.value(0).toString().isEmpty()) {
        showDbMessage(row.value(0).toString());
        return false;
    }
    try {
        SqlExecProcedure(QStringLiteral("HT_ACCOM_CHECK"),
                         {id(change.itemId), change.newStart, change.newStop, id(newRoom)});
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("httpnotexist"), QString::fromUtf8(e.what()));
        return false;
    }
    if (!ShowConfirmMessage(QStringLiteral("dragconfirm")))
        return false;
    const QVariantMap* stay = stayRow(change.itemId);
    return DBStorageEventModified(change.itemId, newRoom, change.newStart, change.newStop,
                                  stay ? stay->value(QStringLiteral("LABEL_COLOR")) : QVariant());
}

bool TfCHECKBOARD::SchedulerAfterSizingEvent(TimeGridChange& change)
{
    LastCurrEvent = change.itemId;
    tmp_room = change.oldResourceId;
    tmp_date_start = change.oldStart;
    tmp_date_stop = change.oldStop;
    if (Scheduler->view() == TimeGridView::Month) {
        // Check-in and check-out hours never change by stretching.
        change.newStart = QDateTime(change.newStart.date(), tmp_date_start.time());
        change.newStop = QDateTime(change.newStop.date(), tmp_date_stop.time());
    }
    TParams row;
    SqlSelectRow(QStringLiteral("select * from JOR_HT_ACCOM_CAN_CHANGE(:ID, :OLDDATE_START, :NEWDATE_START, "
                                ":OLDDATE_STOP, :NEWDATE_STOP, :OR, :NR)"),
                 {id(change.itemId), tmp_date_start, change.newStart, tmp_date_stop, change.newStop, id(tmp_room),
                  id(change.newResourceId)},
                 row);
    if (!row.value(0).toString().isEmpty()) {
        showDbMessage(row.value(0).toString());
        return false;
    }
    if (!ShowConfirmMessage(QStringLiteral("dragconfirm")))
        return false;
    const QVariantMap* stay = stayRow(change.itemId);
    if (!DBStorageEventModified(change.itemId, change.newResourceId, change.newStart, change.newStop,
                                stay ? stay->value(QStringLiteral("LABEL_COLOR")) : QVariant()))
        return false;
    // The lock system hears of the new period only once the desk has stored it.
    if (THotelControlHelper* lock = HotelControlHelperInstance()) {
        try {
            lock->ChangeDateAccom(change.itemId, change.newResourceId, change.newStart, change.newStop);
        } catch (const std::exception& e) {
            ShowErrorMessage(QStringLiteral("nonumforhotelcontrol"), QString::fromUtf8(e.what()));
        }
    }
    return true;
}

bool TfCHECKBOARD::DBStorageEventModified(std::int64_t stay, std::int64_t room, const QDateTime& start,
                                          const QDateTime& stop, const QVariant& labelColor)
{
    const QVariantMap* found = stayRow(stay);
    if (!found)
        return false;
    const QVariantMap row = *found;
    TParams conflict;
    SqlSelectRow(QStringLiteral("select * from JOR_HT_ACCOM_CHK_CONFLICT(:ACC_ID, :ROOM_ID, :DATE_FROM, :DATE_TO, "
                                ":TYPE_ID)"),
                 {id(stay), id(room), start, stop, QVariant()}, conflict);
    const QString key = conflict.value(0).toString();
    if (!key.isEmpty()) {
        if (conflict.value(2).toInt() == 1) {
            if (!HasHotelRight(QStringLiteral("CAN_SETTLE_WHEN_BUSY"))) {
                ShowErrorMessage(QStringLiteral("roombusyerror"));
                return false;
            }
            if (!ShowConfirmMessage(key))
                return false;
        } else if (conflict.value(1).toInt() == 1) {
            TUDBDialogs* dlg = MainGridFrameSources().dlg;
            if (!dlg || !dlg->WarningConfirm(message(key)))
                return false;
        }
    }
    auto v = [&row](const char* name) { return row.value(QLatin1String(name)); };
    try {
        SqlExecValue(
            QStringLiteral("execute procedure Z$HT_CHESS_U(:ID, :HD_ID, :PARENT_ID, :REC_TYPE, :TIME_START, "
                           ":TIME_STOP, :OPTIONS, :CAPTION, :RECURRENCE_INDEX, :ROOM_ID, :LABEL_COLOR, :STATUS, "
                           ":CLIENT_ID, :CLIENT_SURNAME, :CLIENT_NAME, :CLIENT_SEC_NAME, :CLIENT_BIRTHDAY, "
                           ":CLIENT_SEX, :CLIENT_DOC, :CLIENT_SERIA, :CLIENT_NUM_DOC, :VISIT_ID)"),
            {id(stay),
             v("HD_ID"),
             v("PARENT_ID"),
             v("REC_TYPE"),
             start,
             stop,
             v("OPTIONS"),
             v("CAPTION"),
             v("RECURRENCE_INDEX"),
             id(room),
             labelColor,
             v("STATUS"),
             v("CLIENT_ID"),
             v("CLIENT_SURNAME"),
             v("CLIENT_NAME"),
             v("CLIENT_SEC_NAME"),
             v("CLIENT_BIRTHDAY"),
             v("CLIENT_SEX"),
             v("CLIENT_DOC"),
             v("CLIENT_SERIA"),
             v("CLIENT_NUM_DOC"),
             v("VISIT_ID")});
    } catch (const std::exception& e) {
        showDbMessage(QString::fromUtf8(e.what()));
        return false;
    }
    QVariantList& stored = m_rows[stay];
    const std::pair<const char*, QVariant> changed[] = {
        {"ROOM_ID", id(room)}, {"TIME_START", start}, {"TIME_STOP", stop}};
    for (const auto& [name, value] : changed) {
        const int c = m_columns.indexOf(QLatin1String(name));
        if (c >= 0 && c < stored.size())
            stored[c] = value;
    }
    m_maps.remove(stay);
    return true;
}

void TfCHECKBOARD::BuildLabelMenu()
{
    miLabel->menuAction()->setText(miLabel->menuAction()->text().isEmpty() ? message(QStringLiteral("chesslabel"))
                                                                           : miLabel->menuAction()->text());
    miLabel->menuAction()->setVisible(WsOptionInt(QStringLiteral("HT_RANDOM_COLORS")) == 1);
    if (labels.isEmpty())
        return;
    for (std::int64_t colour : labels) {
        QPixmap square(24, 24);
        square.fill(Qt::transparent);
        {
            QPainter p(&square);
            p.setPen(Qt::black);
            p.setBrush(TimeGridColorFromBgr(colour));
            p.drawRect(0, 0, 15, 15);
        }
        auto* item = new QAction(QIcon(square), QString(), miLabel);
        item->setData(QVariant::fromValue<qlonglong>(colour));
        item->setObjectName(QStringLiteral("miLabel%1").arg(colour));
        connect(item, &QAction::triggered, this, [this, colour] { SetLabel(QVariant::fromValue<qlonglong>(colour)); });
        // Each goes in after the first separator, so the colours stand in the reverse order of the list.
        const QList<QAction*> actions = miLabel->actions();
        miLabel->insertAction(actions.value(2), item);
    }
}

void TfCHECKBOARD::SetLabel(const QVariant& bgr)
{
    const TimeGridItem* it = Scheduler->item(LastCurrEvent);
    if (!it)
        return;
    TimeGridItem changed = *it;
    if (!DBStorageEventModified(changed.id, changed.resourceId, changed.start, changed.stop, bgr))
        return;
    changed.color = isSet(bgr) ? TimeGridColorFromBgr(bgr.toLongLong()) : QColor();
    const int c = m_columns.indexOf(QStringLiteral("LABEL_COLOR"));
    if (c >= 0)
        m_rows[changed.id][c] = bgr;
    m_maps.remove(changed.id);
    Scheduler->putItem(changed);
}

void TfCHECKBOARD::EditAccom(std::int64_t stay)
{
    if (stay == 0 || !stayRow(stay))
        return;
    auto tr = CreateMainWriteTransaction();
    tr->start();
    int result = QDialog::Rejected;
    TParams line;
    try {
        if (stayEditor()) {
            result = stayEditor()(this, tr.get(), stay);
        } else {
            dataset::Query q(*mainConnection());
            q.setTransaction(tr.get());
            dataset::UpdateSql upd;
            upd.setTransaction(tr.get());
            upd.setModifySql(QStringLiteral(
                "update JOR_HT_RESERVATION_DT set CNT_ADULT = :CNT_ADULT, CNT_KID = :CNT_KID, CNT_ADD_ADULT = "
                ":CNT_ADD_ADULT, CNT_ADD_KID = :CNT_ADD_KID, CNT_KID_F = :CNT_KID_F, TYPE_SETL_ID = :TYPE_SETL_ID, "
                "IS_APPLY_EARLY_SURCHARGE = :IS_APPLY_EARLY_SURCHARGE, IS_APPLY_LATE_SURCHARGE = "
                ":IS_APPLY_LATE_SURCHARGE where ID = :OLD_ID"));
            q.setUpdateObject(&upd);
            q.setSql(QStringLiteral(
                "select DT.ID, DT.HD_ID, DT.STATUS, DT.CNT_ADULT, DT.CNT_KID, DT.CNT_ADD_ADULT, DT.CNT_ADD_KID, "
                "DT.CNT_KID_F, DT.TYPE_SETL_ID, DT.IS_APPLY_EARLY_SURCHARGE, DT.IS_APPLY_LATE_SURCHARGE, "
                "DT.PLAN_START_DATE, DT.PLAN_STOP_DATE, R.CATEG_ID, RES.NUM as NUM_HID from JOR_HT_ACCOM ACC "
                "join JOR_HT_RESERVATION_DT DT on DT.ID = ACC.HD_ID join JOR_HT_RESERVATION RES on RES.ID = DT.HD_ID "
                "join DIC_ROOMS_FUND R on R.ID = ACC.ROOM_ID where ACC.ID = :ID"));
            q.setParam(QStringLiteral("ID"), id(stay));
            q.open();
            if (q.isEmpty())
                return;
            q.edit();
            TfCNT_PLACE editor(this);
            editor.setWorkTransaction(tr.get());
            editor.setWorkQuery(&q);
            editor.setDataSource(&q);
            editor.ensureCreated();
            editor.NumCaption =
                QStringLiteral(" [") + q.value(QStringLiteral("NUM_HID")).toString() + QStringLiteral("]");
            result = editor.exec();
            if (result == QDialog::Accepted &&
                (q.state() == dataset::State::Edit || q.state() == dataset::State::Insert))
                q.post();
            else if (q.state() != dataset::State::Browse)
                q.cancel();
        }
        if (result == QDialog::Accepted) {
            SqlSelectRow(
                QStringLiteral("select ACC.ROOM_ID, C.NAME, C.SURNAME, C.SEC_NAME, DT.PLAN_START_DATE, "
                               "DT.PLAN_STOP_DATE, DT.STATUS from JOR_HT_ACCOM ACC join JOR_HT_RESERVATION_DT DT "
                               "on DT.ID = ACC.HD_ID left join DIC_CLIENT C on C.ID = DT.CLIENT_ID "
                               "where ACC.ID = :ID"),
                {id(stay)}, line, tr.get());
            tr->commit();
        } else {
            tr->rollback();
        }
    } catch (...) {
        if (tr->isActive())
            tr->rollback();
        throw;
    }
    if (result == QDialog::Accepted) {
        if (THotelControlHelper* lock = HotelControlHelperInstance()) {
            const int status = line.value(6).toInt();
            if (status <= 2)
                lock->AccomodationClient(stay, line.value(0).toLongLong(), line.value(1).toString(),
                                         line.value(2).toString(), line.value(3).toString(), line.value(4).toDateTime(),
                                         line.value(5).toDateTime(), status);
            else
                lock->OusterClient(stay, line.value(0).toLongLong());
        }
    }
    ReloadBoard();
}

void RegisterChessboardForms()
{
    RegisterTableForm(QStringLiteral("CHECKBOARD"), [](QWidget* o) { return new TfCHECKBOARD(o); });
}

} // namespace tarvik
