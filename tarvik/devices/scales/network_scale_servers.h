#pragma once
// Our own libraries of the label scales the export drives through a maker's library
// (CAS CL5000J, DIGI SM-300, CAS LP-15 on the network, Mettler Toledo TIGER): each talks to
// the scale over TCP in text lines, so these models export without the maker's software.
// They are the export's defaults unless a test installs others.
//
// Every request is one line in the code page of the item (1251, TIGER and DIGI SM-300 866)
// ended by CR LF, answered by one line, OK or ERR and the reason unless said otherwise:
//   STATUS            -> READY, or BUSY while the scale cannot take goods (LP-15)
//   HELLO <n> <model> -> OK when scale n of that model answers (CL5000J)
//   PLU <item>        -> the item: the LP-15 line, the CL5000J record (kept until SEND),
//                        the TIGER line, or for DIGI SM-300 PLU;price;weighed;EAN;sell-by;packed
//   LINE <n> <text>   -> name line n of the next DIGI SM-300 item
//   CLEAR             -> the scale forgets its goods (TIGER "D:A")
//   SEND              -> the kept CL5000J records go into the scale
//   END               -> OK; the transfer is over and the link closes
// The DIGI SM-300 is reached on the scale row's IP, which may end in ":port" (otherwise
// port DigiSmDefaultPort).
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

constexpr int DigiSmDefaultPort = 2000;

// Our TIGER transfer: the settings file names the file of lines and the scale number whose
// address SCALEADDRESS.INI beside it holds; 800 when the scale took every line, 801 no
// link, 802 a line refused, 803 the files are missing.
int OwnTigerTransfer(const QByteArray& settingsPath);

// The maker objects of our own, as setScaleMakerObjects takes them.
ScaleMakerObjects OwnScaleMakerObjects();

} // namespace tarvik::devices::scales
