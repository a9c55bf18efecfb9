// The status machine of a reservation line: preparation, reservation, check-in, check-out
// and cancel of one line or of a whole group, each guarded by the hotel rights, the line's
// client, the operator's confirmations, the door-lock link and the database's checks.
#include "tarvik/hotel/reservation_status.h"

#include "common/mail/uUniversalMail.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uInputDate.h"
#include "tarvik/hotel/guest_history.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/hotel_cheque_lines.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"

#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QThread>

namespace tarvik {

using namespace reservation_line;

namespace {

// Null stands for no door-lock link. Both places in SetStatus that ask about room keys test for it
// first, so without a link the key checks are skipped and the status change goes on.
HotelLockLink* g_lockLink = nullptr;

// Looked up on each call instead of being kept, and it may be null, so each helper below tests it
// before use.
TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// Without a dialog source the message key itself is returned, so callers still get a string they
// can show.
QString text(const QString& key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

// Counts as a refusal when there are no dialogs: a step that needs the operator's yes cannot pass
// unasked.
bool confirmKey(const char* key)
{
    TUDBDialogs* d = dialogs();
    return d && d->Confirm(text(QLatin1String(key)));
}

bool warningConfirmText(const QString& msg)
{
    TUDBDialogs* d = dialogs();
    return d && d->WarningConfirm(msg);
}

void warningKey(const char* key)
{
    if (TUDBDialogs* d = dialogs())
        d->Warning(text(QLatin1String(key)));
}

void errorText(const QString& msg)
{
    if (TUDBDialogs* d = dialogs())
        d->Error(msg);
}

} // namespace

// Reads the rights afresh at each call. The index in set is the status number, so set[3] comes
// from CAN_SET_STATE_3 and must stay in step with the order of the radio buttons.
StatusRights CurrentStatusRights()
{
    StatusRights r;
    for (int i = 0; i < 5; ++i)
        r.set[i] = HasHotelRight(QStringLiteral("CAN_SET_STATE_%1").arg(i));
    // Leaving the cancelled state has its own right, kept apart from set[]. StatusRadioEnabled
    // combines it with the ordinary right for the reservation status, so un-cancelling needs both.
    r.uncancel = HasHotelRight(QStringLiteral("CAN_SET_STATE_4_IN_1"));
    return r;
}

// Starts with every button on, switches off what the present status cannot lead to, then removes
// what the operator has no right to set. The button of the present status goes through the same
// rights filter, so it can be checked and disabled at once.
std::array<bool, 5> StatusRadioEnabled(bool realClient, int status, const StatusRights& rights)
{
    std::array<bool, 5> on{true, true, true, true, true};
    // Shifts the status by one so that 0 is free for a line without a real client, whatever its
    // status. With a real client, status 1 gives kind 2, which leaves Reservation, Accommodation
    // and Canceled; status 3 gives kind 4, which leaves Ouster alone.
    const int kind = realClient ? status + 1 : 0;
    auto off = [&on](std::initializer_list<int> items) {
        for (int i : items)
            on[i] = false;
    };
    switch (kind) {
    case 0:
    case 1:
        off({rsOuster, rsCanceled});
        break;
    case 2:
        off({rsPreparation, rsOuster});
        break;
    case 3:
        off({rsPreparation, rsReservation, rsCanceled});
        break;
    case 4:
        off({rsPreparation, rsReservation, rsAccommodation, rsCanceled});
        break;
    case 5:
        off({rsPreparation, rsAccommodation, rsOuster});
        // Overrides the default "on" for this one button; the loop below can still turn it off
        // when the general reservation right is missing.
        on[rsReservation] = rights.uncancel;
        break;
    default:
        break;
    }
    for (int i = 0; i < 5; ++i)
        on[i] = on[i] && rights.set[i];
    return on;
}

// A group holds lines in several statuses, so a button is on when at least one line already has
// that status or may move to it. With lines in Reservation and Accommodation, everything but
// Preparation is offered, subject to the rights. The sets here mirror the moves in
// CanChangeGroupLineStatus and should be changed together with them.
std::array<bool, 5> GroupStatusRadioEnabled(const QSet<int>& present, const StatusRights& rights)
{
    auto any = [&present](std::initializer_list<int> s) {
        for (int v : s)
            if (present.contains(v))
                return true;
        return false;
    };
    std::array<bool, 5> on{any({rsPreparation}), any({rsPreparation, rsReservation}),
                           any({rsPreparation, rsReservation, rsAccommodation}), any({rsAccommodation, rsOuster}),
                           any({rsReservation, rsCanceled})};
    for (int i = 0; i < 5; ++i)
        on[i] = on[i] && rights.set[i];
    return on;
}

// The moves a group run may make on one line. Un-cancelling is not among them, nor is cancelling a
// line in preparation, and a line already in the target status is skipped because from equals to.
// A target of Preparation matches nothing, so such a run changes no line.
bool CanChangeGroupLineStatus(int from, int to)
{
    return (from == rsPreparation && (to == rsReservation || to == rsAccommodation)) ||
           (from == rsReservation && (to == rsAccommodation || to == rsCanceled)) ||
           (from == rsAccommodation && to == rsOuster);
}

HotelLockLink* HotelControlHelper()
{
    return g_lockLink;
}

// Stores the bare pointer and takes no ownership: the link must stay valid until it is replaced or
// set to null here.
void SetHotelControlHelper(HotelLockLink* link)
{
    g_lockLink = link;
}

// ---------------------------------------------------------------- the single line

void TfJOR_HT_RESERVATION_DT_EDITOR::setUpStatusRadios()
{
    // The handlers below would be connected a second time, and the group box built twice, if this
    // ran again.
    if (m_statusRadiosReady)
        return;
    m_statusRadiosReady = true;
    rbStatus->setEnabled(true);
    for (int i = 0; i < 5; ++i)
        connect(rbStatusItems[i], &QRadioButton::clicked, this, [this, i] {
            // The flag is up while the code itself sets radios or posts a status change, so a
            // click arriving then does not start a second change inside the first.
            if (!m_inStatusClick)
                guarded([this, i] { rbStatusClick(i); });
        });

    // The group's status radio sits between the view radio and the group's lines.
    rgGroupStatus = new QGroupBox(text(QStringLiteral("htgroupstatus")), tsGroups);
    rgGroupStatus->setObjectName(QStringLiteral("rgGroupStatus"));
    rgGroupStatus->setGeometry(4, 58, 980, 80);
    const char* captions[5] = {"Preparation", "Reservation", "Accommodation", "Ouster", "Canceled"};
    for (int i = 0; i < 5; ++i) {
        // The captions of the line's own radio, translated with the form.
        auto* b = new QRadioButton(rbStatusItems[i]->text(), rgGroupStatus);
        // English captions serve as a fallback for a button of the line's own radio that has no
        // text.
        if (b->text().isEmpty())
            b->setText(QString::fromLatin1(captions[i]));
        b->setObjectName(QStringLiteral("rgGroupStatus%1").arg(i));
        // Two columns.
        b->setGeometry(8 + (i / 3) * 300, 20 + (i % 3) * 19, 290, 19);
        rgGroupStatusItems[i] = b;
        connect(b, &QRadioButton::clicked, this, [this, i] {
            if (m_inStatusClick)
                return;
            // The run may have changed several lines, so the grid is read again after it, also
            // when the operator declined.
            guarded([this, i] { SetGroupStatus(i, false); });
            frGroupClients->Refresh();
        });
    }
    // Moves the grid below the new box, which ends at 58 + 80 = 138, leaving a gap of 4.
    frGroupClients->setGeometry(4, 142, 980, 442);
    auto applyView = [this] { rgGroupStatus->setEnabled(IsGroupView()); };
    connect(rgAccomTypeGroup, &QRadioButton::toggled, this, applyView);
    // The toggled signal reports later changes only, so the first state has to be set by hand.
    applyView();
    connect(pcReserv, &QTabWidget::currentChanged, this, [this](int index) {
        // Page changes made before the editor is shown are ignored, as groupTabShown may write the
        // payer into the line and refresh the grid.
        if (m_shown && pcReserv->widget(index) == tsGroups)
            guarded([this] { groupTabShown(); });
    });
    // A double click on a group line makes it the edited line.
    frGroupClients->GridOnDblClick = [this](QObject*, bool& allow) {
        allow = false;
        guarded([this] {
            if (!frGroupClients->hasRows())
                return;
            // The id is taken before the post, while the grid row the operator clicked is still
            // the current one.
            const QVariant target = frGroupClients->qr()->value(QStringLiteral("ID"));
            if (editing())
                line()->post();
            if (!line()->locate(QStringLiteral("ID"), {target}))
                return;
            line()->edit();
            // With -1 SetStatus takes the new line's status as loaded: no questions, no checks and
            // no writes. Keeping the previous line's status would start a real status change, or
            // return early when both lines have the same one.
            FStatus = -1;
            SetStatus(line()->value(QStringLiteral("STATUS")).toInt());
            fillClientFields(*line(), client_id(), work());
            RefreshSums();
            RefreshSaldo();
            frGroupClients->Refresh();
        });
    };
    // The edited line is drawn in bold.
    frGroupClients->GridOnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        dataset::Query* g = frGroupClients->qr();
        // A closed grid or a result without ID gives -1, and a paint call for a row beyond the
        // data is left alone.
        const int f = g ? g->fieldIndex(QStringLiteral("ID")) : -1;
        if (f >= 0 && index.row() < g->rowCount())
            option.font.setBold(g->cellValue(index.row(), f) == line()->value(QStringLiteral("ID")));
    };
}

// Brings the line's radio into agreement with a given status: which buttons are enabled and which
// is checked. SetStatus uses it in two ways, with the old status to put back a refused click and
// with the new one to confirm the change. It does not touch FStatus or the record.
void TfJOR_HT_RESERVATION_DT_EDITOR::applyStatusRadio(int value)
{
    const std::int64_t c = client_id();
    const std::array<bool, 5> on = StatusRadioEnabled(c != 0 && c != DEF_CLIENT_ID, value, CurrentStatusRights());
    QScopedValueRollback guard(m_inStatusClick, true);
    for (int i = 0; i < 5; ++i) {
        rbStatusItems[i]->setEnabled(on[i]);
        rbStatusItems[i]->setChecked(i == value);
    }
}

// Runs before each real status change. A line without a client, or with the default one, is
// refused with a message. Otherwise the names typed on the line are compared with the stored
// client, and a difference needs the operator's consent. A client row that cannot be read refuses
// silently.
bool TfJOR_HT_RESERVATION_DT_EDITOR::CheckClientForStatus()
{
    const std::int64_t c = client_id();
    if (c == 0 || c == DEF_CLIENT_ID) {
        errorKey("setclient");
        return false;
    }
    TParams names;
    if (SqlSelectRow(QStringLiteral("select SURNAME, NAME, SEC_NAME from DIC_CLIENT where ID = :ID"), {id64(c)}, names,
                     work()) <= 0)
        return false;
    const char* fields[3] = {"SURNAME", "NAME", "SEC_NAME"};
    bool same = true;
    for (int i = 0; i < 3; ++i)
        same = same && names.value(i).toString() == line()->value(QLatin1String(fields[i])).toString();
    if (same)
        return true;
    // The names typed are those of the stored client once the line is saved.
    return confirmKey("clientchenge");
}

// Keeps a group from losing its last line in a status: the database's count for the old status
// must be above 1, so with 2 the move is allowed and with 1 it is refused. A line outside a group
// passes without a query.
bool TfJOR_HT_RESERVATION_DT_EDITOR::CanLeaveGroupStatus(int oldStatus)
{
    if (!_is_group)
        return true;
    const int cnt = SqlExecValue(QStringLiteral("select CNT from HT_GET_GROUP_CNT(:OLD_STATUS, :HD_ID, :DEF_CLIENT)"),
                                 {oldStatus, line()->value(QStringLiteral("HD_ID")), id64(DEF_CLIENT_ID)}, work())
                        .toInt();
    if (cnt > 1)
        return true;
    errorKey("cantchangelastgrpclient");
    return false;
}

// Asks the database whether the room is free for the changed period and returns whether the caller
// may go on. Column 0 is the message key, and an empty one means no conflict. With column 2 set to
// 1 the operator gets an error-style yes/no question, otherwise with column 1 set to 1 a warning
// to confirm. A key with neither flag passes silently.
bool TfJOR_HT_RESERVATION_DT_EDITOR::AccomConflictPasses(const QVariant& accId, const QVariant& roomId,
                                                         const QDateTime& from, const QDateTime& to)
{
    TParams row;
    SqlSelectRow(QStringLiteral("select * from JOR_HT_ACCOM_CHK_CONFLICT(:ACC_ID, :ROOM_ID, :DATE_FROM, :DATE_TO, "
                                ":TYPE_ID)"),
                 {accId, roomId, from, to, QVariant()}, row);
    const QString key = row.value(0).toString();
    if (key.isEmpty())
        return true;
    TUDBDialogs* d = dialogs();
    if (row.value(2).toInt() == 1)
        return d && d->MsgDlg(text(key), {}, mtError, {mbYes, mbNo}) == mrYes;
    if (row.value(1).toInt() == 1)
        return warningConfirmText(text(key));
    return true;
}

// Has the database work out the services for the client, room, price type and actual start. It
// reads FACT_START from the line, so the caller must set that first. The default client is left
// out, and without an accommodation row the room is passed as null.
void TfJOR_HT_RESERVATION_DT_EDITOR::SetAvailableServices()
{
    const std::int64_t c = client_id();
    if (c == DEF_CLIENT_ID)
        return;
    QVariant room;
    if (frAccom->qr() && frAccom->qr()->isActive() && frAccom->hasRows())
        room = frAccom->qr()->value(QStringLiteral("ROOM_ID"));
    if (editing()) {
        // Pending values are written before the procedure runs, and the line is opened again at
        // once because the caller goes on editing it.
        line()->post();
        line()->edit();
    }
    SqlExecValue(
        QStringLiteral("execute procedure SET_AVALIB_SERV(:CLIENT_ID, :ROOM_ID, :TYPE_PRICE_ID, :FACT_START)"),
        {id64(c), room, line()->value(QStringLiteral("TYPE_PRICE_ID")), line()->value(QStringLiteral("FACT_START"))},
        work());
}

// Builds the check-out letter from workstation options and the client's record. It ends quietly
// when the option is off, the client is not found, or there is no address or text, so a missing
// letter does not hold up the check-out.
void TfJOR_HT_RESERVATION_DT_EDITOR::SendCheckoutMail()
{
    if (WsOptionInt(QStringLiteral("USE_HT_OUTCOMING_SEND_EMAIL")) != 1)
        return;
    std::unique_ptr<dataset::Query> client =
        SqlOpenQuery(QStringLiteral("select * from DIC_CLIENT where ID = :ID"), {id64(client_id())});
    if (client->isEmpty())
        return;
    const QString address = client->value(QStringLiteral("EMAIL")).toString().trimmed();
    if (address.isEmpty())
        return;
    QString body = SqlSelectString(QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS_EX where WS_ID = :WS_ID and "
                                                  "PARAM_NAME = 'HT_OUTCOMING_MESSAGE'"),
                                   {id64(CurrentSession().WSID())});
    if (body.isEmpty())
        return;
    // Each column of the client's record can be a placeholder in square brackets, in either letter
    // case: [NAME] and [name] are both replaced by the NAME column. A bracketed word that matches
    // no column or inserted value stays in the text.
    for (int i = 0; i < client->fieldCount(); ++i)
        body.replace(QLatin1Char('[') + client->fieldDef(i).name + QLatin1Char(']'), client->field(i).asString(),
                     Qt::CaseInsensitive);
    auto mail = std::make_unique<TuEMail>();
    TuEMailOptions& o = mail->GetEMailOptions();
    o.Host = WsOption(QStringLiteral("HT_OUTCOMING_HOST")).toString();
    o.Port = WsOptionInt(QStringLiteral("HT_OUTCOMING_PORT"));
    // One setting feeds both fields: UseSSL is true for the value 1 alone, while the TLS mode is
    // derived from the full value.
    o.UseSSL = WsOptionInt(QStringLiteral("HT_OUTCOMING_USE_SSL")) == 1;
    o.Tls = MailTlsFromSetting(WsOptionInt(QStringLiteral("HT_OUTCOMING_USE_SSL")));
    o.User = WsOption(QStringLiteral("HT_OUTCOMING_LOGIN")).toString();
    o.Password = WsOption(QStringLiteral("HT_OUTCOMING_PASS")).toString();
    o.MailFrom = WsOption(QStringLiteral("HT_OUTCOMING_MAIL_FROM")).toString();
    o.MailSubject = WsOption(QStringLiteral("HT_OUTCOMING_MAIL_THEME")).toString();
    mail->MailMessage().Body = body.split(QLatin1Char('\n'));
    const QString attachment = WsOption(QStringLiteral("HT_OUTCOMING_ATTACHMENT")).toString();
    // A configured file that no longer exists is left out, and the letter goes without it.
    if (!attachment.isEmpty() && QFile::exists(attachment))
        mail->MailMessage().Attachments << attachment;
    // Sent in the background: the desk does not wait for the mail server.
    auto job = std::make_shared<TuSendEMail>();
    job->fTitle = o.MailSubject;
    job->fAddress = address;
    job->fEmail = std::move(mail);
    QThread* worker = QThread::create([job] { job->Execute(); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void TfJOR_HT_RESERVATION_DT_EDITOR::EnableServicesAfterUncancel()
{
    if (frJOR_CHECKS->acAdd)
        frJOR_CHECKS->acAdd->setEnabled(true);
    cbTYPE_PRICE_ID->setEnabled(true);
    cbTYPE_SETL_ID->setEnabled(true);
}

// Moves the line to another status or leaves all as it was. Every refusal goes through back(),
// since the click has already moved the radio. Success is seen by FStatus having changed. The
// method sets the actual dates on the line but not its STATUS field, which rbStatusClick writes.
// With FStatus at -1 the whole block of checks is passed over and the status is simply shown.
void TfJOR_HT_RESERVATION_DT_EDITOR::SetStatus(int value)
{
    if (value == FStatus)
        return;
    auto back = [this] { applyStatusRadio(FStatus); };
    if (FStatus != -1) {
        if (!CheckClientForStatus())
            return back();
        QDateTime dt = GetServerDateTime();
        if (!CanLeaveGroupStatus(FStatus))
            return back();
        const StatusRights rights = CurrentStatusRights();
        const QVariant lineId = line()->value(QStringLiteral("ID"));
        // Both stay null when the accommodation list is closed or empty; the lock link then gets 0
        // for them.
        QVariant accId, roomId;
        if (frAccom->qr() && frAccom->qr()->isActive() && frAccom->hasRows()) {
            accId = frAccom->qr()->value(QStringLiteral("ID"));
            roomId = frAccom->qr()->value(QStringLiteral("ROOM_ID"));
        }
        HotelLockLink* lock = HotelControlHelper();
        const QDateTime planStart = line()->value(QStringLiteral("PLAN_START_DATE")).toDateTime();
        const QDateTime planStop = line()->value(QStringLiteral("PLAN_STOP_DATE")).toDateTime();
        bool go = false;
        switch (value) {
        case rsReservation:
            if (!rights.set[rsReservation])
                return back();
            go = confirmKey(FStatus == rsPreparation ? "armconfirm" : "armconfirmfc");
            // Made when a line in preparation is reserved, but not when a cancelled one is taken
            // back.
            if (go && FStatus == rsPreparation)
                chequeLines->CreateReservationCheque();
            break;
        case rsAccommodation: {
            if (!rights.set[rsAccommodation])
                return back();
            if (lock && !lock->CanAccom(roomId.toLongLong())) {
                // The radio is put back before the message, so the old status is already shown
                // while the dialog is open.
                back();
                errorKey("hcprevnotreturnedkey");
                return;
            }
            go = confirmKey("accconfirm");
            // Asks for the arrival time until the database accepts it or the operator gives up.
            // Each turn starts from the time entered last, because dt is kept between turns.
            while (go) {
                if (!TfInputDateTime::InputDateTime(text(QStringLiteral("accfactdate")), dt, true)) {
                    go = false;
                    break;
                }
                const QString key =
                    SqlExecValue(QStringLiteral("select * from HT_CHK_FACT(:ID, null, :NEW_FACT_START, null, null, 0)"),
                                 {lineId, dt}, work())
                        .toString();
                if (key.isEmpty())
                    break;
                // An arrival before the plan is a refusal that can be lifted. With a planned start
                // of 14:00 and 12:00 entered, the operator may agree to early entry; if the room
                // is free from 12:00, the accommodation's start is moved there. If the room check
                // fails, the time is asked again, and a "no" here shows the database's message
                // first.
                if (planStart.isValid() && dt < planStart && confirmKey("doearlyentry")) {
                    if (AccomConflictPasses(accId, roomId, dt, planStop)) {
                        SqlExecValue(
                            QStringLiteral("update JOR_HT_ACCOM set DATE_START = :TIME_START where HD_ID = :ID"),
                            {dt, lineId}, work());
                        break;
                    }
                    continue;
                }
                errorText(text(key));
            }
            if (go) {
                // FACT_START has to be set before SetAvailableServices, which passes it to the
                // database. The accommodation list is read again last, as its start may have been
                // moved above.
                ensureEditing();
                line()->setValue(QStringLiteral("FACT_START"), dt);
                SetAvailableServices();
                frAccom->Refresh();
            }
            break;
        }
        case rsOuster: {
            if (!rights.set[rsOuster])
                return back();
            if (lock && !lock->CanOut(accId.toLongLong(), roomId.toLongLong())) {
                back();
                errorKey("hcnotreturnedkey");
                return;
            }
            // Counts what is still open on the line. It is a lambda because the counts are taken
            // twice: before the rights check and again after the operator's confirmations, which
            // may have stayed open for some time.
            auto outState = [&] {
                TParams s;
                SqlSelectRow(QStringLiteral("select OUTSTANDING_CNT, UNPOSTED_CNT, UNPAID_CNT from HT_OUT_STATE(:ID)"),
                             {lineId}, s, work());
                return s;
            };
            TParams state = outState();
            // Without this right open items block the check-out; with it they lead to warnings the
            // operator can accept further down.
            if (!HasHotelRight(QStringLiteral("CAN_OUSTER_EMPLOYEE"))) {
                const bool services = state.value(0).toInt() > 0;
                if (services || (FStatus == rsAccommodation && FSaldo < 0)) {
                    back();
                    // Picks the message by what is open. Two outstanding services with a balance
                    // of -100 give the combined one, services alone the second, a negative balance
                    // alone the third.
                    warningKey(services && FSaldo < 0 ? "ousteroutall"
                               : services             ? "ousternotfixedcc"
                                                      : "oustersaldopresent");
                    return;
                }
                if (FStatus == rsAccommodation && (state.value(1).toInt() > 0 || state.value(2).toInt() > 0)) {
                    back();
                    warningKey("ousternotfixedcc");
                    return;
                }
            }
            if (!confirmKey("outconfirm"))
                return back();
            if (FSaldo < 0 && !warningConfirmText(text(QStringLiteral("saldopresent"))))
                return back();
            // The reason returned by the database is a message key. For a single line the operator
            // may accept it and go on; a group run leaves such a line as it is.
            const QString refusal =
                SqlExecValue(QStringLiteral("SELECT ERR FROM HT_CAN_OUT(:ID)"), {lineId}, work()).toString();
            if (!refusal.isEmpty() && !warningConfirmText(text(refusal)))
                return back();
            state = outState();
            if (state.value(0).toInt() > 0 && !warningConfirmText(text(QStringLiteral("notfixedcc"))))
                return back();
            const QVariant factStart = line()->value(QStringLiteral("FACT_START"));
            for (;;) {
                const bool entered = TfInputDateTime::InputDateTime(text(QStringLiteral("outfactdate")), dt, true);
                // Except for an administrator, a day other than the workstation's current date
                // ends the check-out instead of asking again.
                if (dt.date() != QDate::currentDate() && !CurrentSession().IsAdmin()) {
                    errorKey("cantsetnotcurrentdate");
                    return back();
                }
                if (!entered)
                    return back();
                const QString key =
                    SqlExecValue(QStringLiteral("select * from HT_CHK_FACT(:ID, null, :NEW_FACT_START, null, "
                                                ":NEW_FACT_STOP, 0)"),
                                 {lineId, factStart, dt}, work())
                        .toString();
                if (key.isEmpty())
                    break;
                // The counterpart of early entry: a departure after the planned stop needs consent
                // and a room free up to the new time, and then the accommodation's stop is moved.
                // With a planned stop of 12:00 and 15:00 entered, the room is checked from the
                // planned start to 15:00.
                if (planStop.isValid() && dt > planStop && confirmKey("dolateexit")) {
                    if (AccomConflictPasses(accId, roomId, planStart, dt)) {
                        SqlExecValue(QStringLiteral("update JOR_HT_ACCOM set DATE_STOP = :TIME_STOP where HD_ID = :ID"),
                                     {dt, lineId}, work());
                        break;
                    }
                    continue;
                }
                errorText(text(key));
            }
            ensureEditing();
            line()->setValue(QStringLiteral("FACT_STOP"), dt);
            SendCheckoutMail();
            // DATE_STOP may have been moved in the database, so the list is read again.
            frAccom->Refresh();
            go = true;
            break;
        }
        case rsCanceled:
            if (lock && !lock->CanOut(accId.toLongLong(), roomId.toLongLong())) {
                back();
                errorKey("hcnotreturnedkey");
                return;
            }
            go = warningConfirmText(text(QStringLiteral("doyouwishcancel")));
            break;
        default:
            go = true;
            break;
        }
        if (!go)
            return back();
        if (FStatus == rsCanceled && value == rsReservation)
            EnableServicesAfterUncancel();
    }
    // Reached by a change that passed and by a mere load. FStatus is changed only here in this
    // method, so up to this point back() can still restore the old button.
    applyStatusRadio(value);
    FStatus = value;
    UpdateAutoPayButton();
}

// Carries a click through to the record. The outcome is read from FStatus, because SetStatus
// returns nothing: an unchanged value means refused or already set, and then neither the log nor
// the line is written.
void TfJOR_HT_RESERVATION_DT_EDITOR::rbStatusClick(int item)
{
    const int old = FStatus;
    SetStatus(item);
    if (FStatus == old)
        return;
    SqlExecValue(
        QStringLiteral("execute procedure ADD_TO_RESERVATION_LOG(:USER_ID, :EMPLOYEE_ID, :RESERV_DT_ID, "
                       ":OPERATION)"),
        {id64(CurrentSession().UserID()), CurrentSession().EmployeeID(), line()->value(QStringLiteral("ID")), FStatus},
        work());
    ensureEditing();
    line()->setValue(QStringLiteral("STATUS"), FStatus);
    if (FStatus == rsReservation)
        THotelFunctions::SendReservToSms(line()->value(QStringLiteral("ID")).toLongLong(), client_id(),
                                         *mainConnection(), work(), false);
    if (FStatus == rsCanceled || old == rsCanceled) {
        // A cancel and an un-cancel are saved at once.
        QScopedValueRollback guard(m_inStatusClick, true);
        line()->post();
        RefreshSaldo();
        line()->refreshRecord();
        line()->edit();
    }
}

// ---------------------------------------------------------------- the group

void TfJOR_HT_RESERVATION_DT_EDITOR::groupTabShown()
{
    if (line()->value(QStringLiteral("PAYER_ID")).toLongLong() == DEF_CLIENT_ID &&
        line()->value(QStringLiteral("PAYER_TYPE_HID")).toInt() == 2) {
        ensureEditing();
        line()->setValue(QStringLiteral("PAYER_ID"), id64(client_id()));
    }
    frGroupClients->Refresh();
    SetGroupStatus(FStatus, true);
    rgGroupStatus->setEnabled(IsGroupView());
}

// Applies one status to every line that may take it, with one confirmation and one date for the
// whole run. Lines that fail a check keep their status while the others go on. With refreshOnly it
// skips all that and goes straight to the buttons at the end.
void TfJOR_HT_RESERVATION_DT_EDITOR::SetGroupStatus(int value, bool refreshOnly)
{
    QScopedValueRollback guard(m_inStatusClick, true);
    dataset::Query* q = line();
    const int old = q->value(QStringLiteral("STATUS")).toInt();
    bool revert = false;
    if (!refreshOnly) {
        const StatusRights rights = CurrentStatusRights();
        QDateTime dt = GetServerDateTime();
        bool go = true;
        // No client, client 0 and the default client are all treated as "no real guest".
        auto defaultClient = [this](const QVariant& c) {
            return !isSet(c) || c.toLongLong() == 0 || c.toLongLong() == DEF_CLIENT_ID;
        };
        switch (value) {
        case rsReservation:
            if (!rights.set[rsReservation])
                return;
            go = confirmKey("armconfirm");
            break;
        case rsAccommodation: {
            if (!rights.set[rsAccommodation])
                return;
            if (!IsGroupView()) {
                if (defaultClient(frGroupClients->hasRows() ? frGroupClients->qr()->value(QStringLiteral("CLIENT_ID"))
                                                            : q->value(QStringLiteral("CLIENT_ID")))) {
                    errorKey("defclient");
                    go = false;
                }
            } else {
                // The count below is made in the database, so a client just chosen on the open
                // line must be posted to be counted.
                if (editing())
                    q->post();
                // True when no line of the reservation has a real client. One real client is
                // enough for the run to start.
                const bool all =
                    SqlExecValue(QStringLiteral("select count(*) from JOR_HT_RESERVATION_DT where HD_ID = :HD_ID and "
                                                "coalesce(CLIENT_ID, 0) not in (0, :DEF_CLIENT)"),
                                 {q->value(QStringLiteral("HD_ID")), id64(DEF_CLIENT_ID)}, work())
                        .toInt() == 0;
                if (all) {
                    errorKey("alldefclientingroup");
                    go = false;
                }
            }
            if (go)
                go = confirmKey("accconfirm") &&
                     TfInputDateTime::InputDateTime(text(QStringLiteral("accfactdate")), dt, true);
            break;
        }
        case rsOuster:
            if (!rights.set[rsOuster])
                return;
            go = confirmKey("outconfirm") &&
                 TfInputDateTime::InputDateTime(text(QStringLiteral("outfactdate")), dt, true);
            if (go && FSaldo < 0)
                go = warningConfirmText(text(QStringLiteral("saldopresent")));
            if (go) {
                TParams s;
                SqlSelectRow(QStringLiteral("select OUTSTANDING_CNT from HT_OUT_STATE(:ID)"),
                             {q->value(QStringLiteral("ID"))}, s, work());
                if (s.value(0).toInt() > 0)
                    go = warningConfirmText(text(QStringLiteral("notfixedcc")));
            }
            break;
        case rsCanceled:
            go = rights.set[rsCanceled] && warningConfirmText(text(QStringLiteral("doyouwishcancelall")));
            break;
        default:
            break;
        }
        revert = !go;
        if (go) {
            // The loop moves the dataset through all its rows, so the current line is remembered
            // by id and found again afterwards.
            const QVariant current = q->value(QStringLiteral("ID"));
            if (editing())
                q->post();
            bool allowance = true; // one message per run
            // A yes to early entry or late exit holds for the remaining lines of the run. A no is
            // not remembered, so the next such line asks again.
            bool earlyAccepted = false, lateAccepted = false;
            auto show = [&allowance](const QString& key) {
                if (allowance && !key.isEmpty()) {
                    allowance = false;
                    errorText(text(key));
                }
            };
            for (int r = 0; r < q->rowCount(); ++r) {
                q->moveTo(r);
                const int from = q->value(QStringLiteral("STATUS")).toInt();
                if (!CanChangeGroupLineStatus(from, value))
                    continue;
                q->edit();
                const QVariant id = q->value(QStringLiteral("ID"));
                const QDateTime planStart = q->value(QStringLiteral("PLAN_START_DATE")).toDateTime();
                const QDateTime planStop = q->value(QStringLiteral("PLAN_STOP_DATE")).toDateTime();
                auto firstAccom = [&] {
                    return SqlExecValue(QStringLiteral("select first 1 ID from JOR_HT_ACCOM where HD_ID = :HD_ID"),
                                        {id}, work());
                };
                auto roomOf = [&](const QVariant& acc) {
                    return SqlExecValue(QStringLiteral("select ROOM_ID from JOR_HT_ACCOM where ID = :ID"), {acc},
                                        work());
                };
                // Empty means the line may change. Each check below either clears it or leaves it
                // set, and a set key keeps the line's status.
                QString key;
                if (value == rsAccommodation) {
                    key = SqlExecValue(
                              QStringLiteral("select * from HT_CHK_FACT(:ID, null, :NEW_FACT_START, null, null, 0)"),
                              {id, dt}, work())
                              .toString();
                    // Same rule as for the single line, but without asking for another time: if
                    // the room is taken, the key stays set and the run moves on to the next line.
                    if (!key.isEmpty() && planStart.isValid() && dt < planStart) {
                        if (earlyAccepted || confirmKey("doearlyentry")) {
                            earlyAccepted = true;
                            const QVariant acc = firstAccom();
                            if (AccomConflictPasses(acc, roomOf(acc), dt, planStop)) {
                                SqlExecValue(QStringLiteral(
                                                 "update JOR_HT_ACCOM set DATE_START = :TIME_START where HD_ID = :ID"),
                                             {dt, id}, work());
                                key.clear();
                            }
                        } else {
                            show(key);
                        }
                    } else {
                        show(key);
                    }
                    if (key.isEmpty()) {
                        q->setValue(QStringLiteral("FACT_START"), dt);
                        q->setValue(QStringLiteral("STATUS"), rsAccommodation);
                    }
                } else if (value == rsOuster) {
                    const bool free = SqlExecValue(QStringLiteral("SELECT * FROM HT_CAN_OUT(:ID)"), {id}, work())
                                          .toString()
                                          .isEmpty();
                    // Shown once per run at most, and it uses up the one message that show() may
                    // give. The line stays as it is, since the change below requires free.
                    if (!free && allowance) {
                        allowance = false;
                        warningConfirmText(text(QStringLiteral("notpaidchecks")));
                    }
                    key = SqlExecValue(QStringLiteral("select * from HT_CHK_FACT(:ID, null, :NEW_FACT_START, null, "
                                                      ":NEW_FACT_STOP, 0)"),
                                       {id, q->value(QStringLiteral("FACT_START")), dt}, work())
                              .toString();
                    if (!key.isEmpty()) {
                        if (planStop.isValid() && dt > planStop) {
                            if (lateAccepted || confirmKey("dolateexit")) {
                                lateAccepted = true;
                                const QVariant acc = firstAccom();
                                if (AccomConflictPasses(acc, roomOf(acc), planStart, dt)) {
                                    SqlExecValue(
                                        QStringLiteral(
                                            "update JOR_HT_ACCOM set DATE_STOP = :TIME_STOP where HD_ID = :ID"),
                                        {dt, id}, work());
                                    key.clear();
                                }
                            } else {
                                show(key);
                            }
                        } else {
                            show(key);
                        }
                    }
                    // Both conditions count: the database allows the departure, and the time was
                    // accepted or the planned stop moved.
                    if (free && key.isEmpty()) {
                        q->setValue(QStringLiteral("FACT_STOP"), dt);
                        q->setValue(QStringLiteral("STATUS"), rsOuster);
                    }
                } else if (value == rsCanceled) {
                    if (from == rsReservation)
                        q->setValue(QStringLiteral("STATUS"), rsCanceled);
                } else {
                    q->setValue(QStringLiteral("STATUS"), value);
                    if (value == rsReservation)
                        EnableServicesAfterUncancel();
                }
                const int now = q->value(QStringLiteral("STATUS")).toInt();
                // Only real changes are logged, each with the line's own id and its new status.
                if (now != from)
                    SqlExecValue(QStringLiteral("execute procedure ADD_TO_RESERVATION_LOG(:USER_ID, :EMPLOYEE_ID, "
                                                ":RESERV_DT_ID, :OPERATION)"),
                                 {id64(CurrentSession().UserID()), CurrentSession().EmployeeID(), id, now}, work());
                // When the line being edited is the one refused with a key, the group radio goes
                // back to its old status, even if other lines were changed.
                if (now == from && !key.isEmpty() && id == current)
                    revert = true;
                q->post();
            }
            // Back on the line that was current, its status applied anew without checks.
            q->locate(QStringLiteral("ID"), {current});
            q->edit();
            FStatus = -1;
            SetStatus(q->value(QStringLiteral("STATUS")).toInt());
        }
    }
    // After a refusal the radio returns to the status the edited line had at the start.
    const int shown = revert ? old : value;
    for (int i = 0; i < 5; ++i)
        rgGroupStatusItems[i]->setChecked(i == shown);
    // After a run that was not reverted, or a plain refresh, the buttons are enabled anew from the
    // statuses now present. They are read cell by cell, so the current row does not move and the
    // line being edited is left alone.
    if (!revert) {
        QSet<int> present;
        const int f = q->fieldIndex(QStringLiteral("STATUS"));
        for (int r = 0; r < q->rowCount(); ++r)
            present.insert(q->cellValue(r, f).toInt());
        const std::array<bool, 5> on = GroupStatusRadioEnabled(present, CurrentStatusRights());
        for (int i = 0; i < 5; ++i)
            rgGroupStatusItems[i]->setEnabled(on[i]);
    }
}

} // namespace tarvik
