/*
 * Edits the top and stop marks and the available counts of goods in one write transaction.
 * SetTopStopList shows the single instance modally, and FormShow starts m_tr, in which the groups,
 * the list and the edits all run, so the list shows changes not yet committed; result 1 commits
 * them, another result rolls them back. The filter buttons and FCurrGrpID decide the parameters
 * that ApplyFilter sets and reopen runs the query with. ShowGroups sets FCurrGrpID, so it has to
 * come before ApplyFilter.
 */
#include "tarvik/front_manager/uFRONT_TOP_STOP_LIST_EDITOR.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front_manager/front_list_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Returns a reference to the pointer itself, so Instance can fill it and FreeInstance can set it
// back to null.
TfFRONT_TOP_STOP_LIST_EDITOR*& instance()
{
    static TfFRONT_TOP_STOP_LIST_EDITOR* editor = nullptr;
    return editor;
}

// TOP and STOP cells are check boxes, ticked at 1.
class TMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class is not called, so neither the cell's number as text nor the selection
        // colour is drawn.
        p->fillRect(option.rect, option.palette.base());
        QStyleOptionButton b;
        // The box is at most 22 pixels and leaves 2 free in a low row: a row of 20 gives 18, one
        // of 40 gives 22.
        const int side = std::min(option.rect.height() - 2, 22);
        b.rect = QRect(option.rect.center() - QPoint(side / 2, side / 2), QSize(side, side));
        b.state =
            QStyle::State_Enabled | (index.data(Qt::EditRole).toInt() == 1 ? QStyle::State_On : QStyle::State_Off);
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &b, p, option.widget);
    }
};

} // namespace

TfFRONT_TOP_STOP_LIST_EDITOR::TfFRONT_TOP_STOP_LIST_EDITOR(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_TOP_STOP_LIST_EDITOR"));
    resize(1024, 740);
    auto* root = new QVBoxLayout(this);
    root->addLayout(employeeClockRow(this, lDBEmployee_NTR, lTime_NTR, tTime));
    connect(tTime, &QTimer::timeout, this, [this] { tTimeTimer(); });

    btTopStopList = touchButton(this, "btTopStopList", QStringLiteral("Top and stop list"));
    btTopList = touchButton(this, "btTopList", QStringLiteral("Top list"));
    btStopList = touchButton(this, "btStopList", QStringLiteral("Stop list"));
    btPriceList = touchButton(this, "btPriceList", QStringLiteral("Price list"));
    root->addLayout(touchFilterRow(this, {btTopStopList, btTopList, btStopList, btPriceList},
                                   [this](QPushButton*) { ApplyFilter(); }));
    btTopStopList->setChecked(true);

    auto* middle = new QHBoxLayout;
    auto* groupsColumn = new QVBoxLayout;
    btGrpHome_NTR = touchButton(this, "btGrpHome_NTR", QStringLiteral("⌂"));
    connect(btGrpHome_NTR, &QPushButton::clicked, this, [this] { btGrpHome_NTRClick(); });
    pGroups = new QWidget(this);
    pGroups->setObjectName(QStringLiteral("pGroups"));
    pGroups->setFixedWidth(200);
    m_groupsLayout = new QVBoxLayout(pGroups);
    m_groupsLayout->setContentsMargins(5, 5, 5, 5);
    m_groupsLayout->setSpacing(5);
    // The stretch stays the last item; ShowGroups inserts before it, which keeps the buttons at
    // the top.
    m_groupsLayout->addStretch(1);
    groupsColumn->addWidget(btGrpHome_NTR);
    groupsColumn->addWidget(pGroups, 1);
    middle->addLayout(groupsColumn);

    frTopStopList = makeRowListGrid(this, "frTopStopList");
    connect(frTopStopList, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        frTopStopListdbgCellClick(index.row(), frTopStopList->fieldNameOfColumn(index.column()));
    });
    addSteppedList(middle, frTopStopList, btListUp_NTR, btListDown_NTR, [this] { return m_query.get(); });
    root->addLayout(middle, 1);
    root->addLayout(touchDoneRow(this, btOK, btCancel));

    // Opened only by reopen, once the parameters are set. The transaction is a writing one because
    // the edits go through m_tr too.
    makeListQuery(frTopStopList, fbsql::TransactionSet::Write,
                  QStringLiteral("select ID, GOODS_ID, GOODS_NAME, TOP, STOP, SUBDIV_ID, AVAILABLE_CNT from "
                                 "Z$FRONT_TOP_STOP_S_OBN(:USER_ID, :GRP_ID, :SHOW_TYPE, :MAIN_GRP_ID)"),
                  m_tr, m_query);
}

TfFRONT_TOP_STOP_LIST_EDITOR::~TfFRONT_TOP_STOP_LIST_EDITOR()
{
    // The grid outlives the members, so it lets go of the query first. Edits still uncommitted are
    // then dropped.
    frTopStopList->setDataSet(nullptr);
    m_query.reset();
    if (m_tr && m_tr->isActive())
        m_tr->rollback();
}

TfFRONT_TOP_STOP_LIST_EDITOR* TfFRONT_TOP_STOP_LIST_EDITOR::Instance()
{
    if (!instance())
        instance() = new TfFRONT_TOP_STOP_LIST_EDITOR(nullptr);
    return instance();
}

void TfFRONT_TOP_STOP_LIST_EDITOR::FreeInstance()
{
    delete instance();
    instance() = nullptr;
}

void TfFRONT_TOP_STOP_LIST_EDITOR::SetTopStopList()
{
    TfFRONT_TOP_STOP_LIST_EDITOR* e = Instance();
    e->ensureCreated();
    const int result = e->exec();
    if (e->m_tr->isActive()) {
        // The query is closed before its transaction ends. The instance lives on, and the next
        // FormShow starts the transaction again.
        e->m_query->close();
        if (result == 1)
            e->m_tr->commit();
        else
            e->m_tr->rollback();
    }
}

std::int64_t TfFRONT_TOP_STOP_LIST_EDITOR::rootGroup() const
{
    return WsOption(QStringLiteral("PRICE_LIST_ID")).toLongLong();
}

void TfFRONT_TOP_STOP_LIST_EDITOR::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    if (!m_tr->isActive())
        m_tr->start();
    showSessionEmployee(lDBEmployee_NTR);
    ShowGroups(rootGroup());
    // The group and the show type are both -1, as for the combined list in ApplyFilter. One marked
    // good is enough to start on that list; otherwise the price list is chosen. The button is
    // checked before ApplyFilter, which reads it.
    const bool marked = SqlExecValue(QStringLiteral("select first 1 1 from Z$FRONT_TOP_STOP_S(:USER_ID, -1, -1, "
                                                    ":MAIN_GRP_ID) where (TOP > 0) or (STOP > 0)"),
                                     {id(CurrentSession().UserID()), id(rootGroup())}, m_tr.get())
                            .toInt() == 1;
    (marked ? btTopStopList : btPriceList)->setChecked(true);
    ApplyFilter();
    setListColumns(frTopStopList, {{"GOODS_NAME", "Goods", 0.35},
                                   {"TOP", "Top", 0.2},
                                   {"STOP", "Stop", 0.2},
                                   {"AVAILABLE_CNT", "Available", 0.2}});
    for (int c = 0; c < frTopStopList->model()->columnCount(); ++c) {
        const QString f = frTopStopList->fieldNameOfColumn(c).toUpper();
        // The window is reused, so a column that already has its delegate is skipped; otherwise
        // each showing would add another one to the grid.
        if ((f == QLatin1String("TOP") || f == QLatin1String("STOP")) && !frTopStopList->itemDelegateForColumn(c))
            frTopStopList->setItemDelegateForColumn(c, new TMarkDelegate(frTopStopList));
    }
    tTime->setInterval(1000);
    tTime->start();
}

void TfFRONT_TOP_STOP_LIST_EDITOR::FormHide()
{
    tTime->stop();
}

void TfFRONT_TOP_STOP_LIST_EDITOR::hideEvent(QHideEvent* e)
{
    // Hiding the window by whatever way passes here, so the clock does not tick behind a hidden
    // window.
    FormHide();
    TfFRONT_TEMPLATE::hideEvent(e);
}

void TfFRONT_TOP_STOP_LIST_EDITOR::tTimeTimer()
{
    tickEmployeeClock(lTime_NTR, tTime);
}

void TfFRONT_TOP_STOP_LIST_EDITOR::ApplyFilter()
{
    const bool lists = btTopStopList->isChecked() || btTopList->isChecked() || btStopList->isChecked();
    // The three lists ignore the chosen group and pass -1; only the price list uses it. The show
    // type is 0 for top, 1 for stop and -1 otherwise. With group 7 chosen, the price list asks for
    // 7 and -1, the top list for -1 and 0.
    FFilterGrpID = lists ? -1 : FCurrGrpID;
    FFilterShowType = btTopList->isChecked() ? 0 : btStopList->isChecked() ? 1 : -1;
    reopen();
}

void TfFRONT_TOP_STOP_LIST_EDITOR::reopen()
{
    const int row = frTopStopList->currentIndex().row();
    m_query->close();
    m_query->setParam(QStringLiteral("USER_ID"), id(CurrentSession().UserID()));
    m_query->setParam(QStringLiteral("GRP_ID"), id(FFilterGrpID));
    m_query->setParam(QStringLiteral("SHOW_TYPE"), FFilterShowType);
    m_query->setParam(QStringLiteral("MAIN_GRP_ID"), id(rootGroup()));
    m_query->open();
    m_query->fetchAll();
    // The row is restored by number, not by goods id. If row 9 was current and 9 rows remain,
    // numbered 0 to 8, nothing is selected again.
    if (row >= 0 && row < m_query->rowCount())
        frTopStopList->selectRow(row);
}

QList<TTopStopGroupBtn*> TfFRONT_TOP_STOP_LIST_EDITOR::groupButtons() const
{
    // The children come in the order of their creation, which is also their order on screen, as
    // new buttons go in at the end. ShowGroups relies on this to tell earlier buttons from later
    // ones.
    return pGroups->findChildren<TTopStopGroupBtn*>(QString(), Qt::FindDirectChildrenOnly);
}

// Makes the group current and rebuilds the column as a path to it. With A, B and C at the root,
// pressing B, a folder with subgroups D and E, deletes C and A, checks B and adds D and E below
// it. Pressing D, which has goods and no subgroups, deletes nothing and checks D.
void TfFRONT_TOP_STOP_LIST_EDITOR::ShowGroups(std::int64_t groupId)
{
    FCurrGrpID = groupId;
    RestartAutoClose();
    const bool noGoods = SqlExecValue(QStringLiteral("select first 1 1 from Z$FRONT_TOP_STOP_S(:USER_ID, :ID, null, "
                                                     ":GRP_ID)"),
                                      {id(CurrentSession().UserID()), id(groupId), id(rootGroup())}, m_tr.get())
                             .toInt() != 1;
    TResults subgroups;
    SqlSelectRows(QStringLiteral("select * from Z$FRONT_TOP_STOP_GRP_S(:CURR_USER_ID, :PARENT_ID)"),
                  {id(CurrentSession().UserID()), id(groupId)}, subgroups, m_tr.get());
    // A group without goods is a folder: its subgroups take the place of its siblings
    // below it. A group with goods keeps its siblings, the pressed one down.
    TTopStopGroupBtn* pressed = nullptr;
    for (TTopStopGroupBtn* b : groupButtons())
        if (b->Tag == groupId)
            pressed = b;
    QList<TTopStopGroupBtn*> buttons = groupButtons();
    if (!pressed) {
        // A group without a button, such as the root, has no place in the path, so the old buttons
        // all go. They stay only if the group has goods and no subgroups.
        if (noGoods || !subgroups.isEmpty())
            for (TTopStopGroupBtn* b : buttons)
                delete b;
    } else {
        const int at = buttons.indexOf(pressed);
        // The list is a copy of the pointers, so deleting a widget does not shift the indexes
        // still to be visited.
        for (int i = buttons.size() - 1; i > at; --i)
            if (noGoods || !subgroups.isEmpty())
                delete buttons[i];
        // Only buttons with the same ParentID are touched here, so the parents above remain as the
        // way back up.
        for (int i = 0; i < at; ++i)
            if (buttons[i]->ParentID == pressed->ParentID) {
                buttons[i]->setChecked(false);
                if (noGoods)
                    delete buttons[i];
            }
        pressed->setChecked(true);
    }
    for (const TParams& r : subgroups) {
        auto* b = new TTopStopGroupBtn(r.value(1).toString(), pGroups);
        b->setObjectName(QStringLiteral("grp%1").arg(r.value(0).toLongLong()));
        // The price group's name is a record's value.
        b->setProperty("carriesData", true);
        b->Tag = r.value(0).toLongLong();
        b->ParentID = groupId;
        b->GoodsExists = !noGoods;
        b->setCheckable(true);
        // Never lower than 40 pixels: an option of 0 gives 40, one of 60 gives 60.
        b->setMinimumHeight(std::max(40, WsOptionInt(QStringLiteral("FRONT_BTN_GRP_SIZE"))));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, b] { btGroupClick(b); });
        m_groupsLayout->insertWidget(m_groupsLayout->count() - 1, b);
    }
}

void TfFRONT_TOP_STOP_LIST_EDITOR::btGroupClick(TTopStopGroupBtn* b)
{
    // Choosing a group turns to the price list, the one filter for which ApplyFilter uses
    // FCurrGrpID.
    btPriceList->setChecked(true);
    const std::int64_t tag = b->Tag;
    // ShowGroups may free the button itself.
    ShowGroups(tag);
    ApplyFilter();
}

void TfFRONT_TOP_STOP_LIST_EDITOR::btGrpHome_NTRClick()
{
    btPriceList->setChecked(true);
    ShowGroups(rootGroup());
    ApplyFilter();
}

void TfFRONT_TOP_STOP_LIST_EDITOR::frTopStopListdbgCellClick(int row, const QString& field)
{
    if (m_query->rowCount() == 0 || row < 0 || row >= m_query->rowCount())
        return;
    const QString f = field.trimmed().toUpper();
    auto cell = [&](const char* name) { return m_query->cellValue(row, m_query->fieldIndex(QLatin1String(name))); };
    try {
        if (f == QLatin1String("TOP") || f == QLatin1String("STOP")) {
            // The TOP cell passes 0 and STOP 1, the same numbers as the show type in ApplyFilter.
            // The call runs in m_tr, so cancelling the window undoes it.
            SqlExecValue(QStringLiteral("execute procedure Z$FRONT_TOP_STOP_U(:ID, :TOP_STOP)"),
                         {cell("ID"), f == QLatin1String("TOP") ? 0 : 1}, m_tr.get());
        } else if (f == QLatin1String("AVAILABLE_CNT")) {
            double value = 0;
            TUDBDialogs* d = MainDialogs();
            if (!ShowFrontNumPad(value, false, false,
                                 d ? d->GetMessage(QStringLiteral("editavailabledishes")) : QString(), 3))
                return;
            SqlExecValue(QStringLiteral("execute procedure Z$FRONT_EDIT_AVAILABLE_DISHES(:GOODS_ID, :SUBDIV_ID, :CNT)"),
                         {cell("GOODS_ID"), cell("SUBDIV_ID"), value}, m_tr.get());
        } else {
            return;
        }
    } catch (const std::exception& e) {
        if (TUDBDialogs* d = MainDialogs())
            d->Error(QString::fromUtf8(e.what()));
    }
    // Runs after a failure too, so the grid shows what the transaction really holds.
    reopen();
}

} // namespace tarvik
