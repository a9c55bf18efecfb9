/*
 * Plays a scanner-scale whose weights are answers and whose scans are sent unasked. Weight
 * requests reach the responder on the device's thread, while scan writes from the caller's thread;
 * both consult the fault in the shared state and build their frames with the same public functions
 * the tests can call.
 */
#include "test/emulators/serial_device/scanner_scale.h"

#include <cmath>

namespace tarvik::test {

namespace {

// The frame with one digit in the middle broken and stray bytes before it, as a
// disturbed line delivers it.
std::string garbled(std::string frame)
{
    // Index 6 is the third digit in both frame kinds: "S14301250" becomes "S14301?50". The length
    // and the closing CR stay as they were.
    if (frame.size() > 6)
        frame[6] = '?';
    return std::string("\xff\x13", 2) + frame;
}

} // namespace

std::string scannerScaleBarcodeFrame(const std::string& twelve, char symbology)
{
    // A thirteenth digit is cut off: "1234567890128" with 'A' goes out as "S08A123456789012" and
    // CR.
    return "S08" + std::string(1, symbology) + twelve.substr(0, 12) + "\r";
}

std::string scannerScaleWeightFrame(double weight)
{
    long long grams = std::llround(weight * 1000);
    std::string digits(5, '0');
    for (int i = 4; i >= 0 && grams > 0; --i, grams /= 10)
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + grams % 10);
    // Status 3: the reading is at rest.
    return "S143" + digits + "\r";
}

SerialDevice::Responder scannerScaleResponder(std::shared_ptr<ScannerScaleState> state)
{
    return [state](std::string& pending) -> std::string {
        std::string answer;
        // One read may bring several commands, so every complete one is handled and the answers
        // are joined; a tail without CR stays pending.
        for (auto end = pending.find('\r'); end != std::string::npos; end = pending.find('\r')) {
            const std::string command = pending.substr(0, end);
            pending.erase(0, end + 1);
            // Only the end is compared, so noise in front of "S14" does not hide the request.
            if (command.size() < 3 || command.compare(command.size() - 3, 3, "S14") != 0)
                continue;
            const ScannerScaleFault fault = state->fault;
            // The request is already erased here, so it gets no answer after the fault is lifted.
            if (fault == ScannerScaleFault::Silent || state->weight < 0)
                continue;
            const std::string frame = scannerScaleWeightFrame(state->weight);
            answer += fault == ScannerScaleFault::Garbage ? garbled(frame) : frame;
        }
        return answer;
    };
}

EmulatedScannerScale::EmulatedScannerScale(double weight) : state(std::make_shared<ScannerScaleState>())
{
    state->weight = weight;
    dev.setResponder(scannerScaleResponder(state));
}

void EmulatedScannerScale::scan(const std::string& code, char symbology)
{
    const ScannerScaleFault fault = state->fault;
    if (fault == ScannerScaleFault::Silent)
        return;
    const std::string frame = scannerScaleBarcodeFrame(code, symbology);
    dev.send(fault == ScannerScaleFault::Garbage ? garbled(frame) : frame);
}

int EmulatedScannerScale::weightRequests() const
{
    // Counted from the bytes received, so requests met with silence count too.
    const std::string r = dev.received();
    int n = 0;
    for (auto at = r.find("S14\r"); at != std::string::npos; at = r.find("S14\r", at + 4))
        ++n;
    return n;
}

} // namespace tarvik::test
