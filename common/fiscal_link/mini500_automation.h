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
    using std::runtime_error::runtime_error;
};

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
