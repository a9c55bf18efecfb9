#pragma once
// The answers of the serial weighing scales, byte for byte, as responders for
// SerialDevice: each waits for its model's whole request and answers with the weight set.
#include "test/emulators/serial_device/serial_device.h"

#include <atomic>
#include <memory>
#include <string>

namespace tarvik::test {

enum class ScaleProtocol { Vta60, IcsNt, Ds788, MkTb21, Gercules, Bh60, Jadever };

// The weight shown; a negative weight makes the scale silent. `status` is the status byte
// of the protocols that send one.
struct ScaleState {
    std::atomic<double> weight{0};
    std::atomic<int> status{0};
};

SerialDevice::Responder scaleResponder(ScaleProtocol protocol, std::shared_ptr<ScaleState> state);

} // namespace tarvik::test
