#pragma once
// The front layout of a workstation (control positions, grid layouts, fonts, option
// values) as a "*.front" file: a data packet of the rows FRONT_INTERFACE_PROPERTIES_LOAD
// gives, one record per row. The file names no workstation.
#include "common/datapacket/data_packet.h"

#include <QString>

#include <cstdint>

namespace fbsql {
class Connection;
}

namespace tarvik {

// The file's seventeen columns, in order.
const std::vector<datapacket::Field>& FrontFileFields();

// The workstation's layout as a packet of those columns (blobs as their bytes).
datapacket::Packet FrontLayoutPacket(fbsql::Connection& db, std::int64_t wsId);
// Writes the workstation's layout to the file; raises when it cannot be written.
void SaveFrontFile(fbsql::Connection& db, std::int64_t wsId, const QString& path);

// Stores the packet's records on the workstation in file order, each in a write
// transaction of its own committed at once. A failing record is rolled back and ends the
// load: the records before it stay, the rest are not applied, and its error is raised.
// Returns the number of records stored.
int ApplyFrontPacket(fbsql::Connection& db, std::int64_t wsId, const datapacket::Packet& packet);
// Reads the file (raises datapacket::DataPacketError when it is no packet) and applies it.
int LoadFrontFile(fbsql::Connection& db, std::int64_t wsId, const QString& path);

}  // namespace tarvik
