#pragma once
// Our own network library of the CAS LP-15 label scale (the ILp15Ethernet the export
// drives): it talks to the scale over TCP in text lines, so the model exports without the
// maker's software. The default of the export unless a test installs another.
//
// Every request is one line in code page 1251 ended by CR LF, answered by one line:
//   STATUS        -> READY, or BUSY while the scale cannot take goods
//   PLU <line>    -> OK, or ERR <reason>        (the item line of Lp15EthernetLine)
//   END           -> OK                         (the end of the transfer; the link closes)
#include "tarvik/devices/scales/label_export.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QTcpSocket;

namespace tarvik::devices::scales {

// One TCP link of request and answer lines; every failure raises std::runtime_error with
// what went wrong and where.
class TScaleLineLink {
public:
    TScaleLineLink();
    ~TScaleLineLink();
    TScaleLineLink(const TScaleLineLink&) = delete;
    TScaleLineLink& operator=(const TScaleLineLink&) = delete;

    void connectTo(const QString& host, int port);
    bool connected() const;
    // Sends one line and returns the answer line without its line end.
    QByteArray request(const QByteArray& line);
    void close();

private:
    std::unique_ptr<QTcpSocket> m_socket;
    QString m_where;
};

std::unique_ptr<ILp15Ethernet> NewLp15NetworkLibrary();

} // namespace tarvik::devices::scales
