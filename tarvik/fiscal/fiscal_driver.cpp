#include "tarvik/fiscal/fiscal_driver.h"

#include <map>

namespace tarvik::fiscal {

std::unique_ptr<FiscalDriver> makeFp81FiscalDriver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeFiscalServiceDriver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeMg787tlDriver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeMiniFP01Driver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeExellioDriver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeMiniFP6Driver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeMini500Driver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeIksDriver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeDatecsDriver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeExellioNewDriver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeMariaDriver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeUniversalDriver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makeEmarTempo3Driver(const TFiscalParams& device);
std::unique_ptr<FiscalDriver> makePosnetXL2Driver(const TFiscalParams& device);

namespace {

std::map<int, FiscalDriverFactory> builtIn()
{
    std::map<int, FiscalDriverFactory> m;
    for (int t : {ftMiniFP81, ftMiniFP54, ftVikingP10, ftVikingP20})
        m[t] = makeFp81FiscalDriver;
    m[ftFiscalService] = makeFiscalServiceDriver;
    m[ftMG787TL] = makeMg787tlDriver;
    m[ftMiniFP01] = makeMiniFP01Driver;
    m[ftExellio] = makeExellioDriver;
    m[ftMiniFP6] = makeMiniFP6Driver;
    m[ftMini500] = makeMini500Driver;
    m[ftMaria] = makeMariaDriver;
    m[ftIKS] = makeIksDriver;
    m[ftDatecs] = makeDatecsDriver;
    m[ftExellioNew] = makeExellioNewDriver;
    m[ftUniversal] = makeUniversalDriver;
    m[ftCheckBox] = makeUniversalDriver;
    m[ftEmarTempo3] = makeEmarTempo3Driver;
    m[ftPosnetXL2] = makePosnetXL2Driver;
    return m;
}

std::map<int, FiscalDriverFactory>& registry()
{
    static std::map<int, FiscalDriverFactory> r = builtIn();
    return r;
}

} // namespace

void registerFiscalDriver(int fiscalType, FiscalDriverFactory factory)
{
    if (factory)
        registry()[fiscalType] = std::move(factory);
    else
        registry().erase(fiscalType);
}

std::unique_ptr<FiscalDriver> createFiscalDriver(const TFiscalParams& device)
{
    const auto it = registry().find(device.fiscalType);
    return it == registry().end() ? nullptr : it->second(device);
}

void resetFiscalDrivers()
{
    registry() = builtIn();
}

} // namespace tarvik::fiscal
