#pragma once
// The COM object of the Datecs FP-3141T (interface IDatecs of its own type library, the
// wrapper TCoDatecs): the methods the driver calls. Each travels over our command bridge
// as one line; OpenPort opens the bridge on the port and ClosePort closes it. No result
// is read but GetHeader's text; a call the bridge or the printer refuses raises
// Datecs3141Error.
#include <QString>

#include <memory>
#include <stdexcept>

namespace tarvik::fiscal::fp3141t {

class Datecs3141Error : public std::runtime_error {
public:
    Datecs3141Error(const QString& member, int code, const QString& text, bool answerUnknown = false);
    int code() const { return m_code; }
    // Whether the call reached the printer and no well-formed answer came back: the
    // printer may have done it.
    bool answerUnknown() const { return m_unknown; }

private:
    int m_code = 0;
    bool m_unknown = false;
};

// The printer's answer to a receipt command when no receipt is open.
inline constexpr int kDatecsNoReceiptOpen = 3;

class IDatecs {
public:
    virtual ~IDatecs() = default;
    virtual void OpenPort(int PortNumber, int iSpeed) = 0;
    virtual void ClosePort() = 0;
    virtual void GetHeader(int iLine) = 0;
    // The text the last GetHeader read.
    virtual QString s1() const = 0;
    virtual void SetHeader(int iLine, const QString& Text, int iBold) = 0;
    virtual void OpenFiscalReceipt(int iOperator, int iPlaceNumber, int iReturn) = 0;
    virtual void SetArticle(int iCode, const QString& Name, int iTax, int iDep, int iWeight, const QString& Izm) = 0;
    virtual void RegistrItem(int iArtNum, double dQnty, double dPrice) = 0;
    virtual void AbsDiscSubTotal(double dDisc) = 0;
    // A text line printed inside the open fiscal receipt (a line's comment).
    virtual void PrintFiscalText(const QString& Text) = 0;
    virtual void SubTotal() = 0;
    virtual void Total(int iPayMode, double dSum) = 0;
    virtual void CloseFiscalReceipt() = 0;
    virtual void CancelReceipt(int iType) = 0;
    virtual void PrintNullCheck() = 0;
    virtual void XReport() = 0;
    virtual void ZReport() = 0;
    virtual void OpenNonfiscalReceipt() = 0;
    virtual void CloseNonfiscalReceipt() = 0;
    virtual void PrintRepByArt(qint64 lFirst, qint64 lLast) = 0;
    virtual void PrintRepByDate(const QString& BegDate, const QString& EndDate) = 0;
    virtual void PrintRepByDateFull(const QString& BegDate, const QString& EndDate) = 0;
    virtual void InOut(double dSum) = 0;
    virtual void DisplayTextUL(const QString& Text) = 0;
    virtual void DisplayTextLL(const QString& Text) = 0;
};

// Our object: every method over the command bridge.
std::unique_ptr<IDatecs> CreateCoDatecs();

} // namespace tarvik::fiscal::fp3141t
