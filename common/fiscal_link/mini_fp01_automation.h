#pragma once
// The automation server of the MINI-FP01 ("DRAVESSA.MINI_FP"): the members the driver
// calls. Results are the server's codes, 0 for success.
#include <QString>

#include <functional>
#include <memory>

namespace tarvik::fiscal {

struct BridgeAddress;

class IMiniFP01Automation {
public:
    virtual ~IMiniFP01Automation() = default;
    virtual void setShowErr(int value) = 0;
    virtual int FindFP(int mode) = 0;
    virtual void InitFP(const QString& operatorNumber, const QString& password) = 0;
    virtual int ExecProcFP(const QString& procedure, int count, const QString& params, const QString& extra) = 0;
    virtual int FullProd(double code, double& price, double& quantity, int a, int b, int& taxGroup,
                         QString& name) = 0;
    virtual int NacSkd(int& kind, double& amount, int flag) = 0;
    virtual int Oplata(int& kind, double& sum) = 0;
    virtual void InOut(int flag, double& sum) = 0;
    virtual void OutScr(int line, QString& text) = 0;
    virtual void PrintComment(QString& text) = 0;
    virtual int IDLastErr() = 0;
    virtual QString TxtLastErr() = 0;
    // Whether the last call reached the printer and no well-formed answer came back, so
    // that the printer may have done it.
    virtual bool answerUnknown() const { return false; }
};

inline const QString kProgIdMiniFP01 = QStringLiteral("DRAVESSA.MINI_FP");

// Our server: every member call over the device's command bridge.
std::unique_ptr<IMiniFP01Automation> CreateMiniFP01Automation(const BridgeAddress& address);

} // namespace tarvik::fiscal
