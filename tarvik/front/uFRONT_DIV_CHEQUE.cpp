/*
 * Moves goods lines between the front's current cheque on the left and a target cheque on the
 * right, which the waiter chooses or creates. FrontCheck() supplies the left side; m_targetId, 0
 * when there is no target, governs the right. FormShow loads the left and empties the right,
 * setTarget changes the right, and moveLine checks both cheques, asks for a count and has the
 * MOVE_GOODS procedure do the transfer. Both frames are loaded through reopen, and their afterOpen
 * handlers fill in the columns, the target's header and the sums. Create, FrontDivCheque and
 * FreeFrontDivCheque share one window.
 */
#include "tarvik/front/uFRONT_DIV_CHEQUE.h"

#include "common/dataset/query.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/front/UfrFRONT.h"
#include "tarvik/front/cheque_lock.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/uFRONT.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QHeaderView>
#include <QVBoxLayout>

namespace tarvik {

using front_values::asId;
using front_values::given;
using front_values::id;

namespace {

// Holds the shared window. The pointer turns null by itself when the window is deleted, so
// FrontDivCheque then answers null and Create can build a new one.
QPointer<TfFRONT_DIV_CHEQUE>& divWindow()
{
    static QPointer<TfFRONT_DIV_CHEQUE> w;
    return w;
}

QLabel* infoLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setPixelSize(16);
    l->setFont(f);
    l->setMinimumWidth(120);
    return l;
}

// A caption and its value label in a row of the cheque's header.
void headerRow(QGridLayout* grid, int row, QWidget* parent, const QString& name, const QString& caption,
               QWidget* value)
{
    auto* c = new QLabel(caption, parent);
    c->setObjectName(name);
    QFont f = c->font();
    f.setPixelSize(16);
    c->setFont(f);
    grid->addWidget(c, row, 0);
    grid->addWidget(value, row, 1);
}

// The table name is put into the statement as text, because SQL takes no parameter there; pass
// only names fixed in the code. An id that is not given yields an empty name without a query.
QString codeName(const char* table, const QVariant& rowId)
{
    if (!given(rowId))
        return {};
    return SqlExecValue(QStringLiteral("select CODE_NAME from %1 where ID = :ID").arg(QString::fromLatin1(table)), {rowId})
        .toString();
}

}  // namespace

// An id of 0 or less means no cheque and gives 0.00 without asking for a sum. Otherwise the sum is
// rounded to two places and written with both, so 12.5 becomes 12.50.
QString DivChequeSumText(std::int64_t chequeId)
{
    if (chequeId <= 0)
        return QStringLiteral("0.00");
    return QString::number(GetChequeSum(true, nullptr, chequeId).rounded(2).toDouble(), 'f', 2);
}

TfFRONT_DIV_CHEQUE* FrontDivCheque()
{
    return divWindow().data();
}

// Does nothing when no window exists, since deleting a null pointer is allowed.
void FreeFrontDivCheque()
{
    delete divWindow().data();
}

// Makes the window without showing it; a second call keeps the one that is there.
void TfFRONT_DIV_CHEQUE::Create()
{
    if (!divWindow())
        divWindow() = new TfFRONT_DIV_CHEQUE;
}

TfFRONT_DIV_CHEQUE::TfFRONT_DIV_CHEQUE(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_DIV_CHEQUE"));
    setWindowTitle(QStringLiteral("Div cheque"));
    resize(1024, 700);
    auto* root = new QHBoxLayout(this);

    // The current cheque.
    auto* left = new QVBoxLayout;
    auto* leftHead = new QGridLayout;
    lDBNumC = infoLabel(this, "lDBNumC");
    lDBClientC = infoLabel(this, "lDBClientC");
    lDBTableC = infoLabel(this, "lDBTableC");
    lDBEmployeeC = infoLabel(this, "lDBEmployeeC");
    lDBSumC = infoLabel(this, "lDBSumC");
    headerRow(leftHead, 0, this, QStringLiteral("lChequeC"), QStringLiteral("Cheque"), lDBNumC);
    headerRow(leftHead, 1, this, QStringLiteral("lClientC"), QStringLiteral("Client"), lDBClientC);
    headerRow(leftHead, 2, this, QStringLiteral("lTableC"), QStringLiteral("Table"), lDBTableC);
    headerRow(leftHead, 3, this, QStringLiteral("lWaiterC"), QStringLiteral("Waiter"), lDBEmployeeC);
    headerRow(leftHead, 4, this, QStringLiteral("lSumC"), QStringLiteral("Sum"), lDBSumC);
    left->addLayout(leftHead);
    // Both sides use the same frame class, so frame and grid get names of their own here by which
    // the two can be told apart.
    frFRONT_CHECK_DTs = new TfrFRONT_CHECK_DT(this);
    frFRONT_CHECK_DTs->setObjectName(QStringLiteral("frFRONT_CHECK_DTs"));
    frFRONT_CHECK_DTs->dbg->setObjectName(QStringLiteral("dbgCurrent"));
    left->addWidget(frFRONT_CHECK_DTs, 1);
    auto* leftPages = new QHBoxLayout;
    btCurrBwPg = touchButton(this, "btCurrBwPg", QStringLiteral("^"));
    btCurrFwdPg = touchButton(this, "btCurrFwdPg", QStringLiteral("v"));
    leftPages->addWidget(btCurrBwPg);
    leftPages->addWidget(btCurrFwdPg);
    left->addLayout(leftPages);
    root->addLayout(left, 5);

    // The moves and the exit.
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    btMoveRight = touchButton(this, "btMoveRight", QStringLiteral(">>"), 80);
    btMoveLeft = touchButton(this, "btMoveLeft", QStringLiteral("<<"), 80);
    middle->addWidget(btMoveRight);
    middle->addWidget(btMoveLeft);
    middle->addStretch();
    btExit = touchButton(this, "btExit", QStringLiteral("Exit"), 60);
    middle->addWidget(btExit);
    root->addLayout(middle, 1);

    // The target cheque.
    auto* right = new QVBoxLayout;
    auto* rightHead = new QGridLayout;
    auto* chooser = new QHBoxLayout;
    edCheque = new QLineEdit(this);
    edCheque->setObjectName(QStringLiteral("edCheque"));
    edCheque->setReadOnly(true);
    QFont f = edCheque->font();
    f.setPixelSize(16);
    edCheque->setFont(f);
    btChequeChoose = touchButton(this, "btChequeChoose", QStringLiteral("..."), 36);
    btChequeCreate = touchButton(this, "btChequeCreate", QStringLiteral("*"), 36);
    chooser->addWidget(edCheque, 1);
    chooser->addWidget(btChequeChoose);
    chooser->addWidget(btChequeCreate);
    // headerRow places a single widget in the value column, so the number field and its two
    // buttons are wrapped in one.
    auto* chooserBox = new QWidget(this);
    chooserBox->setLayout(chooser);
    chooser->setContentsMargins(0, 0, 0, 0);
    lDBClientT = infoLabel(this, "lDBClientT");
    lDBTableT = infoLabel(this, "lDBTableT");
    lDBEmployeeT = infoLabel(this, "lDBEmployeeT");
    lDBSumT = infoLabel(this, "lDBSumT");
    headerRow(rightHead, 0, this, QStringLiteral("lChequeT"), QStringLiteral("Cheque"), chooserBox);
    headerRow(rightHead, 1, this, QStringLiteral("lClientT"), QStringLiteral("Client"), lDBClientT);
    headerRow(rightHead, 2, this, QStringLiteral("lTableT"), QStringLiteral("Table"), lDBTableT);
    headerRow(rightHead, 3, this, QStringLiteral("lWaiterT"), QStringLiteral("Waiter"), lDBEmployeeT);
    headerRow(rightHead, 4, this, QStringLiteral("lSumT"), QStringLiteral("Sum"), lDBSumT);
    right->addLayout(rightHead);
    frFRONT_CHECK_DTt = new TfrFRONT_CHECK_DT(this);
    frFRONT_CHECK_DTt->setObjectName(QStringLiteral("frFRONT_CHECK_DTt"));
    frFRONT_CHECK_DTt->dbg->setObjectName(QStringLiteral("dbgTarget"));
    right->addWidget(frFRONT_CHECK_DTt, 1);
    auto* rightPages = new QHBoxLayout;
    btTargetBwPg = touchButton(this, "btTargetBwPg", QStringLiteral("^"));
    btTargetFwdPg = touchButton(this, "btTargetFwdPg", QStringLiteral("v"));
    rightPages->addWidget(btTargetBwPg);
    rightPages->addWidget(btTargetFwdPg);
    right->addLayout(rightPages);
    root->addLayout(right, 5);

    // Both frames get the same drawing and scrolling behaviour; only their afterOpen handlers
    // differ.
    for (TfrFRONT_CHECK_DT* frame : {frFRONT_CHECK_DTs, frFRONT_CHECK_DTt}) {
        // A refused line is drawn struck out, its count as the frame shows it.
        frame->dbg->OnDrawColumnCell = [frame](QStyleOptionViewItem& option, const QModelIndex& index) {
            if (frame->dbg->fieldNameOfColumn(index.column()).compare(QLatin1String("CNT"), Qt::CaseInsensitive) == 0)
                option.text = frame->cntText(index.row());
            // REFUSE_TIME is read for the row being drawn, not for the query's current row, so
            // painting does not move the cursor. A query without that column draws no line struck
            // out.
            const dataset::Query& q = *frame->qr();
            const int refused = q.fieldIndex(QStringLiteral("REFUSE_TIME"));
            if (refused >= 0 && given(q.cellValue(index.row(), refused)))
                option.font.setStrikeOut(true);
        };
        // Walking through the lines counts as activity and puts off the automatic closing.
        frame->qr()->events.afterScroll = [this](dataset::Query&) { RestartAutoClose(); };
    }
    // This handler takes the place of whatever was assigned to afterOpen before, which is why
    // linesOpened calls the frame's own qrAfterOpen.
    frFRONT_CHECK_DTs->qr()->events.afterOpen = [this](dataset::Query&) {
        linesOpened(frFRONT_CHECK_DTs);
        showCurrentSum();
    };
    frFRONT_CHECK_DTt->qr()->events.afterOpen = [this](dataset::Query&) {
        linesOpened(frFRONT_CHECK_DTt);
        // The frame is also opened with cheque 0 to show an empty side. There is no header to look
        // up then, and clearTarget has already blanked the labels.
        if (m_targetId > 0)
            showTarget();
    };

    connect(btChequeChoose, &QPushButton::clicked, this, [this] { btChequeChooseClick(); });
    connect(btChequeCreate, &QPushButton::clicked, this, [this] { btChequeCreateClick(); });
    connect(btMoveRight, &QPushButton::clicked, this, [this] { btMoveRightClick(); });
    connect(btMoveLeft, &QPushButton::clicked, this, [this] { btMoveLeftClick(); });
    connect(btExit, &QPushButton::clicked, this, [this] { acClose->trigger(); });
    connect(btCurrBwPg, &QPushButton::clicked, this, [this] { scrollPage(frFRONT_CHECK_DTs, -1); });
    connect(btCurrFwdPg, &QPushButton::clicked, this, [this] { scrollPage(frFRONT_CHECK_DTs, 1); });
    connect(btTargetBwPg, &QPushButton::clicked, this, [this] { scrollPage(frFRONT_CHECK_DTt, -1); });
    connect(btTargetFwdPg, &QPushButton::clicked, this, [this] { scrollPage(frFRONT_CHECK_DTt, 1); });
}

TfFRONT_DIV_CHEQUE::~TfFRONT_DIV_CHEQUE() = default;

void TfFRONT_DIV_CHEQUE::FormShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    TFrontCheck* current = FrontCheck();
    // Without a current cheque the window still appears, but no lines are opened and no target is
    // prepared.
    if (!current || current->ID() <= 0) {
        TfFRONT_TEMPLATE::FormShow();
        return;
    }
    if (!m_target)
        m_target = std::make_unique<TFrontCheck>();
    // Has to come before the target frame is reopened: its afterOpen handler would otherwise fill
    // the header for the target of the last show.
    clearTarget();
    reopen(frFRONT_CHECK_DTs, current->ID());
    reopen(frFRONT_CHECK_DTt, 0);
    // The labels below read their texts from this object, so it is refreshed first.
    current->RefreshCheckData();
    lDBNumC->setText(current->Num());
    lDBClientC->setText(current->ClientCodeName());
    lDBTableC->setText(current->TableName());
    lDBEmployeeC->setText(current->EmployeeCodeName());
    showCurrentSum();
    TfFRONT_TEMPLATE::FormShow();
    RestartAutoClose();
}

void TfFRONT_DIV_CHEQUE::FormClose()
{
    TfFRONT_TEMPLATE::FormClose();
    // The target is forgotten and both frames are closed, so the next show starts from the current
    // cheque alone.
    clearTarget();
    frFRONT_CHECK_DTs->Close();
    frFRONT_CHECK_DTt->Close();
}

void TfFRONT_DIV_CHEQUE::linesOpened(TfrFRONT_CHECK_DT* frame)
{
    frame->qrAfterOpen();
    // Without a stored layout the waiter sees what a split is decided by.
    if (frame->dbg->hasStoredColumns())
        return;
    const dataset::Query& q = *frame->qr();
    const std::initializer_list<std::pair<const char*, const char*>> shown{
        {"GOODS_NAME", "Goods"}, {"CNT", "Count"}, {"PRICE", "Price"}, {"ROW_SUM", "Sum"}};
    // Every field is hidden first and only the four listed are switched on, so a column added to
    // the query later stays out of sight until it is listed here.
    for (int i = 0; i < q.fieldCount(); ++i) {
        FieldDisplay& d = frame->dbg->fieldDisplay(q.fieldDef(i).name);
        d.visible = false;
        for (const auto& [field, title] : shown)
            if (q.fieldDef(i).name.compare(QLatin1String(field), Qt::CaseInsensitive) == 0) {
                d.visible = true;
                d.displayLabel = QString::fromLatin1(title);
                // GOODS_NAME is the only listed field starting with G; it gets a width of 24, the
                // number columns 9.
                d.displayWidth = field[0] == 'G' ? 24 : 9;
            }
    }
    frame->dbg->applyColumns();
    for (const auto& [field, title] : shown)
        frame->dbg->setColumnTitle(QString::fromLatin1(field), QString::fromLatin1(title));
}

// Resets the id, the cheque object and the header, but not the lines: each caller reopens the
// target frame with 0 or closes it afterwards.
void TfFRONT_DIV_CHEQUE::clearTarget()
{
    m_targetId = 0;
    if (m_target)
        m_target->SetCurrID(0);
    edCheque->clear();
    for (QLabel* l : {lDBClientT, lDBTableT, lDBEmployeeT, lDBSumT})
        l->clear();
}

// Shows a cheque's lines in a frame. A frame already open on that cheque is only refreshed; for
// another cheque, or a closed frame, it is closed and opened anew. HD_ID is set in both cases, and
// moveLine later takes the source cheque from it.
void TfFRONT_DIV_CHEQUE::reopen(TfrFRONT_CHECK_DT* frame, std::int64_t chequeId)
{
    const bool same = frame->HD_ID == chequeId && frame->qr()->isActive();
    frame->HD_ID = chequeId;
    if (same) {
        frame->Refresh();
        return;
    }
    frame->Close();
    frame->Open();
}

void TfFRONT_DIV_CHEQUE::showCurrentSum()
{
    lDBSumC->setText(DivChequeSumText(FrontCheck() ? FrontCheck()->ID() : 0));
}

void TfFRONT_DIV_CHEQUE::showTarget()
{
    TParams row;
    // The left join keeps the row of a cheque that has no table; its table label is then empty.
    SqlSelectRow(QStringLiteral("select C.CLIENT_ID, C.TABLE_ID, C.EMPLOYEE_ID, T.NAME from JOR_CHECKS C left join "
                                "DIC_TABLES T on T.ID = C.TABLE_ID where C.ID = :ID"),
                 {id(m_targetId)}, row);
    // When the cheque is not found the labels keep what they had.
    if (row.size() < 4)
        return;
    lDBClientT->setText(codeName("DIC_CLIENT", row[0]));
    lDBTableT->setText(row[3].toString());
    lDBEmployeeT->setText(codeName("DIC_EMPLOYEE", row[2]));
    lDBSumT->setText(DivChequeSumText(m_targetId));
}

// Makes a cheque the target, or leaves the window without one. The current cheque cannot be its
// own target: with cheque 5 on the left, choosing 5 clears the right side just as 0 does.
void TfFRONT_DIV_CHEQUE::setTarget(std::int64_t chequeId)
{
    const std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    if (chequeId <= 0 || chequeId == current) {
        clearTarget();
        reopen(frFRONT_CHECK_DTt, 0);
        return;
    }
    // Set before the reopen below, because opening the lines triggers showTarget, which reads the
    // header and the sum by this id.
    m_targetId = chequeId;
    if (!m_target)
        m_target = std::make_unique<TFrontCheck>();
    m_target->SetCurrID(chequeId);
    edCheque->setText(
        SqlExecValue(QStringLiteral("select NUM from JOR_CHECKS where ID = :ID"), {id(chequeId)}).toString());
    reopen(frFRONT_CHECK_DTt, chequeId);
}

void TfFRONT_DIV_CHEQUE::btChequeChooseClick()
{
    RestartAutoClose();
    const std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    const QVariant shift = id(GetLastOpenShiftID(0, FrontSubdivisionID()));
    TSession& s = CurrentSession();
    QVariant chosen;
    // Both lists offer cheques of the shift with DOC_STATE 0 and no PRINT_TIME, leaving out the
    // current one. An administrator sees those of all employees, anyone else only his own. The
    // values are given in the order in which the parameters stand in each text, so change the two
    // together.
    if (HasFrontRight(QStringLiteral("IS_FRONT_ADMIN")))
        chosen = FrontUniversalSelect(
            id(m_targetId),
            QStringLiteral("select ID, NUM, CLIENT_NAME, TABLE_NAME, EMPLOYEE_NAME from Z$JOR_CHECKS_S_F(:USER_ID, :WS_ID, "
                           "-1, null, null, :SHIFT_ID) where ID <> :CHECK_ID and DOC_STATE = 0 and PRINT_TIME is null "),
            {id(s.UserID()), id(s.WSID()), shift, id(current)}, QStringLiteral("ID"), QStringLiteral("CHEQUES"));
    else
        chosen = FrontUniversalSelect(
            id(m_targetId),
            QStringLiteral("select ID, NUM||' '||CLIENT_NAME, TABLE_NAME, EMPLOYEE_NAME from Z$JOR_CHECKS_S_F(:USER_ID, "
                           ":WS_ID, -1, null, null, :SHIFT_ID) where ID <> :CHECK_ID and DOC_STATE = 0 and PRINT_TIME is "
                           "null and EMPLOYEE_ID = :EMPLOYEE_ID"),
            {id(s.UserID()), id(s.WSID()), shift, id(current), s.EmployeeID()}, QStringLiteral("ID"),
            QStringLiteral("CHEQUES"));
    const std::int64_t target = asId(chosen);
    // Choosing the present target again changes nothing. A result of 0 does go on to setTarget,
    // which clears the target.
    if (target == m_targetId && target != 0)
        return;
    setTarget(target);
}

void TfFRONT_DIV_CHEQUE::btChequeCreateClick()
{
    RestartAutoClose();
    if (!HasFrontRight(QStringLiteral("CAN_ADD_CHEQUE")))
        return;
    std::int64_t created = 0;
    // If no cheque comes of it, the previous target stays.
    if (CreateCheque(created) && created > 0)
        setTarget(created);
}

void TfFRONT_DIV_CHEQUE::btMoveRightClick()
{
    // The target may still be 0 here; moveLine then creates a cheque to receive the line.
    moveLine(frFRONT_CHECK_DTs, m_targetId, true);
}

void TfFRONT_DIV_CHEQUE::btMoveLeftClick()
{
    // The frames swap roles: the line comes from the target, and the current cheque receives it.
    moveLine(frFRONT_CHECK_DTt, FrontCheck() ? FrontCheck()->ID() : 0, false);
}

// Moves all or part of the source frame's current line to the destination cheque. The checks on
// the line and on both cheques come before a cheque is created or a count asked for, so a refused
// move leaves the data as it was. toTarget is true for a move to the right, the only direction
// that may create its destination.
void TfFRONT_DIV_CHEQUE::moveLine(TfrFRONT_CHECK_DT* source, std::int64_t destination, bool toTarget)
{
    RestartAutoClose();
    dataset::Query& q = *source->qr();
    if (!q.isActive() || q.isEmpty())
        return;
    const QVariant line = q.value(QStringLiteral("ID"));
    const double have = q.value(QStringLiteral("CNT")).toDouble();
    // In the test below, a goods id of 0 is excluded explicitly, so that a line without goods is
    // not taken for the service line when no service goods is set and that id is 0 too.
    const std::int64_t goods = asId(q.value(QStringLiteral("GOODS_ID")));
    // Time-billed, refused and service lines stay where they are.
    if (given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_TIMERS where CHECK_DT_ID = :ID"), {line})) ||
        given(q.value(QStringLiteral("REFUSE_TIME"))) || (goods != 0 && goods == FrontServiceGoodsID()))
        return;
    // Taken from the frame, so that it is right for both directions.
    const std::int64_t sourceCheque = source->HD_ID;
    // A move changes both cheques, so both must be open to changes. A destination of 0 is passed
    // over here, as that cheque does not exist yet.
    if ((destination > 0 && !CanModifyCheque(destination)) || !CanModifyCheque(sourceCheque))
        return;
    // A cheque another workstation pays or pre-prints keeps its lines and takes none.
    fbsql::Connection* c = mainConnection();
    // Unlike the refusals above, which end without a word, this one tells the waiter why nothing
    // moved.
    if (c && ((destination > 0 && IsChequeBusy(*c, destination)) || IsChequeBusy(*c, sourceCheque))) {
        ShowErrorMessage(QString::fromLatin1(kChequeBusyMessage));
        return;
    }
    if (destination <= 0) {
        // Only a move to the right may go on without a destination, and only with the right to add
        // cheques.
        if (!toTarget || !HasFrontRight(QStringLiteral("CAN_ADD_CHEQUE")))
            return;
        std::int64_t created = 0;
        if (!CreateCheque(created) || created <= 0)
            return;
        // The new cheque becomes the target before the count is asked for, so cancelling the
        // number pad leaves it on the right side.
        setTarget(created);
        destination = created;
    }
    // The pad starts with the whole quantity, so confirming it unchanged moves the full line.
    double count = have;
    if (!ShowFrontNumPad(count, false, true) || count <= 0)
        return;
    // No more than the line holds can be moved: with 3 on the line, an entry of 5 moves 3, while
    // 1.5 is passed on as it is.
    if (count > have)
        count = have;
    const TSession& s = CurrentSession();
    try {
        // The source cheque is not passed, as the line's id identifies it. The values go by
        // position: user, workstation, destination, line, count.
        SqlExecProcedure(QStringLiteral("MOVE_GOODS"), {id(s.UserID()), id(s.WSID()), id(destination), line, count});
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("cantmovegoods"), QString::fromUtf8(e.what()));
    }
    // Done after a failure as well, so that both sides show what the database holds. The cheques
    // are normally unchanged, so reopen just refreshes the lines.
    reopen(frFRONT_CHECK_DTs, FrontCheck() ? FrontCheck()->ID() : 0);
    reopen(frFRONT_CHECK_DTt, m_targetId);
}

void TfFRONT_DIV_CHEQUE::scrollPage(TfrFRONT_CHECK_DT* frame, int direction)
{
    const dataset::Query* q = frame->qr();
    if (!q->isActive() || q->isEmpty())
        return;
    // The lower bound of 1 keeps the division below from dividing by zero.
    const int rowHeight = std::max(1, frame->dbg->verticalHeader()->defaultSectionSize());
    // A page is the number of whole rows that fit in the grid: a height of 400 with rows of 30
    // gives 13, and direction -1 makes that 13 rows up. A grid lower than one row still moves by
    // one.
    const int page = std::max(1, frame->dbg->viewport()->height() / rowHeight);
    stepGridRow(frame->dbg, q, direction * page);
}

}  // namespace tarvik
