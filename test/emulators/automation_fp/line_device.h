#pragma once
// A device behind our command bridge on a pseudo-terminal: one command line in ("word;
// arg;...;" with "\;" inside a field), one "<code>;<result>" line out. It keeps every
// line in a transcript and fails as devices do: refused commands, a lost answer, a
// device that goes silent. A model answers through answer().
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <termios.h>

namespace tarvik::test {

// The baud rate of a line's settings (0: a speed none of our devices uses).
int baudOf(const termios& t);

class LineDevice {
public:
    // On a pseudo-terminal, or listening on 127.0.0.1 for the bridge's TCP connection
    // (one connection at a time; a closed one is followed by the next).
    enum class Link { Pty, Tcp };
    explicit LineDevice(Link link = Link::Pty);
    virtual ~LineDevice();
    LineDevice(const LineDevice&) = delete;
    LineDevice& operator=(const LineDevice&) = delete;

    const std::string& devicePath() const { return m_slavePath; }
    // The listening port (Tcp).
    int port() const { return m_port; }
    // The baud rate the program last gave the port (read on the device side; 0 unknown).
    int lineBaud() const;
    std::vector<std::string> transcript() const;
    void clearTranscript();
    // The next `times` commands with this word answer `code` and do nothing.
    void failNext(const std::string& word, const std::string& code, int times = 1);
    // The next command with this word is done but its answer never comes.
    void loseAnswerOn(const std::string& word);

    // How a device fails one command: it does it and the answer is lost, it does it and
    // answers noise, it refuses it (an error code, nothing done), or it neither does it
    // nor answers.
    enum class Fault { Lost, Garbage, Refused, Silent };
    // The nth command from now (1: the next) whose line starts with `key` ("CloseCheckEx",
    // or "ExecProcFP;EndChk" for a word and its first argument) fails so.
    void injectFault(const std::string& key, Fault fault, int nth = 1);
    // The command keys of the transcript, each once, in the order they first came: the
    // word, and for a word that names a procedure in its first argument both.
    static std::vector<std::string> commandKeys(const std::vector<std::string>& transcript);

protected:
    // Called under the lock; returns "<code>;<result>".
    virtual std::string answer(const std::vector<std::string>& f) = 0;
    // A command refused by failNext; a model may remember the code for its error calls.
    virtual std::string refuse(const std::vector<std::string>& f, const std::string& code);
    // Stops serving; a model's destructor calls it before its members go.
    void stop();
    mutable std::mutex m_mutex;

private:
    void serve();

    Link m_link = Link::Pty;
    int m_listen = -1;
    int m_port = 0;
    int m_master = -1;
    int m_slaveKeep = -1;
    int m_wake[2] = {-1, -1};
    std::string m_slavePath;
    std::vector<std::string> m_transcript;
    std::map<std::string, std::vector<std::string>> m_failures;
    std::map<std::string, int> m_lose;
    struct Injected {
        std::string key;
        Fault fault;
        int countdown;
    };
    std::vector<Injected> m_injected;
    bool m_stopped = false;
    std::thread m_thread;
};

} // namespace tarvik::test
