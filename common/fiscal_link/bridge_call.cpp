/*
 * Sends device calls as text lines over an EcrLink and turns the outcome into a number, 0 for
 * success. A call first makes sure the port is open, then sends its line and keeps the result text
 * and failure flags until the next call.
 */
#include "common/fiscal_link/bridge_call.h"

namespace tarvik::fiscal {

namespace {

QString escaped(QString s)
{
    // A ";" ends a field, so one inside a text must be marked: "a;b" goes out as "a\;b".
    return s.replace(QLatin1Char(';'), QStringLiteral("\\;"));
}

} // namespace

BridgeLink::BridgeLink(BridgeAddress address, bool autoOpen)
    : m_address(std::move(address)), m_link(std::make_unique<EcrLink>()), m_autoOpen(autoOpen)
{
}

BridgeLink::~BridgeLink()
{
    // The closing command is sent only over a link that is still up and was opened here.
    if (m_opened && m_link->linked())
        m_link->command(m_address.tcp ? QStringLiteral("disconnect_tcp;") : QStringLiteral("close_port;"));
}

bool BridgeLink::open()
{
    // Both are needed: m_opened can stay true after the link has dropped, and then the open
    // command is sent again.
    if (m_opened && m_link->linked())
        return true;
    const QString cmd = m_address.tcp ? QStringLiteral("connect_tcp;%1;%2;%3;")
                                            .arg(escaped(m_address.ip))
                                            .arg(m_address.port)
                                            .arg(escaped(m_address.pass))
                                      : QStringLiteral("open_port;%1;%2;").arg(m_address.comNum).arg(m_address.baud);
    m_opened = m_link->command(cmd);
    return m_opened;
}

int BridgeLink::call(const QString& member, const QStringList& args)
{
    m_linkFailed = false;
    m_answerUnknown = false;
    m_result.clear();
    // A port that was never opened (or was closed) stays closed; one that broke under a
    // lost answer is opened again, so that the device can be asked what it did.
    if (!m_autoOpen && !m_link->linked() && !m_opened) {
        m_linkFailed = true;
        return 305;
    }
    if (!open()) {
        m_linkFailed = true;
        return m_link->get_last_error().toInt();
    }
    QString line = member + QLatin1Char(';');
    for (const QString& a : args)
        line += escaped(a) + QLatin1Char(';');
    // The unknown-answer flag and the result text are taken over before the success check, so they
    // are also set for a failed call.
    const bool ok = m_link->command(line);
    m_answerUnknown = m_link->answerUnknown();
    m_result = m_link->Get_last_result();
    if (ok)
        return 0;
    // A failure with the link still up counts as the device's own.
    m_linkFailed = !m_link->linked();
    const int code = m_link->get_last_error().toInt();
    // The command failed, so an error code of 0 must not pass for success; 304 is returned in its
    // place.
    return code == 0 ? 304 : code;
}

int BridgeLink::openPort(int comNum, int baud)
{
    m_address.tcp = false;
    m_address.comNum = comNum;
    m_address.baud = baud;
    // Makes open() send the command for the new port and speed even when the link is already up.
    m_opened = false;
    m_result.clear();
    m_linkFailed = !open();
    return m_linkFailed ? m_link->get_last_error().toInt() : 0;
}

int BridgeLink::closePort()
{
    if (!m_link->linked())
        return 0;
    const bool ok = m_link->command(m_address.tcp ? QStringLiteral("disconnect_tcp;") : QStringLiteral("close_port;"));
    m_opened = false;
    return ok ? 0 : m_link->get_last_error().toInt();
}

QString BridgeLink::num(double v, int decimals)
{
    // Format 'f' never uses an exponent, and the decimals are padded: 1.5 with 2 decimals gives
    // "1.50".
    return QString::number(v, 'f', decimals);
}

} // namespace tarvik::fiscal
