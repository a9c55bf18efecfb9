#include "tarvik/core/scanners.h"

#include "tarvik/core/main_sql.h"

#include "common/ini/com_ports.h"

#include <QDir>

namespace tarvik {

int ScannerBaudRate(const QVariant& speedIndex)
{
    static constexpr int rates[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                    19200, 38400, 56000, 57600, 115200, 128000, 256000};
    bool ok = false;
    const int index = speedIndex.toInt(&ok);
    if (!ok || index <= 0 || index >= static_cast<int>(std::size(rates)))
        return 9600;
    return rates[index];
}

QString ComPortDevice(const QString& portName)
{
    return ComPortDevicePath(portName);
}

TScanCodeFramer::TScanCodeFramer(QByteArray prefix, QByteArray postfix, int length)
    : m_prefix(std::move(prefix)), m_postfix(std::move(postfix)), m_length(length > 0 ? length : 12)
{
}

std::vector<QByteArray> TScanCodeFramer::feed(const QByteArray& bytes)
{
    std::vector<QByteArray> codes;
    m_buffer += bytes;
    for (;;) {
        qsizetype start = 0;
        if (!m_prefix.isEmpty()) {
            const qsizetype at = m_buffer.indexOf(m_prefix);
            if (at < 0) {
                // Keep only what could still be the beginning of a prefix.
                m_buffer = m_buffer.right(std::min<qsizetype>(m_buffer.size(), m_prefix.size() - 1));
                return codes;
            }
            start = at + m_prefix.size();
        }
        if (!m_postfix.isEmpty()) {
            const qsizetype end = m_buffer.indexOf(m_postfix, start);
            if (end < 0) {
                m_buffer.remove(0, start - m_prefix.size());
                return codes;
            }
            codes.push_back(m_buffer.mid(start, end - start));
            m_buffer.remove(0, end + m_postfix.size());
        } else {
            if (m_buffer.size() - start < m_length) {
                m_buffer.remove(0, start - m_prefix.size());
                return codes;
            }
            codes.push_back(m_buffer.mid(start, m_length));
            m_buffer.remove(0, start + m_length);
        }
    }
}

TBComPort::TBComPort(QObject* parent) : QSerialPort(parent)
{
    connect(this, &QSerialPort::readyRead, this, &TBComPort::onReadyRead);
}

bool TBComPort::openPort()
{
    setPortName(ComPortDevice(Port));
    m_framer = std::make_unique<TScanCodeFramer>(ScanPrefix.toUtf8(), ScanPostfix.toUtf8(), Tag);
    setReadBufferSize(2048);
    if (!open(QIODevice::ReadWrite))
        return false;
    // Settings go after opening: that is when the device takes them.
    return setBaudRate(baudRate()) && setDataBits(QSerialPort::Data8) && setParity(QSerialPort::NoParity) &&
           setStopBits(QSerialPort::OneStop) && setFlowControl(QSerialPort::NoFlowControl);
}

void TBComPort::onReadyRead()
{
    const QByteArray bytes = readAll();
    if (bytes.isEmpty())
        return;
    if (OnRxChar)
        OnRxChar(*this, bytes);
    if (OnCode && m_framer) {
        for (const QByteArray& code : m_framer->feed(bytes))
            OnCode(*this, QString::fromUtf8(code));
    }
}

std::unique_ptr<TBComPort> CreateScannerPort(const TScannerSettings& row)
{
    const QString num = row.comPortNum.isNull() ? QString() : row.comPortNum.toString().trimmed();
    if (num.isEmpty())
        return nullptr;
    auto port = std::make_unique<TBComPort>();
    port->Port = QStringLiteral("COM") + num;
    port->setBaudRate(ScannerBaudRate(row.comPortSpeed));
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    bool ok = false;
    const int length = row.codeLength.toString().trimmed().toInt(&ok);
    port->Tag = ok && length > 0 ? length : 12;
    port->ScanPrefix = row.prefix;
    port->ScanPostfix = row.postfix;
    return port;
}

TScannerList CreateScanners(std::int64_t workstationId, const QVariant& scanTypeId, bool all,
                            const std::function<void(TBComPort&, const QByteArray&)>& onRxChar)
{
    TResults rows;
    if (all) {
        SqlSelectRows(QStringLiteral("select COM_PORT_NUM, COM_PORT_SPEED, coalesce(SCAN_CODE_LENGTH, 12) "
                                     "SCAN_CODE_LENGTH, coalesce(SCAN_PREFIX,'') SCAN_PREFIX, "
                                     "coalesce(SCAN_POSTFIX,'') SCAN_POSTFIX from CFG_HARDWARE where WS_ID = :WS_ID "
                                     "and INTERFACE = 1 and HARDWARE_TYPE = 0"),
                      {QVariant::fromValue<qlonglong>(workstationId)}, rows);
    } else {
        SqlSelectRows(QStringLiteral("select COM_PORT_NUM, COM_PORT_SPEED, 12 SCAN_CODE_LENGTH, "
                                     "coalesce(SCAN_PREFIX,'') SCAN_PREFIX, coalesce(SCAN_POSTFIX,'') SCAN_POSTFIX "
                                     "from CFG_HARDWARE where WS_ID = :WS_ID and INTERFACE = 1 and SCAN_TYPE_ID = :ID "
                                     "and HARDWARE_TYPE = 0"),
                      {QVariant::fromValue<qlonglong>(workstationId), scanTypeId}, rows);
    }
    TScannerList list;
    for (const QVariantList& r : rows) {
        auto port =
            CreateScannerPort({r.value(0), r.value(1), r.value(2), r.value(3).toString(), r.value(4).toString()});
        if (!port)
            continue;
        port->OnRxChar = onRxChar;
        list.push_back(std::move(port));
    }
    return list;
}

void OpenScanners(TScannerList& list, const std::function<void(TBComPort&)>& onError)
{
    for (auto& port : list) {
        if (!port || port->isOpen())
            continue;
        if (!port->openPort()) {
            if (port->isOpen())
                port->close();
            if (onError)
                onError(*port);
        }
    }
}

void CloseScanners(TScannerList& list)
{
    for (auto& port : list) {
        if (port && port->isOpen()) {
            port->clear();
            port->close();
        }
    }
}

void FreeScanners(TScannerList& list)
{
    CloseScanners(list);
    list.clear();
}

} // namespace tarvik
