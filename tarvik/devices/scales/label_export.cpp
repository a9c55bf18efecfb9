/*
 * Sends goods rows to a label scale, turning each row into the record its model expects and
 * passing it on by serial port, UDP, a maker's transfer routine with its files, or a maker's
 * object. ExportGoodsToScale is the way in: it loads the settings of one scale, picks the exporter
 * by model and hands it the rows and handlers. Building a record is kept in free functions apart
 * from the transport, so a layout can be checked with no scale attached. The maker objects and the
 * Tiger routine sit in two process-wide holders, so a replacement must be installed before the
 * export that is to use it.
 */
#include "tarvik/devices/scales/label_export.h"

#include "common/logging/event_viewer.h"
#include "common/report/text_export.h"
#include "common/util/text.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/devices/scales/network_scale_servers.h"
#include "tarvik/devices/scales/scale_frames.h"
#include "tarvik/devices/scales/scale_protocols.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/core/com_port.h"
#include "tarvik/devices/serial/device_services.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QUdpSocket>

#include <cmath>

namespace tarvik::devices::scales {

namespace {

// Built on first use and handed out by reference, so setScaleMakerObjects replaces the whole set
// for later exports. An empty member means that maker's object is not installed, and the exporters
// test for it before calling.
ScaleMakerObjects& makers()
{
    static ScaleMakerObjects m = OwnScaleMakerObjects();
    return m;
}
TTigerTransfer& tigerTransfer()
{
    static TTigerTransfer t = OwnTigerTransfer;
    return t;
}

// Writes the low size bytes of v, lowest first: 0x1234 in two bytes becomes 34 12. Higher bytes
// are dropped, and the buffer must already reach at + size.
void putLE(QByteArray& b, int at, std::uint64_t v, int size)
{
    for (int i = 0; i < size; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Index counts the rows already behind, so the third of four rows reports 50. Rounding can still
// give 100 on the last row of a long list: 199 of 200 is 99.5. A count of zero gives 0 instead of
// a division by zero.
int percent(std::size_t index, std::size_t count)
{
    return count ? static_cast<int>(std::lround(static_cast<double>(index) * 100.0 / static_cast<double>(count))) : 0;
}

// Pads but never cuts: a longer value keeps its full length and pushes the later fields of a
// fixed-width record to the right.
QString padLeft(const QString& s, int width, QChar c) { return s.size() >= width ? s : QString(width - s.size(), c) + s; }
// A null value reads as 0, so the field is filled with zeros and keeps its width.
QString num(const QVariant& v, int width) { return padLeft(QString::number(v.toLongLong()), width, QLatin1Char('0')); }

} // namespace

// A code of blanks alone counts as missing. Most exporters skip a row that fails this test;
// TigerExport asks for the PLU only.
bool TScaleGoods::hasPluAndCode() const
{
    return !PLU.isNull() && PLU.isValid() && !CODE.isNull() && CODE.isValid() && !CODE.toString().trimmed().isEmpty();
}

// In the default rounding mode 0.125 gives 12 and 0.375 gives 38. The product is rounded as the
// double holds it, so 1.005, stored slightly below its decimal value, gives 100.
std::int64_t Hundredths(double price) { return static_cast<std::int64_t>(std::nearbyint(price * 100.0)); }

// Moves Cyrillic letters from their Windows-1251 places to those of code page 866: 0xC0 becomes
// 0x80 and 0xF0 becomes 0xE0. The single letters outside that block are replaced first by a
// similar Latin letter or a question mark, and bytes not named here pass unchanged.
QByteArray Lp15NameBytes(const QString& name)
{
    QByteArray b = ToCp1251(name);
    for (char& c : b) {
        const auto u = static_cast<std::uint8_t>(c);
        if (u == 0xA5 || u == 0xA8 || u == 0xB4)
            c = '?';
        else if (u == 0xB8)
            c = 'n';
        else if (u == 0xAA || u == 0xAF || u == 0xBA || u == 0xBF)
            c = 'o';
        else if (u == 0xB2)
            c = 'I';
        else if (u == 0xB3)
            c = 'i';
        else if (u >= 0xC0 && u <= 0xEF)
            c = static_cast<char>(u - 0x40);
        else if (u >= 0xF0)
            c = static_cast<char>(u - 0x10);
    }
    // The name field of Lp15Record runs from byte 11 to 66, and one byte more would run into the
    // price at 67.
    return b.left(56);
}

// Builds the fixed 84-byte record. Bytes not set here stay zero, which also ends a name shorter
// than its field.
QByteArray Lp15Record(std::int32_t plu, std::int64_t code, const QString& name, double price, int shelfDays)
{
    QByteArray r(84, '\0');
    r[0] = static_cast<char>(0x82);
    putLE(r, 1, static_cast<std::uint32_t>(plu), 4);
    std::int64_t c = code < 0 ? -code : code;
    // Six digits, lowest first, as values 0 to 9 and not as characters: code 123456 puts 6 in byte
    // 5 and 1 in byte 10. Digits above the sixth are lost.
    for (int i = 0; i < 6; ++i, c /= 10)
        r[5 + i] = static_cast<char>(c % 10);
    const QByteArray n = Lp15NameBytes(name);
    for (int i = 0; i < n.size(); ++i)
        r[11 + i] = n[i];
    putLE(r, 67, static_cast<std::uint32_t>(Hundredths(price)), 4);
    // Two decimal digits packed in one byte, tens in the high half: 15 days becomes 0x15. Only the
    // last two digits fit, so 123 is stored as 23.
    const int days = std::clamp(shelfDays, 0, 999) % 100;
    r[73] = static_cast<char>(((days / 10) << 4) | (days % 10));
    r[76] = 2;
    return r;
}

struct TLP15Com::Port {
    explicit Port(int com) : port(com, 9600, ParityNone) {}
    TComPort port;
};

TLP15Com::TLP15Com(int comPort) : ComPort(std::make_unique<Port>(comPort)) {}
// Defined here because the header only declares Port, and unique_ptr needs the complete type to
// delete it.
TLP15Com::~TLP15Com() = default;

// The address byte goes out alone and its answer is read and thrown away before the record is
// written. Without that read, the answer to the address would be counted as the answer to the
// record.
bool TLP15Com::ExportPLUa(const QByteArray& record, std::uint8_t address)
{
    ComPort->port.Write(QByteArray(1, static_cast<char>(address)));
    PauseMs(90);
    Answer discard;
    ComPort->port.Read(discard);
    ComPort->port.Write(record);
    Answer a;
    ComPort->port.Read(a);
    return a.size() < 5; // fewer than 4 bytes came back
}

void TLP15Com::ExportIntoScales(const std::vector<TScaleGoods>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TScaleGoods& r = rows[i];
        if (r.hasPluAndCode()) {
            const QByteArray rec = Lp15Record(r.PLU.toInt(), r.CODE.toLongLong(), r.GOODS_NAME, r.PRICE, 0);
            if (ExportPLUa(rec, 1))
                PauseMs(200);
            else if (OnProgress)
                OnProgress(static_cast<int>(i + 1));
        }
        PauseMs(0);
    }
}

QString MaskedPassword(const QString& password) { return QString(password.size(), QLatin1Char('*')); }

// Builds the fixed 86-byte item datagram, numbers lowest byte first. PLU, shelf life, tare and
// group have two bytes each, so 65535 is the largest value that fits, and the code keeps its low
// 32 bits. Null fields become zero.
QByteArray ShtrihMDatagram(const QString& password, const TScaleGoods& row)
{
    QByteArray d(86, '\0');
    d[0] = 0x02;
    d[1] = 'T';
    d[2] = 'P';
    // Four bytes are reserved, 3 to 6, with the PLU starting at 7. A shorter password leaves zeros
    // behind it.
    const QByteArray pw = password.left(4).toLatin1();
    for (int i = 0; i < pw.size(); ++i)
        d[3 + i] = pw[i];
    putLE(d, 7, static_cast<std::uint16_t>(row.PLU.toInt()), 2);
    putLE(d, 9, static_cast<std::uint32_t>(row.CODE.toLongLong()), 4);
    // The cut to 28 bytes keeps the copies in 13 to 40 and 41 to 68, just short of the price at
    // 69.
    const QByteArray name = ToCp1251(row.GOODS_NAME).left(28);
    for (int i = 0; i < name.size(); ++i)
        d[13 + i] = d[41 + i] = name[i];
    putLE(d, 69, static_cast<std::uint32_t>(Hundredths(row.PRICE)), 4);
    putLE(d, 73, static_cast<std::uint16_t>(row.SHELF_LIFE_DAYS.toInt()), 2);
    putLE(d, 75, static_cast<std::uint16_t>(row.TARE.toInt()), 2);
    putLE(d, 77, static_cast<std::uint16_t>(row.GROUP_CODE.toInt()), 2);
    return d;
}

// A port of zero or below means none was set, and 3001 is used.
TScales_Shtrih_M::TScales_Shtrih_M(const QString& AHost, int APort, const QString& APassword)
    : FHost(AHost), FPort(APort > 0 ? APort : 3001), FPassword(APassword)
{
}

void TScales_Shtrih_M::send(const QByteArray& datagram)
{
    QUdpSocket udp;
    QHostAddress host(FHost);
    if (host.isNull())
        host = QHostAddress(QHostAddress::LocalHost).isEqual(QHostAddress(FHost)) ? host : QHostAddress(FHost);
    udp.writeDatagram(datagram, host, static_cast<quint16>(FPort));
    udp.waitForBytesWritten(1000);
}

void TScales_Shtrih_M::ExportIntoScales(const std::vector<TScaleGoods>& rows)
{
    qInfo().noquote() << "Shtrih-M export to" << FHost << FPort << "password" << MaskedPassword(FPassword);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Reported before the row is tested, so skipped rows move the progress on too.
        if (OnProgress)
            OnProgress(percent(i, rows.size()));
        if (!rows[i].hasPluAndCode())
            continue;
        send(ShtrihMDatagram(FPassword, rows[i]));
        // No reply is read from the scale, so this pause is all that spaces the datagrams.
        PauseMs(200);
    }
}

void TScales_Shtrih_M::ClearPLUs()
{
    QByteArray d("\x02\x05\x18", 3);
    d += FPassword.left(4).toLatin1();
    send(d);
}

// An empty function is allowed: TigerExport then reports the routine missing and writes no files.
void setTigerTransfer(TTigerTransfer transfer) { tigerTransfer() = std::move(transfer); }

// Fields are separated by commas, so a comma in the name must become a dot or it would shift the
// fields after it. PLU 5, code 1234, group 2, price 12.5, no tare, 10 days and the name "Tea,
// black" give 5,1234,2,12.50,0,0,0,0,10,0,0,0,1,Tea. black,Tea. black.
QString TigerLine(const TScaleGoods& row)
{
    const int shelf = row.SHELF_LIFE_DAYS.toInt() > 0 ? static_cast<std::uint8_t>(row.SHELF_LIFE_DAYS.toInt()) : 0;
    QString price = QString::number(row.PRICE, 'f', 2);
    price.replace(QLatin1Char(','), QLatin1Char('.'));
    QString name = row.GOODS_NAME;
    name.replace(QLatin1Char(','), QLatin1Char('.'));
    return QStringLiteral("%1,%2,%3,%4,%5,0,0,0,%6,0,0,0,1,%7,%7")
        .arg(static_cast<std::int16_t>(row.PLU.toInt()))
        .arg(row.CODE.toString())
        .arg(static_cast<std::int16_t>(row.GROUP_CODE.toInt()))
        .arg(price)
        .arg(static_cast<std::int16_t>(row.TARE.toInt()))
        .arg(shelf)
        .arg(name);
}

// Talks to the routine through three files in the current directory: the scale's address, the
// settings that name send.txt, and send.txt itself, rewritten for each item. The first two must
// exist before the first call. A stop by the error handler only ends the loop, so the files are
// still removed.
void TigerExport(const QString& host, int port, const std::vector<TScaleGoods>& rows, bool clearBefore,
                 const TErrorEvent& onError, const TProgressEvent& onProgress)
{
    if (!tigerTransfer()) {
        deviceErrorText(QStringLiteral("TransferEth.dll not found"));
        return;
    }
    const QDir here = QDir::current();
    const QString address = here.filePath(QStringLiteral("SCALEADDRESS.INI"));
    const QString settings = here.filePath(QStringLiteral("Transscale.ini"));
    const QString send = here.filePath(QStringLiteral("send.txt"));
    auto write = [](const QString& path, const QByteArray& text) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(text);
    };
    const bool log = deviceOption(QStringLiteral("LOG_TIGER_SCALE")).toInt() != 0;
    auto call = [&] {
        if (log)
            qInfo().noquote() << "start ScaleDllFunction(Transscale.ini)";
        const int result = tigerTransfer()(QFile::encodeName(settings));
        if (log)
            qInfo().noquote() << "stop ScaleDllFunction(Transscale.ini) = " << result;
        return result;
    };
    // One item: written again while the handler answers 4; false when it answers 3.
    auto transfer = [&](const TScaleGoods* row) {
        for (;;) {
            const int result = call();
            if (result == 800)
                return true;
            if (log)
                qInfo().noquote() << "write plu error, code = " << result;
            // The clear command has no row, so the handler gets an empty one. With no handler, 5
            // stands for going on with the next item. An answer of 4 repeats the call with the
            // same send.txt, and nothing here limits the number of repeats.
            const int action = onError ? onError(row ? *row : TScaleGoods()) : 5;
            if (action == 3)
                return false;
            if (action != 4)
                return true;
        }
    };
    write(address, QStringLiteral("[config]\r\nMedia=1\r\nCOMPORT=1\r\n[1]\r\nname=\r\nip=%1\r\nport=%2\r\n")
                       .arg(host)
                       .arg(port)
                       .toLatin1());
    write(settings, QByteArray("send.txt\r\n1\r\n"));
    bool go = true;
    if (clearBefore) {
        write(send, QByteArray("D:A\r\n"));
        go = transfer(nullptr);
    }
    for (std::size_t i = 0; go && i < rows.size(); ++i) {
        if (onProgress)
            onProgress(percent(i, rows.size()));
        const TScaleGoods& r = rows[i];
        // Only the PLU is required here, so a row with an empty code is still sent.
        if (r.PLU.isNull() || !r.PLU.isValid())
            continue;
        const QString line = TigerLine(r);
        if (log)
            qInfo().noquote() << "write plu:" << line;
        write(send, report::toCp866(line) + "\r\n");
        go = transfer(&r);
        PauseMs(100);
    }
    QFile::remove(address);
    QFile::remove(settings);
    QFile::remove(send);
}

// Fixed-width text of 283 characters, as long as no number outgrows its field: PLU at offset 4,
// price at 14, code at 28, tare at 45, shelf life at 63, name lines at 167 and 221. The name is
// split after 54 characters, and whatever lies beyond 108 is dropped.
QString Cl5000jRecord(const TScaleGoods& row)
{
    const QString name = row.GOODS_NAME;
    const QString line1 = name.left(54).leftJustified(54, QLatin1Char(' '));
    const QString line2 = name.mid(54, 54).leftJustified(54, QLatin1Char(' '));
    return QStringLiteral("0001") + num(row.PLU, 6) + QStringLiteral("0100") + num(QVariant::fromValue(Hundredths(row.PRICE)), 10) +
           QString(4, QLatin1Char('0')) + padLeft(row.CODE.toString().trimmed(), 13, QLatin1Char('0')) +
           QString(4, QLatin1Char('0')) + num(row.TARE, 10) + QString(8, QLatin1Char('0')) + num(row.SHELF_LIFE_DAYS, 6) +
           QString(32 + 12 + 24 + 20 + 2, QLatin1Char('0')) + QString(8, QLatin1Char(' ')) + line1 + line2 +
           QString(8, QLatin1Char(' '));
}

// Lets no standard exception out: a missing control or a failed call is logged, reported and kept
// in FError, which failed() shows and ExportPLUs checks. A Connection answer other than 1 is only
// logged and does not set FError.
TScaleCL5000J::TScaleCL5000J(const QString& AHost, int APort)
{
    const QString call = QStringLiteral("FScale.Connection(%1, %2, 1, 5010)").arg(AHost).arg(APort);
    try {
        if (!makers().forCas)
            throw std::runtime_error("ForCas control is not installed");
        FScale = makers().forCas();
        FScale->Init();
        if (FScale->Connection(AHost, APort, 1, 5010) == 1)
            SendToEventViewer(call + QStringLiteral(" = 1"));
        else
            SendToEventViewer(call + QStringLiteral(" <> 1; getstate=") + QString::number(FScale->GetState()));
    } catch (const std::exception& e) {
        SendToEventViewer(QStringLiteral("Exception1=") + QString::fromUtf8(e.what()));
        FError = true;
        deviceError(QStringLiteral("errconncl5000j"));
    }
}

TScaleCL5000J::~TScaleCL5000J()
{
    if (!FScale)
        return;
    // The control finishes its transfer before it lets go; a bounded wait keeps a dead
    // scale from holding the window for ever.
    for (int i = 0; i < 300; ++i) {
        const int state = FScale->GetState();
        if (state == 99 || state == 55)
            break;
        PauseMs(100);
    }
    try {
        FScale->DisconnectAll();
        FScale->DeInit();
    } catch (const std::exception&) {
    }
}

// Hands every usable row to the control with AddPLU, then starts the transfer once with SendPLU.
// Refusals by either are logged with the control's state and do not change the result: false means
// the object was not usable or a call threw.
bool TScaleCL5000J::ExportPLUs(const std::vector<TScaleGoods>& rows)
{
    if (FError || !FScale)
        return false;
    // Kept outside the try block so the handler can name the goods being worked on. If SendPLU
    // throws, this is the last row of the list; with no rows it stays null.
    const TScaleGoods* current = nullptr;
    try {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            current = &rows[i];
            if (OnProgress)
                OnProgress(percent(i, rows.size()));
            if (!rows[i].hasPluAndCode())
                continue;
            const QString record = Cl5000jRecord(rows[i]);
            SendToEventViewer(QStringLiteral("Sended plu") + record);
            if (FScale->AddPLU(record) == 1)
                SendToEventViewer(QStringLiteral("AddPLU succesfull"));
            else
                SendToEventViewer(QStringLiteral("Error AddPLU=") + QString::number(FScale->GetState()));
            PauseMs(0);
        }
        if (FScale->SendPLU() == 1)
            SendToEventViewer(QStringLiteral("SendPLU succesfull"));
        else
            SendToEventViewer(QStringLiteral("Error SendPLU=") + QString::number(FScale->GetState()));
    } catch (const std::exception& e) {
        SendToEventViewer(QStringLiteral("Error sendplu=") + QString::fromUtf8(e.what()) + QStringLiteral("; goods_id=") +
                          (current ? current->GOODS_ID.toString() : QString()));
        return false;
    }
    return true;
}

// Reads the mask up to its first C. Each X takes the next prefix character; any other character,
// or an X after the prefix has run out, puts a zero before the code. Code 12345 with mask XX0CCCCC
// and prefix 21 gives 21012345, filled at the end to 2101234500000. A result longer than 13 is not
// cut.
QString DigiSmBarcode(const QString& code, const QString& mask, const QString& prefix)
{
    QString taken;
    QString body = code;
    int next = 0;
    for (const QChar c : mask) {
        if (c == QLatin1Char('C'))
            break;
        if (c == QLatin1Char('X') && next < prefix.size())
            taken += prefix[next++];
        else
            body.prepend(QLatin1Char('0'));
    }
    QString result = taken + body;
    while (result.size() < 13)
        result += QLatin1Char('0');
    return result;
}

// Throws when the maker's object is missing, and ExportGoodsToScale lets that through to its
// caller. An item the scale refuses is only logged, and the next one follows.
bool TScaleDIGI_SM::WritePLUs(const QString& IP, const std::vector<TScaleGoods>& rows, bool SendDayMax,
                              const QString& Prefix, int LineLength)
{
    if (!makers().digiSm)
        throw std::runtime_error("DigiSM.TDigiSM is not installed");
    std::unique_ptr<IDigiSM> scale = makers().digiSm();
    scale->setIPAddress(IP);
    scale->setConnect(true);
    const QString mask = deviceOption(QStringLiteral("WEIGTH_BARCODE_MASK")).toString();
    // With no line length set, 1000 keeps any ordinary name on one line.
    const int len = LineLength > 0 ? LineLength : 1000;
    for (const TScaleGoods& r : rows) {
        if (!r.hasPluAndCode())
            continue;
        scale->InitPLU();
        QString name = r.GOODS_NAME;
        // Code page 866 lacks these two Ukrainian letters, so their Latin lookalikes are put in
        // before the conversion below.
        name.replace(QStringLiteral("і"), QStringLiteral("i")).replace(QStringLiteral("І"), QStringLiteral("I"));
        // Line numbers start at 1 and are set before their text: a name of 45 characters at length
        // 20 makes lines of 20, 20 and 5. An empty name sends no line.
        for (int at = 0, n = 1; at < name.size(); at += len, ++n) {
            scale->setNumLine(n);
            scale->setPLUName(report::toCp866(name.mid(at, len)));
        }
        scale->setUnitPrice(QString::number(Hundredths(r.PRICE)));
        scale->setWeighed(true);
        scale->setEANData(DigiSmBarcode(r.CODE.toString(), mask, Prefix));
        if (SendDayMax && !r.SHELF_LIFE_DAYS.isNull() && r.SHELF_LIFE_DAYS.isValid())
            scale->setSellByDate(QString::number(r.SHELF_LIFE_DAYS.toInt()));
        scale->setPackedDate(48);
        if (scale->WritePLU(r.PLU.toInt()) != 0)
            qWarning().noquote() << "DIGI SM-300: PLU" << r.PLU.toInt() << "not written";
    }
    scale->setConnect(false);
    return true;
}

// A name of up to 28 characters stays whole in the first field. A longer one is split there, so 40
// characters become 28 and 12, and the second part is not cut.
QString Lp15EthernetLine(const TScaleGoods& row)
{
    const QString name = row.GOODS_NAME;
    const bool oneLine = name.size() < 29;
    const QString name1 = oneLine ? name : name.left(28);
    const QString name2 = oneLine ? QString() : name.mid(28);
    return QStringList{row.PLU.toString(), name1, name2, QString::number(Hundredths(row.PRICE)), row.SHELF_LIFE_DAYS.toString(),
                       QString::number(row.TARE.toInt()), row.CODE.toString()}
               .join(QLatin1Char(';')) +
           QStringLiteral(";;;;;;");
}

TScaleLP15Dll_TLB_Ethernet::TScaleLP15Dll_TLB_Ethernet(const QString& IP, int Port) : FIP(IP), FPort(Port)
{
    if (!makers().lp15Ethernet)
        throw std::runtime_error("The CAS LP-15 network library is not installed");
    FScale = makers().lp15Ethernet();
    FScale->Method1(1, IP, Port);
    PauseMs(990); // the library connects in the background
}

TScaleLP15Dll_TLB_Ethernet::~TScaleLP15Dll_TLB_Ethernet() = default;

// Method3 closes the transfer on every way out: after the last item, when the scale is not ready
// and nothing was sent, and before an exception is passed on. Readiness is asked once, before the
// first item.
void TScaleLP15Dll_TLB_Ethernet::ExportPlu(const std::vector<TScaleGoods>& rows)
{
    try {
        const bool ready = FScale->Method2();
        for (const TScaleGoods& r : rows) {
            if (!ready)
                break;
            if (!r.hasPluAndCode())
                continue;
            FScale->Method1(2, FIP, FPort);
            FScale->Method4(2, Lp15EthernetLine(r));
            // With almost two seconds per item, 100 items take over three minutes.
            PauseMs(1990); // the library sends the item while messages run
        }
    } catch (...) {
        FScale->Method3();
        throw;
    }
    FScale->Method3();
}

void TScaleLP15Dll_TLB_Ethernet::ExportPlu(const QString& IP, int Port, const std::vector<TScaleGoods>& rows)
{
    TScaleLP15Dll_TLB_Ethernet(IP, Port).ExportPlu(rows);
}

void setScaleMakerObjects(ScaleMakerObjects objects) { makers() = std::move(objects); }

// Finds columns by exact name, so their order in the query does not matter. A missing column or a
// short row gives null values and a price of 0, and rows left without a PLU are then skipped by
// the exporters.
std::vector<TScaleGoods> GoodsRowsFromResults(const QStringList& columns, const QList<QVariantList>& rows)
{
    auto col = [&columns](const char* name) { return columns.indexOf(QString::fromLatin1(name)); };
    const int plu = col("PLU"), code = col("CODE"), name = col("GOODS_NAME"), price = col("PRICE"),
              shelf = col("SHELF_LIFE_DAYS"), tare = col("TARE"), group = col("GROUP_CODE"), goods = col("GOODS_ID");
    std::vector<TScaleGoods> out;
    for (const QVariantList& r : rows) {
        TScaleGoods g;
        g.PLU = plu >= 0 ? r.value(plu) : QVariant();
        g.CODE = code >= 0 ? r.value(code) : QVariant();
        g.GOODS_NAME = name >= 0 ? r.value(name).toString() : QString();
        g.PRICE = price >= 0 ? r.value(price).toDouble() : 0;
        g.SHELF_LIFE_DAYS = shelf >= 0 ? r.value(shelf) : QVariant();
        g.TARE = tare >= 0 ? r.value(tare) : QVariant();
        g.GROUP_CODE = group >= 0 ? r.value(group) : QVariant();
        g.GOODS_ID = goods >= 0 ? r.value(goods) : QVariant();
        out.push_back(g);
    }
    return out;
}

// Handlers passed by the caller come first, each replaced on its own when empty. The result 0
// means the model was not one of the two refused ones; items that failed on the way do not change
// it.
int ExportGoodsToScale(const std::vector<TScaleGoods>& goods, std::int64_t scaleId, const TProgressEvent& progressArg,
                       const TErrorEvent& errorArg)
{
    TProgressEvent onProgress = progressArg;
    if (!onProgress && deviceServices().scalesProgress)
        onProgress = deviceServices().scalesProgress;
    TErrorEvent onError = errorArg;
    // The service's handler takes a PLU and a name, so it is wrapped to accept a row. Its answer
    // goes back unchanged as the code to stop, repeat or go on.
    if (!onError && deviceServices().scalesError)
        onError = [](const TScaleGoods& row) { return deviceServices().scalesError(row.PLU.toInt(), row.GOODS_NAME); };
    // Must come before CurrentScaleSettings, which takes no id of its own.
    LoadScaleSettings(scaleId);
    const TScaleSettings s = CurrentScaleSettings();
    switch (s.model) {
    case ModelCasLibrary:
        deviceError(QStringLiteral("sclnotsupp"));
        return -100;
    case ModelNotFound:
        deviceError(QStringLiteral("sclnotfnd"));
        return -100;
    case ModelCasLp15Serial: {
        TLP15Com lp(s.comPort);
        lp.OnProgress = onProgress;
        lp.OnError = onError;
        lp.ExportIntoScales(goods);
        break;
    }
    case ModelShtrihM: {
        TScales_Shtrih_M sh(s.ip, s.port, s.password);
        sh.OnProgress = onProgress;
        sh.OnError = onError;
        sh.ExportIntoScales(goods);
        break;
    }
    case ModelTiger:
        TigerExport(s.ip, s.port, goods, s.clearBefore, onError, onProgress);
        break;
    // The object is destroyed at the end of this block, so its wait for the control to finish
    // happens before the function returns.
    case ModelCl5000j: {
        TScaleCL5000J cl(s.ip, s.port);
        cl.OnProgress = onProgress;
        cl.OnError = onError;
        cl.ExportPLUs(goods);
        break;
    }
    case ModelDigiSm300: {
        const QString prefix = SqlExecValue(QStringLiteral("select ADDITIONAL_PARAM_1 from DIC_SCALES where ID = :ID"),
                                            {QVariant::fromValue<qlonglong>(scaleId)})
                                   .toString();
        // A null or empty LINE_LENGTH reads as 0, which WritePLUs takes as no limit set.
        const int lineLength = SqlExecValue(QStringLiteral("select LINE_LENGTH from DIC_SCALES where ID = :ID"),
                                            {QVariant::fromValue<qlonglong>(scaleId)})
                                   .toInt();
        TScaleDIGI_SM().WritePLUs(s.ip, goods, s.sendDayMax, prefix, lineLength);
        break;
    }
    case ModelCasLp15Ethernet:
        TScaleLP15Dll_TLB_Ethernet::ExportPlu(s.ip, s.port, goods);
        break;
    default:
        break;
    }
    return 0;
}

} // namespace tarvik::devices::scales
