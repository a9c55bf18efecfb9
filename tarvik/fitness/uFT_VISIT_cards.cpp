// The visit desk's card readers and wristbands: the codes the readers send, the client of
// a wristband, and giving or taking a wristband.
#include "tarvik/fitness/uFT_VISIT.h"

#include "common/fbsql/transaction.h"
#include "common/logging/event_viewer.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/read_editor.h"

#include <QAction>
#include <QPushButton>

namespace tarvik {

using namespace front_values;

// A length of 3 or less falls back to 12, because feed cuts three characters off each code and
// such a length would leave nothing.
TCardCodeAssembler::TCardCodeAssembler(int codeLength, QByteArray start)
    : m_length(codeLength > 3 ? codeLength : 12), m_start(std::move(start))
{
}

// Bytes may come in portions of any size; what does not yet fill a code waits in m_buffer for the
// next call. With length 12 and no start text, 30 bytes give two codes and leave 6 bytes waiting.
QStringList TCardCodeAssembler::feed(const QByteArray& bytes)
{
    QStringList codes;
    m_buffer += bytes;
    for (;;) {
        if (!m_start.isEmpty()) {
            const qsizetype at = m_buffer.indexOf(m_start);
            if (at < 0) {
                // Only what may still begin a start text is kept.
                m_buffer = m_buffer.right(std::min<qsizetype>(m_buffer.size(), m_start.size() - 1));
                return codes;
            }
            // Bytes ahead of the start text are dropped, while the start text itself stays and
            // counts towards both m_length and the code.
            m_buffer.remove(0, at);
        }
        if (m_buffer.size() < m_length)
            return codes;
        // A length of 12 gives a code of at most 9 characters, yet all 12 bytes leave the buffer;
        // otherwise the cut tail would begin the next code.
        QString code = QString::fromLatin1(m_buffer.left(m_length - 3));
        m_buffer.remove(0, m_length);
        code.remove(u';');
        code.remove(u'?');
        codes << code;
    }
}

void TfFT_VISIT::CreateReaderPorts()
{
    FreeReaderPorts();
    BComList = CreateScanners(CurrentSession().WSID(), 1, false,
                              [this](TBComPort& port, const QByteArray& bytes) { ScannerRxChar(port, bytes); });
    OpenScanners(BComList,
                 [](TBComPort& port) { ShowErrorMessage(QStringLiteral("wrongscaninghardware"), port.errorString()); });
}

// Assemblers are matched to ports by position, so they must go together with the ports. One left
// behind would carry a half-read code and the old length over to whichever port takes its place.
void TfFT_VISIT::FreeReaderPorts()
{
    FreeScanners(BComList);
    m_assemblers.clear();
}

void TfFT_VISIT::ScannerRxChar(TBComPort& port, const QByteArray& bytes)
{
    // One assembler per port, made at its first bytes.
    const std::size_t index = [&] {
        for (std::size_t i = 0; i < BComList.size(); ++i)
            if (BComList[i].get() == &port)
                return i;
        return BComList.size();
    }();
    if (index >= BComList.size())
        return;
    if (m_assemblers.size() < BComList.size())
        m_assemblers.resize(BComList.size());
    // Tag serves as the code length and ScanPrefix as the start text. Both are read when the
    // assembler is made, so a later change to them counts after the ports are created again.
    if (!m_assemblers[index])
        m_assemblers[index] = std::make_unique<TCardCodeAssembler>(port.Tag, port.ScanPrefix.toLatin1());
    for (const QString& uid : m_assemblers[index]->feed(bytes)) {
        // A wristband is also a turnstile pass: the viewer sees only its last characters.
        SendToEventViewer(QStringLiteral("sUID = ...") + uid.right(4));
        // One portion can complete several codes. They are looked up in turn, the last one that
        // finds a client wins, and a code without a client is passed over with no message.
        const QVariant client =
            SqlExecValue(QStringLiteral("select ID from DIC_CLIENT where UID_TEMP = :UID"), {uid}, m_tr.get());
        if (asId(client) > 0)
            setClient_ID(asId(client));
    }
}

void TfFT_VISIT::UpdateUIDActions()
{
    acFindUID->setEnabled(HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT_BY_CARD")));
    acWriteUID->setEnabled(FClient_ID > 1);
    acClearUID->setEnabled(FClient_ID > 1);
}

void TfFT_VISIT::acFindUIDExecute()
{
    QString uid;
    const bool ok = withoutReaders([&] {
        devices::TfCOM_READ_EDITOR read(this);
        read.ensureCreated();
        read.setWindowTitle(FormMessage(QStringLiteral("findclientbyuidtemp")));
        read.setCodeName(FCodeName);
        if (read.btOk)
            read.btOk->setEnabled(true);
        const bool accepted = read.exec() == QDialog::Accepted;
        // The code is copied out here because the window is gone once the lambda returns.
        uid = read.sUID();
        return accepted;
    });
    if (ok) {
        const QVariant client = SqlExecValue(
            QStringLiteral("select first 1 ID from DIC_CLIENT where UID_TEMP = :UID_TEMP"), {uid}, m_tr.get());
        if (asId(client) > 0)
            setClient_ID(asId(client));
        else
            ShowInfoMessage(QStringLiteral("clientnotfound"));
    }
    UpdateUIDActions();
}

void TfFT_VISIT::acWriteUIDExecute()
{
    if (FClient_ID <= 1)
        return;
    TUDBDialogs* d = MainDialogs();
    // The list is made just to learn whether this workstation has readers: it gets no handler, is
    // not opened and is dropped at the end of the statement.
    const bool readers = !CreateScanners(CurrentSession().WSID(), 1, false, {}).empty();
    // Having no dialogs object counts as a refusal, so nothing is overwritten without an answer.
    if (readers && given(FUid_temp) &&
        (!d || !d->WarningConfirm(d->GetMessage(QStringLiteral("confirmoverwritetmpuid")))))
        return;
    QString uid;
    const bool ok = withoutReaders([&] {
        devices::TfCOM_READ_EDITOR read(this);
        read.ensureCreated();
        read.setCodeName(FCodeName);
        if (!readers && read.btOk)
            read.btOk->setEnabled(true);
        const bool accepted = read.exec() == QDialog::Accepted;
        uid = read.sUID().trimmed();
        return accepted;
    });
    if (!ok || uid.isEmpty())
        return;
    try {
        // A code belongs to one client at a time. If client 7 holds it and client 9 is to get it,
        // 7 is emptied after a confirmation and then 9 is written.
        if (SqlExecValue(QStringLiteral("select first 1 1 from DIC_CLIENT where ID <> :CID and UID_TEMP = :UID"),
                         {id(FClient_ID), uid})
                .toInt() == 1) {
            if (!d || !d->WarningConfirm(d->GetMessage(QStringLiteral("confdelothersametmpuid"))))
                return;
            SqlExecValue(QStringLiteral("update DIC_CLIENT set UID_TEMP = null where UID_TEMP = :UID"), {uid});
        }
        SqlExecValue(QStringLiteral("update DIC_CLIENT set UID_TEMP = :UID where ID = :CID"), {uid, id(FClient_ID)});
        // Set after the update, so a failed write leaves the old value in the field.
        FUid_temp = uid;
    } catch (const std::exception& e) {
        ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e);
    }
    UpdateUIDActions();
}

void TfFT_VISIT::acClearUIDExecute()
{
    if (FClient_ID <= 1 || !ShowConfirmMessage(QStringLiteral("confdeltmpuid")))
        return;
    SqlExecValue(QStringLiteral("update DIC_CLIENT set UID_TEMP = null where ID = :CID"), {id(FClient_ID)});
    FUid_temp = QVariant();
    UpdateUIDActions();
}

void TfFT_VISIT::btCardSearchClick()
{
    // Without the right or an entry window the current client is kept, and the button simply sets
    // that client again.
    std::int64_t client = FClient_ID;
    if (HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT_BY_CARD")) && codeEntryWindow()) {
        const QString code = withoutReaders([&] { return codeEntryWindow()(this, true); });
        QString uid;
        devices::CheckClientCode(code, uid);
        client = devices::GetClientIDByUID(uid);
    }
    if (client > 0)
        setClient_ID(client);
    else
        ShowInfoMessage(QStringLiteral("clientnotfound"));
}

} // namespace tarvik
