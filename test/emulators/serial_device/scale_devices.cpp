/*
 * Turns a protocol and a shared state into a responder that takes requests off the pending bytes
 * and builds the model's reply. The responder runs on the serial device's thread whenever bytes
 * arrive, while the test may change the weight and status from its own thread; the atomics in the
 * state allow that without a lock. An empty reply means that the request is unfinished, needs no
 * answer or met a negative weight.
 */
#include "test/emulators/serial_device/scale_devices.h"

#include <cmath>
#include <cstdio>

namespace tarvik::test {

namespace {

// The weight as a fixed count of digits, most significant first.
std::string digits(double value, int scale, int count)
{
    // Rounding keeps a binary fraction from costing a unit: 1.005 * 1000 falls just below 1005 and
    // would truncate to 1004. A value too long for the count loses its leading digits: 123.456
    // with scale 3 and count 5 gives "23456".
    long long v = std::llround(value * std::pow(10.0, scale));
    std::string s(static_cast<std::size_t>(count), '0');
    for (int i = count - 1; i >= 0 && v > 0; --i, v /= 10)
        s[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 10);
    return s;
}

// Takes the request off the pending bytes once it is all there.
bool take(std::string& pending, const std::string& request)
{
    // Bytes before the request are erased with it, so noise does not pile up in front of later
    // requests. An incomplete request stays pending for the next call.
    const auto at = pending.find(request);
    if (at == std::string::npos)
        return false;
    pending.erase(0, at + request.size());
    return true;
}

} // namespace

SerialDevice::Responder scaleResponder(ScaleProtocol protocol, std::shared_ptr<ScaleState> state)
{
    return [protocol, state](std::string& pending) -> std::string {
        // Loaded once, so the whole reply shows one weight even if the test changes it meanwhile.
        const double w = state->weight.load();
        const auto status = static_cast<char>(state->status.load());
        switch (protocol) {
        case ScaleProtocol::Vta60:
        case ScaleProtocol::IcsNt: {
            if (pending.size() >= 3 && pending[2] == '\x02') { // a price frame: no answer
                pending.erase(0, std::min<std::size_t>(pending.size(), 9));
                return {};
            }
            // The explicit length is needed because the request holds NUL bytes, where a plain
            // literal would end. The request is taken before the weight is tested, so one met with
            // silence is used up and gets no late answer.
            if (!take(pending, std::string("\x00\x00\x03", 3)) || w < 0)
                return {};
            const std::string d = digits(w, 3, 5); // tens, units, tenths, hundredths, thousandths
            std::string out;
            // Lowest digit first: 1.25 gives "01250" and goes out as 0, 5, 2, 1, 0, as raw values
            // for Vta60 and as ASCII digits for IcsNt.
            for (int i = 4; i >= 0; --i)
                out.push_back(protocol == ScaleProtocol::Vta60 ? static_cast<char>(d[static_cast<std::size_t>(i)] - '0')
                                                               : d[static_cast<std::size_t>(i)]);
            out.push_back(protocol == ScaleProtocol::Vta60 ? '\x00' : '0');
            return out;
        }
        case ScaleProtocol::Ds788: {
            if (!take(pending, "\x05") || w < 0)
                return {};
            const std::string d = digits(w, 3, 6);
            return "ST," + d.substr(0, 3) + "." + d.substr(3, 3);
        }
        case ScaleProtocol::MkTb21: {
            if (!take(pending, "J") || w < 0)
                return {};
            // The low byte goes first: 1.25 becomes 1250, or 0x04E2, sent as E2 04.
            const long long v = std::llround(w * 1000);
            return std::string{'\x80', '\x00', static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), '\x00'};
        }
        case ScaleProtocol::Gercules: {
            if (!take(pending, std::string("<\x01!>", 4)) || w < 0)
                return {};
            return "<\x01" + digits(w, 2, 6) + status + ">";
        }
        case ScaleProtocol::Bh60: {
            if (!take(pending, std::string("\x01\x00\x00\x00", 4)) || w < 0)
                return {};
            // The low two status bits also set the decimals: status 2 turns 1.25 into "000125".
            const int decimals = status & 3;
            return "<\x01" + digits(w, decimals, 6) + status + "\r";
        }
        case ScaleProtocol::Jadever: {
            // Price frames (00 00 02 and five digits) get no answer; the enquiry gets 17
            // characters: grams, then two more numbers, each lowest digit first.
            if (pending.size() >= 8 && pending.compare(0, 3, std::string("\x00\x00\x02", 3)) == 0) {
                pending.erase(0, 8);
                return {};
            }
            if (!take(pending, std::string("\x00\x00\x03\x00\x00\x00\x00\x00", 8)) || w < 0)
                return {};
            auto lowestFirst = [](std::string d) { return std::string(d.rbegin(), d.rend()); };
            return lowestFirst(digits(w, 3, 6)) + lowestFirst("00042") + lowestFirst("000007");
        }
        case ScaleProtocol::CasLibrary: {
            // ENQ gets ACK; DC1 the weight frame SOH STX status sign "dd.ddd" "kg" BCC ETX EOT.
            if (w < 0) {
                pending.clear();
                return {};
            }
            if (take(pending, "\x05"))
                return "\x06";
            if (!take(pending, "\x11"))
                return {};
            const std::string d = digits(w, 3, 5);
            std::string body = std::string(status ? "U" : "S") + " " + d.substr(0, 2) + "." + d.substr(2) + "kg";
            // The check is the exclusive-or of the body alone, without SOH and STX.
            char bcc = 0;
            for (const char c : body)
                bcc = static_cast<char>(bcc ^ c);
            return "\x01\x02" + body + bcc + "\x03\x04";
        }
        case ScaleProtocol::DigiLine: {
            // ENQ gets "ST,NT,+001.250kg" CR LF; STX "P" price ETX gets ACK (NAK when refused).
            const auto etx = pending.find('\x03');
            if (!pending.empty() && pending[0] == '\x02') {
                // The price has no fixed length here, so the frame stays pending until its ETX
                // arrives.
                if (etx == std::string::npos)
                    return {};
                pending.erase(0, etx + 1);
                return state->refusePrice ? "\x15" : "\x06";
            }
            if (!take(pending, "\x05") || w < 0)
                return {};
            return std::string(status ? "US" : "ST") + ",NT,+" + digits(w, 3, 6).insert(3, ".") + "kg\r\n";
        }
        }
        return {};
    };
}

} // namespace tarvik::test
