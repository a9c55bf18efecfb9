#pragma once
// Our command server for the MINI-FP81 family. "open_port;<n>;<baud>;" opens the serial
// port COMn (through the COMn mapping of the program settings), "connect_tcp;<ip>;<port>;
// <pass>;" a TCP connection; every command, these included, then travels to the device
// as one line of UTF-8 text ending in LF, and the device answers one line: its result
// code (0 for success), ";" and the result text. "close_port;" and "disconnect_tcp;"
// close the link after the device's answer. A link that breaks or stays silent gives
// code 301 (port error), a TCP device that does not accept within the answer time-out
// (10 s at most) 308 (not available); a command without a link gives 305 (port closed).
#include "common/fiscal_link/ecr_automation.h"

#include <QByteArray>

namespace tarvik::fiscal {

// One answer line of the device (without its LF): success, the result code as text
// ("304" for an answer without one) and the result text.
struct EcrAnswer {
    bool ok = false;
    QString code;
    QString result;
    // Whether the line is an answer at all: a result code of digits before the first
    // ";". Anything else (noise on the line, a half answer) says nothing of what the
    // device did.
    bool wellFormed = false;
};
EcrAnswer parseEcrAnswer(const QByteArray& line);

class EcrLink final : public IEcrAutomation {
public:
    EcrLink();
    ~EcrLink() override;
    EcrLink(const EcrLink&) = delete;
    EcrLink& operator=(const EcrLink&) = delete;

    bool command(const QString& text) override;
    QString get_last_error() override { return m_lastError; }
    QString Get_last_result() override { return m_lastResult; }
    // Whether a port or connection is open (a link that broke is closed).
    bool linked() const { return m_fd >= 0; }
    // Whether the last command reached the device and no well-formed answer came back
    // (lost, cut or garbled): the device may or may not have done it.
    bool answerUnknown() const override { return m_answerUnknown; }

private:
    bool openSerial(int comNum, int baud);
    bool openTcp(const QString& host, int port);
    void closeLink();
    bool exchange(const QString& text);
    bool fail(const QString& code);

    int m_fd = -1;
    QByteArray m_pending;
    QString m_lastError;
    QString m_lastResult;
    bool m_answerUnknown = false;
};

} // namespace tarvik::fiscal
