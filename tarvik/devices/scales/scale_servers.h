#pragma once
// Weighing scales that speak through a maker's server or library: our interface of each
// holds the members the readers call. The program's own servers (serial_scale_servers.h)
// serve them unless others are installed (setScaleServers); a reader with nothing
// installed reads no weight.
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace tarvik::devices::scales {

// The CAS library's scale object (class id {38E50395-70BA-4732-BF71-C902F94E7178},
// interface IScale {2247A38F-A929-4B35-AB08-D1FCB420D40A}).
class ICasScale {
public:
    virtual ~ICasScale() = default;
    virtual void Connect1(int nCom, int timeout) = 0;
    virtual void Update() = 0;
    virtual int Stable() = 0;
    virtual double Weight() = 0;
    virtual void Disconnect1() = 0;
};

// "DS700E.Scale" (DIGI DS-700E).
class IDs700eScale {
public:
    virtual ~IDs700eScale() = default;
    virtual void setSerialPort(const QString& port) = 0;
    virtual void setSpeed(int speed) = 0;
    virtual bool Active() = 0;
    virtual void setActive(bool on) = 0;
    virtual int ScaleError() = 0;
    virtual void GetScaleData() = 0;
    virtual QString NetWeight() = 0;
};

// "SGds781.DS781SG" (DIGI DS 782).
class IDs781Scale {
public:
    virtual ~IDs781Scale() = default;
    virtual void setSerialPort(const QString& port) = 0;
    virtual void setSpeed(int speed) = 0;
    virtual int SetConnect() = 0;
    virtual int Enquiry() = 0;
    virtual QString Weight() = 0;
    virtual int SetPrice(const QString& hundredths) = 0;
    virtual void ClearConnect() = 0;
};

struct ScaleServers {
    std::function<std::unique_ptr<ICasScale>()> casScale;
    std::function<std::unique_ptr<IDs700eScale>()> ds700e;
    std::function<std::unique_ptr<IDs781Scale>()> ds781;
};
void setScaleServers(ScaleServers servers);

double ReadCasLibraryWeight(int comPort);
double ReadDs700eWeight(int comPort);

// The DIGI DS 782 through its server at 4800 baud; the object lets go of the scale
// (ClearConnect) when it is freed.
class TDigiDS782 {
public:
    explicit TDigiDS782(int comPort);
    ~TDigiDS782();
    TDigiDS782(const TDigiDS782&) = delete;
    TDigiDS782& operator=(const TDigiDS782&) = delete;
    double GetWeight();
    // True when the scale took the price.
    bool SetPrice(std::int64_t hundredths);

private:
    std::unique_ptr<IDs781Scale> FScale;
};

} // namespace tarvik::devices::scales
