#pragma once
// The answers of the serial weighing scales, byte for byte, as responders for
// SerialDevice: each waits for its model's whole request and answers with the weight set.
#include "test/emulators/serial_device/serial_device.h"

#include <atomic>
#include <memory>
#include <string>

namespace tarvik::test {

// CasLibrary and DigiLine are the scales our own weighing servers speak to
// (tarvik/devices/scales/serial_scale_servers.h).
enum class ScaleProtocol { Vta60, IcsNt, Ds788, MkTb21, Gercules, Bh60, Jadever, CasLibrary, DigiLine };

// The weight shown; a negative weight makes the scale silent. `status` is the status byte
// of the protocols that send one; for CasLibrary and DigiLine a non-zero status is an
// unstable reading. `refusePrice` makes a DigiLine scale answer a price with NAK.
struct ScaleState {
    std::atomic<double> weight{0};
    std::atomic<int> status{0};
    std::atomic<bool> refusePrice{false};
};

SerialDevice::Responder scaleResponder(ScaleProtocol protocol, std::shared_ptr<ScaleState> state);

// A scale of the protocol on its own pseudo-terminal, showing `weight`.
struct EmulatedScale {
    EmulatedScale(ScaleProtocol p, double weight, int status = 0) : state(std::make_shared<ScaleState>())
    {
        state->weight = weight;
        state->status = status;
        dev.setResponder(scaleResponder(p, state));
    }
    std::shared_ptr<ScaleState> state;
    SerialDevice dev;
};

} // namespace tarvik::test
