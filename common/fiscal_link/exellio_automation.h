#pragma once
// The COM server of the Exellio FPU-550 (interface IDatecs of the wrapper TCoDatecs): the
// members the driver calls. A failing call raises ExellioCallError with its result.
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace tarvik::fiscal {

class ExellioCallError : public std::runtime_error {
public:
    ExellioCallError(const QString& member, int code, const QString& text, bool answerUnknown = false);
    int code() const { return m_code; }
    // Whether the call reached the printer and no well-formed answer came back: the
    // printer may have done it.
    bool answerUnknown() const { return m_unknown; }

private:
    int m_code;
    bool m_unknown = false;
};

// The printer's answer to a receipt command when no receipt is open.
inline constexpr int kExellioNoReceiptOpen = 3;

class IDatecs {
public:
    virtual ~IDatecs() = default;
    virtual void OpenPort(int PortNumber, int iSpeed) = 0;
    virtual void ClosePort() = 0;
    virtual void OpenFiscalReceipt(int iOperator, const QString& Password, int iPlaceNumber) = 0;
    virtual void OpenReturnReceipt(int iOperator, const QString& Pass, int iPlaceNum) = 0;
    virtual void GetArticle(int iCode) = 0;
    // The first answer text of the last command.
    virtual QString s1() const = 0;
    virtual void SetArticle(int iCode, int iTax, int iGrp, double dPrice, const QString& Pass, const QString& Name) = 0;
    virtual void DelArticle(const QString& Pass, int iCode) = 0;
    virtual void RegistrAndDisplayItem(int iArtNum, double dQnty, double dPercentDisc, double dSumDisc) = 0;
    virtual void SubTotal(double dPercentDisc, double dSumDisc) = 0;
    virtual void Total(const QString& Text, int iPayMode, double dSum) = 0;
    virtual void CloseFiscalReceipt() = 0;
    virtual void CancelReceipt() = 0;
    virtual void MakeReceiptCopy(int iCount) = 0;
    virtual void XReport(const QString& Pass) = 0;
    virtual void ZReport(const QString& Pass) = 0;
    virtual void PrintRepByArt(const QString& Pass, int iType) = 0;
    virtual void PrintRepByDateFull(const QString& Pass, const QString& BegDate, const QString& EndDate) = 0;
    virtual void PrintRepByDate(const QString& Pass, const QString& BegDate, const QString& EndDate) = 0;
    virtual void InOut(double dSum) = 0;
    virtual void PrintNullCheck() = 0;
    virtual void DisplayTextUL(const QString& Text) = 0;
    virtual void DisplayTextLL(const QString& Text) = 0;
};

// Our server: every member over the command bridge; OpenPort opens the bridge on the
// port and ClosePort closes it.
std::unique_ptr<IDatecs> CreateCoDatecs();

// Opens the port, runs the commands and closes the port also when one fails; the
// command's failure is the one raised.
void RunOnPort(IDatecs& fp, int port, int speed, const std::function<void(IDatecs&)>& commands);

} // namespace tarvik::fiscal
