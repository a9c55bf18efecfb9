#pragma once
// An EMAR Tempo 3 or a Posnet XL2 Online on a pseudo-terminal. It takes the escape frames
// ESC "P" <parameters> <command> <arguments> <two check characters> ESC "\" (the status
// request "#n" without check characters), checks the check byte (255 exclusive-or every
// byte of the body), keeps every frame and answers ESC "P" <error> "#Z" ESC "\". Errors: 1
// a wrong check byte, 2 a command out of place (a line without a transaction, a second
// transaction start), 4 a line number out of order, 5 a command the model does not know.
// It fails as printers do on request: a refused command, silence, an answer cut short,
// garbage instead of an answer.
#include "test/emulators/serial_device/serial_device.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tarvik::test {

class EscFramePrinter {
public:
    enum class Model { EmarTempo3, PosnetXL2 };
    struct Receipt {
        std::vector<std::string> lines; // the sale lines' arguments
        std::string buyerTaxNumber;
        std::string payment; // the transaction end's arguments after its CR bytes
    };

    explicit EscFramePrinter(Model model = Model::EmarTempo3);
    ~EscFramePrinter();
    EscFramePrinter(const EscFramePrinter&) = delete;
    EscFramePrinter& operator=(const EscFramePrinter&) = delete;

    const std::string& devicePath() const { return m_line.devicePath(); }
    // The port settings the program gave the line (read on the printer's side).
    termios lineSettings() const { return m_line.lineSettings(); }
    // Every whole frame received, in upper-case hexadecimal bytes separated by blanks.
    std::vector<std::string> framesHex() const;
    // The command of every frame ("#e", "$h", ...).
    std::vector<std::string> commands() const;
    void clear();

    // The next frame with this command answers `code` and is not done.
    void failNext(const std::string& command, int code);
    // From the next frame with this command on, nothing is answered or done.
    void silenceFrom(const std::string& command);
    // The next frame with this command is done, but only the first three bytes of its
    // answer come.
    void cutAnswerOf(const std::string& command);
    // The next frame with this command is done and answered with these bytes.
    void garbleAnswerOf(const std::string& command, const std::string& bytes);
    // The next frame with this command is done and its answer never comes.
    void loseAnswerOf(const std::string& command);
    // The next frame with this command is neither done nor answered; later ones are.
    void dropNext(const std::string& command);

    bool transactionOpen() const;
    std::vector<Receipt> receipts() const;
    std::vector<std::string> cashMoves() const; // "in;100" / "out;5,5"
    std::vector<std::string> reports() const;   // the report frames' parameters
    int cancels() const;

private:
    std::string respond(std::string& pending);
    std::string doFrame(const std::string& body);
    int execute(const std::string& params, const std::string& command, const std::string& args);

    Model m_model;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_frames;
    std::vector<std::string> m_commands;
    std::map<std::string, int> m_fail;
    std::string m_silentFrom;
    bool m_silent = false;
    std::map<std::string, int> m_cut;
    std::map<std::string, std::string> m_garble;
    std::map<std::string, int> m_lose;
    std::map<std::string, int> m_drop;
    bool m_open = false;
    Receipt m_receipt;
    std::vector<Receipt> m_receipts;
    std::vector<std::string> m_cash;
    std::vector<std::string> m_reports;
    int m_cancels = 0;
    SerialDevice m_line; // last: its thread stops before the state goes
};

} // namespace tarvik::test
