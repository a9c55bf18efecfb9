// The guests of a reservation line and their temporary card UIDs: a card read at the
// workstation's reader given to a guest, a guest's card cleared, and the line's client's
// temporary card added or deleted by card entry.
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/read_editor.h"
#include "tarvik/hotel/client_history.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/lock_cards.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"
#include "tarvik/hotel/reservation_status.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace tarvik {

using namespace reservation_line;

namespace {

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

QString text(const char* key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

// The code of a card entered at the workstation, as the client catalogue keeps it.
QString enteredCode()
{
    const CodeEntryWindow& window = codeEntryWindow();
    if (!window)
        return {};
    const QString code = window(nullptr, true);
    if (code.isEmpty())
        return {};
    QString uid;
    devices::CheckClientCode(code, uid);
    return uid;
}

} // namespace

void TfJOR_HT_RESERVATION_DT_EDITOR::buildCardsPage()
{
    tsCards = new QWidget(pcReserv);
    tsCards->setObjectName(QStringLiteral("tsCards"));
    tsCards->resize(988, 588);
    pcReserv->insertTab(pcReserv->indexOf(tsGroups), tsCards, QStringLiteral("Cards"));
    bbCreateUserCard = new QPushButton(QStringLiteral("Write a room card"), tsCards);
    bbCreateUserCard->setObjectName(QStringLiteral("bbCreateUserCard"));
    bbCreateUserCard->setGeometry(4, 4, 300, 28);
    frCardLog = new uGeoGrid::TfrGrid(tsCards);
    frCardLog->setObjectName(QStringLiteral("frCardLog"));
    frCardLog->setGeometry(4, 38, 980, 546);
    frCardLog->setCaptionVisible(false);
}

void TfJOR_HT_RESERVATION_DT_EDITOR::setUpGuestActions()
{
    if (acWriteUID)
        return;
    _can_write_com =
        SqlExecValue(QStringLiteral("select first 1 1 from CFG_HARDWARE where WS_ID = :WS_ID and INTERFACE "
                                    "= 1 and SCAN_TYPE_ID = 1 and HARDWARE_TYPE = 0"),
                     {id64(CurrentSession().WSID())})
            .toInt() == 1;
    acWriteUID = new QAction(text("htwriteuid"), this);
    acWriteUID->setObjectName(QStringLiteral("acWriteUID"));
    acClearUID = new QAction(text("htclearuid"), this);
    acClearUID->setObjectName(QStringLiteral("acClearUID"));
    connect(acWriteUID, &QAction::triggered, this, [this] { guarded([this] { acWriteUIDExecute(); }); });
    connect(acClearUID, &QAction::triggered, this, [this] { guarded([this] { acClearUIDExecute(); }); });
    // Guests are picked from the client catalogue, several at once, and taken off the
    // line; they are not edited or copied here.
    dbgGuests->setCanInsert(true);
    dbgGuests->setCanDelete(true);
    dbgGuests->RemSelByField = QStringLiteral("CLIENT_ID");
    for (QAction* a : {dbgGuests->acEdit, dbgGuests->acCopy}) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    dbgGuests->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        if (a == eacAdd || a == eacDel || a == eacEdit || a == eacCopy) {
            allow = false;
            if (a == eacAdd)
                guarded([this] { AddGuests(); });
            else if (a == eacDel)
                guarded([this] { DeleteGuest(); });
        }
    };
    dbgGuests->pm->addSeparator();
    dbgGuests->pm->addAction(acWriteUID);
    dbgGuests->pm->addAction(acClearUID);
    dbgGuests->AfterScroll = [this](dataset::Query&) { UpdateGuestActions(); };
    connect(pcReserv, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_shown && pcReserv->widget(index) == tsGuest)
            UpdateGuestActions();
    });
    UpdateGuestActions();

    btTemUIDOperations = new QPushButton(text("httempuidops"), tsClient);
    btTemUIDOperations->setObjectName(QStringLiteral("btTemUIDOperations"));
    btTemUIDOperations->setGeometry(600, 556, 380, 24);
    const bool may = HasHotelRight(QStringLiteral("CAN_DO_UID_OPERATIONS"));
    btTemUIDOperations->setVisible(may);
    btTemUIDOperations->setEnabled(may);
    auto* menu = new QMenu(btTemUIDOperations);
    menu->setObjectName(QStringLiteral("pmTempUID"));
    QAction* add = menu->addAction(text("htaddtempuid"));
    add->setObjectName(QStringLiteral("acAddTempUID"));
    QAction* del = menu->addAction(text("htdeltempuid"));
    del->setObjectName(QStringLiteral("acDeleteTempUID"));
    connect(add, &QAction::triggered, this, [this] { guarded([this] { AddTempUIDByCard(); }); });
    connect(del, &QAction::triggered, this, [this] { guarded([this] { DeleteTempUIDByCard(); }); });
    connect(btTemUIDOperations, &QPushButton::clicked, this, [menu] { menu->popup(QCursor::pos()); });

    // The door-lock cards of the stay.
    frCardLog->setTr(work());
    frCardLog->setTru(work());
    frCardLog->setAutoCommit(false);
    frCardLog->setCanInsert(false);
    frCardLog->setCanUpdate(false);
    frCardLog->setCanDelete(false);
    frCardLog->BeforeOpen = [this](dataset::Query& c) { c.setParam(QStringLiteral("FILTER_"), CardLogFilter()); };
    connect(bbCreateUserCard, &QPushButton::clicked, this, [this] { guarded([this] { bbCreateUserCardClick(); }); });
    connect(pcReserv, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_shown || pcReserv->widget(index) != tsCards)
            return;
        bbCreateUserCard->setEnabled(line()->value(QStringLiteral("STATUS")).toInt() < 3);
        guarded([this] {
            if (frCardLog->qr() && frCardLog->qr()->isActive())
                frCardLog->Refresh();
            else
                frCardLog->Open();
        });
    });
}

QString TfJOR_HT_RESERVATION_DT_EDITOR::CardLogFilter()
{
    // Dates in the one form the database reads whatever the workstation's locale.
    auto when = [](const QVariant& v) {
        return QStringLiteral("'%1'").arg(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    };
    dataset::Query* a = frAccom->qr();
    if (!a || !a->isActive() || a->rowCount() == 0)
        // No accommodation: no card belongs to the stay.
        return QStringLiteral("CLIENT_ID = %1 and ROOM_ID = 0").arg(client_id());
    QString filter;
    if (IsGroupView()) {
        QStringList clients, rooms;
        const int c = a->fieldIndex(QStringLiteral("CLIENT_ID")), r = a->fieldIndex(QStringLiteral("ROOM_ID"));
        // The later rows first.
        for (int i = a->rowCount() - 1; i >= 0; --i) {
            clients << QString::number(a->cellValue(i, c).toLongLong());
            rooms << QString::number(a->cellValue(i, r).toLongLong());
        }
        filter = QStringLiteral("CLIENT_ID in (%1) and ROOM_ID in (%2)")
                     .arg(clients.join(QStringLiteral(", ")), rooms.join(QStringLiteral(", ")));
        const int s = a->fieldIndex(QStringLiteral("DATE_START")), e = a->fieldIndex(QStringLiteral("DATE_STOP"));
        const int last = a->rowCount() - 1;
        return filter + QStringLiteral(" and DATE_FROM <= %1 and DATE_TO >= %2")
                            .arg(when(a->cellValue(last, e)), when(a->cellValue(last, s)));
    }
    filter = QStringLiteral("CLIENT_ID = %1 and ROOM_ID = %2")
                 .arg(client_id())
                 .arg(a->value(QStringLiteral("ROOM_ID")).toLongLong());
    return filter + QStringLiteral(" and DATE_FROM <= %1 and DATE_TO >= %2")
                        .arg(when(a->value(QStringLiteral("DATE_STOP"))), when(a->value(QStringLiteral("DATE_START"))));
}

void TfJOR_HT_RESERVATION_DT_EDITOR::bbCreateUserCardClick()
{
    TUDBDialogs* d = dialogs();
    dataset::Query* a = frAccom->qr();
    const bool accom = a && a->isActive() && a->rowCount() > 0;
    if (HotelLockLink* lock = HotelControlHelper()) {
        if (line()->value(QStringLiteral("STATUS")).toInt() < 2) {
            if (d)
                d->Warning(text("hotelctrlonlyaccom"));
            return;
        }
        if (accom && d && d->Confirm(text("writehotelcontrolcard")))
            lock->WriteCard(1, a->value(QStringLiteral("ID")).toLongLong());
        return;
    }
    if (!accom)
        return;
    RoomLocation where;
    GetRoomLocation(a->value(QStringLiteral("ROOM_ID")), where);
    const std::int64_t client = client_id();
    if (client == 0) {
        if (d)
            d->Warning(text("wrninpcilent"));
        return;
    }
    try {
        const QDateTime from = a->value(QStringLiteral("DATE_START")).toDateTime();
        const QDateTime to = a->value(QStringLiteral("DATE_STOP")).toDateTime();
        if (WriteGuestCard(where.roomNum, from, to) == 0) {
            WriteCardLog(CurrentSession().EmployeeID(), QVariant(), id64(client), 1, 0, from, to,
                         a->value(QStringLiteral("ROOM_ID")), where.floorId, where.zoneId, QVariant());
            frCardLog->Refresh();
        }
    } catch (const std::exception& e) {
        if (d)
            d->Error(text("cantcreatecard"), QString::fromUtf8(e.what()));
    }
}

int TfJOR_HT_RESERVATION_DT_EDITOR::PersonCount()
{
    int persons = 0;
    for (const char* f : {"CNT_ADULT", "CNT_KID", "CNT_ADD_ADULT", "CNT_ADD_KID", "CNT_KID_F"})
        persons += line()->value(QLatin1String(f)).toInt();
    return persons;
}

void TfJOR_HT_RESERVATION_DT_EDITOR::AddGuests()
{
    if (!dbgGuests->acAdd->isEnabled())
        return;
    std::optional<TArVar> marked;
    const QVariant picked = GetRecordEx(
        QVariant(),
        [] {
            auto* f = new TfDIC_CLIENT();
            f->setAttribute(Qt::WA_DeleteOnClose, false);
            return static_cast<TfDicEx*>(f);
        },
        &marked, QString(), true, work(), this, true);
    QVariantList chosen;
    if (marked && !marked->isEmpty())
        chosen = *marked;
    else if (picked.isValid() && !picked.isNull())
        chosen << picked;
    if (chosen.isEmpty())
        return;
    dbgGuests->qr()->fetchAll();
    int count = dbgGuests->RecordCount();
    const int persons = PersonCount();
    const QVariant lineId = line()->value(QStringLiteral("ID"));
    if (line()->state() == dataset::State::Insert) {
        // The line must exist before a guest is linked to it.
        line()->post();
        line()->edit();
    }
    for (const QVariant& c : chosen) {
        const qlonglong client = c.toLongLong();
        // The default client stands for nobody; a guest is listed once.
        if (client <= 0 || client == DEF_CLIENT_ID)
            continue;
        if (SqlExecValue(QStringLiteral("select first 1 1 from JOR_HT_RESERV_GUEST where RESERV_ID = :RID and "
                                        "CLIENT_ID = :CID"),
                         {lineId, id64(client)}, work())
                .toInt() == 1)
            continue;
        if (count >= persons) {
            errorKey("toomanyguests");
            break;
        }
        SqlExecValue(QStringLiteral("insert into JOR_HT_RESERV_GUEST (ID, RESERV_ID, CLIENT_ID) values "
                                    "(gen_id(GEN_JOR_HT_RESERV_GUEST_ID, 1), :RID, :CID)"),
                     {lineId, id64(client)}, work());
        ++count;
    }
    dbgGuests->Refresh();
    UpdateGuestActions();
}

void TfJOR_HT_RESERVATION_DT_EDITOR::DeleteGuest()
{
    if (!dbgGuests->acDel->isEnabled() || !dbgGuests->hasRows())
        return;
    TUDBDialogs* d = dialogs();
    if (!(d && d->Confirm(text("delconfirm"))))
        return;
    SqlExecValue(QStringLiteral("delete from JOR_HT_RESERV_GUEST where ID = :ID and RESERV_ID = :RID"),
                 {dbgGuests->qr()->value(QStringLiteral("ID")), line()->value(QStringLiteral("ID"))}, work());
    dbgGuests->Refresh();
    UpdateGuestActions();
}

void TfJOR_HT_RESERVATION_DT_EDITOR::UpdateGuestActions()
{
    const bool row = dbgGuests->qr() && dbgGuests->qr()->isActive() && dbgGuests->hasRows();
    if (dbgGuests->qr() && dbgGuests->qr()->isActive())
        dbgGuests->qr()->fetchAll();
    dbgGuests->acAdd->setEnabled(dbgGuests->qr() && dbgGuests->qr()->isActive() &&
                                 dbgGuests->RecordCount() < PersonCount());
    const qlonglong guest = row ? dbgGuests->qr()->value(QStringLiteral("CLIENT_ID")).toLongLong() : 0;
    dbgGuests->acDel->setEnabled(row && guest != client_id() && IsNotPayerOfCheques(guest));
    acWriteUID->setEnabled(_can_write_com && row);
    acClearUID->setEnabled(row && dbgGuests->qr()->value(QStringLiteral("STATE_HID")).toInt() == 1);
}

void TfJOR_HT_RESERVATION_DT_EDITOR::acWriteUIDExecute()
{
    if (!acWriteUID->isEnabled())
        return;
    dataset::Query* g = dbgGuests->qr();
    const QVariant guest = g->value(QStringLiteral("CLIENT_ID"));
    TUDBDialogs* d = dialogs();
    if (g->value(QStringLiteral("STATE_HID")).toInt() == 1 && !(d && d->WarningConfirm(text("confirmoverwritetmpuid"))))
        return;
    QString uid;
    {
        devices::TfCOM_READ_EDITOR reader(this);
        reader.setCodeName(g->value(QStringLiteral("NAME")).toString());
        if (reader.exec() != QDialog::Accepted || reader.sUID().isEmpty())
            return;
        uid = reader.sUID();
    }
    if (SqlExecValue(QStringLiteral("select first 1 1 from DIC_CLIENT where ID <> :CID and UID_TEMP = :UID"),
                     {guest, uid}, work())
            .toInt() == 1) {
        if (!(d && d->WarningConfirm(text("confdelothersametmpuid"))))
            return;
        SqlExecValue(QStringLiteral("update DIC_CLIENT set UID_TEMP = null where UID_TEMP = :UID"), {uid}, work());
    }
    SqlExecValue(QStringLiteral("update DIC_CLIENT set UID_TEMP = :UID where ID = :CID"), {uid, guest}, work());
    dbgGuests->Refresh();
    UpdateGuestActions();
}

void TfJOR_HT_RESERVATION_DT_EDITOR::acClearUIDExecute()
{
    if (!acClearUID->isEnabled())
        return;
    TUDBDialogs* d = dialogs();
    if (!(d && d->Confirm(text("confdeltmpuid"))))
        return;
    SqlExecValue(QStringLiteral("update DIC_CLIENT set UID_TEMP = null where ID = :CID"),
                 {dbgGuests->qr()->value(QStringLiteral("CLIENT_ID"))}, work());
    dbgGuests->Refresh();
    UpdateGuestActions();
}

void TfJOR_HT_RESERVATION_DT_EDITOR::AddTempUIDByCard()
{
    const QString code = enteredCode();
    if (code.isEmpty())
        return;
    const std::int64_t client = client_id();
    const std::int64_t owner = devices::GetClientIDByUID(code);
    if (owner == client)
        return;
    TUDBDialogs* d = dialogs();
    if (owner != -1 && owner > 0) {
        if (!(d && d->Confirm(text("uid_tempconfirm"))))
            return;
        SqlExecValue(QStringLiteral("update DIC_CLIENT set UID_TEMP = null where ID = :ID"), {id64(owner)}, work());
    }
    SqlExecValue(QStringLiteral("update DIC_CLIENT set UID_TEMP = :CODE where ID = :ID"), {code, id64(client)}, work());
    if (d)
        d->Information(text("tempuidadded"));
}

void TfJOR_HT_RESERVATION_DT_EDITOR::btCardSearchClick()
{
    if (!clientGuard("htcantchangeclient"))
        return;
    // Without the right the button changes nothing.
    if (!HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT_BY_CARD")))
        return;
    const QString code = enteredCode();
    if (code.isEmpty())
        return;
    const std::int64_t found = devices::GetClientIDByUID(code);
    if (found > 0) {
        SetClientID(id64(found));
        clearTyped();
    } else if (TUDBDialogs* d = dialogs()) {
        d->Information(text("clientnotfound"));
    }
}

void TfJOR_HT_RESERVATION_DT_EDITOR::acShowClientHistoryExecute()
{
    const std::int64_t client = client_id();
    if (client == 0 || client == DEF_CLIENT_ID)
        return;
    TfJOR_HT_RESERV_CLIENT_HISTORY::ShowClientHistory(client);
}

void TfJOR_HT_RESERVATION_DT_EDITOR::DeleteTempUIDByCard()
{
    const QString code = enteredCode();
    if (code.isEmpty())
        return;
    SqlExecValue(QStringLiteral("update DIC_CLIENT set UID_TEMP = null where UID_TEMP = :UID_TEMP"), {code}, work());
    if (TUDBDialogs* d = dialogs())
        d->Information(text("tempuiddeleted"));
}

} // namespace tarvik
