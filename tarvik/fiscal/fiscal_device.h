#pragma once
// The device row of a fiscal device and the routines every fiscal operation shares: the
// loader, the article numbers of a device, tax groups and the credit pay number.
#include "common/dataset/query.h"
#include "common/money/money.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <memory>

namespace tarvik::fiscal {

// FISCAL_TYPE values, named where the dispatcher branches on them.
enum FiscalTypes : std::uint8_t {
    ftMiniFP6 = 1,
    ftMiniFP01 = 2,
    ftMaria = 3,
    ftExellio = 4,
    ftIKS = 5,
    ftMini500 = 6,
    ftDatecs = 7,
    ftMiniFP81 = 8,
    ftMiniFP54 = 9,
    ftExellioNew = 10,
    ftUniversal = 11,
    ftVikingP10 = 12,
    ftVikingP20 = 13,
    ftEmarTempo3 = 14,
    ftMG787TL = 15,
    ftCheckBox = 16,
    ftPosnetXL2 = 17,
    ftFiscalService = 99,
};

// The MINI-FP81 family: MINI-FP81, MINI-FP54, Viking P-10 and P-20.
inline bool isMiniFP81Family(int type)
{
    return type == ftMiniFP81 || type == ftMiniFP54 || type == ftVikingP10 || type == ftVikingP20;
}

// "select * from CFG_FISCALS where ID = :ID", open; nothing for an id that is not positive.
std::unique_ptr<dataset::Query> LoadFiscalDeviceRow(std::int64_t deviceId);

// The values of a device row the dispatcher reads; a null column reads 0 or empty, and
// a device without a row reads all of them so (FISCAL_TYPE 0).
struct TFiscalParams {
    std::int64_t deviceId = 0;
    std::uint8_t fiscalType = 0;
    std::uint8_t comNum = 0;
    std::int32_t br = 0;
    QString ip;
    // The device's TCP port (PORT), for a device reached over the network.
    std::int32_t port = 0;
    QString login;
    QString pass;
    std::int32_t useTcp = 0;
    QString name;
    QString header;
    QString footer;
    // The open row; the universal driver reads it whole. Freed with the parameters.
    std::unique_ptr<dataset::Query> row;
};
TFiscalParams GetFiscalParams(std::int64_t deviceId);

// The article number of goods at this price and tax group on the device.
int GetFiscalCode(const QString& goodsName, std::uint8_t taxGroup, Money price, std::int64_t deviceId);
// Forgets the device's article numbers.
void ClearFiscalCodes(std::int64_t deviceId);

// The tax group of the lines' current row: that of its price-list group, else the
// fiscal-service option's, else 0.
int GetPriceGroupTaxGroup(dataset::Query& lines, QVariant& subdivision, int& additionalGroup);

// The device's pay-form number for credit ("FP81_CreditN" for types 8 and 12,
// "FP54_CreditN" else); false with the error "setcreditnvalue" when it is not set.
bool GetCreditPayNumber(std::uint8_t fiscalType, int& number);

// The device that prints the hotel cheques of this workstation (0 when none).
std::int64_t GetHotelFiscalDeviceID();

// The four settings slots of the Mini500 unit: port, cash register number, user number
// and password, refilled from the device row before each Mini500 operation.
std::array<QString, 4>& Mini500Settings();
void LoadMini500Settings(std::int64_t deviceId);

// A money column of the current row (Null reads 0).
Money fieldMoney(dataset::Query& q, const QString& name);

} // namespace tarvik::fiscal
