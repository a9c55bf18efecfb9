#pragma once
// Our own weighing servers for the scales the readers reach through a maker's server: each
// drives the scale itself over its COM port (TComPort), so these models weigh on a
// workstation without the maker's software. They are what the readers get unless a test
// installs others.
//
// CAS AP/AD/ER/DB (9600 8N1): ENQ (05) is answered by ACK (06); DC1 (11) by the 15-byte
// weight frame SOH STX, status "S" stable or "U" unstable, sign " " or "-", six characters
// of the weight in kilograms with its point, the unit "kg", BCC (XOR of status to unit),
// ETX EOT.
//
// DIGI DS-700E (9600) and DS 782 (4800), 8N1: ENQ (05) is answered by the 18-character
// line "ST,NT,+001.250kg" CR LF (status ST stable, US unstable, OL overload; NT net or GS
// gross; sign and seven characters of kilograms). A price goes as STX "P", the price text,
// ETX and is taken with ACK (06), refused with NAK (15).
#include "tarvik/devices/scales/scale_servers.h"

#include <QByteArray>

#include <optional>

namespace tarvik::devices::scales {

// A CAS weight frame; nothing for one that is not whole or whose check fails.
struct TCasWeightFrame {
    bool stable = false;
    double kilograms = 0;
};
std::optional<TCasWeightFrame> ParseCasWeightFrame(const QByteArray& frame);

// A DIGI weight line; nothing for one that is not a weight line.
struct TDigiWeightLine {
    QByteArray status; // ST, US or OL
    QString weight;    // the signed weight text
};
std::optional<TDigiWeightLine> ParseDigiWeightLine(const QByteArray& line);

// The scale-server factories of our own, as setScaleServers takes them.
ScaleServers OwnScaleServers();

std::unique_ptr<ICasScale> NewCasSerialScale();
std::unique_ptr<IDs700eScale> NewDs700eSerialScale();
std::unique_ptr<IDs781Scale> NewDs781SerialScale();

} // namespace tarvik::devices::scales
