#pragma once
#include "tarvik/tax_ppd/ppd_exchange_state.h"
#include "tarvik/tax_ppd/ppd_options.h"
#include "tarvik/tax_ppd/ppd_xml.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace fbsql {
class Connection;
}

namespace tarvik::ppd {

// One selected register, as the menu actions take it from CFG_PPD_DEVICES.
struct TDevice {
    std::int32_t ID = 0;
    QString name;
    QString SN;
    QString FN;
    QString COND;
    std::int32_t ST = 0;
};

enum class TRequestType {
    rtSetGreenList,
    rtSetGoodsList,
    rtGetGreenList,
    rtGetChecks,
    rtGetChecksFromDevices,
    rtDiagnostic
};

using TStringArray = QStringList;
using TParamArray = QVariantList;

// One row of a register's goods list (Z$PPD_SELECT_GOODS).
struct PPDGoodsRow {
    QVariant GOODS_ID, ARTICLE, GOODS_NAME, PRICE, FISCAL_GROUP, QUANTITY, BARCODE, DEPARTAMENT, IS_DIVISIBLE,
        IS_ACTIVE;
};

// A connection of its own to the database the exchange captured.
std::unique_ptr<fbsql::Connection> OpenPPDConnection(const TConnData& data);

// The pieces between delimiters, always at least one.
TStringArray SplitText(const QString& text, const QString& delimiter);

// The request documents of the exchange. Every builder leaves the serialized document in
// Request; the client posts exactly these bytes, enciphered.
class XML_Writer {
public:
    XML_Writer() = default;

    void CreateWithParams(const QString& operation, const TParamArray& names, const TParamArray& values);
    // A "dev" element under the operation; the comma-separated name and value lists
    // become its attributes.
    void AddDev(const QString& serialNumber, const QString& fiscalNumber, const QString& values, const QString& names);
    void AddDevWithParams(const QString& serialNumber, const QString& fiscalNumber, const TParamArray& values,
                          const TStringArray& names);

    // The green list of the devices; GREEN_LIST becomes 1 for exactly them (committed
    // on the builder's own connection as the document is built).
    void CreateDeviceList(const TConnData& connection, const QList<TDevice>& devices);
    // The goods lists of the devices; false when the document may not be posted (its
    // reasons are in the result text).
    bool CreateGoodsList(const TConnData& connection, const QList<TDevice>& devices, const QDateTime& since);
    // 1 when every row keeps the limits of the register's model, 0 otherwise (each
    // broken rule logged).
    int CheckGoodsList(const QList<PPDGoodsRow>& goods, const TPPDOptions& options);
    void GetChecks(const QVariant& dateFrom, const QVariant& dateTo, bool greenList);
    void GetChecksFromDevices(const QVariant& dateFrom, const QVariant& dateTo, const QList<TDevice>& devices);

    const QByteArray& Request() const { return m_request; }
    const PPDNode* document() const { return m_xml.get(); }

private:
    void serialize();
    void saveCopy();
    std::unique_ptr<PPDNode> m_xml;
    PPDNode* m_operation = nullptr;
    QByteArray m_request;
};

// The 12-digit date of requests ("YYYYMMDDHHmm") and the 14-digit one of "since".
QString PPDDate12(const QDateTime& dt);
QString PPDDate14(const QDateTime& dt);

} // namespace tarvik::ppd
