#pragma once
// The newer COM driver of the Exellio FPU-550 (interface IFiscalPrinter of the ExellioFP
// type library): every call gives a result code, 0 for success. Each call travels over our
// command bridge as one line and the bridge's code is the call's; OpenPort opens the bridge
// on the port, sends the two settings the object is created with ("SetPrecision;10000;",
// "SetErrorsAsCodes;-1;") and gives its code, ClosePort closes it. The error texts are
// asked with "LastErrorText;" (code 7) and "ErrorText;<code>;", the status bits with
// "StatusBit;<byte>;<bit>;".
#include <QString>

#include <memory>

namespace tarvik::fiscal {

class IFiscalPrinter {
public:
    virtual ~IFiscalPrinter() = default;
    virtual int OpenPort(const QString& port, int speed) = 0;
    virtual void ClosePort() = 0;
    virtual int OpenFiscalReceipt(int iOperator, const QString& Password, int iTill) = 0;
    virtual int OpenReturnReceipt(int iOperator, const QString& Password, int iTill) = 0;
    virtual int GetArticle(int iCode) = 0;
    // The text the last GetArticle read ("F" for an article the printer does not know).
    virtual QString s1() const = 0;
    virtual int SetArticle(int iCode, int iTax, int iGrp, double dPrice, const QString& Password,
                           const QString& Name) = 0;
    virtual int ChangeArticlePrice(const QString& Password, int iCode, double dPrice) = 0;
    virtual int RegistrAndDisplayItem(int iCode, double dQnty, double dPercentDisc, double dSumDisc) = 0;
    virtual int PrintFiscalText(const QString& Text) = 0;
    virtual int SubTotal(double dPercentDisc, double dSumDisc) = 0;
    virtual int Total(const QString& Text, int iPayMode, double dSum) = 0;
    virtual void setPayTerminalData(const QString& Data) = 0;
    virtual int CloseFiscalReceipt() = 0;
    virtual int CancelReceipt() = 0;
    virtual int PrintNullCheck() = 0;
    virtual int PrintRepByDate(const QString& Password, const QString& BegDate, const QString& EndDate) = 0;
    virtual int PrintRepByDateFull(const QString& Password, const QString& BegDate, const QString& EndDate) = 0;
    virtual int PrintRepByArt(const QString& Password, int iType) = 0;
    virtual int XReport(const QString& Password) = 0;
    virtual int ZReport(const QString& Password) = 0;
    virtual int DelArticle(const QString& Password, int iCode) = 0;
    virtual int InOut(double dSum) = 0;
    virtual int MakeReceiptCopy(int iCount) = 0;
    virtual int DisplayTextUL(const QString& Text) = 0;
    virtual int DisplayTextLL(const QString& Text) = 0;
    virtual int CloseNonfiscalReceipt() = 0;
    // The bit of a status byte (0 or 1; -1 when it could not be read).
    virtual int StatusBit(int byte, int bit) = 0;
    virtual QString LastErrorText() = 0;
    virtual QString ErrorText(int code) = 0;
    // Whether the last call reached the printer and no well-formed answer came back:
    // the printer may have done it.
    virtual bool answerUnknown() const { return false; }
};

// The printer's result code of a receipt command when no receipt is open.
inline constexpr int kExellioNewNoReceiptOpen = 3;

// Our object: every method over the command bridge.
std::unique_ptr<IFiscalPrinter> CreateExellioFiscalPrinter();

} // namespace tarvik::fiscal
