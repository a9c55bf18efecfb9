#pragma once
// The automation server of the Mini500 ("EQLProc.EQLProcedure"): the members the driver
// calls. The server raises its failures (Mini500Error); Connect answers whether it
// connected and errDescr the text of its last error.
#include <QString>

#include <memory>
#include <stdexcept>

namespace tarvik::fiscal {

class Mini500Error : public std::runtime_error {
public:
    explicit Mini500Error(const std::string& what, int code = 0, bool answerUnknown = false)
        : std::runtime_error(what), m_code(code), m_unknown(answerUnknown)
    {
    }
    // The register's result code (0 when it gave none).
    int code() const { return m_code; }
    // Whether the call reached the register and no well-formed answer came back: the
    // register may have done it.
    bool answerUnknown() const { return m_unknown; }

private:
    int m_code = 0;
    bool m_unknown = false;
};

// The register's answer to a cheque command when no cheque is open.
inline constexpr int kMini500NoChequeOpen = 5;

class IEQLProcedure {
public:
    virtual ~IEQLProcedure() = default;
    // Properties: "port;cash register number", the user and password numbers, and the
    // connection switch (false ends the session).
    virtual void setNumber(const QString& number) = 0;
    virtual void setUser(int user) = 0;
    virtual void setPassword(int password) = 0;
    virtual void setConnect(bool on) = 0;
    virtual bool Connect() = 0;
    virtual QString errDescr() = 0;
    virtual void SmenBegin() = 0;
    virtual void BegChk() = 0;
    virtual void BegReturn() = 0;
    virtual void EndChk() = 0;
    virtual void VoidChk() = 0;
    virtual void CopyChk() = 0;
    virtual void FullProd(const QString& code, double price, double quantity, int a, int b, int& taxGroup,
                          const QString& name) = 0;
    virtual void NacSkd(int kind, double amount, int flag) = 0;
    virtual void Oplata(int kind, double sum, int flag) = 0;
    virtual void InOut(int flag, double sum) = 0;
    virtual void PrintReport(int code) = 0;
    virtual void TextComment(const QString& text) = 0;
};

// Our server over the command bridge: Connect opens the bridge on the port of Number
// and sends "Connect;<cash register>;<user>;<password>;".
std::unique_ptr<IEQLProcedure> CreateEQLProcedure();

} // namespace tarvik::fiscal
