#pragma once
// The COM object of the IKS-483LT (interface IICS_EP_01 of the wrapper TICS_EP_01): the
// methods the driver calls. Each travels over our command bridge as one line; FPInit opens
// the bridge on the port and FPClose closes it. The object's own results are not read,
// except FPInit's; a call the bridge or the register refuses raises IksCallError.
#include <QDate>
#include <QString>

#include <memory>
#include <stdexcept>

namespace tarvik::fiscal {

class IksCallError : public std::runtime_error {
public:
    IksCallError(const QString& member, int code, const QString& text, bool answerUnknown = false);
    // Whether the call reached the register and no well-formed answer came back: the
    // register may have done it.
    bool answerUnknown() const { return m_unknown; }

private:
    bool m_unknown = false;
};

class IICS_EP_01 {
public:
    virtual ~IICS_EP_01() = default;
    virtual bool FPInit(int PortNumber, unsigned BaudRate, int ReadTimeOut, int WriteTimeOut) = 0;
    virtual bool FPClose() = 0;
    virtual void FPSale(qint64 Amount, int Print_Status, qint64 Price, int NalogGroup, const QString& Goods,
                        qint64 Articul) = 0;
    virtual void FPPayMoney(qint64 Amount, int Print_Status, qint64 Price, int NalogGroup, const QString& Goods,
                            qint64 Articul) = 0;
    virtual void FPDiscount(int Discount_Type, qint64 DiscPercent, qint64 DiscSum, bool IsDiscount,
                            const QString& DiscComment) = 0;
    virtual void FPPayment(int Payment_Status, qint64 Payment, bool CheckClose, bool Information_Status,
                           const QString& Information) = 0;
    virtual void FPSetString(bool StrFirstLast, const QString& MessageString) = 0;
    virtual void FPComment(const QString& Comment, bool OpenCheck) = 0;
    virtual void FPSendCustomer(bool StrFirstLast, const QString& MessageString) = 0;
    virtual void FPOpenBox() = 0;
    virtual void FPResetOrder() = 0;
    virtual void FPPrintCopy() = 0;
    virtual void FPDayReport(int Password_Report) = 0;
    virtual void FPDayClrReport(int Password_Report) = 0;
    virtual void FPArtReport(int Password_Report) = 0;
    virtual void FPPeriodicReport(int Password_Report, const QDate& FirstDay, const QDate& LastDay) = 0;
    virtual void FPPeriodicReportShort(int Password_Report, const QDate& FirstDay, const QDate& LastDay) = 0;
    virtual void FPAvans(qint64 Avans) = 0;
    virtual void FPGive(qint64 Give) = 0;
};

// Our object: every method over the command bridge.
std::unique_ptr<IICS_EP_01> CreateICS_EP_01();

} // namespace tarvik::fiscal
