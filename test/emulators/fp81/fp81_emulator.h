#pragma once
// A fiscal cash register of the MINI-FP81 family as our command server reaches it: it
// reads one command per line, keeps a goods base, a cashier, one receipt, the cash in the
// drawer and the day's receipts, and answers "<code>;<result>" with the device's result
// codes. Every line it receives goes into the transcript.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarvik::test {

class Fp81Emulator {
public:
    enum class Link { Pty, Tcp };
    explicit Fp81Emulator(Link link = Link::Pty, std::string password = "1234");
    ~Fp81Emulator();
    Fp81Emulator(const Fp81Emulator&) = delete;
    Fp81Emulator& operator=(const Fp81Emulator&) = delete;

    // The pseudo-terminal's device path (Pty) or the listening port (Tcp).
    const std::string& devicePath() const { return m_slavePath; }
    int port() const { return m_port; }

    std::vector<std::string> transcript() const;
    void clearTranscript();

    // The next `times` commands whose word is `word` answer `code` (nothing else changes).
    void failNext(const std::string& word, const std::string& code, int times = 1);
    // Stops answering when a command with this word arrives: the line is recorded and the
    // link goes away, as when the device is switched off.
    void dieOn(const std::string& word);
    bool dead() const;
    // The next `times` commands with this word are done, but their answer is lost: over
    // TCP the connection drops, over the pseudo-terminal nothing comes back.
    void loseAnswerOn(const std::string& word, int times = 1);
    // The next `times` commands with this word are lost on their way: recorded, neither
    // done nor answered (over TCP the connection drops, over the pseudo-terminal nothing
    // comes back).
    void loseCommandOn(const std::string& word, int times = 1);

    void setCashInDrawer(std::int64_t kopecks);
    // Outside a receipt show_subtotal is refused (code 1) rather than answered 0.
    void refuseSubtotalOutsideReceipt(bool on);
    // The next `times` commands with this word are done and answered with noise.
    void garbleAnswerOn(const std::string& word, int times = 1);
    std::int64_t cashInDrawer() const;
    // The fourth field of get_fm_status (0: fiscalised).
    void setFmStatus(const std::string& status);
    // Whether the fiscal memory holds data for periodic reports.
    void setFmHasData(bool on);

    struct Line {
        std::string code;
        std::int64_t qtyThousandths = 0;
        std::int64_t priceKopecks = 0;
    };
    struct Payment {
        int type = 0;
        std::int64_t kopecks = 0;
    };
    struct Receipt {
        int kind = 0; // 0 sale, 1 return
        std::vector<Line> lines;
        std::vector<Payment> payments;
        std::int64_t totalKopecks = 0;
    };
    // The receipts the device closed (paid in full), in order.
    std::vector<Receipt> closedReceipts() const;
    bool receiptOpen() const;
    // The goods base: code -> "tg;price;name".
    std::map<std::string, std::string> goods() const;
    int zReports() const;

private:
    void serve();
    void serveFd(int fd);
    std::string answer(const std::string& line);

    Link m_link;
    std::string m_password;
    int m_master = -1;
    int m_slaveKeep = -1;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::string m_slavePath;
    int m_port = 0;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_transcript;
    std::map<std::string, std::vector<std::string>> m_failures;
    std::string m_dieOn;
    std::map<std::string, int> m_lose;
    std::map<std::string, int> m_loseCommand;
    std::map<std::string, int> m_garble;
    bool m_refuseSubtotal = false;
    bool m_dead = false;
    bool m_stop = false;

    struct Goods {
        int tg = 0;
        std::int64_t priceKopecks = 0;
        std::string name;
    };
    std::map<std::string, Goods> m_goods;
    bool m_cashier = false;
    bool m_open = false;
    Receipt m_receipt;
    std::int64_t m_paid = 0;
    std::vector<Receipt> m_closed;
    std::int64_t m_cash = 0;
    std::string m_fmStatus = "0";
    bool m_fmHasData = true;
    int m_zReports = 0;
};

} // namespace tarvik::test
