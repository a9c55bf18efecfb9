// Fuzz target of the data-packet reader (libFuzzer): a packet read back is written again.
#include "common/datapacket/data_packet.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const auto p = tarvik::datapacket::ReadPacket(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        tarvik::datapacket::WritePacket(p);
    } catch (const tarvik::datapacket::DataPacketError&) {
    }
    return 0;
}
