/*
 * Decides who may pass a turnstile and books passages, top-ups and cash collections through
 * database procedures. The constructor reads the settings, opens the database and, by the
 * configured type, builds either the network server with its print thread or the serial
 * controller, whose callbacks end in tryMove. Database calls made after that first check the
 * shared connection. Their errors become log lines and a refusal, false or 0 for the caller.
 * Receipts are queued for the print thread, which has its own connection.
 */
#include "quoril/core.h"

#include "quoril/check_printing.h"
#include "quoril/mitec_server.h"
#include "quoril/quoril_log.h"
#include "quoril/quoril_sql.h"
#include "quoril/serial_controller.h"

#include <QDir>

#include <stdexcept>
#include <vector>

namespace quoril {

namespace sql = QuorilSqlHelpers;

namespace {
// The turnstile id given for passages over the network. TourniquetIndex uses its first character,
// '3' with code 0x33, so the index is the code appendix followed by 33.
const QString kNetworkId = QStringLiteral("30");

QString errorText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}
} // namespace

TKELVOSKD::TKELVOSKD(const QString& programDir, QObject* parent) : QObject(parent)
{
    const QString iniPath = SettingsFilePath(programDir);
    Log(iniPath);
    m_settings = KelvoSettings::Read(iniPath);

    fbsql::ConnectParams params;
    params.database = m_settings.dbPath;
    params.user = m_settings.dbUser;
    params.password = m_settings.dbPassword;
    params.role = m_settings.dbRole;
    params.charset = QStringLiteral("UNICODE_FSS");
    // The parameters have to be in place before checkConnection, which opens the database for the
    // first time.
    m_db.setParams(params);
    checkConnection();

    {
        sql::Query q(m_db,
                     QStringLiteral("select first 1 T.*, R1.BODY as REP_CLIENT_CHECK, R2.BODY as REP_INCASSATOR_CHECK "
                                    " from TOURNIQUET_SERVICE_OPTIONS T "
                                    " left join REP_REPORTS R1 on R1.ID = T.REP_CHECK_ID "
                                    " left join REP_REPORTS R2 on R2.ID = T.REP_INCASSATOR_ID"),
                     {});
        if (q.next()) {
            const int type = q.value(QStringLiteral("TOURNIQUET_TYPE")).toInt();
            // 1 is a door and 2 the Mitec turnstile. Other numbers, and a null, which reads as 0,
            // mean the card system. Without a row m_type keeps its initial value.
            m_type = type == 1 ? toeDoor : type == 2 ? toeMitecTourniquet : toeCardSystemTourniquet;
            if (m_type == toeMitecTourniquet) {
                m_cardPrefix = q.value(QStringLiteral("CARD_PREFIX")).toString();
                m_cardPostfix = q.value(QStringLiteral("CARD_POSTFIX")).toString();
                m_incasatorCard = q.value(QStringLiteral("INCASATOR_CARD")).toString();
            }
        }
    }

    if (m_type == toeMitecTourniquet) {
        m_brastel = std::make_unique<TMitecBrastel>(m_db.params(), m_settings.venueName);
        // Started before CreditWaitingBills, which may already queue checks.
        m_brastel->Start();
        Log(QStringLiteral("AddressesLocations:"));
        sql::Query q(m_db, QStringLiteral("select * from TOURNIQUET_MITEC_OPTIONS"), {});
        while (q.next()) {
            const int location = q.value(QStringLiteral("DEVICE_LOCATION")).toInt();
            const QString address = q.value(QStringLiteral("DEVICE_ADDRESS")).toString();
            // Locations 0 and 1 are the entry and exit sides of a turnstile, and other values are
            // bill acceptors.
            if (location != 0 && location != 1) {
                // Tested for null because the conversion below would turn a missing subdivision
                // into 0.
                if (!q.isNull(QStringLiteral("SUBDIV_ID")))
                    m_acceptors.Add(address, q.value(QStringLiteral("PRINTER_NAME")).toString(),
                                    q.value(QStringLiteral("IDLE_PAYMENT")).toInt(),
                                    q.value(QStringLiteral("SUBDIV_ID")).toLongLong());
            } else {
                m_locations.Add(address, q.value(QStringLiteral("TOURNIQUET_NUM")).toInt(),
                                location == 0 ? clEnter : clExit);
            }
        }
        // Runs after the acceptors are loaded, since it looks up their printers, and before the
        // server below is started.
        CreditWaitingBills();
        try {
            // A server that cannot start is logged and does not end the construction, so the print
            // thread keeps working.
            m_link = std::make_unique<TDrakonMitecServer>(*this);
            m_link->StartListnening(m_settings.host, m_settings.port, m_cardPrefix, m_cardPostfix, m_incasatorCard);
        } catch (const std::exception& e) {
            Log(QStringLiteral("Try connect error \"%1\"").arg(errorText(e)));
        }
    } else {
        m_kskd = std::make_unique<TKSKD3>(m_settings.comPortName, m_type);
        // The decision goes back through the allow reference. The lambdas hold this object, so the
        // controller must not outlive it.
        m_kskd->FOnEnterTry = [this](const QString& id, const QString& card, bool& allow) {
            allow = TryEnter(id, card);
        };
        m_kskd->FOnExitTry = [this](const QString& id, const QString& card, bool& allow) {
            allow = TryExit(id, card);
        };
    }
}

TKELVOSKD::~TKELVOSKD()
{
    // Bills still waiting for their idle time are credited before the link goes.
    if (m_link) {
        // Caught here because an exception that leaves a destructor terminates the program.
        try {
            m_link->CreditPending();
        } catch (const std::exception& e) {
            Log(errorText(e));
        }
    }
    // The print thread goes last, so that work done while the link shuts down can still queue a
    // check. Its destructor waits for the thread to end.
    m_link.reset();
    m_kskd.reset();
    m_brastel.reset();
}

// Appends the low byte of the id's first character as two upper-case hex digits. "A" gives 41, a
// character with code 11 gives 0B and an empty id gives 00. The appendix keeps its own letter
// case.
QString TKELVOSKD::TourniquetIndex(const QString& turnstileId) const
{
    const ushort code = turnstileId.isEmpty() ? 0 : turnstileId.at(0).unicode();
    return m_settings.codeAppendix + QStringLiteral("%1").arg(code & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// Called before database work. It does not report failure to the caller: if the database stays
// away, the caller's own statement fails and is handled there.
void TKELVOSKD::checkConnection()
{
    if (!m_db.isOpen()) {
        try {
            m_db.open();
        } catch (const std::exception& e) {
            Log(errorText(e));
        }
        return;
    }
    // A connection can still count as open after the server has dropped it, so a small query on a
    // system table tests it.
    try {
        sql::Exec(m_db, QStringLiteral("select 1 from RDB$DATABASE"), {});
    } catch (const std::exception&) {
        // The connection has just failed, so an error while closing it is ignored and the
        // reopening below is still tried.
        try {
            m_db.close();
        } catch (const std::exception&) {
        }
        try {
            m_db.open();
        } catch (const std::exception& e) {
            Log(errorText(e));
        }
    }
}

// Asks a procedure for its verdict: a result above 0 allows the passage, while 0 or less refuses
// it. A database error also refuses, with code 0, so nobody is let through on a failed query.
bool TKELVOSKD::CanMove(const QString& card, const QString& id, const char* procedure, int& resultCode)
{
    resultCode = 0;
    try {
        checkConnection();
        // The procedure is one of two fixed names; the values travel as parameters.
        resultCode = sql::Exec(m_db,
                               QStringLiteral("select RESULT from %1 (:CARD_CODE, :TOURNIQUET_IDX)")
                                   .arg(QLatin1String(procedure)),
                               {card, TourniquetIndex(id)})
                         .toInt();
    } catch (const std::exception& e) {
        Log(QStringLiteral("CanMove error = ") + errorText(e));
        resultCode = 0;
        return false;
    }
    return resultCode > 0;
}

// Books the passage. An error is logged and not returned, so a decision already made by the caller
// stands.
void TKELVOSKD::Move(const QString& card, const QString& id, const char* procedure)
{
    try {
        checkConnection();
        sql::Exec(m_db,
                  QStringLiteral("execute procedure %1 (:CARD_CODE, :TOURNIQUET_IDX)").arg(QLatin1String(procedure)),
                  {card, TourniquetIndex(id)});
    } catch (const std::exception& e) {
        Log(QStringLiteral("Move error = ") + errorText(e));
    }
}

bool TKELVOSKD::execProcedure(const QString& statement, const QVariantList& values)
{
    try {
        checkConnection();
        sql::Exec(m_db, statement, values);
        // True means the statement ran without an exception. The payment code relies on this
        // before it queues a receipt.
        return true;
    } catch (const std::exception& e) {
        Log(QStringLiteral("ExecQuery ") + statement + QStringLiteral(" error = ") + errorText(e));
        return false;
    }
}

// Draws the next id from a named generator. 0 stands for failure, and callers test for it before
// queueing a check.
std::int64_t TKELVOSKD::GetGenId(const QString& generator)
{
    try {
        checkConnection();
        return sql::Exec(m_db, QStringLiteral("select ID from GEN_ID_EX(:GEN_NAME)"), {generator}).toLongLong();
    } catch (const std::exception& e) {
        Log(QStringLiteral("GetGenId error = ") + errorText(e));
        return 0;
    }
}

bool TKELVOSKD::TryEnter(const QString& id, const QString& card)
{
    return tryMove(id, card, true);
}

bool TKELVOSKD::TryExit(const QString& id, const QString& card)
{
    return tryMove(id, card, false);
}

// Common path of both directions for the serial controller: ask, log the answer and, when allowed,
// book the passage at once. The network methods below split this, with CanEnter and CanExit asking
// and Enter and Exit booking.
bool TKELVOSKD::tryMove(const QString& id, const QString& card, bool enter)
{
    Log((enter ? QStringLiteral("Try to Enter ") : QStringLiteral("Try To Exit ")) + id + QLatin1Char(' ') + card);
    int code = 0;
    const bool allow = CanMove(card, id, enter ? "TOURNIQUET_CAN_ENTER" : "TOURNIQUET_CAN_EXIT", code);
    const QString said = allow ? (enter ? QStringLiteral("Allow to Enter ") : QStringLiteral("Allow to  Exit "))
                               : (enter ? QStringLiteral("Disable Enter ") : QStringLiteral("Disable Exit "));
    Log(said + id + QLatin1Char(' ') + card + QStringLiteral(" Result code = ") + QString::number(code));
    if (allow) {
        Log((enter ? QStringLiteral("Enter ") : QStringLiteral("Exit ")) + id + QLatin1Char(' ') + card);
        Move(card, id, enter ? "TOURNIQUET_ENTER" : "TOURNIQUET_EXIT");
    }
    return allow;
}

bool TKELVOSKD::CanEnter(const QString& card, double& saldo, int& resultCode, bool& woman, double& price)
{
    Log(QStringLiteral("Try to Enter 30 ") + card);
    const bool allow = CanMove(card, kNetworkId, "TOURNIQUET_CAN_ENTER", resultCode);
    Log((allow ? QStringLiteral("Allow to Enter 30 ") : QStringLiteral("Disable Enter 30 ")) + card +
        QStringLiteral(" Result code = ") + QString::number(resultCode));
    // Reset first, so the caller does not see old values when the card has no row or the query
    // fails to start.
    saldo = 0;
    price = 0;
    woman = false;
    try {
        checkConnection();
        sql::Query q(m_db,
                     QStringLiteral("select SALDO_SUM, ORIGIN_PRICE, IS_FEMALE from TOURNIQUET_CLIENT_SALDO(:CARD_CODE)"),
                     {card});
        if (q.next()) {
            saldo = q.value(QStringLiteral("SALDO_SUM")).toDouble();
            price = q.value(QStringLiteral("ORIGIN_PRICE")).toDouble();
            woman = q.value(QStringLiteral("IS_FEMALE")).toInt() == 1;
        }
    } catch (const std::exception& e) {
        Log(QStringLiteral("GetClientEnterInfo error = ") + errorText(e));
    }
    // The figures do not affect the verdict: an allowed card stays allowed even when its balance
    // could not be read.
    return allow;
}

bool TKELVOSKD::CanExit(const QString& card, int& resultCode)
{
    Log(QStringLiteral("Try To Exit 30 ") + card);
    const bool allow = CanMove(card, kNetworkId, "TOURNIQUET_CAN_EXIT", resultCode);
    Log((allow ? QStringLiteral("Allow to Exit 30 ") : QStringLiteral("Disable Exit 30 ")) + card +
        QStringLiteral(" Result code = ") + QString::number(resultCode));
    return allow;
}

void TKELVOSKD::Enter(const QString& card)
{
    Log(QStringLiteral("Enter 30 ") + card);
    Move(card, kNetworkId, "TOURNIQUET_ENTER");
}

void TKELVOSKD::Exit(const QString& card)
{
    Log(QStringLiteral("Exit 30 ") + card);
    Move(card, kNetworkId, "TOURNIQUET_EXIT");
}

// True means that the card belongs to a client. The balance is filled in whenever a row comes
// back, so it may be set even with false.
bool TKELVOSKD::GetSaldo(const QString& card, int& saldo)
{
    saldo = 0;
    try {
        checkConnection();
        sql::Query q(m_db, QStringLiteral("select SALDO_SUM, IS_CLIENT from TOURNIQUET_CLIENT_SALDO_2(:CARD_CODE)"),
                     {card});
        if (!q.next())
            return false;
        saldo = q.value(QStringLiteral("SALDO_SUM")).toInt();
        return q.value(QStringLiteral("IS_CLIENT")).toInt() == 1;
    } catch (const std::exception& e) {
        Log(QStringLiteral("GetClientSaldo error = ") + errorText(e));
        saldo = 0;
        return false;
    }
}

void TKELVOSKD::MitecBillAcceptorCreatePayment(const QString& ip, const QString& card, const QString& printer,
                                               std::int64_t subdivId, int cashSum)
{
    try {
        const QString fields = QStringLiteral("Card=%1,CashSum=%2,SubdivId=%3,Ip=%4")
                                   .arg(card)
                                   .arg(cashSum)
                                   .arg(subdivId)
                                   .arg(ip);
        Log(QStringLiteral("Create payment, ") + fields);
        // Drawn before the booking so that the payment and its receipt share one id. The print
        // thread later finds the payment by it.
        const std::int64_t id = GetGenId(QStringLiteral("GEN_JOR_CASH_ID"));
        // The acceptor's address marks the card's logged bills as credited by this top-up.
        const bool booked = execProcedure(
            QStringLiteral("execute procedure TOURNIQUET_CLIENT_CREATE_CASH(:ID, :CARD_CODE, :CASH_SUM, :SUBDIV_ID, "
                           ":DEVICE_ADDRESS)"),
            {qlonglong(id), card, cashSum, qlonglong(subdivId), ip});
        Log(QStringLiteral("Payment created, ") + fields);
        // A check confirms money on the account: none for a top-up that was not booked.
        if (m_brastel && booked && id != 0) {
            Log(QStringLiteral("Add check to queue print"));
            // A client check is looked up by payment id alone, so the address stays empty and the
            // subdivision is -1.
            m_brastel->AddToPrintQueue(TPrintQueue(rtClientCheck, QString(), -1, id, printer));
        }
    } catch (const std::exception& e) {
        Log(QStringLiteral("MitecBillAcceptorCreatePayment error = ") + errorText(e));
    }
}

void TKELVOSKD::LogBill(const QString& ip, int value, std::int64_t subdivId)
{
    Log(QStringLiteral("Enter bill = %1, subdiv = %2, Ip = %3").arg(value).arg(subdivId).arg(ip));
    // The card the bill was taken for: the one the acceptor is serving.
    const TAddressBillAcceptor* a = m_acceptors.GetByIp(ip);
    // An unknown address, or "-1" as the last card, gives an empty string, which is sent below as
    // NULL. The bill is then logged without a card.
    const QString card = a && a->LastCard != QLatin1String("-1") ? a->LastCard : QString();
    execProcedure(
        QStringLiteral("execute procedure TOURNIQUET_LOG_BILL(:SUBDIVISION_ID, :DEVICE_ADDRESS, :DENOMINATION, "
                       ":CARD_CODE)"),
        {qlonglong(subdivId), ip, value, card.isEmpty() ? QVariant() : QVariant(card)});
}

void TKELVOSKD::CreditWaitingBills()
{
    struct Waiting {
        QString address, card;
        std::int64_t subdivId = 0;
    };
    // The list is read to its end first, so its query is finished before the first credit runs on
    // the same connection.
    std::vector<Waiting> waiting;
    try {
        checkConnection();
        sql::Query q(m_db, QStringLiteral("select DEVICE_ADDRESS, CARD_CODE, SUBDIV_ID from TOURNIQUET_WAITING_BILLS"),
                     {});
        while (q.next())
            waiting.push_back({q.value(QStringLiteral("DEVICE_ADDRESS")).toString(),
                               q.value(QStringLiteral("CARD_CODE")).toString(),
                               q.value(QStringLiteral("SUBDIV_ID")).toLongLong()});
    } catch (const std::exception& e) {
        Log(QStringLiteral("CreditWaitingBills error = ") + errorText(e));
        return;
    }
    for (const Waiting& w : waiting) {
        // Caught for each entry, so one that fails is logged and the next is still tried.
        try {
            // Each entry gets its own id and so its own payment. If no id can be had, the loop
            // ends and the remaining entries are left as they are.
            const std::int64_t id = GetGenId(QStringLiteral("GEN_JOR_CASH_ID"));
            if (id == 0)
                return;
            const int sum = sql::Exec(m_db,
                                      QStringLiteral("select CASH_SUM from TOURNIQUET_CREDIT_WAITING_BILLS(:ID, "
                                                     ":DEVICE_ADDRESS, :CARD_CODE)"),
                                      {qlonglong(id), w.address, w.card})
                                .toInt();
            Log(QStringLiteral("Payment left waiting credited at the start, card = %1, sum = %2, address = %3")
                    .arg(w.card)
                    .arg(sum)
                    .arg(w.address));
            const TAddressBillAcceptor* a = m_acceptors.GetByIp(w.address);
            // The printer's name comes from the acceptor's settings, so an address no longer
            // configured gets its credit but no check. The same goes for a sum of 0.
            if (m_brastel && sum > 0 && a)
                m_brastel->AddToPrintQueue(TPrintQueue(rtClientCheck, QString(), -1, id, a->PrinterName));
        } catch (const std::exception& e) {
            Log(QStringLiteral("CreditWaitingBills error = ") + errorText(e));
        }
    }
}

// Queues the collection receipt and books nothing. Its figures are read when the print thread
// takes the job, not at this call.
void TKELVOSKD::IncassatorEnter(const QString& ip, const QString& printer, std::int64_t subdivId)
{
    Log(QStringLiteral("Incassator enter, subdiv=%1,ip=%2").arg(subdivId).arg(ip));
    if (m_brastel)
        m_brastel->AddToPrintQueue(TPrintQueue(rtIncassatorCheck, ip, subdivId, 0, printer));
}

// Books the collection and prints nothing, which is why the printer parameter has no name. An
// error is logged by execProcedure, and its result is not used here.
void TKELVOSKD::MakeIncassation(const QString& ip, const QString&, std::int64_t subdivId)
{
    Log(QStringLiteral("Incassation - subdivId = %1").arg(subdivId));
    execProcedure(QStringLiteral("execute procedure TOURNIQUET_MAKE_INCASSATION(:SUBDIV_ID, :DEVICE_ADDRESS)"),
                  {qlonglong(subdivId), ip});
}

} // namespace quoril
