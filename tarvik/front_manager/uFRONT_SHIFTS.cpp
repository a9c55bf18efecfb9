/*
 * Shows a touch row for each subdivision the database returns for GetPrice() and opens or closes
 * that subdivision's shift. FormShow fits the window to the screen and calls buildRows, which
 * makes the rows and has readShiftLabel fill them. A press goes through RowButtonClick to
 * OpenShift or CloseShift: right, confirmation, check list, then the procedure in a write
 * transaction, committed only if FiscalAutoShift returns true. The label's text doubles as the
 * row's state, empty meaning no open shift, so it has to be reread after a change.
 */
#include "tarvik/front_manager/uFRONT_SHIFTS.h"

#include "common/fbexception/fbexception.h"
#include "common/fbsql/transaction.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/uCALC.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front_manager/uFRONT_CHECK_LIST.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

constexpr int kRowHeight = 66;

QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

QString message(const QString& key)
{
    TUDBDialogs* d = MainDialogs();
    return d ? d->GetMessage(key) : key;
}

// The text of a failure: the user's message of the program's own errors.
QString failureText(const std::exception& e)
{
    if (const auto* fb = dynamic_cast<const UFBException*>(&e))
        return fb->message();
    return QString::fromUtf8(e.what());
}

void showFailure(const std::exception& e, const QString& text, const QString& key)
{
    // ShowRaisedDBError gets the first try; only when it returns false is the given text shown
    // under the caller's key.
    if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
        ShowErrorMessage(key, text);
}

} // namespace

TfFRONT_SHIFTS::TfFRONT_SHIFTS(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_SHIFTS"));
    setWindowTitle(QStringLiteral("Shifts"));
    auto* root = new QVBoxLayout(this);
    sbParent = new QScrollArea(this);
    sbParent->setObjectName(QStringLiteral("sbParent"));
    // A resizable widget would be sized by the scroll area itself, while updateScrollButtons needs
    // the height that buildRows gave the box.
    sbParent->setWidgetResizable(false);
    sbParent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box = new QWidget;
    sbParent->setWidget(m_box);
    root->addWidget(sbParent);
    auto* bottom = new QHBoxLayout;
    btUp = touchButton(this, "btUp", QStringLiteral("▲"));
    btDown = touchButton(this, "btDown", QStringLiteral("▼"));
    btCheckList = touchButton(this, "btCheckList", QStringLiteral("Check list"));
    btExit = touchButton(this, "btExit", QStringLiteral("Exit"));
    acCheckList = new QAction(QStringLiteral("Check list"), this);
    acCheckList->setObjectName(QStringLiteral("acCheckList"));
    connect(acCheckList, &QAction::triggered, this, [this] { acCheckListExecute(); });
    // The button goes through the action, and a disabled QAction does not fire, so disabling
    // acCheckList in FormShow also stops the press.
    connect(btCheckList, &QPushButton::clicked, acCheckList, &QAction::trigger);
    connect(btUp, &QPushButton::clicked, this, [this] { scrollBy(-kRowHeight); });
    connect(btDown, &QPushButton::clicked, this, [this] { scrollBy(kRowHeight); });
    connect(btExit, &QPushButton::clicked, this, [this] { acCloseExecute(); });
    bottom->addWidget(btUp);
    bottom->addWidget(btDown);
    bottom->addStretch(1);
    bottom->addWidget(btCheckList);
    bottom->addWidget(btExit);
    root->addLayout(bottom);
}

TfFRONT_SHIFTS::~TfFRONT_SHIFTS() = default;

bool TfFRONT_SHIFTS::CallShiftsWindow(std::int64_t chequeId)
{
    // The window lives on the stack and exec blocks until it closes, so the cheque and the
    // subdivision have to be set before it. They stay set after the return.
    TfFRONT_SHIFTS w(nullptr);
    w.ensureCreated();
    EnsureFrontCheck().SetCurrID(chequeId);
    FrontSubdivisionID() = GetCashSubdivisionID();
    w.exec();
    return true;
}

void TfFRONT_SHIFTS::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    // Whole rows only: the box is the screen's height less the buttons, in rows.
    // The window fills the screen with its frame, so the box leaves the frame's room as
    // well as the buttons'.
    const QSize screen = FrontScreenSize();
    resize(screen);
    // Once shown, the window with its frame is made to fit the screen's room.
    QTimer::singleShot(0, this, [this] {
        if (const QScreen* s = this->screen()) {
            const QRect room = s->availableGeometry();
            // The frame's size is known only after the window is shown, hence the zero timer. With
            // a room 1040 high and a frame adding 30, the client area becomes 1010.
            const QSize frame = frameGeometry().size() - size();
            resize(room.size() - frame);
            move(room.topLeft());
        }
    });
    // Integer division drops the part row: a screen 1080 high gives 930 / 66 = 14 rows, 924
    // pixels. Below 216 it would give no row, so one is kept. The size is set before buildRows,
    // which compares the box with it.
    sbParent->setFixedSize(screen.width() - 40,
                           std::max(kRowHeight, (screen.height() - 150) / kRowHeight * kRowHeight));
    buildRows();
    // The right is tested first, so the query runs only for a user who may not skip the check
    // list. A null or invalid result converts to 0 and hides the button.
    const bool list =
        !HasFrontRight(QStringLiteral("CAN_SKIP_CHECK_LIST")) &&
        SqlExecValue(QStringLiteral("select first 1 1 from Z$FRONT_CHECK_LIST_S(:ROOT_ID)"), {id(GetPrice())})
                .toInt() == 1;
    acCheckList->setEnabled(list);
    acCheckList->setVisible(list);
    btCheckList->setVisible(list);
}

void TfFRONT_SHIFTS::buildRows()
{
    // Deleting a panel also deletes its name, label and button, which are its children. The list
    // is cleared right after, as its pointers are then dead.
    for (Row& r : m_rows)
        delete r.panel;
    m_rows.clear();
    const int width = FrontScreenSize().width() - 40;
    TResults found;
    SqlSelectRows(QStringLiteral("select distinct P.RESULT as ID, S.NAME from GET_AVALIBLE_SUBDIVISIONS(:ID) P, "
                                 "DIC_SUBDIVISION S where P.RESULT = S.ID"),
                  {id(GetPrice())}, found);
    QFont big = font();
    big.setPointSize(28);
    for (const QVariantList& v : found) {
        Row row;
        row.subdivisionId = v.value(0).toLongLong();
        row.name = v.value(1).toString();
        row.panel = new QWidget(m_box);
        row.panel->setObjectName(QStringLiteral("row%1").arg(row.subdivisionId));
        // The row is appended only further down, so m_rows.size() is still its own index: the
        // third row sits at 2 * 66 = 132.
        row.panel->setGeometry(0, static_cast<int>(m_rows.size()) * kRowHeight, width, kRowHeight);
        auto* name = new QLabel(row.name, row.panel);
        // The subdivision's name, a record's value.
        MarkShowsData(name);
        name->setFont(big);
        name->adjustSize();
        name->move(20, (kRowHeight - name->height()) / 2);
        row.SubdivLabel = new QLabel(row.panel);
        row.SubdivLabel->setObjectName(QStringLiteral("SubdivLabel"));
        QFont labelFont = row.SubdivLabel->font();
        labelFont.setPixelSize(18);
        row.SubdivLabel->setFont(labelFont);
        // Placed from the right edge: on a screen 1024 wide the row is 984, the label takes 484 to
        // 784 and the button 804 to 954, so they do not overlap.
        row.SubdivLabel->setGeometry(width - 500, 0, 300, kRowHeight);
        row.button = touchButton(row.panel, "btShift", QString());
        row.button->setFixedSize(2 * 75, std::min(2 * 25, kRowHeight - 6));
        row.button->move(width - row.button->width() - 30, (kRowHeight - row.button->height()) / 2);
        // The handler keeps the id and not a Row pointer: appending to m_rows may move the rows,
        // and a rebuild replaces them.
        const std::int64_t sub = row.subdivisionId;
        connect(row.button, &QPushButton::clicked, this, [this, sub] { RowButtonClick(sub); });
        m_rows.append(row);
        readShiftLabel(m_rows.last());
        row.panel->show();
    }
    m_box->resize(width, std::max<int>(1, static_cast<int>(m_rows.size())) * kRowHeight);
    updateScrollButtons();
    RecreateCalculatorWindow();
}

// Writes the open shift's start and starter to the label and picks the button's caption by whether
// that text is empty, the same test RowButtonClick uses to choose between opening and closing.
void TfFRONT_SHIFTS::readShiftLabel(Row& row)
{
    QString text;
    const std::int64_t shift = GetLastOpenShift(0, row.subdivisionId);
    if (shift > 0) {
        const QVariant start = SqlExecValue(QStringLiteral("select DT_START from JOR_SHIFTS where ID = :ID"), {id(shift)});
        const QVariant starter = SqlExecValue(QStringLiteral("select E.CODE_NAME from JOR_SHIFTS S, DIC_EMPLOYEE E "
                                                             "where S.ID = :ID and S.STARTER_ID = E.ID"),
                                              {id(shift)});
        if (start.isValid() && !start.isNull())
            text = QLocale().toString(start.toDateTime(), QLocale::ShortFormat);
        if (starter.isValid() && !starter.isNull())
            text += QStringLiteral(" (") + starter.toString() + QLatin1Char(')');
    }
    row.SubdivLabel->setText(text);
    row.button->setText(message(text.isEmpty() ? QStringLiteral("openshifts") : QStringLiteral("closeshifts")));
}

TfFRONT_SHIFTS::Row* TfFRONT_SHIFTS::rowOf(std::int64_t subdivisionId)
{
    for (Row& r : m_rows)
        if (r.subdivisionId == subdivisionId)
            return &r;
    return nullptr;
}

void TfFRONT_SHIFTS::scrollBy(int delta)
{
    QScrollBar* bar = sbParent->verticalScrollBar();
    bar->setValue(bar->value() + delta);
}

void TfFRONT_SHIFTS::updateScrollButtons()
{
    // Equal heights need no scrolling: in a view of 924 pixels 14 rows just fit, while 15 make 990
    // and bring up the bar and both arrows.
    const bool scrolls = m_box->height() > sbParent->height();
    sbParent->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    btUp->setVisible(scrolls);
    btDown->setVisible(scrolls);
}

void TfFRONT_SHIFTS::RowButtonClick(std::int64_t subdivisionId)
{
    Row* row = rowOf(subdivisionId);
    if (!row)
        return;
    if (row->SubdivLabel->text().isEmpty())
        OpenShift(subdivisionId);
    else
        CloseShift(subdivisionId);
}

// Any answer but 1, null included, refuses the change. The warning is shown here, so the callers
// just return.
bool TfFRONT_SHIFTS::CheckListAllows(std::int64_t subdivisionId, bool closing)
{
    if (HasFrontRight(QStringLiteral("CAN_SKIP_CHECK_LIST")))
        return true;
    if (SqlExecValue(QStringLiteral("select CAN_WORK from Z$FRONT_CHECK_CHECK_LIST(:SUBDIV_ID, :OPEN_CLOSE)"),
                     {id(subdivisionId), closing ? 1 : 0})
            .toInt() == 1)
        return true;
    if (TUDBDialogs* d = MainDialogs())
        d->Warning(d->GetMessage(QStringLiteral("cantchangeshiftchecklist")));
    return false;
}

// The right, the confirmation, the check list and the folder are settled before the transaction is
// made, so none is held open while the user decides. A missing right returns without a message.
void TfFRONT_SHIFTS::OpenShift(std::int64_t subdivisionId)
{
    if (!HasFrontRight(QStringLiteral("CAN_OPEN_SHIFTS")))
        return;
    Row* row = rowOf(subdivisionId);
    TUDBDialogs* d = MainDialogs();
    if (!row || !d || !d->Confirm(FormatMessageArgs(d->GetMessage(QStringLiteral("confirmopenshifts")), {row->name})))
        return;
    if (!CheckListAllows(subdivisionId, false))
        return;
    std::unique_ptr<fbsql::Transaction> tr;
    try {
        const QVariant folder = WsOption(QStringLiteral("DEF_PATH_SHIFTS"));
        // toLongLong gives 0 for text that is not a number, so null, blank, 0 and a value such as
        // abc are all refused.
        if (folder.isNull() || folder.toString().trimmed().isEmpty() || folder.toLongLong() == 0) {
            ShowErrorMessage(QStringLiteral("defpathshiftsnull"));
            return;
        }
        tr = CreateMainWriteTransaction();
        SqlExecProcedure(QStringLiteral("FRONT_SHIFTS_OPEN"),
                         {id(CurrentSession().UserID()), id(CurrentSession().WSID()), CurrentSession().EmployeeID(),
                          id(subdivisionId), folder},
                         tr.get());
        // The devices run after the procedure but before the commit, so a false answer can still
        // take back the database's opening. The label then needs no rereading, as the shift's
        // state is unchanged.
        if (!FiscalAutoShift(subdivisionId, false)) {
            tr->rollback();
            return;
        }
        tr->commit();
    } catch (const std::exception& e) {
        // The transaction is null when the failure came before it was made and inactive once it
        // has ended; neither may be rolled back.
        if (tr && tr->isActive())
            tr->rollback();
        showFailure(e, failureText(e), QStringLiteral("cantopenshifts"));
    }
    // Looked up again, because the first pointer would dangle if the rows were rebuilt while a
    // dialog was up. This also runs after an exception, so the row shows what the database holds.
    if ((row = rowOf(subdivisionId)))
        readShiftLabel(*row);
}

void TfFRONT_SHIFTS::CloseShift(std::int64_t subdivisionId)
{
    if (!HasFrontRight(QStringLiteral("CAN_CLOSE_SHIFTS")))
        return;
    Row* row = rowOf(subdivisionId);
    TUDBDialogs* d = MainDialogs();
    if (!row || !d || !d->Confirm(FormatMessageArgs(d->GetMessage(QStringLiteral("confirmcloseshifts")), {row->name})))
        return;
    if (!CheckListAllows(subdivisionId, true))
        return;
    std::unique_ptr<fbsql::Transaction> tr;
    try {
        tr = CreateMainWriteTransaction();
        // Read before the procedure: afterwards the shift is no longer open and could not be found
        // this way, yet the printing below needs its id.
        const std::int64_t shift = GetLastOpenShift(0, subdivisionId);
        SqlExecProcedure(QStringLiteral("FRONT_SHIFTS_CLOSE"),
                         {id(CurrentSession().UserID()), id(CurrentSession().WSID()), CurrentSession().EmployeeID(),
                          id(subdivisionId)},
                         tr.get());
        if (!FiscalAutoShift(subdivisionId, true)) {
            tr->rollback();
            return;
        }
        // Printing waits for the commit, so no document comes out for a closing that was rolled
        // back.
        tr->commit();
        // The shift's documents; the workstation's own subdivision also gets its closing.
        PrintCheck(shift, 5, false, nullptr);
        if (subdivisionId == GetCashSubdivisionID())
            PrintCheck(shift, 6, false, nullptr);
    } catch (const std::exception& e) {
        if (tr && tr->isActive())
            tr->rollback();
        QString text = failureText(e);
        static const QLatin1String key("cantcloseshifssn");
        // The error text can carry this key followed at once by a subdivision's id. From
        // cantcloseshifssn12 the loop collects 12, stopping at the first character that is not a
        // digit, and the message names subdivision 12. The same key also fetches the message, so
        // its spelling has to match in both places.
        const qsizetype at = text.indexOf(key);
        if (at >= 0) {
            QString digits;
            for (qsizetype i = at + key.size(); i < text.size() && text.at(i).isDigit(); ++i)
                digits += text.at(i);
            const QString name = SqlExecValue(QStringLiteral("select NAME from DIC_SUBDIVISION where ID = :ID"),
                                              {id(digits.toLongLong())})
                                     .toString();
            d->Error(FormatMessageArgs(d->GetMessage(key), {name}));
        } else {
            showFailure(e, text, QStringLiteral("cantcloseshifts"));
        }
    }
    if ((row = rowOf(subdivisionId)))
        readShiftLabel(*row);
}

// With no device bound the loop is skipped and the answer is true, so the change rests on the
// database alone. If a hard device fails and a soft one after it succeeds, the answer is false; if
// only soft ones fail, it is true.
bool TfFRONT_SHIFTS::FiscalAutoShift(std::int64_t subdivisionId, bool closing)
{
    TResults devices;
    SqlSelectRows(QStringLiteral("select distinct CR.FP_DEVICE_ID, CR.IS_FP_HARD_AUTOSHIFT, F.NAME from "
                                 "CFG_WS_CENTER_RESP_MERCHANTS CR left join CFG_FISCALS F on F.ID = CR.FP_DEVICE_ID "
                                 "where CR.WS_ID = :WS_ID and CR.FP_SUBDIV_AUTOSHIFT_ID = :SUBDIV_ID and "
                                 "CR.FP_DEVICE_ID is not null and CR.FP_DEVICE_ID > 0"),
                  {id(CurrentSession().WSID()), id(subdivisionId)}, devices);
    TUDBDialogs* d = MainDialogs();
    // Every hard device must succeed: one that failed keeps the change from being made,
    // whatever the devices after it answer.
    bool ok = true;
    for (const QVariantList& v : devices) {
        const std::int64_t device = v.value(0).toLongLong();
        const bool hard = v.value(1).toInt() == 1;
        const QString name = v.value(2).toString();
        bool done = false;
        // Caught for each device separately, so one that throws counts as failed and the loop goes
        // on to the next.
        try {
            if (closing) {
                done = fiscal::FiscalZReport(device);
                if (done && d)
                    d->Information(message(QStringLiteral("fpshiftclosed1")) + QLatin1Char(' ') + name +
                                   QLatin1Char(' ') + message(QStringLiteral("fpshiftclosed2")));
            } else {
                bool applied = false;
                done = fiscal::FiscalOpenShift(applied, device);
                // A device that succeeds without setting applied counts as done but shows no
                // message.
                if (done && applied && d)
                    d->Information(message(QStringLiteral("fpshiftopened1")) + QLatin1Char(' ') + name +
                                   QLatin1Char(' ') + message(QStringLiteral("fpshiftopened2")));
            }
        } catch (const std::exception& e) {
            done = false;
            if (d)
                d->Error(message(closing ? QStringLiteral("fperrorcloseshift") : QStringLiteral("fperroropenshift")) +
                             QLatin1Char(' ') + name,
                         failureText(e));
        }
        if (hard && !done)
            ok = false;
    }
    return ok;
}

void TfFRONT_SHIFTS::acCheckListExecute()
{
    TfFRONT_CHECK_LIST::SetCheckList();
}

} // namespace tarvik
