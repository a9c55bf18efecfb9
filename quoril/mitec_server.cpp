/*
 * Talks to the controllers' gateway over a telnet link. Received bytes pass through telnetByte,
 * which answers option requests and gathers lines; ExecLine picks a handler by the line's text,
 * and the handler asks the MitecEvents callbacks and replies through send. A turnstile's card is
 * remembered from its check until the passage event books it. An acceptor's bill is first held,
 * then added to a total, then paid to the card when the acceptor falls idle, another card comes or
 * CreditPending runs. Timers on the Qt event loop drive the idle check, the MAPS request and
 * reconnecting.
 */
#include "quoril/mitec_server.h"

#include "quoril/core.h"
#include "quoril/frame_text.h"
#include "quoril/quoril_log.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

namespace quoril {

namespace {

// A line longer than this is no gateway line: it is logged and dropped.
constexpr qsizetype kMaxLine = 2048;
// How long a lost gateway link waits before it is tried again.
constexpr int kReconnectMs = 2000;

// Telnet command bytes. IAC opens a command, and a data byte of 255 is sent doubled.
constexpr unsigned char IAC = 255, DONT = 254, DO = 253, WONT = 252, WILL = 251, SB = 250, SE = 240;
constexpr unsigned char TTYPE = 24;

const QString kWelcome = QStringLiteral("    Welcome    ");
const QString kExit = QStringLiteral("      Exit      ");
const QString kWoman = QStringLiteral("       W       ");
const QString kMan = QStringLiteral("       M       ");
const QString kUnknownCard = QStringLiteral("  Unknown card  ");

// Thrown by a handler for a malformed line; ExecLine logs it, so a bad line ends only its own
// handling.
struct HandlerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Checks the count first, because QStringList::at must not be called past the end. In "> 0101
// TRANSFER 0 0 A400..." word 2 is the address and word 6 the frame.
QString word(const QStringList& words, int n) // n counts from 1
{
    if (n > words.size())
        throw HandlerError("line too short");
    return words.at(n - 1);
}

// Balances go to the devices as four bytes; a debt shows as 0 rather than breaking the frame.
int frameSaldo(int saldo)
{
    return saldo < 0 ? 0 : saldo;
}

// An empty string passes as well, so the callers also check the frame's length.
bool isHex(const QString& s)
{
    for (const QChar c : s)
        if (!c.isDigit() && !(c >= QLatin1Char('A') && c <= QLatin1Char('F')) &&
            !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    return true;
}

} // namespace

// The lists are held by reference and must outlive this object. A callback may be left empty: each
// use tests it first, and a missing check callback counts as a refusal or an unknown card.
TDrakonMitecServer::TDrakonMitecServer(TAddressTourniquetLocations& locations, TAddressBillAcceptors& acceptors,
                                       MitecEvents events)
    : FAddressTourniquetLocations(locations), FAddressBillAcceptors(acceptors), m_ev(std::move(events))
{
}

TDrakonMitecServer::TDrakonMitecServer(TKELVOSKD& core)
    : TDrakonMitecServer(core.AddressesLocations(), core.AddressBillAcceptors(), {})
{
    // The callbacks keep this plain pointer, so the core must outlive the link. TKELVOSKD declares
    // the link after both lists, and members are destroyed in reverse order.
    TKELVOSKD* c = &core;
    m_ev.CanEnter = [c](const QString& card, double& saldo, int& code, bool& woman, double& price) {
        return c->CanEnter(card, saldo, code, woman, price);
    };
    m_ev.Enter = [c](const QString& card) { c->Enter(card); };
    m_ev.CanExit = [c](const QString& card, int& code) { return c->CanExit(card, code); };
    m_ev.Exit = [c](const QString& card) { c->Exit(card); };
    m_ev.EnterBuffer = [](const QString& t) { quoril::Log(QStringLiteral("Input buffer = \"%1\"").arg(t)); };
    m_ev.SendBuffer = [](const QString& t) { quoril::Log(QStringLiteral("Output buffer = \"%1\"").arg(t)); };
    m_ev.Log = [](const QString& t) { quoril::Log(QStringLiteral("Log \"%1\"").arg(t)); };
    m_ev.GetSaldo = [c](const QString& card, int& saldo) { return c->GetSaldo(card, saldo); };
    m_ev.CreatePayment = [c](const QString& ip, const QString& card, const QString& printer, std::int64_t subdiv,
                             int sum) { c->MitecBillAcceptorCreatePayment(ip, card, printer, subdiv, sum); };
    m_ev.IncassatorEnter = [c](const QString& ip, const QString& printer, std::int64_t subdiv) {
        c->IncassatorEnter(ip, printer, subdiv);
    };
    m_ev.Incassation = [c](const QString& ip, const QString& printer, std::int64_t subdiv) {
        c->MakeIncassation(ip, printer, subdiv);
    };
    m_ev.EnterBill = [c](const QString& ip, int value, std::int64_t subdiv) { c->LogBill(ip, value, subdiv); };
}

TDrakonMitecServer::~TDrakonMitecServer()
{
    if (BillAcceptorsTimer)
        BillAcceptorsTimer->stop();
    if (MapsTimer)
        MapsTimer->stop();
    if (m_reconnectTimer)
        m_reconnectTimer->stop();
    if (IdTelnet) {
        // Signals are cut before the abort, since abort on an open socket emits disconnected,
        // which would run linkLost on an object being destroyed.
        IdTelnet->disconnect(this);
        IdTelnet->abort();
    }
}

// The prefix and postfix are regular expressions for ExtractCard. An empty incasatorCard switches
// collection mode off.
void TDrakonMitecServer::SetCardRules(const QString& cardPrefix, const QString& cardPostfix,
                                      const QString& incasatorCard)
{
    FCardPrefix = cardPrefix;
    FCardPostfix = cardPostfix;
    FIncasatorCard = incasatorCard;
}

// May be called again: the timers are made once and an open link is kept, so a new host or port
// then applies from the next connection. A failed first connection is reported by an exception,
// but the retry and acceptor timers are already running by then, so a caller that catches it still
// has a link that keeps trying.
void TDrakonMitecServer::StartListnening(const QString& host, int port, const QString& cardPrefix,
                                         const QString& cardPostfix, const QString& incasatorCard)
{
    SetCardRules(cardPrefix, cardPostfix, incasatorCard);
    if (!BillAcceptorsTimer) {
        BillAcceptorsTimer = std::make_unique<QTimer>();
        BillAcceptorsTimer->setInterval(500);
        // Single shot: the handler starts it again when it is done, so a slow payment cannot pile
        // up ticks.
        BillAcceptorsTimer->setSingleShot(true);
        connect(BillAcceptorsTimer.get(), &QTimer::timeout, this, [this] { BillAcceptorsTimerExecute(); });
        MapsTimer = std::make_unique<QTimer>();
        MapsTimer->setInterval(45000);
        MapsTimer->setSingleShot(true);
        connect(MapsTimer.get(), &QTimer::timeout, this, [this] { MapsTimerExecute(); });
    }
    BillAcceptorsTimer->stop();
    MapsTimer->stop();
    m_host = host;
    m_port = port;
    if (!m_reconnectTimer) {
        // A lost gateway is asked again every few seconds until it answers.
        m_reconnectTimer = std::make_unique<QTimer>();
        m_reconnectTimer->setInterval(kReconnectMs);
        m_reconnectTimer->setSingleShot(true);
        connect(m_reconnectTimer.get(), &QTimer::timeout, this, [this] { reconnect(); });
    }
    QString connectError;
    if (!Connected()) {
        makeSocket();
        IdTelnet->connectToHost(host, static_cast<quint16>(port));
        // Blocks the thread for up to 5 seconds; later attempts in reconnect do not wait.
        if (!IdTelnet->waitForConnected(5000)) {
            // The socket's own error signal may have dropped it already: its text is kept.
            connectError = IdTelnet ? IdTelnet->errorString() : m_lastLinkError;
            if (connectError.isEmpty())
                connectError = QStringLiteral("the gateway does not answer");
            dropSocket();
            // Marks the outage, so that the connected handler logs the link as restored when a
            // retry succeeds.
            m_lost = true;
            m_reconnectTimer->start();
        }
    }
    // Done without a link too: idle payments need the callbacks and not the gateway.
    if (!FAddressBillAcceptors.IsEmpty()) {
        BillAcceptorsTimerExecute();
        MapsTimerExecute();
    }
    if (!connectError.isEmpty())
        throw std::runtime_error(connectError.toStdString());
}

void TDrakonMitecServer::makeSocket()
{
    IdTelnet = std::make_unique<QTcpSocket>();
    // The parser starts afresh, or half a line or half a telnet command from the old link would
    // run into the first bytes of the new one.
    m_iacState = 0;
    m_sub.clear();
    FBuffer.clear();
    m_dropping = false;
    connect(IdTelnet.get(), &QTcpSocket::readyRead, this, [this] { Receive(IdTelnet->readAll()); });
    connect(IdTelnet.get(), &QTcpSocket::connected, this, [this] {
        if (m_lost)
            log(QStringLiteral("Gateway link restored, %1:%2").arg(m_host).arg(m_port));
        m_lost = false;
    });
    connect(IdTelnet.get(), &QTcpSocket::disconnected, this,
            [this] { linkLost(QStringLiteral("closed by the gateway")); });
    connect(IdTelnet.get(), &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // An error that leaves the socket connected is no lost link; a close by the gateway
        // arrives through the disconnected signal.
        if (IdTelnet && IdTelnet->state() != QAbstractSocket::ConnectedState)
            linkLost(IdTelnet->errorString());
    });
}

// Leaves IdTelnet null, so code that runs after a possible drop has to test it. Calling it without
// a socket does nothing.
void TDrakonMitecServer::dropSocket()
{
    if (!IdTelnet)
        return;
    // Must come before the abort, whose own signal would otherwise enter linkLost again.
    IdTelnet->disconnect(this);
    IdTelnet->abort();
    // Deleted from the event loop: this may run inside one of the socket's own signals.
    IdTelnet.release()->deleteLater();
}

void TDrakonMitecServer::linkLost(const QString& why)
{
    m_lastLinkError = why;
    // Failed retries come through here as well, so testing m_lost logs an outage once and not at
    // each attempt.
    if (!m_lost)
        log(QStringLiteral("Gateway link lost, %1:%2: %3").arg(m_host).arg(m_port).arg(why));
    m_lost = true;
    dropSocket();
    // A running timer is left alone; restarting it on each signal would push the retry further
    // away.
    if (m_reconnectTimer && !m_reconnectTimer->isActive())
        m_reconnectTimer->start();
}

// A failed attempt ends in linkLost, which starts the timer again, so the attempts go on until one
// connects.
void TDrakonMitecServer::reconnect()
{
    if (Connected())
        return;
    dropSocket();
    // The signals are connected before connectToHost, so that an immediate error is not missed.
    makeSocket();
    // Without waiting: the answer (connected or an error) comes through the event loop.
    IdTelnet->connectToHost(m_host, static_cast<quint16>(m_port));
}

// False while a connection is still being made, so nothing is written to a half-open socket.
bool TDrakonMitecServer::Connected() const
{
    return IdTelnet && IdTelnet->state() == QAbstractSocket::ConnectedState;
}

void TDrakonMitecServer::log(const QString& text)
{
    if (m_ev.Log)
        m_ev.Log(text);
}

void TDrakonMitecServer::send(const QString& line)
{
    // Reported before the link is tested, so the output log also holds lines that were never sent;
    // those are followed by a "Not sent" entry.
    if (m_ev.SendBuffer)
        m_ev.SendBuffer(line);
    // The text goes out as Latin-1, so characters outside it do not survive.
    if (Connected())
        IdTelnet->write(line.toLatin1() + "\r\n");
    else
        log(QStringLiteral("Not sent, no gateway link: ") + line); // the line reached no device
}

// Unlike send, this drops the command without a log entry when there is no link.
void TDrakonMitecServer::SendTextCommand(const QString& command)
{
    if (Connected())
        send(command);
}

void TDrakonMitecServer::SetDisplayText(const QString& address, const QString& text)
{
    if (Connected())
        ShowDisplay(address, text);
}

void TDrakonMitecServer::CheckVersion()
{
    SendTextCommand(QStringLiteral("VER"));
}

void TDrakonMitecServer::GetAvailableDevices()
{
    SendTextCommand(QStringLiteral("MAPS"));
}

// Only asks the gateway to end the session; the socket and the reconnect timer are left as they
// are.
void TDrakonMitecServer::Disconnect()
{
    SendTextCommand(QStringLiteral("QUIT"));
}

void TDrakonMitecServer::ShowDisplay(const QString& address, const QString& text)
{
    send(QStringLiteral("< ") + address + QStringLiteral(" DISPLAY1 10 ") + text);
}

// A state machine over single bytes: 0 is plain data, 1 follows IAC, 2 awaits the option of a
// verb, 3 is inside a subnegotiation and 4 follows IAC in there. The state is kept between calls,
// so a command split over two reads is still understood.
void TDrakonMitecServer::telnetByte(unsigned char c)
{
    // Options are refused except the terminal type, which is "dumb".
    switch (m_iacState) {
    case 0:
        if (c == IAC) {
            m_iacState = 1;
            return;
        }
        break;
    case 1:
        if (c == IAC) {
            m_iacState = 0;
            break; // an escaped 255 is data
        }
        if (c == DO || c == DONT || c == WILL || c == WONT) {
            m_iacVerb = c;
            m_iacState = 2;
        } else if (c == SB) {
            m_sub.clear();
            m_iacState = 3;
        } else {
            // Commands without an option byte end here and are ignored.
            m_iacState = 0;
        }
        return;
    case 2: {
        m_iacState = 0;
        if (!Connected())
            return;
        QByteArray reply;
        // DO 24 is answered with WILL 24, DO 1 with WONT 1 and WILL 1 with DONT 1. DONT and WONT
        // get no answer, which keeps the two ends from replying to each other for ever.
        if (m_iacVerb == DO)
            reply = QByteArray() + char(IAC) + char(c == TTYPE ? WILL : WONT) + char(c);
        else if (m_iacVerb == WILL)
            reply = QByteArray() + char(IAC) + char(DONT) + char(c);
        if (!reply.isEmpty())
            IdTelnet->write(reply);
        return;
    }
    case 3:
        // Past 64 bytes the content is read but not kept, so an endless subnegotiation cannot fill
        // the memory.
        if (c == IAC)
            m_iacState = 4;
        else if (m_sub.size() < 64)
            m_sub.append(char(c));
        return;
    case 4:
        if (c == SE) {
            m_iacState = 0;
            // In the terminal type option 1 means "send" and 0 means "is", so the request 24 1 is
            // answered with 24 0 "dumb".
            if (m_sub.size() >= 2 && static_cast<unsigned char>(m_sub.at(0)) == TTYPE && m_sub.at(1) == 1 &&
                Connected())
                IdTelnet->write(QByteArray() + char(IAC) + char(SB) + char(TTYPE) + char(0) + "dumb" + char(IAC) +
                                char(SE));
        } else {
            // IAC followed by another byte does not end the subnegotiation; both bytes are left
            // out and collecting goes on.
            m_iacState = 3;
        }
        return;
    }
    const QChar ch(c);
    // CR and LF each end a line, so the pair also yields an empty one, which ExecLine ignores.
    if (c == '\r' || c == '\n') {
        const QString line = FBuffer.trimmed();
        FBuffer.clear();
        // This is the end of an oversized line: its remains are not executed, and the next line is
        // read normally.
        if (m_dropping) {
            m_dropping = false;
            return;
        }
        if (!line.isEmpty() && m_ev.EnterBuffer)
            m_ev.EnterBuffer(line);
        ExecLine(line);
        return;
    }
    if (m_dropping)
        return;
    // 2048 characters still fit; the next one discards the line.
    if (FBuffer.size() >= kMaxLine) {
        // The rest up to the next line end is dropped as well.
        log(QStringLiteral("Line dropped, longer than %1 characters").arg(kMaxLine));
        FBuffer.clear();
        m_dropping = true;
        return;
    }
    FBuffer += ch;
}

// The chunks may be cut anywhere, as all parsing state lives in the object. It needs no socket;
// telnet replies are then left out.
void TDrakonMitecServer::Receive(const QByteArray& bytes)
{
    for (const char c : bytes)
        telnetByte(static_cast<unsigned char>(c));
}

// The tests look for text anywhere in the line and the first match wins, so a line containing
// "CARD" goes to that handler even if it also holds an event. Unmatched lines are ignored.
void TDrakonMitecServer::ExecLine(const QString& rawLine)
{
    QString line = rawLine;
    // Control characters inside a line are no part of any command.
    line.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1F\\x7F]")));
    line = line.trimmed();
    if (line.isEmpty())
        return;
    // Split at each single blank: two blanks in a row make an empty word, which counts as a place
    // for word().
    const QStringList words = line.split(QLatin1Char(' '));
    if (line.contains(QLatin1String("CARD"))) {
        // The handlers run from socket signals, and Qt does not support exceptions passing through
        // its event loop, so they are caught here.
        try {
            ExecCommand_CARD(words);
        } catch (const std::exception& e) {
            log(QStringLiteral("ExecCommand_CARD error = ") + QString::fromUtf8(e.what()));
        }
    } else if (line.contains(QLatin1String("EVENT 41")) || line.contains(QLatin1String("EVENT 42"))) {
        try {
            ExecCommand_EVENT_41_42(words);
        } catch (const std::exception& e) {
            log(QStringLiteral("ExecCommand_EVENT_41_42 error = ") + QString::fromUtf8(e.what()));
        }
    } else if (line.contains(QLatin1String("EVENT F2"))) {
        try {
            ExecCommand_EVENT_F2(words);
        } catch (const std::exception& e) {
            log(QStringLiteral("ExecCommand_EVENT_F2 error = ") + QString::fromUtf8(e.what()));
        }
    } else if (line.contains(QLatin1String("TRANSFER 0 0 A400"))) {
        // A fixed place in the line: with a one-character first word and a four-character address
        // the frame starts at 20, and after "A400" and the length byte the subcommand stands at
        // 26. Other widths would move it.
        const QString sub = line.mid(26, 2);
        const char* name = sub == QLatin1String("15")   ? "ExecCommand_TRANSFER_15"
                           : sub == QLatin1String("12") ? "ExecCommand_TRANSFER_12"
                                                        : "ExecCommand_TRANSFER_13";
        try {
            if (sub == QLatin1String("15"))
                ExecCommand_TRANSFER_15(words);
            else if (sub == QLatin1String("12"))
                ExecCommand_TRANSFER_12(words);
            else if (sub == QLatin1String("13"))
                ExecCommand_TRANSFER_13(words);
        } catch (const std::exception& e) {
            log(QLatin1String(name) + QStringLiteral(" error = ") + QString::fromUtf8(e.what()));
        }
    }
}

void TDrakonMitecServer::ExecCommand_CARD(const QStringList& words)
{
    const QString address = word(words, 2);
    // Called for its check alone: a line with fewer than three words is refused, while a missing
    // fourth word gives an empty card.
    word(words, 3);
    // A card text that came in several words is joined without the blanks.
    const QString fullCard = words.mid(3).join(QString());
    const QString card = ExtractCard(fullCard, FCardPrefix, FCardPostfix);
    log(QStringLiteral("Enter ip = %1, full card = %2, card = %3").arg(address, fullCard, card));
    bool allow = false;
    if (FAddressTourniquetLocations.GetLocation(address) == clEnter) {
        log(QStringLiteral("case clEnter"));
        double saldo = 0, price = 0;
        int code = 0;
        bool woman = false;
        // The callback also fills the balance, code, sex and price that the displays below use;
        // without a callback the card is refused.
        allow = m_ev.CanEnter && m_ev.CanEnter(card, saldo, code, woman, price);
        if (code == -1)
            ShowDisplay(address, QStringLiteral("You are already inside"));
        else if (code == 0)
            ShowDisplay(address, TwoLineDisplayText(QStringLiteral("Enter"), DisplayMoney(price),
                                                    QStringLiteral("Balance"), DisplayMoney(saldo)));
        if (allow) {
            // With code 1 the display shows a price of 0 UAH, whatever price the callback
            // returned.
            ShowDisplay(address, TwoLineDisplayText(QStringLiteral("Enter"),
                                                    code == 1 ? QStringLiteral("0 UAH") : DisplayMoney(price),
                                                    QStringLiteral("Balance"), DisplayMoney(saldo)));
            // The exit controller with the same turnstile number shows W or M for the person
            // coming in; without such a controller this is skipped.
            const QString exitIp = FAddressTourniquetLocations.GetIpForEnterExit(address, clExit);
            if (!exitIp.isEmpty())
                ShowDisplay(exitIp, woman ? kWoman : kMan);
        }
    } else {
        log(QStringLiteral("case clExit"));
        int code = 0;
        allow = m_ev.CanExit && m_ev.CanExit(card, code);
        if (code == -1)
            ShowDisplay(address, QStringLiteral("You are already outside"));
    }
    if (allow) {
        log(QStringLiteral("CanEnter"));
        // Nothing is booked yet: the card waits here until event 41 or 42 reports the passage.
        FAddressTourniquetLocations.SetLastCard(address, card);
        send(QStringLiteral("< ") + address + QStringLiteral(" TOKEN 10"));
    } else {
        log(QStringLiteral("CantEnter"));
        // Clears a card admitted earlier, so that a passage after this refusal is not booked on
        // it.
        FAddressTourniquetLocations.SetLastCard(address, QString());
        send(QStringLiteral("< ") + address + QStringLiteral(" TOKEN 0"));
    }
}

void TDrakonMitecServer::ExecCommand_EVENT_41_42(const QStringList& words)
{
    const QString address = word(words, 2);
    // Needed because GetLocation answers clEnter for unknown addresses: an acceptor's event would
    // otherwise be booked as an entrance.
    if (!FAddressTourniquetLocations.Exists(address)) {
        log(QStringLiteral("Event 42 from bill acceptor"));
        return;
    }
    const QString card = FAddressTourniquetLocations.GetLasCard(address);
    if (FAddressTourniquetLocations.GetLocation(address) == clEnter) {
        if (m_ev.Enter)
            m_ev.Enter(card);
        ShowDisplay(address, kWelcome);
        const QString exitIp = FAddressTourniquetLocations.GetIpForEnterExit(address, clExit);
        // Puts back the text that the card check replaced with W or M.
        if (!exitIp.isEmpty())
            ShowDisplay(exitIp, kExit);
    } else {
        if (m_ev.Exit)
            m_ev.Exit(card);
        ShowDisplay(address, kExit);
    }
    // Cleared after the booking, so a second event does not book the same card again.
    FAddressTourniquetLocations.SetLastCard(address, QString());
}

void TDrakonMitecServer::ExecCommand_EVENT_F2(const QStringList& words)
{
    const QString address = word(words, 2);
    // An address missing from the turnstile list gets the welcome text, because GetLocation
    // answers clEnter for it.
    ShowDisplay(address, FAddressTourniquetLocations.GetLocation(address) == clExit ? kExit : kWelcome);
}

// The sum is passed apart from the acceptor, because CreditFullCash has already zeroed the fields
// when it calls this.
void TDrakonMitecServer::createPayment(TAddressBillAcceptor& a, int sum)
{
    log(QStringLiteral("Create payment, address = ") + a.Address);
    if (m_ev.CreatePayment)
        m_ev.CreatePayment(a.Address, a.LastCard, a.PrinterName, a.SubdivisionId, sum);
}

void TDrakonMitecServer::ExecCommand_TRANSFER_15(const QStringList& words)
{
    const QString address = word(words, 2);
    const QString frame = word(words, 6);
    // 12 digits are the frame without a card: "A400", the length, the subcommand and one more byte
    // make 10, and the checksum makes 2.
    if (frame.size() < 12 || !isHex(frame))
        throw HandlerError("frame too short");
    // A frame of 20 digits leaves 8, a card of four bytes.
    const QString cardHex = frame.mid(10, frame.size() - 12);
    const QString text = HexToText(cardHex);
    const QString card = ExtractCard(text, FCardPrefix, FCardPostfix);

    if (TAddressBillAcceptor* a = FAddressBillAcceptors.GetByIp(address)) {
        // Cash of the previous card is paid before the new card is stored, since SetLastCard
        // zeroes the sums.
        if (!a->LastCard.isEmpty() && a->FullCashSum != 0) {
            log(QStringLiteral("Create payment previos, card = %1, sum = %2, address = %3")
                    .arg(a->LastCard)
                    .arg(a->FullCashSum)
                    .arg(address));
            // If this throws, the fields below stay as they are: the sum remains for the idle
            // check, and the new card gets no answer.
            createPayment(*a, a->FullCashSum);
            // Looked up again after the callback, because adding an acceptor may move the entries.
            a = FAddressBillAcceptors.GetByIp(address);
            a->LastCard.clear();
            a->FullCard.clear();
            a->CashSum = 0;
            a->FullCashSum = 0;
            a->Saldo = 0;
        }
    }
    log(QStringLiteral("Scaned card, fullcode=\"%1\", formatedcard=\"%2\", paresdcode=\"%3\"").arg(cardHex, text, card));
    // Without the first test an empty card text would equal an unset collector card and open
    // collection mode.
    if (!FIncasatorCard.isEmpty() && card == FIncasatorCard) {
        ExecCommand_INCASSATOR(address);
        return;
    }
    int saldo = 0;
    const bool known = m_ev.GetSaldo && m_ev.GetSaldo(card, saldo);
    if (!known)
        ShowDisplay(address, kUnknownCard);
    // The reply repeats the card's bytes as they were received, not the text cleaned by
    // ExtractCard.
    send(BuildCardTransfer(address, known, cardHex, saldo));
    FAddressBillAcceptors.SetLastCard(address, card, saldo, cardHex);
}

void TDrakonMitecServer::ExecCommand_INCASSATOR(const QString& address)
{
    try {
        // The callback comes first: if it throws, neither the TOKEN line nor the change of mode
        // follows.
        if (TAddressBillAcceptor* a = FAddressBillAcceptors.GetByIp(address)) {
            if (m_ev.IncassatorEnter)
                m_ev.IncassatorEnter(address, a->PrinterName, a->SubdivisionId);
        }
        send(QStringLiteral("< ") + address + QStringLiteral(" TOKEN 10 0"));
        // "-1" as the card marks collection mode: status frames then go to
        // ExecCommand_INCASSATOR_CASH and HasPendingCash ignores the acceptor. It lasts until
        // another card is stored.
        FAddressBillAcceptors.SetLastCard(address, QStringLiteral("-1"), 0, QStringLiteral("-1"));
    } catch (const std::exception& e) {
        log(QStringLiteral("ExecCommand_INCASSATOR error = ") + QString::fromUtf8(e.what()));
    }
}

void TDrakonMitecServer::ExecCommand_TRANSFER_12(const QStringList& words)
{
    const QString address = word(words, 2);
    const QString frame = word(words, 6);
    // 28 digits are the parts around the card: 10 in front, 8 for four unused bytes, 8 for the
    // bill and 2 for the checksum.
    if (frame.size() < 28 || !isHex(frame))
        throw HandlerError("frame too short");
    // The card's bytes end where the four bytes before the bill value begin.
    const QString cardHex = frame.mid(10, frame.size() - 28);
    bool ok = false;
    // In a frame of 36 digits the bill is at 26 to 33, so "00000032" gives 50. A value above
    // 7FFFFFFF does not fit an int and becomes 0.
    int bill = frame.mid(frame.size() - 10, 8).toInt(&ok, 16);
    if (!ok || bill < 0)
        bill = 0;
    TAddressBillAcceptor* a = FAddressBillAcceptors.GetByIp(address);
    if (!a) {
        // Answering would take in a bill that no acceptor books.
        log(QStringLiteral("Bill from an acceptor that is not configured, address = ") + address);
        return;
    }
    // The bill is only held here; it joins the total when ExecCommand_TRANSFER_13 receives status
    // 00.
    FAddressBillAcceptors.SetCashSum(address, bill);
    // The balance in the reply does not include this bill, which has a field of its own.
    send(BuildCashTransfer(address, TAddressBillAcceptors::GetTrId(address), cardHex,
                           FAddressBillAcceptors.GetSaldo(address), bill));
}

void TDrakonMitecServer::ExecCommand_TRANSFER_13(const QStringList& words)
{
    const QString address = word(words, 2);
    const QString frame = word(words, 6);
    if (frame.size() < 10)
        throw HandlerError("frame too short");
    // The two digits after "A400", the length byte and the subcommand.
    const QString status = frame.mid(8, 2);
    TAddressBillAcceptor* a = FAddressBillAcceptors.GetByIp(address);
    if (!a)
        throw HandlerError("no bill acceptor at this address");
    if (a->LastCard != QLatin1String("-1")) {
        if (status == QLatin1String("00")) {
            log(QStringLiteral("ApplyCashSum(%1)").arg(address));
            // Logged before ApplyCashSum, which sets CashSum to 0. If the logging throws, the bill
            // is not added to the total.
            if (m_ev.EnterBill)
                m_ev.EnterBill(address, a->CashSum, a->SubdivisionId);
            FAddressBillAcceptors.ApplyCashSum(address);
        }
        // Other statuses add no cash but still restart the idle time, so the payment waits while
        // the acceptor is in use.
        FAddressBillAcceptors.UpdateLastDateTime(address);
    } else {
        ExecCommand_INCASSATOR_CASH(address, status);
    }
}

void TDrakonMitecServer::ExecCommand_INCASSATOR_CASH(const QString& address, const QString& status)
{
    try {
        // In collection mode status 44 alone triggers the booking; others are ignored.
        if (status != QLatin1String("44"))
            return;
        if (TAddressBillAcceptor* a = FAddressBillAcceptors.GetByIp(address))
            if (m_ev.Incassation)
                m_ev.Incassation(address, a->PrinterName, a->SubdivisionId);
    } catch (const std::exception& e) {
        log(QStringLiteral("ExecCommand_INCASSATOR_CASH error = ") + QString::fromUtf8(e.what()));
    }
}

QString TDrakonMitecServer::BuildCardTransfer(const QString& address, bool known, const QString& cardHex, int saldo)
{
    // For card "3132" and balance 10 the tail is "31320000000A", 6 bytes. The body of a known card
    // is then "150006" and the tail, 9 bytes, so the frame is "A40009", the body and the checksum.
    // The lengths must be taken from the inside out.
    const QString tail = cardHex + IntToHexBytes(frameSaldo(saldo), 4);
    const QString body = QStringLiteral("15") + (known ? QStringLiteral("00") : QStringLiteral("FF")) +
                         IntToHexBytes(HexByteLength(tail), 1) + tail;
    const QString frame = MitecCrc8(QStringLiteral("A400") + IntToHexBytes(HexByteLength(body), 1) + body);
    return QStringLiteral("< ") + address + QStringLiteral(" TRANSFER 0 0 ") + frame;
}

QString TDrakonMitecServer::BuildCashTransfer(const QString& address, int trId, const QString& cardHex, int saldo,
                                              int bill)
{
    const QString tail = cardHex + IntToHexBytes(frameSaldo(saldo), 4) + IntToHexBytes(bill, 4);
    // The length byte counts the tail but not the four bytes of trId before it. Card "3132",
    // balance 10 and bill 50 make a tail of 10 bytes, "0A", and a body of 17, "11".
    const QString body = QStringLiteral("1200") + IntToHexBytes(trId, 4) + IntToHexBytes(HexByteLength(tail), 1) + tail;
    const QString frame = MitecCrc8(QStringLiteral("A400") + IntToHexBytes(HexByteLength(body), 1) + body);
    return QStringLiteral("< ") + address + QStringLiteral(" TRANSFER 0 0 ") + frame;
}

// Looks at the confirmed total alone: a bill still held in CashSum does not count. Collection mode
// is never paid out to a card.
bool TDrakonMitecServer::HasPendingCash(const TAddressBillAcceptor& a)
{
    return !a.LastCard.isEmpty() && a.LastCard != QLatin1String("-1") && a.FullCashSum != 0;
}

void TDrakonMitecServer::CreditFullCash(TAddressBillAcceptor& a, const QString& why)
{
    log(QStringLiteral("%1, card = %2, sum = %3, address = %4")
            .arg(why, a.LastCard, QString::number(a.FullCashSum), a.Address));
    const int sum = a.FullCashSum;
    // The total moves into the balance, so GetSaldo stays the same: 100 with 50 in cash is 150
    // before and after. The card stays too, and more bills can follow.
    a.Saldo = SaturatedSum(a.Saldo, sum);
    a.CashSum = 0;
    // Zeroed before the payment is made, so that a payment that throws is not repeated by the next
    // tick.
    a.FullCashSum = 0;
    // The callback works on a copy, so its address and card stay valid whatever happens to the
    // list meanwhile.
    TAddressBillAcceptor copy = a;
    createPayment(copy, sum);
}

void TDrakonMitecServer::CreditPending()
{
    for (std::size_t i = 0; i < FAddressBillAcceptors.Items().size(); ++i) {
        TAddressBillAcceptor& a = FAddressBillAcceptors.Items()[i];
        if (!HasPendingCash(a))
            continue;
        // Caught for each acceptor, so one failed payment does not keep the others from being
        // credited.
        try {
            CreditFullCash(a, QStringLiteral("Payment credited at the stop"));
        } catch (const std::exception& e) {
            log(QStringLiteral("CreditPending error = ") + QString::fromUtf8(e.what()));
        }
    }
}

void TDrakonMitecServer::BillAcceptorsTimerExecute()
{
    // The timers exist only after StartListnening, and this can also be called directly without
    // them.
    if (BillAcceptorsTimer)
        BillAcceptorsTimer->stop();
    // One try around the whole loop: a failure ends this pass, and the acceptors behind it wait
    // for the next tick.
    try {
        const QDateTime now = QDateTime::currentDateTime();
        for (std::size_t i = 0; i < FAddressBillAcceptors.Items().size(); ++i) {
            TAddressBillAcceptor& a = FAddressBillAcceptors.Items()[i];
            if (!HasPendingCash(a))
                continue;
            // The wait must be exceeded: with a timeout of 30000 ms, 30000 still waits and 30001
            // pays.
            if (a.LastOperationTime.msecsTo(now) <= a.IdlePayTimeout)
                continue;
            CreditFullCash(a, QStringLiteral("Payment timeout finished"));
        }
    } catch (const std::exception& e) {
        log(QStringLiteral("BillAcceptorsTimerExecute error = ") + QString::fromUtf8(e.what()));
    }
    // Reached after a failed pass too, as the exception was caught above; without this restart the
    // idle check would stop for good.
    if (BillAcceptorsTimer)
        BillAcceptorsTimer->start();
}

void TDrakonMitecServer::MapsTimerExecute()
{
    if (MapsTimer)
        MapsTimer->stop();
    // Uses send and not GetAvailableDevices, so during an outage each round leaves a "Not sent"
    // entry in the log.
    send(QStringLiteral("MAPS"));
    if (MapsTimer)
        MapsTimer->start();
}

} // namespace quoril
