#pragma once
// The IKS-483LT's COM object behind our command bridge, one method a line
// ("FPSale;1500;3;1000;0;Coffee;301;"), each answered "0;". It keeps the open receipt
// (sales or returns, discounts, payments), closes it once the payments cover it, and
// counts the drawer openings, cash moves and reports.
#include "test/emulators/automation_fp/line_device.h"

#include <string>
#include <vector>

namespace tarvik::test {

class IksEmulator final : public LineDevice {
public:
    struct Receipt {
        bool isReturn = false;
        std::vector<std::string> items;     // "amount;price;group;name;articul"
        std::vector<std::string> discounts; // "sum;isDiscount"
        std::vector<std::string> payments;  // "status;sum"
    };
    IksEmulator() = default;
    ~IksEmulator() override { stop(); }

    std::vector<Receipt> closed() const;
    bool receiptOpen() const;
    int boxOpenings() const;
    std::vector<std::string> cashMoves() const; // "avans;sum" / "give;sum"
    std::vector<std::string> head() const;      // the head and foot lines last set

protected:
    std::string answer(const std::vector<std::string>& f) override;

private:
    long long due() const;

    bool m_open = false;
    Receipt m_receipt;
    long long m_sum = 0;  // kopecks of the items less discounts
    long long m_paid = 0; // kopecks paid
    std::vector<Receipt> m_closed;
    int m_box = 0;
    std::vector<std::string> m_cash;
    std::vector<std::string> m_head{"", ""};
};

} // namespace tarvik::test
