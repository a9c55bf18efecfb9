// The payment window's actions on the cheque itself, so that the cashier finishes it
// without going back to the order screen: its client, table, waiter, description and
// guests, the pre-cheque, the kitchen order, refusals and the lines grid.
#include "common/fbexception/fbexception.h"
#include "common/dataset/query.h"
#include "common/logging/logs.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/client_lookup.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT_PAYMENT.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvik {

namespace {

using front_values::asId;
using front_values::given;
using front_values::id;
using front_values::wsId;
using front_values::userId;

bool optionOn(const char* name)
{
    // Only 1 switches an option on; any other number counts as off.
    return WsOptionInt(QString::fromLatin1(name)) == 1;
}

bool right(const char* name)
{
    return HasFrontRight(QString::fromLatin1(name));
}

// Sets a flag for the life of a scope, also when the scope is left by an error.
struct BusyScope {
    // The end of the scope sets the flag to false instead of restoring its former value, so scopes
    // on one flag must not be nested. The handlers here return early when fbusy is already set,
    // which keeps that rule.
    bool& flag;
    explicit BusyScope(bool& f) : flag(f) { flag = true; }
    ~BusyScope() { flag = false; }
};

// The line id column of the lines query.
QString lineIdField(const dataset::Query& q)
{
    // Both the reading of the current line and the search for it after a reload go through this
    // name, so they agree on the column.
    return q.hasField(QStringLiteral("ID")) ? QStringLiteral("ID") : QStringLiteral("ID_");
}

bool isNeedField(const QString& fieldName)
{
    // Decides both where the delegate draws a box and which cells react to a click, so the two
    // cannot drift apart.
    return fieldName.startsWith(QLatin1String("NEED_"), Qt::CaseInsensitive);
}

// The refusal mark shows as a check box on the lines that can be refused (ordered and
// not yet refused); elsewhere the cell stays empty.
class RefuseMarkDelegate : public QStyledItemDelegate {
public:
    // The grid owns this delegate as its parent. The plain one is only borrowed and must live as
    // long as this one.
    RefuseMarkDelegate(TUDBGrid* grid, QAbstractItemDelegate* plain) : QStyledItemDelegate(grid), m_grid(grid), m_plain(plain) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!isNeedField(m_grid->fieldNameOfColumn(index.column()))) {
            m_plain->paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        // The cell is first drawn by the style with its text removed, so background and selection
        // look as in the other columns and the number of the mark does not show under the box.
        initStyleOption(&opt, index);
        opt.text.clear();
        const QStyle* style = m_grid->style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, m_grid);
        const QVariant ordered = m_grid->rowValue(index.row(), QStringLiteral("ORDER_TIME"));
        const QVariant refused = m_grid->rowValue(index.row(), QStringLiteral("REFUSE_TIME"));
        if (!given(ordered) || given(refused))
            return;
        QStyleOptionButton box;
        const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, m_grid);
        // Centres the box in the cell: in a cell 64 wide starting at 0 the centre is 31, and an
        // indicator 13 wide starts at 31 - 6 = 25.
        box.rect = QRect(opt.rect.center().x() - indicator.width() / 2, opt.rect.center().y() - indicator.height() / 2,
                         indicator.width(), indicator.height());
        const QVariant mark = m_grid->rowValue(index.row(), m_grid->fieldNameOfColumn(index.column()));
        box.state = QStyle::State_Enabled | (given(mark) && mark.toInt() > 0 ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, m_grid);
    }

private:
    TUDBGrid* m_grid;
    QAbstractItemDelegate* m_plain;
};

}  // namespace

// Fills two areas: linesParent gets the grid with its four scroll buttons, parent gets the action
// buttons. It installs a layout on both and creates the members the other methods use, so it runs
// once and before any of them.
void TfFRONT_PAYMENT::buildChequeActions(QWidget* parent, QWidget* linesParent)
{
    // The lines of the cheque with their row buttons on the right.
    auto* linesLayout = new QHBoxLayout(linesParent);
    linesLayout->setContentsMargins(0, 0, 0, 0);
    frFRONT_CHECK_DT = new QWidget(linesParent);
    frFRONT_CHECK_DT->setObjectName(QStringLiteral("frFRONT_CHECK_DT"));
    auto* frameLayout = new QVBoxLayout(frFRONT_CHECK_DT);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    dbgCheck = makeRowListGrid(frFRONT_CHECK_DT, "dbgCheck");
    SetFrontGridStyle(dbgCheck);
    // The grid's current delegate is read before it is replaced and goes on drawing the ordinary
    // cells. setItemDelegate does not delete the former one, so the pointer stays valid.
    dbgCheck->setItemDelegate(new RefuseMarkDelegate(dbgCheck, dbgCheck->itemDelegate()));
    // A refused line stays in the list and is told apart by its struck-out font.
    dbgCheck->OnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        if (given(dbgCheck->rowValue(index.row(), QStringLiteral("REFUSE_TIME"))))
            option.font.setStrikeOut(true);
    };
    // These fields are hidden, not dropped: the delegate reads ORDER_TIME and REFUSE_TIME from the
    // row, and a click on the mark sends HD_ID, GOODS_ID and others back to the database.
    for (const char* hidden : {"ID", "ID_", "HD_ID", "NN", "GOODS_ID", "CODE", "GOODS_ARTICLE", "SUBDIVISION_ID",
                               "PRINT_SUBDIVISION_ID", "PRICE_GROUP_ID", "ORDER_TIME", "REFUSE_TIME", "REFUSE_REASON_ID",
                               "ONLY_INFO_ID", "IS_PREPARED", "IS_PACKAGE", "IS_PACKAGE_STARTED", "IS_DIVISIBLE",
                               "GOOD_ROUND_TO", "B_TB_ID", "B_ROUND_TO", "IS_FROM_RESERV", "ADD_EMP_ID"})
        dbgCheck->fieldDisplay(QString::fromLatin1(hidden)).visible = false;
    // The shown columns in their order, sized to fit the frame of a 1280 pixel screen.
    const struct {
        const char* field;
        const char* title;
        int width;
        const char* format;
    } shown[] = {{"GOODS_NAME", "Name", 230, nullptr},      {"CNT", "Count", 60, "0.###"},
                 {"PRICE", "Price", 80, "0.00"},           {"ORIGIN_PRICE", "List price", 85, "0.00"},
                 {"ROW_SUM", "Sum", 85, "0.00"},           {"NEED_PRINT_REFUSE", "Refuse", 64, nullptr}};
    QList<GridColumn> columns;
    // The array order is the column order, and the widths add up to 230 + 60 + 80 + 85 + 85 + 64 =
    // 604. A null format leaves the field's display format untouched.
    for (const auto& c : shown) {
        FieldDisplay& d = dbgCheck->fieldDisplay(QString::fromLatin1(c.field));
        d.displayLabel = QString::fromLatin1(c.title);
        if (c.format)
            d.displayFormat = QString::fromLatin1(c.format);
        GridColumn col;
        col.fieldName = QString::fromLatin1(c.field);
        col.title = d.displayLabel;
        col.width = c.width;
        columns << col;
    }
    dbgCheck->fieldDisplay(QStringLiteral("NEED_PRINT_REFUSE")).emptyText = true;
    dbgCheck->setColumns(columns);
    frameLayout->addWidget(dbgCheck);
    linesLayout->addWidget(frFRONT_CHECK_DT, 1);
    auto* rowButtons = new QVBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        QPushButton** button;
        void (TfFRONT_PAYMENT::*run)();
    } steps[] = {{"btHdBwPg", "Page up", &btHdBwPg, &TfFRONT_PAYMENT::btHdBwPgClick},
                 {"btHdBw", "Up", &btHdBw, &TfFRONT_PAYMENT::btHdBwClick},
                 {"btHdFwd", "Down", &btHdFwd, &TfFRONT_PAYMENT::btHdFwdClick},
                 {"btHdFwdPg", "Page down", &btHdFwdPg, &TfFRONT_PAYMENT::btHdFwdPgClick}};
    // The table holds the addresses of the button members, so creating the button also fills the
    // member.
    for (const auto& st : steps) {
        *st.button = touchButton(linesParent, st.name, QString::fromLatin1(st.caption));
        // At least 110 wide, and as wide as the longest caption needs.
        (*st.button)->setMinimumWidth(110);
        // The method pointer is copied into the lambda because the table is gone once this method
        // returns.
        connect(*st.button, &QPushButton::clicked, this, [this, run = st.run] { (this->*run)(); });
        rowButtons->addWidget(*st.button);
    }
    rowButtons->addStretch(1);
    linesLayout->addLayout(rowButtons);
    // The click is passed on by field name, so the handler does not depend on the position of a
    // column.
    connect(dbgCheck, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        dbgCheckCellClick(index.row(), dbgCheck->fieldNameOfColumn(index.column()));
    });

    // The actions, two rows of touch buttons under the lines.
    auto* actions = new QGridLayout(parent);
    actions->setContentsMargins(0, 0, 0, 0);
    pmPrecheck = new QMenu(this);
    pmPrecheck->setObjectName(QStringLiteral("pmPrecheck"));
    const struct {
        const char* action;
        const char* button;
        const char* caption;
        QAction** a;
        QPushButton** b;
        void (TfFRONT_PAYMENT::*run)();
    } list[] = {
        {"btClient", "bbtClient", "Client", &btClient, &bbtClient, &TfFRONT_PAYMENT::bbtClientClick},
        {"acFindClientByNIP", "sbFindClientByNIP", "Tax number", &acFindClientByNIP, &sbFindClientByNIP,
         &TfFRONT_PAYMENT::acFindClientByNIPExecute},
        {"acFindClientByPhone", "sBitBtn1", "Phone", &acFindClientByPhone, &sBitBtn1,
         &TfFRONT_PAYMENT::acFindClientByPhoneExecute},
        {"btTable", "bbtTable", "Table", &btTable, &bbtTable, &TfFRONT_PAYMENT::bbtTableClick},
        {"btTransfer", "bbtTransfer", "Transfer", &btTransfer, &bbtTransfer, &TfFRONT_PAYMENT::bbtTransferClick},
        {"btDescr", "bbtDescr", "Descr", &btDescr, &bbtDescr, &TfFRONT_PAYMENT::bbtDescrClick},
        {"btPreCheck", "bbtPreCheck", "Precheque", &btPreCheck, &bbtPreCheck, &TfFRONT_PAYMENT::bbtPreCheckClick},
        {"acOrder", "bbtOrder", "Order", &acOrder, &bbtOrder, &TfFRONT_PAYMENT::acOrderExecute},
        {"btRefuse", "bbtRefuse", "Refuse", &btRefuse, &bbtRefuse, &TfFRONT_PAYMENT::bbtRefuseClick},
    };
    int n = 0;
    for (const auto& e : list) {
        *e.a = new QAction(QString::fromLatin1(e.caption), this);
        (*e.a)->setObjectName(QString::fromLatin1(e.action));
        (*e.a)->setProperty("Category", QStringLiteral("Front"));
        addAction(*e.a);
        *e.b = touchButton(parent, e.button, QString::fromLatin1(e.caption));
        // The button triggers the action and the action runs the handler, so both ways in share
        // one path. The enabled state does not travel back from the action to the button, which is
        // why showChequeActions sets both.
        connect(*e.b, &QPushButton::clicked, *e.a, &QAction::trigger);
        connect(*e.a, &QAction::triggered, this, [this, run = e.run] { (this->*run)(); });
        // Five to a row: the nine actions take 0 to 8, so the fifth is at row 0, column 4 and the
        // sixth at row 1, column 0. The guests button then gets n = 9, row 1, column 4.
        actions->addWidget(*e.b, n / 5, n % 5);
        ++n;
    }
    btChangePersCnt = touchButton(parent, "btChangePersCnt", QStringLiteral("Guests\n0"));
    btChangePersCnt->setToolTip(QStringLiteral("Guests"));
    connect(btChangePersCnt, &QPushButton::clicked, this, [this] { btChangePersCntClick(); });
    actions->addWidget(btChangePersCnt, n / 5, n % 5);
}

void TfFRONT_PAYMENT::showChequeActions()
{
    // The buttons depend on the rights and on the number of the call type: table, transfer and
    // client need at least 2, the kitchen order less than 3. With 2 all four can show, with 1 only
    // the order, with 3 all but the order.
    const int call = static_cast<int>(CallType);
    // Action and button are hidden and disabled together, so a hidden button leaves no action that
    // can still be triggered.
    auto set = [](QAction* a, QPushButton* b, bool on) {
        a->setVisible(on);
        a->setEnabled(on);
        b->setVisible(on);
        b->setEnabled(on);
    };
    set(btDescr, bbtDescr, right("CAN_DESCRIBE_CHEQUE"));
    set(btTransfer, bbtTransfer, call >= 2 && right("CAN_TRANSFER_CHEQUE"));
    set(btRefuse, bbtRefuse, right("CAN_PRINT_REFUSE"));
    set(btPreCheck, bbtPreCheck, right("CAN_PRINT_PRECHEQUE"));
    set(btTable, bbtTable, call >= 2 && right("CAN_CHANGE_TABLE"));
    set(btClient, bbtClient,
        call > 1 && right("CAN_CHANGE_CLIENT") && (right("CAN_CHANGE_CLIENT_BY_CARD") || right("CAN_CHANGE_CLIENT_BY_LIST")));
    set(acOrder, bbtOrder, right("CAN_PRINT_ORDER") && call < 3);
    // The number and the phone are typed in the code window: without it they cannot be asked.
    const bool typed = static_cast<bool>(frontWindows().barcodeInput);
    set(acFindClientByNIP, sbFindClientByNIP, typed);
    set(acFindClientByPhone, sBitBtn1, typed);
    const bool guests = right("CAN_CHANGE_PERSON_CNT");
    btChangePersCnt->setVisible(guests);
    btChangePersCnt->setEnabled(guests);
    // Without an open cheque the query asks for id 0; when no count comes back the button shows 0.
    showPersonsCount(SqlExecValue(QStringLiteral("select PERS_CNT from JOR_CHECKS where ID = :ID"),
                                  {id(FrontCheck() ? FrontCheck()->ID() : 0)})
                         .toInt());
}

void TfFRONT_PAYMENT::showPersonsCount(int count)
{
    // The tooltip holds the caption without the number, so the text can be rebuilt at each change,
    // for example "Guests" over "4".
    btChangePersCnt->setText(btChangePersCnt->toolTip() + QLatin1Char('\n') + QString::number(count));
}

void TfFRONT_PAYMENT::showClientLabels()
{
    // The credit labels are filled before the cheque is looked at, so they follow clientId() even
    // when no cheque is open.
    const TClientCredit credit = GetClientAvailableCredit(clientId());
    lDBAvalibleCredit->setText(QString::number(credit.Available.toDouble(), 'f', 2));
    lDBSaldo->setText(QString::number(credit.Saldo.toDouble(), 'f', 2));
    TFrontCheck* c = FrontCheck();
    if (!c)
        return;
    QString client = c->ClientCodeName();
    const QVariant sales = SqlExecValue(QStringLiteral("select STR_SALES from GET_STR_SALES_TO_CHEQUE(:ID)"), {id(c->ID())});
    // The sales text goes in brackets on a second line under the name; without a value the name
    // stands alone.
    if (given(sales))
        client += QStringLiteral("\n(") + sales.toString() + QLatin1Char(')');
    lDBClient->setText(client);
}

void TfFRONT_PAYMENT::RefreshLines()
{
    const std::int64_t cheque = FrontCheck() ? FrontCheck()->ID() : 0;
    // The id of the current line is remembered, not its row number, because lines may have been
    // added or removed when the query runs again.
    std::int64_t keep = 0;
    if (m_lines && m_lines->isActive() && !m_lines->isEmpty() && m_lines->currentRow() >= 0)
        keep = asId(m_lines->value(lineIdField(*m_lines)));
    // The grid is detached before the query is destroyed, since it works on the raw pointer and
    // would otherwise be left with a dead one. With no cheque open it simply stays empty.
    dbgCheck->setDataSet(nullptr);
    m_lines.reset();
    if (cheque <= 0)
        return;
    m_lines = SqlOpenQuery(QStringLiteral("select * from Z$JOR_CHECKS_DT_S_F(:curr_user, :curr_ws, :id, 1, 1)"),
                           {userId(), wsId(), id(cheque)});
    m_lines->fetchAll();
    dbgCheck->setDataSet(m_lines.get());
    // If the remembered line no longer exists the search finds nothing, and that is not treated as
    // an error.
    if (keep > 0)
        m_lines->locate(lineIdField(*m_lines), {id(keep)});
}

void TfFRONT_PAYMENT::stepLines(int pages, int rows)
{
    RestartAutoClose();
    if (!m_lines)
        return;
    // Both lower bounds of 1 matter: the first prevents a division by zero, the second lets a page
    // step move at least one row in a very low grid. A viewport of 330 with rows of 32 makes a
    // page of 10, so page up moves by -10.
    const int rowHeight = std::max(1, dbgCheck->verticalHeader()->defaultSectionSize());
    const int page = std::max(1, dbgCheck->viewport()->height() / rowHeight);
    stepGridRow(dbgCheck, m_lines.get(), pages * page + rows);
    // The query's cursor follows the grid's row, so code that reads the current line, such as
    // RefreshLines when it remembers the id, sees the one on screen.
    m_lines->moveTo(dbgCheck->currentIndex().row());
}

void TfFRONT_PAYMENT::btHdBwClick()
{
    stepLines(0, -1);
}

void TfFRONT_PAYMENT::btHdFwdClick()
{
    stepLines(0, 1);
}

void TfFRONT_PAYMENT::btHdBwPgClick()
{
    stepLines(-1, 0);
}

void TfFRONT_PAYMENT::btHdFwdPgClick()
{
    stepLines(1, 0);
}

// --- the client ---

void TfFRONT_PAYMENT::bbtClientClick()
{
    const std::int64_t cheque = chequeId();
    // Once a pre-cheque has been printed, the client is fixed for users without this right; the
    // click then ends without a message.
    if (!right("CAN_MODIFY_AFTER_PREPRINT") &&
        SqlExecValue(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = :ID"), {id(cheque)}).toInt() > 0)
        return;
    if (fbusy || !right("CAN_CHANGE_CLIENT"))
        return;
    std::int64_t client = 0;
    {
        // The flag covers the choice of the client only. It is down again before ApplyClient,
        // which changes the cheque and recalculates the payment.
        BusyScope busy(fbusy);
        if (optionOn("UPLOYAL_LOG_THREAD")) {
            // The loyalty services' exchange log is theirs to write; until they are built the
            // attempt goes to the front's own log.
            WriteLogLine(QStringLiteral("check ") + (FrontCheck() ? FrontCheck()->GetNum() : QString()) +
                             QStringLiteral(" try identify client"),
                         QStringLiteral("uployal"));
        }
        client = GetClientEx();
    }
    // 0 means that no client was chosen, and the cheque keeps the one it has.
    if (client != 0)
        ApplyClient(client);
}

void TfFRONT_PAYMENT::acFindClientByNIPExecute()
{
    if (!frontWindows().barcodeInput)
        return;
    // Two ways out leave the cheque untouched: the window closed without a value, and a number
    // that finds no client.
    if (const std::optional<QString> typed = frontWindows().barcodeInput(GetMessageText(QStringLiteral("enterclientnip"))))
        if (const std::int64_t client = FindClientByTaxNumber(*typed))
            ApplyClient(client);
}

void TfFRONT_PAYMENT::acFindClientByPhoneExecute()
{
    if (!frontWindows().barcodeInput)
        return;
    // Works as the search by tax number does; an empty answer or an unknown phone changes nothing.
    if (const std::optional<QString> typed = frontWindows().barcodeInput(GetMessageText(QStringLiteral("enterclientphone"))))
        if (const std::int64_t client = FindClientByPhone(*typed))
            ApplyClient(client);
}

// The common end of the three ways to find a client. The order counts: the client is stored first,
// and only then are the rounding, the labels and the payment brought up to date from the changed
// cheque.
void TfFRONT_PAYMENT::ApplyClient(std::int64_t client)
{
    const std::int64_t cheque = chequeId();
    TellClientBirthday(client);
    try {
        SetClient(client);
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        // Our own message appears only when the database error helper did not handle the text.
        // Either way the method stops here, so labels and payment stay as they were and nothing is
        // printed.
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("cantsetclient"), text);
        return;
    }
    ShowChequeRoundState(cbRoundCheck, cheque);
    showClientLabels();
    RepayAfterChange();
    const std::int64_t def = asId(SqlExecValue(QStringLiteral("select DEF_CLIENT from GLOBAL_OPTIONS_GET")));
    // The pre-cheque follows by itself only for a client other than the default one, with the
    // option on and the right to print. Unordered lines hold it back unless the user may print
    // without an order, and they are searched for only when that right is missing.
    if (client != def && optionOn("PRINT_PRECHECK_AFTER_CHOICE_CLIENT") && right("CAN_PRINT_PRECHEQUE") &&
        (right("CAN_PREPRINT_WITHOUT_ORDER") || !ChequeHasNotOrdered(cheque)))
        PrintCheck(cheque, 1, false, nullptr, -1);
}

// --- table, waiter, description, guests ---

void TfFRONT_PAYMENT::bbtTableClick()
{
    const std::int64_t cheque = chequeId();
    if (fbusy || cheque <= 0 || !right("CAN_CHANGE_TABLE"))
        return;
    // The answer is worked out under the busy flag but the question is asked after it, so the
    // guests are counted with the window free again and only when the table was really changed.
    bool askGuests = false;
    {
        BusyScope busy(fbusy);
        const std::int64_t table = asId(GetTable(id(FrontCheck()->TableID()), QStringLiteral("null")));
        // 0 means no table was chosen. Leaving here also ends the scope, so the flag is cleared.
        if (table == 0)
            return;
        SetTable(table);
        // The name is read back from the cheque after SetTable, not taken from the selection.
        lDBTable->setText(FrontCheck()->TableName());
        RepayAfterChange();
        askGuests = WsOptionInt(QStringLiteral("FRONT_ASK_PERS_CNT")) == 1 && right("CAN_CHANGE_PERSON_CNT");
    }
    if (askGuests)
        showPersonsCount(ChangePersonsCnt(cheque));
}

void TfFRONT_PAYMENT::bbtTransferClick()
{
    RestartAutoClose();
    if (fbusy || !right("CAN_TRANSFER_CHEQUE") || !FrontCheck())
        return;
    // A cheque without a waiter may go to anybody at work.
    const std::int64_t waiter = FrontCheck()->EmployeeID();
    // The placeholder is named CHECK_ID but receives the waiter's id: the present waiter is left
    // out of the list, since a transfer to him would change nothing.
    const std::int64_t chosen = asId(FrontUniversalSelect(
        id(0), QStringLiteral("select ID, CODE_NAME from FRONT_ACTIVE_EMPLOYEE_S where ID <> :CHECK_ID"), {id(waiter)},
        QStringLiteral("ID"), QStringLiteral("EMPLOYEE")));
    TransferCheque(chequeId(), chosen);
    // The transfer goes by the cheque's id, so the cheque object is read again before its waiter's
    // name is shown.
    FrontCheck()->RefreshCheckData();
    lDBEmployee->setText(FrontCheck()->EmployeeCodeName());
}

void TfFRONT_PAYMENT::bbtDescrClick()
{
    if (fbusy)
        return;
    // The text is edited by the cheque's id, and no label of this window is refreshed afterwards.
    EditChequeDescr(chequeId());
}

void TfFRONT_PAYMENT::btChangePersCntClick()
{
    if (fbusy || chequeId() <= 0)
        return;
    // The returned count goes straight to the button, so no second query is needed to show it.
    showPersonsCount(ChangePersonsCnt(chequeId()));
}

// --- pre-cheque, kitchen order, refusals ---

void TfFRONT_PAYMENT::bbtPreCheckClick()
{
    if (fbusy || !CheckIsExpeditor(0))
        return;
    const std::int64_t cheque = chequeId();
    // A first pre-cheque, count 0, needs no reprint right; from the second on a user without it
    // gets a warning and nothing is printed.
    if (!right("CAN_REPRINT_PREPRINT") &&
        SqlExecValue(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = :ID"), {id(cheque)}).toInt() > 0) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(QStringLiteral("cantreprintpreprint")));
        return;
    }
    // A true result ends the click here, before the busy flag is set and before anything is
    // counted.
    if (GetPrecheckPrintID(pmPrecheck))
        return;
    BusyScope busy(fbusy);
    // Count and time are written only after a successful print, because other actions rely on
    // them: the count locks the client and the reprint, the time locks refusals. A failed print
    // must not set those locks.
    if (PrintPreCheck(nullptr, -1)) {
        SqlExecValue(QStringLiteral("update JOR_CHECKS set PREPRINT_CNT = PREPRINT_CNT + 1, PREPRINT_TIME = "
                                    "current_timestamp where ID = :ID"),
                     {id(cheque)});
        RefreshLines();
    }
}

void TfFRONT_PAYMENT::acOrderExecute()
{
    if (fbusy || !right("CAN_PRINT_ORDER"))
        return;
    BusyScope busy(fbusy);
    const std::int64_t cheque = chequeId();
    OrderToKitchen(cheque, nullptr);
    // The reload brings in the order times, and with them the refusal boxes, which the delegate
    // draws only on ordered lines.
    RefreshLines();
}

void TfFRONT_PAYMENT::bbtRefuseClick()
{
    if (fbusy || !right("CAN_PRINT_REFUSE"))
        return;
    BusyScope busy(fbusy);
    const std::int64_t cheque = chequeId();
    // The pre-cheque and the final print are judged separately, each with its own right. Both
    // times are read afresh from the database instead of from the window.
    const bool preprinted =
        given(SqlExecValue(QStringLiteral("select PREPRINT_TIME from JOR_CHECKS where ID = :ID"), {id(cheque)}));
    const bool printed =
        given(SqlExecValue(QStringLiteral("select PRINT_TIME from JOR_CHECKS where ID = :ID"), {id(cheque)}));
    const bool afterPreprint = right("CAN_REFUSE_AFTER_PREPRINT");
    if ((!afterPreprint && preprinted) || (!right("CAN_REFUSE_AFTER_PRINT") && printed)) {
        // Only the pre-cheque case is explained to the user. A cheque that is printed while its
        // pre-cheque is no obstacle ends the click silently.
        if (!afterPreprint && preprinted)
            ShowInfoMessage(QStringLiteral("deniedreturn"));
        return;
    }
    // The refusal is recorded for the whole cheque before the slip is printed, and the payment and
    // the rounding are updated last because refused lines change what is owed.
    SqlExecValue(QStringLiteral("execute procedure FRONT_SET_COOK_REFUSE(:CHECK_ID, :EMPLOYEE_ID)"),
                 {id(cheque), CurrentSession().EmployeeID()});
    PrintCheck(cheque, 3, false, nullptr, -1);
    RepayAfterChange();
    ShowChequeRoundState(cbRoundCheck, cheque);
}

// Switches the refusal mark of one line. It only stores the mark and its reason; the refusal
// itself is carried out by bbtRefuseClick.
void TfFRONT_PAYMENT::dbgCheckCellClick(int row, const QString& fieldName)
{
    // Clicks in other columns are ignored, and the row is checked against the query because the
    // grid may report a row that it does not have.
    if (!isNeedField(fieldName) || !m_lines || m_lines->isEmpty() || row < 0 || row >= m_lines->rowCount())
        return;
    // The cursor moves first, since every value below is read from the current line.
    m_lines->moveTo(row);
    if (asId(m_lines->value(QStringLiteral("ONLY_INFO_ID"))) == 1)
        return;
    const std::int64_t cheque = chequeId();
    const bool ordered = given(m_lines->value(QStringLiteral("ORDER_TIME")));
    const bool refused = given(m_lines->value(QStringLiteral("REFUSE_TIME")));
    if (ordered && !refused && right("CAN_PRINT_REFUSE") && CanModifyCheque(cheque)) {
        // A marked line is unmarked without a question. An unmarked one needs a reason, and
        // closing the list without one leaves the line as it was.
        const bool marked = m_lines->value(fieldName).toInt() > 0;
        QVariant reason;
        if (!marked) {
            reason = FrontUniversalSelect(QVariant(), QStringLiteral("select ID, NAME from Z$DIC_REFUSE_REASON_S(0)"), {},
                                          QStringLiteral("ID"), QStringLiteral("REFUSE_REASON"));
            if (!given(reason))
                return;
        }
        // The line is posted through the lines' own modify statement, the cheque's rules
        // with it (a closed cheque refuses).
        auto v = [this](const char* f) { return m_lines->value(QString::fromLatin1(f)); };
        try {
            // The procedure takes the whole line, so the stored values are sent back unchanged
            // next to the two that differ: mark 1 with the reason, or mark 0 with an empty reason.
            SqlExecValue(QStringLiteral("execute procedure Z$JOR_CHECKS_DT_U_F(:user_id, :workstation_id, :Old_id, "
                                        ":hd_id, :goods_id, :cnt, :origin_price, :price, :subdivision_id, "
                                        ":print_subdivision_id, :NEED_PRINT_REFUSE, :REFUSE_REASON_ID, :add_emp_id, "
                                        ":B_TB_ID)"),
                         {userId(), wsId(), m_lines->value(lineIdField(*m_lines)), v("HD_ID"), v("GOODS_ID"), v("CNT"),
                          v("ORIGIN_PRICE"), v("PRICE"), v("SUBDIVISION_ID"), v("PRINT_SUBDIVISION_ID"),
                          marked ? 0 : 1, marked ? QVariant() : id(asId(reason)), v("ADD_EMP_ID"), v("B_TB_ID")});
        } catch (const std::exception& e) {
            const QString text = QString::fromUtf8(e.what());
            // An error is shown but does not end the method: the reload below still runs, so the
            // box shows what the database holds and not what was clicked.
            if (!ShowRaisedDBError(text, {}, &e))
                ShowErrorMessage(QStringLiteral("refuseerror"), text);
        }
        RefreshLines();
        return;
    }
    // An ordered line the rights keep from being marked: the user is told why.
    if (ordered && !refused && !right("CAN_PRINT_REFUSE")) {
        ShowInfoMessage(QStringLiteral("orderedlinenoright"));
        return;
    }
    // Reached for lines not ordered yet, for those already refused and for a cheque that may not
    // be modified. A message appears only if a pre-cheque was printed and the right to refuse
    // after it is missing; otherwise the click does nothing.
    if (!right("CAN_REFUSE_AFTER_PREPRINT") &&
        given(SqlExecValue(QStringLiteral("select PREPRINT_TIME from JOR_CHECKS where ID = :ID"), {id(cheque)})))
        ShowInfoMessage(QStringLiteral("deniedreturn"));
}

}  // namespace tarvik
