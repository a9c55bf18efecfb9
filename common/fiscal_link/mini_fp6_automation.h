#pragma once
// The automation server of the MINI-FP6 ("OLE_MiniFP6.FP6"): the members the driver
// calls, each (but GetLastErr_) taking the port number first. Boolean results are the
// server's; GetLastErr_ gives its error text.
#include <QString>

#include <memory>

namespace tarvik::fiscal {

struct BridgeAddress;

class IMiniFP6Automation {
public:
    virtual ~IMiniFP6Automation() = default;
    virtual bool Sale_(int& port, QString& code, const QString& name, double& qty, double& price, int& tg,
                       bool flag) = 0;
    virtual bool Disburse_(int& port, QString& code, const QString& name, double& qty, double& price, int& tg,
                           bool& flag) = 0;
    // The remainder comes back in `remainder`.
    virtual bool Pay_(int& port, double& sum, int& kind, bool flag, double& remainder) = 0;
    virtual bool Comment_(int& port, const QString& text, int kind) = 0;
    virtual bool DiscountMarkUp_(int& port, QString& kind, QString& mode, QString& scope, double& value, bool flag,
                                 QString& comment) = 0;
    virtual bool Avans_(int& port, double& sum) = 0;
    virtual bool Incass_(int& port, double& sum) = 0;
    virtual bool DayReport_(int& port) = 0;
    virtual bool DayClrReport_(int& port) = 0;
    virtual bool ArtReport_(int& port, const QString& a, const QString& b) = 0;
    virtual bool PeriodicReport_(int& port, const QString& from, const QString& to) = 0;
    virtual bool PeriodicRepShort_(int& port, const QString& from, const QString& to) = 0;
    virtual bool PrintCopy_(int& port) = 0;
    virtual bool AnnulCheck_(int& port) = 0;
    virtual bool OpenBox_(int& port) = 0;
    virtual bool Indicator_(int& port, int line, QString& text) = 0;
    virtual QString GetLastErr_() = 0;
    // Whether the last call reached the printer and no well-formed answer came back: the
    // printer may have done it.
    virtual bool answerUnknown() const { return false; }
    // Whether the last GetLastErr_ answered the printer's own error (not the link's
    // stand-in for one it could not read).
    virtual bool lastErrRead() const { return true; }
};

std::unique_ptr<IMiniFP6Automation> CreateMiniFP6Automation(const BridgeAddress& address);

} // namespace tarvik::fiscal
