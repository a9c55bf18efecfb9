#pragma once
// Goods to label scales: the PLU record of each model and the way it reaches the scale.
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tarvik::devices::scales {

// One row of the goods query (GET_GOODS_FOR_SCALES).
struct TScaleGoods {
    QVariant PLU;
    QVariant CODE;
    QString GOODS_NAME;
    double PRICE = 0;
    QVariant SHELF_LIFE_DAYS;
    QVariant TARE;
    QVariant GROUP_CODE;
    QVariant GOODS_ID;
    bool hasPluAndCode() const;
};

// Progress in percent; the error handler answers 3 (stop), 4 (write again) or any other
// value (go on with the next item).
using TProgressEvent = std::function<void(int percent)>;
using TErrorEvent = std::function<int(const TScaleGoods& row)>;

// Money to a scale: hundredths, halves to the even neighbour.
std::int64_t Hundredths(double price);

// CAS LP-15 over a serial port.
QByteArray Lp15NameBytes(const QString& name);
QByteArray Lp15Record(std::int32_t plu, std::int64_t code, const QString& name, double price, int shelfDays);
class TLP15Com {
public:
    explicit TLP15Com(int comPort);
    ~TLP15Com();
    void ExportIntoScales(const std::vector<TScaleGoods>& rows);
    // Writes one record after the address byte; true when the scale took it.
    bool ExportPLUa(const QByteArray& record, std::uint8_t address);
    TProgressEvent OnProgress;
    TErrorEvent OnError;

private:
    struct Port;
    std::unique_ptr<Port> ComPort;
};

// Shtrih-M over UDP.
QByteArray ShtrihMDatagram(const QString& password, const TScaleGoods& row);
class TScales_Shtrih_M {
public:
    TScales_Shtrih_M(const QString& AHost, int APort, const QString& APassword);
    void ExportIntoScales(const std::vector<TScaleGoods>& rows);
    void ClearPLUs();
    TProgressEvent OnProgress;
    TErrorEvent OnError;

private:
    void send(const QByteArray& datagram);
    QString FHost;
    int FPort;
    QString FPassword;
};
// A password as the log shows it.
QString MaskedPassword(const QString& password);

// Mettler Toledo TIGER: the maker's transfer routine takes the path of its settings file
// and answers 800 on success; ours (OwnTigerTransfer) serves unless another is installed.
// With none installed the export reports it missing.
using TTigerTransfer = std::function<int(const QByteArray& settingsPath)>;
void setTigerTransfer(TTigerTransfer transfer);
QString TigerLine(const TScaleGoods& row);
void TigerExport(const QString& host, int port, const std::vector<TScaleGoods>& rows, bool clearBefore,
                 const TErrorEvent& onError, const TProgressEvent& onProgress);

// CAS CL5000J: the record and the maker's control, members as the export calls them.
QString Cl5000jRecord(const TScaleGoods& row);
class IForCas {
public:
    virtual ~IForCas() = default;
    virtual void Init() = 0;
    virtual int Connection(const QString& sIP, int iPort, int iScale, int iModel) = 0;
    virtual int GetState() = 0;
    virtual int AddPLU(const QString& record) = 0;
    virtual int SendPLU() = 0;
    virtual void DisconnectAll() = 0;
    virtual void DeInit() = 0;
};
class TScaleCL5000J {
public:
    TScaleCL5000J(const QString& AHost, int APort);
    ~TScaleCL5000J();
    bool ExportPLUs(const std::vector<TScaleGoods>& rows);
    bool failed() const { return FError; }
    TProgressEvent OnProgress;
    TErrorEvent OnError;

private:
    std::unique_ptr<IForCas> FScale;
    bool FError = false;
};

// DIGI SM-300: the barcode and the maker's automation object.
QString DigiSmBarcode(const QString& code, const QString& mask, const QString& prefix);
class IDigiSM {
public:
    virtual ~IDigiSM() = default;
    virtual void setIPAddress(const QString& ip) = 0;
    virtual void setConnect(bool on) = 0;
    virtual void InitPLU() = 0;
    virtual void setNumLine(int n) = 0;
    virtual void setPLUName(const QByteArray& line) = 0;
    virtual void setUnitPrice(const QString& price) = 0;
    virtual void setWeighed(bool on) = 0;
    virtual void setEANData(const QString& ean) = 0;
    virtual void setSellByDate(const QString& days) = 0;
    virtual void setPackedDate(int v) = 0;
    virtual int WritePLU(int plu) = 0;
};
class TScaleDIGI_SM {
public:
    bool WritePLUs(const QString& IP, const std::vector<TScaleGoods>& rows, bool SendDayMax, const QString& Prefix,
                   int LineLength);
};

// CAS LP-15 over the network: the maker's library (class id
// {0532D6B7-4A15-4F6E-8895-89B7FB76DB61}, interface ITScaleLP15Dll
// {078C62C9-0925-48E5-AA10-9DCD2BE0031A}); its four methods in interface order.
class ILp15Ethernet {
public:
    virtual ~ILp15Ethernet() = default;
    virtual void Method1(int mode, const QVariant& ip, int port) = 0; // mode 1 connect, 2 address an item
    virtual bool Method2() = 0;                                       // the scale is there
    virtual void Method3() = 0;                                       // the end of the transfer
    virtual void Method4(int mode, const QString& line) = 0;          // one item line
};
// The item line: PLU;NAME1;NAME2;PRICE;SHELF;TARE;CODE and six empty fields.
QString Lp15EthernetLine(const TScaleGoods& row);
class TScaleLP15Dll_TLB_Ethernet {
public:
    TScaleLP15Dll_TLB_Ethernet(const QString& IP, int Port);
    ~TScaleLP15Dll_TLB_Ethernet();
    void ExportPlu(const std::vector<TScaleGoods>& rows);
    static void ExportPlu(const QString& IP, int Port, const std::vector<TScaleGoods>& rows);

private:
    QString FIP;
    int FPort;
    std::unique_ptr<ILp15Ethernet> FScale;
};

// Where the maker objects come from (a ProgID or class id each); a test installs its
// simulators here. Our own libraries (network_scale_servers.h) serve unless others are
// installed. Nothing installed: the export reports the object missing.
struct ScaleMakerObjects {
    std::function<std::unique_ptr<IForCas>()> forCas;
    std::function<std::unique_ptr<IDigiSM>()> digiSm;
    std::function<std::unique_ptr<ILp15Ethernet>()> lp15Ethernet;
};
void setScaleMakerObjects(ScaleMakerObjects objects);

// The goods query's rows.
std::vector<TScaleGoods> GoodsRowsFromResults(const QStringList& columns, const QList<QVariantList>& rows);

// Exports the goods to the scale of the row (by its MODEL); -100 for a scale that is not
// supported or not found. Without handlers of the caller the main window's are used
// (scalesProgress and scalesError of the device services).
int ExportGoodsToScale(const std::vector<TScaleGoods>& goods, std::int64_t scaleId,
                       const TProgressEvent& onProgress = {}, const TErrorEvent& onError = {});

} // namespace tarvik::devices::scales
