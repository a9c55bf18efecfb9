/*
 * Runs a small scripted SMTP server on its own thread, so a test can talk to it as a client and
 * then look at what arrived. The thread takes one connection, speaks the protocol with it until
 * QUIT or the end of the connection, and only then accepts the next. Commands and finished
 * messages go into two lists under one mutex, and the test's thread reads them as copies. Login
 * state and the message being built belong to a single session and are gone when it ends.
 */
#include "test/emulators/smtp/smtp_emulator.h"

#include <QDir>

namespace tarvik::emulators {

namespace {

QByteArray after(const QByteArray& line, int n)
{
    return line.mid(n).trimmed();
}

// "<a@b>" (with optional parameters after it) gives a@b.
QByteArray pathOf(const QByteArray& arg)
{
    // "<a@b> SIZE=10" has open 0 and close 4, so mid(1, 3) gives "a@b"; the empty sender "<>"
    // gives an empty address. Without both brackets the whole trimmed argument is taken.
    const qsizetype open = arg.indexOf('<');
    const qsizetype close = arg.indexOf('>', open);
    if (open < 0 || close < 0)
        return arg.trimmed();
    return arg.mid(open + 1, close - open - 1);
}

// Only the line is put in upper case, so word must be given in upper case. It is a prefix test:
// arguments may follow, and the order of the tests in session() decides.
bool startsWithCi(const QByteArray& line, const char* word)
{
    return line.toUpper().startsWith(word);
}

} // namespace

SmtpEmulator::SmtpEmulator(Security security, QByteArray user, QByteArray password)
    : m_security(security), m_user(std::move(user)), m_password(std::move(password))
{
    // The identity must exist before the thread starts, since serve() uses its TLS context without
    // a lock.
    m_identity = std::make_unique<TlsIdentity>(QDir(m_dir.path()).filePath(QStringLiteral("smtp-cert.pem")));
    m_thread = std::thread([this] { serve(); });
}

SmtpEmulator::~SmtpEmulator()
{
    // The flag is set before the socket is closed, so that serve() leaves its loop when accept()
    // returns. The join comes last, because the thread uses the members until it ends.
    m_stop = true;
    m_listen.close();
    m_thread.join();
}

std::vector<SmtpEmulator::Message> SmtpEmulator::messages() const
{
    std::lock_guard lock(m_mutex);
    return m_messages;
}

std::vector<SmtpEmulator::Command> SmtpEmulator::commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

void SmtpEmulator::serve()
{
    while (!m_stop) {
        const int fd = m_listen.accept(100);
        if (fd < 0)
            continue;
        LineConnection c(fd);
        // With implicit TLS the handshake comes before the greeting; a client that fails it gets
        // no session, and the next one is awaited.
        if (m_security == Security::Implicit && !c.startTls(m_identity->context()))
            continue;
        session(c);
    }
}

// The TLS mark is the state at the moment the line was read, so STARTTLS itself is kept as a plain
// command and what follows it as an encrypted one. Lines of a login dialogue are recorded as well,
// but the lines of a message body are not.
void SmtpEmulator::record(const LineConnection& c, const QByteArray& line)
{
    std::lock_guard lock(m_mutex);
    m_commands.push_back({c.tls(), line});
}

void SmtpEmulator::session(LineConnection& c)
{
    Message current;
    // Without a configured user the session counts as logged in from the start, so MAIL FROM is
    // taken at once.
    bool authed = m_user.isEmpty();
    QByteArray authUser;
    QByteArray authPass;
    c.writeLine("220 localhost ESMTP test server");
    while (auto lineOpt = c.readLine()) {
        const QByteArray line = *lineOpt;
        record(c, line);
        if (startsWithCi(line, "EHLO")) {
            QList<QByteArray> caps{"250-localhost"};
            // STARTTLS is offered only while the connection is still plain; an EHLO repeated after
            // the handshake no longer lists it. The dash after 250 tells the client that more
            // lines follow, so the line with a space must stay last.
            if (m_security == Security::StartTls && !c.tls())
                caps << "250-STARTTLS";
            if (!m_user.isEmpty())
                caps << "250-AUTH PLAIN LOGIN";
            caps << "250 8BITMIME";
            for (const QByteArray& cap : caps)
                c.writeLine(cap);
        } else if (startsWithCi(line, "HELO")) {
            c.writeLine("250 localhost");
        } else if (startsWithCi(line, "STARTTLS")) {
            if (m_security != Security::StartTls || c.tls()) {
                c.writeLine("502 not offered");
                continue;
            }
            c.writeLine("220 go ahead");
            if (!c.startTls(m_identity->context()))
                return;
        } else if (startsWithCi(line, "AUTH PLAIN")) {
            // The credentials may come on the command line itself or, after an empty 334
            // challenge, on a line of their own.
            QByteArray b64 = after(line, 10);
            if (b64.isEmpty()) {
                c.writeLine("334 ");
                const auto r = c.readLine();
                if (!r)
                    return;
                record(c, *r);
                b64 = *r;
            }
            // The decoded text is identity, user and password with zero bytes between: "\0joe\0pw"
            // splits into "", "joe" and "pw". value() gives an empty array for a part that is
            // absent, so a malformed login is compared like any other.
            const QList<QByteArray> parts = QByteArray::fromBase64(b64).split('\0');
            authUser = parts.value(1);
            authPass = parts.value(2);
            authed = authUser == m_user && authPass == m_password;
            c.writeLine(authed ? "235 authenticated" : "535 refused");
        } else if (startsWithCi(line, "AUTH LOGIN")) {
            QByteArray u = after(line, 10);
            if (u.isEmpty()) {
                // The two challenges are the Base64 prompts for the user name and the password. A
                // user name sent with the command skips the first of them.
                c.writeLine("334 VXNlcm5hbWU6");
                const auto r = c.readLine();
                if (!r)
                    return;
                record(c, *r);
                u = *r;
            }
            c.writeLine("334 UGFzc3dvcmQ6");
            const auto p = c.readLine();
            if (!p)
                return;
            record(c, *p);
            authUser = QByteArray::fromBase64(u);
            authPass = QByteArray::fromBase64(*p);
            authed = authUser == m_user && authPass == m_password;
            c.writeLine(authed ? "235 authenticated" : "535 refused");
        } else if (startsWithCi(line, "MAIL FROM:")) {
            if (!authed) {
                c.writeLine("530 authentication required");
                continue;
            }
            // A new sender starts a new message, so recipients of an earlier one are not carried
            // over.
            current = Message{};
            current.from = pathOf(after(line, 10));
            c.writeLine("250 ok");
        } else if (startsWithCi(line, "RCPT TO:")) {
            current.recipients << pathOf(after(line, 8));
            c.writeLine("250 ok");
        } else if (startsWithCi(line, "DATA")) {
            if (current.recipients.isEmpty()) {
                c.writeLine("503 no recipients");
                continue;
            }
            c.writeLine("354 end with a dot");
            QByteArray data;
            while (auto d = c.readLine()) {
                if (*d == ".")
                    break;
                // The client doubles a dot at the start of a line, so one is taken off: "..x" is
                // stored as ".x". The line end is put back as CRLF.
                data += (d->startsWith('.') ? d->mid(1) : *d) + "\r\n";
            }
            current.data = data;
            current.tls = c.tls();
            current.user = authUser;
            current.password = authPass;
            {
                // The message is stored before "250 queued" goes out, so a client that has seen
                // that answer finds it in messages().
                std::lock_guard lock(m_mutex);
                m_messages.push_back(current);
            }
            c.writeLine("250 queued");
        } else if (startsWithCi(line, "RSET")) {
            current = Message{};
            c.writeLine("250 ok");
        } else if (startsWithCi(line, "NOOP")) {
            c.writeLine("250 ok");
        } else if (startsWithCi(line, "QUIT")) {
            c.writeLine("221 bye");
            return;
        } else {
            c.writeLine("500 unknown command");
        }
    }
}

} // namespace tarvik::emulators
