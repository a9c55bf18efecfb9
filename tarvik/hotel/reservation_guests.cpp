// The guests of a reservation line and their temporary card UIDs: a card read at the
// workstation's reader given to a guest, a guest's card cleared, and the line's client's
// temporary card added or deleted by card entry.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/read_editor.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>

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

QVariant id64(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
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
}

void TfJOR_HT_RESERVATION_DT_EDITOR::UpdateGuestActions()
{
    const bool row = dbgGuests->qr() && dbgGuests->qr()->isActive() && dbgGuests->hasRows();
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
