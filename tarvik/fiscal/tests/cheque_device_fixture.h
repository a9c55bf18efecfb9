#pragma once
// One fiscal device and one cheque on it: printing the cheque through the device box as
// the front desk does, the cheque's lines as the device query reads them, and how many
// of them were marked printed.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"

namespace tarvik::test {

class ChequeDeviceFixture : public FiscalFixture {
protected:
    ChequeDeviceFixture(std::int64_t device, std::int64_t cheque) : m_device(device), m_cheque(cheque) {}

    // The device of this type on a pseudo-terminal mapped to COMn, printing centre 101's lines.
    void addDeviceOnCom(int type, int comNum, const std::string& path)
    {
        mapCom(comNum, path);
        addDevice(m_device, type, comNum);
        linkCentre(101, m_device);
    }
    bool print(Money& change)
    {
        auto box = deviceBox({m_device});
        return fiscal::FiscalPrintCheck(QString(), box.get(), m_cheque, change);
    }
    std::unique_ptr<dataset::Query> allLines()
    {
        return DBOpenQuery(*mainConnection(),
                           QStringLiteral("select * from GET_CHECK_F_GOODS_BY_DEVICE_EX(:C, :W, null, null, 0, 0)"),
                           {id(m_cheque), id(kWs)});
    }
    int printedLines()
    {
        return value("select count(*) from JOR_CHECKS_DT where HD_ID = :ID and IS_NONAME = 1", {id(m_cheque)}).toInt();
    }

private:
    std::int64_t m_device;
    std::int64_t m_cheque;
};

} // namespace tarvik::test
