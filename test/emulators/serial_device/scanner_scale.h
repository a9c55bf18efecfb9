#pragma once
// The serial scanner-scale (DIC_SCALES model 17), byte for byte on its own pseudo-terminal:
// it answers each weight request "S14" CR with "S14", a status digit, the weight in grams
// as five digits and CR, ignores the other commands ("S01", "S13") and sends every scan
// unasked as "S08", the symbology letter, the twelve digits before the check digit and CR.
// A failing device either stays silent (no weights, no scans) or sends garbage: line noise
// and frames whose digits are broken.
#include "test/emulators/serial_device/serial_device.h"

#include <atomic>
#include <memory>
#include <string>

namespace tarvik::test {

enum class ScannerScaleFault { None, Silent, Garbage };

struct ScannerScaleState {
    std::atomic<double> weight{0};
    std::atomic<ScannerScaleFault> fault{ScannerScaleFault::None};
};

SerialDevice::Responder scannerScaleResponder(std::shared_ptr<ScannerScaleState> state);

class EmulatedScannerScale {
public:
    explicit EmulatedScannerScale(double weight = 0);
    // A scan of the code's first twelve digits (an EAN-13 loses its check digit on the line).
    void scan(const std::string& code, char symbology = 'A');
    void setFault(ScannerScaleFault fault) { state->fault = fault; }
    // How many weight requests came in so far.
    int weightRequests() const;

    std::shared_ptr<ScannerScaleState> state;
    SerialDevice dev;
};

// The frames as the device sends them, for tests that check the bytes themselves.
std::string scannerScaleBarcodeFrame(const std::string& twelve, char symbology = 'A');
std::string scannerScaleWeightFrame(double weight);

} // namespace tarvik::test
