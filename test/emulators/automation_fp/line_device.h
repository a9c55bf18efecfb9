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

namespace tarvik::test {

class LineDevice {
public:
    LineDevice();
    virtual ~LineDevice();
    LineDevice(const LineDevice&) = delete;
    LineDevice& operator=(const LineDevice&) = delete;

    const std::string& devicePath() const { return m_slavePath; }
    std::vector<std::string> transcript() const;
    void clearTranscript();
    // The next `times` commands with this word answer `code` and do nothing.
    void failNext(const std::string& word, const std::string& code, int times = 1);
    // The next command with this word is done but its answer never comes.
    void loseAnswerOn(const std::string& word);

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

    int m_master = -1;
    int m_slaveKeep = -1;
    int m_wake[2] = {-1, -1};
    std::string m_slavePath;
    std::vector<std::string> m_transcript;
    std::map<std::string, std::vector<std::string>> m_failures;
    std::map<std::string, int> m_lose;
    bool m_stopped = false;
    std::thread m_thread;
};

} // namespace tarvik::test
