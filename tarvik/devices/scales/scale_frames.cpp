/*
 * Turns the raw bytes of serial scales into weights and barcodes, and prices into the frames sent
 * to them. Most weight parsers take either an Answer, whose received bytes start at index 1, or a
 * QByteArray read through the one-based at(). Models whose reply arrives in pieces have a
 * collector that fills a caller's buffer, which the matching weight function then judges.
 * MagellanStream instead keeps its own state between deliveries and returns finished events.
 * ParseEveryFrame runs the parsers over the same bytes.
 */
#include "tarvik/devices/scales/scale_frames.h"
#include "tarvik/devices/scales/serial_scale_servers.h"

#include "tarvik/devices/serial/relay_board.h"

#include <QString>

#include <cmath>

namespace tarvik::devices::scales {

namespace {

// Also the highest valid index of the answer, so loops may run from 1 to N inclusive; an empty
// answer gives 0.
int N(const Answer& a) { return a.empty() ? 0 : static_cast<int>(a.size()) - 1; }

// A received byte as a digit: its value when it is "0"-"9", else nothing.
int digit(std::uint8_t b) { return b >= '0' && b <= '9' ? b - '0' : 0; }
bool isDigit(std::uint8_t b) { return b >= '0' && b <= '9'; }

// Drops the binary remainder left by adding decimal fractions.
double round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// Does no range check of its own: callers test the size first.
std::uint8_t at(const QByteArray& b, int oneBased) { return static_cast<std::uint8_t>(b[oneBased - 1]); }

} // namespace

// Empty input stays an empty array without the filler, while one byte 0x31 becomes {0, 0x31} with
// N = 1.
Answer answerOf(const QByteArray& bytes)
{
    Answer a;
    if (bytes.isEmpty())
        return a;
    a.push_back(0);
    for (const char c : bytes)
        a.push_back(static_cast<std::uint8_t>(c));
    return a;
}

double VtaWeight(const Answer& a)
{
    // Six digit values make a reading; two frames' worth or more is line noise or a
    // stale answer, and a byte above 9 is no digit value.
    if (N(a) < 6 || N(a) >= 2 * 6)
        return NoWeight;
    for (int i = 1; i <= 5; ++i)
        if (a[i] > 9)
            return NoWeight;
    // The bytes are digit values, not characters, the thousandths first: 4, 3, 2, 1, 0 give 1.234.
    // The sixth byte is needed for the length but not read.
    return round3(a[5] * 10.0 + a[4] + a[3] / 10.0 + a[2] / 100.0 + a[1] / 1000.0);
}

std::optional<double> PlainDecimal(const QByteArray& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == ' ')
        ++from;
    while (to > from && text[to - 1] == ' ')
        --to;
    // Only outer blanks are cut, so "1 5" is still refused by the loop below.
    const QByteArray t = text.mid(from, to - from);
    bool point = false;
    bool digits = false;
    for (const char c : t) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    // Needed for "" and ".", which pass the character loop without holding a number.
    if (!digits)
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

double IcsNtWeight(const Answer& a)
{
    if (N(a) < 6)
        return NoWeight;
    // A sign, an exponent or a letter in the weight's places is no reading.
    QByteArray text;
    // The characters arrive lowest digit first, so they are put back in reading order: '4', '3',
    // '2', '1', '0' become "01.234". A blank in byte 5 is mere padding, but one in byte 4 would
    // stand inside the number and is refused.
    for (int i : {5, 4})
        text += static_cast<char>(a[i]);
    text += '.';
    for (int i : {3, 2, 1})
        text += static_cast<char>(a[i]);
    const std::optional<double> v = PlainDecimal(text);
    return v ? round3(*v) : NoWeight;
}

std::optional<double> Ds788Weight(const Answer& a)
{
    if (N(a) < 10 || N(a) > Ds788MaxReply)
        return std::nullopt;
    // The weight stands where the frame puts it: units and thousandths around its
    // decimal point; anything else there (noise before the frame, letters) is no reading.
    if (a[7] != '.' && a[7] != ',')
        return std::nullopt;
    // Leading places may be blank and then count 0: a blank, "12", a point and "345" give 12.345.
    // The thousandths must all be digits.
    for (int i : {4, 5, 6})
        if (!isDigit(a[i]) && a[i] != ' ')
            return std::nullopt;
    for (int i : {8, 9, 10})
        if (!isDigit(a[i]))
            return std::nullopt;
    return digit(a[4]) * 100.0 + digit(a[5]) * 10.0 + digit(a[6]) + digit(a[8]) / 10.0 + digit(a[9]) / 100.0 +
           digit(a[10]) / 1000.0;
}

double MkTb21Weight(const Answer& a)
{
    const int n = N(a);
    if (n < 5 || !(a[1] & 0x80))
        return NoWeight;
    // With N = 5 the high byte is a[4] and the low byte a[3]: 4 and 210 make 1234, which is 1.234.
    const int h = a[(n - 1) & ~1];
    const int l = a[n - 2];
    return std::round((h * 256.0 + l) / 1000.0 * 10000.0) / 10000.0;
}

// Finds the first 'S', then the first point or comma after it, and adds up to three digits on
// either side. "ST 12.345" has its point at byte 6 and gives 12.345. Too short an answer returns
// start; a missing 'S' or separator returns -1.
double CasErWeight(const Answer& a, double start)
{
    const int n = N(a);
    if (n < 9)
        return start;
    int s = 0;
    for (int i = 1; i < n && !s; ++i)
        if (a[i] == 'S')
            s = i;
    if (!s)
        return -1;
    int sep = 0;
    for (int i = s; i < n && !sep; ++i)
        if (a[i] == ',' || a[i] == '.')
            sep = i;
    if (!sep)
        return -1;
    double v = 0;
    if (sep - 1 > 0 && isDigit(a[sep - 1]))
        v += digit(a[sep - 1]);
    // The bound keeps the search for whole digits behind the 'S'; a place without a digit adds
    // nothing.
    if (sep - 2 > s && isDigit(a[sep - 2]))
        v += digit(a[sep - 2]) * 10.0;
    if (sep - 3 > s && isDigit(a[sep - 3]))
        v += digit(a[sep - 3]) * 100.0;
    const double scale[] = {0.1, 0.01, 0.001};
    // The answer may end before the third decimal, so each place is checked against N.
    for (int k = 1; k <= 3; ++k)
        if (sep + k <= n && isDigit(a[sep + k]))
            v += digit(a[sep + k]) * scale[k - 1];
    return v;
}

void Bdu150cCollect(QByteArray& reply, const Answer& a)
{
    // Continues what earlier deliveries left, so the caller starts with an empty reply. Zero bytes
    // do not count towards the 16, and anything beyond them is ignored.
    for (int i = 1; i <= N(a) && reply.size() < 16; ++i)
        if (a[i] != 0)
            reply.append(static_cast<char>(a[i]));
}

double Bdu150cWeight(const QByteArray& reply, QChar decimalSeparator)
{
    // The carriage return and blank at the end show that collecting began at the start of a reply.
    if (reply.size() != 16 || at(reply, 15) != 0x0D || at(reply, 16) != 0x20)
        return NoWeight;
    QString text = QString::fromLatin1(reply.mid(3, 7)).trimmed();
    // A point becomes the separator and the separator becomes a point again, so with ',' both
    // "1.5" and "1,5" read as 1.5; with '.' a comma is refused.
    text.replace(QLatin1Char('.'), decimalSeparator);
    if (decimalSeparator != QLatin1Char('.'))
        text.replace(decimalSeparator, QLatin1Char('.'));
    const std::optional<double> v = PlainDecimal(text.toLatin1());
    return v && *v > 0 ? *v : NoWeight;
}

// ans carries an unfinished frame over to the next delivery. Whatever follows ">" in the same
// delivery is dropped.
void GerculesCollect(QByteArray& ans, const QByteArray& delivery)
{
    for (const char c : delivery) {
        if (c == '<')
            ans.clear();
        ans.append(c);
        if (c == '>')
            return;
    }
}

double GerculesWeight(const QByteArray& frame)
{
    // The length is tested first because byte 9 is read next; a frame with either of the bits 0x20
    // and 0x08 set there gives no weight.
    if (frame.size() != 10 || (at(frame, 9) & 0x28))
        return NoWeight;
    // Bytes 3 to 8 hold six digits with two decimals: "001250" is 12.5.
    return digit(at(frame, 3)) * 1000.0 + digit(at(frame, 4)) * 100.0 + digit(at(frame, 5)) * 10.0 +
           digit(at(frame, 6)) + digit(at(frame, 7)) / 10.0 + digit(at(frame, 8)) / 100.0;
}

void Bh60Collect(QByteArray& frame, const QByteArray& delivery)
{
    for (const char c : delivery) {
        // Bytes before the first "<" are ignored because the frame is still empty, and after ten
        // bytes nothing is added until another "<" starts over.
        if (c == '<')
            frame = QByteArray(1, '<');
        else if (frame.size() >= 1 && frame.size() <= 9)
            frame.append(c);
    }
}

double Bh60Weight(const QByteArray& frame)
{
    if (frame.size() < 10 || !(at(frame, 9) & 0x04))
        return NoWeight;
    double number = 0;
    for (int i = 3; i <= 8; ++i)
        number = number * 10 + digit(at(frame, i));
    // The two lowest bits of byte 9 give the number of decimals: "001250" is 12.5 with 2 and 1.25
    // with 3. A zero result is reported as NoWeight.
    const double v = number / std::pow(10.0, at(frame, 9) & 3);
    return v > 0 ? v : NoWeight;
}

double JadeverNumber(const QByteArray& bytes, int first, int last)
{
    double v = 0;
    // Reads backwards: "432100" from 1 to 6 gives 1234, which JadeverWeight turns into 1.234.
    // Positions outside the bytes count 0, so no range is out of bounds.
    for (int i = last; i >= first; --i)
        v = v * 10 + (i >= 1 && i <= bytes.size() ? digit(at(bytes, i)) : 0);
    return v;
}

double JadeverWeight(const QByteArray& bytes)
{
    if (bytes.size() < 17)
        return 0;
    return JadeverNumber(bytes, 1, 6) / 1000.0;
}

double MagellanWeight(const QByteArray& reply)
{
    // "S14", a status, five digits and the carriage return that ends the frame.
    if (reply.size() < 10 || reply[9] != '\r')
        return -1;
    for (int i = 4; i < 9; ++i)
        if (!isDigit(static_cast<std::uint8_t>(reply[i])))
            return -1;
    // "S14", any status byte, "01234" and the carriage return give 1.234; the status is not
    // examined.
    return reply.mid(4, 5).toInt() / 1000.0;
}

bool MagellanBarcodeFrame(const QByteArray& frame)
{
    // "S08", the symbology, twelve digits and the carriage return.
    if (frame.size() != 17 || frame[16] != '\r')
        return false;
    for (int i = 4; i < 16; ++i)
        if (!isDigit(static_cast<std::uint8_t>(frame[i])))
            return false;
    return true;
}

// Digits are weighted 1, 3, 1, 3 from the left. For "123456789012" the sum is 92, so the check
// digit is 8; the outer % 10 turns a 10 into 0 when the sum ends in 0.
QByteArray WithEan13Check(const QByteArray& twelve)
{
    int sum = 0;
    for (int i = 0; i < twelve.size(); ++i)
        sum += digit(static_cast<std::uint8_t>(twelve[i])) * (i % 2 == 0 ? 1 : 3);
    return twelve + QByteArray::number((10 - sum % 10) % 10);
}

std::vector<MagellanStream::Event> MagellanStream::feed(const QByteArray& bytes)
{
    std::vector<Event> events;
    for (const char c : bytes) {
        if (c == 'S') {
            // Every 'S' starts a new frame and abandons an unfinished one. Its kind is not known
            // yet, so both buffers hold "S" until the next character decides.
            m_weight = m_barcode = QByteArray(1, 'S');
        } else if (c == '\r') {
            if (!m_weight.isEmpty()) {
                m_weight.append(c);
                // A whole weight frame has ten bytes with its carriage return; one that ends
                // sooner gives no event.
                if (m_weight.size() > 9) {
                    Event e;
                    e.isWeight = true;
                    e.weight = MagellanWeight(m_weight);
                    // The event stays a weight of -1 and also carries the raw bytes, so the
                    // receiver can tell it from a reading.
                    if (e.weight < 0)
                        e.refused = m_weight;
                    events.push_back(e);
                }
            } else if (!m_barcode.isEmpty()) {
                m_barcode.append(c);
                if (m_barcode.size() > 16) {
                    Event e;
                    if (MagellanBarcodeFrame(m_barcode))
                        e.barcode = WithEan13Check(m_barcode.mid(4, 12));
                    else
                        e.refused = m_barcode;
                    events.push_back(e);
                }
            }
        } else if (m_weight == "S" && m_barcode == "S") {
            // '0' selects a barcode and '1' a weight, and the other buffer is emptied so that
            // later bytes go to one only. Another character is skipped and the choice stays open.
            if (c == '0') {
                m_barcode = "S0";
                m_weight.clear();
            } else if (c == '1') {
                m_weight = "S1";
                m_barcode.clear();
            }
        } else if (!m_weight.isEmpty()) {
            m_weight.append(c);
        } else if (!m_barcode.isEmpty()) {
            m_barcode.append(c);
        }
        // A stream that never ends a frame must not grow without bound.
        if (m_weight.size() > 256)
            m_weight.clear();
        if (m_barcode.size() > 256)
            m_barcode.clear();
    }
    return events;
}

QByteArray PaddedPriceText(double price)
{
    // Rounding matters: 0.29 * 100 is slightly below 29 in binary, and a plain cast would give 28.
    const auto hundredths = static_cast<long long>(std::nearbyint(price * 100.0));
    QByteArray text = QByteArray::number(hundredths);
    while (text.size() < 6)
        text.prepend('0');
    return text;
}

QByteArray VtaPriceFrame(double price)
{
    const QByteArray text = PaddedPriceText(price);
    // The length is given because the bytes begin with zeros, which would end a C string at once.
    QByteArray frame("\x00\x00\x02", 3);
    // Lowest digit first, as values: 12.5 is "001250" and goes out as 0, 5, 2, 1, 0, 0.
    for (int i = 5; i >= 0; --i)
        frame.append(static_cast<char>(text[i] - '0'));
    return frame;
}

QByteArray IcsNtPriceFrame(double price)
{
    const QByteArray text = PaddedPriceText(price);
    QByteArray frame("\x00\x00\x02", 3);
    // Same order as the VTA frame, but the digits stay characters: 12.5 goes out as '0', '5', '2',
    // '1', '0', '0'.
    for (int i = 5; i >= 0; --i)
        frame.append(text[i]);
    return frame;
}

QByteArray JadeverPriceFrame(std::int64_t hundredths)
{
    QByteArray frame("\x00\x00\x02", 3);
    std::int64_t v = hundredths < 0 ? -hundredths : hundredths;
    // Takes five digits from the lowest up, so 1250 gives '0', '5', '2', '1', '0'. The sign is
    // dropped, and amounts must stay within 99999 to fit.
    for (int i = 0; i < 5; ++i) {
        frame.append(static_cast<char>('0' + v % 10));
        v /= 10;
    }
    return frame;
}

int ParseEveryFrame(const QByteArray& bytes)
{
    const Answer a = answerOf(bytes);
    int accepted = 0;
    auto count = [&accepted](double w) { accepted += w != NoWeight && w >= 0 ? 1 : 0; };
    count(VtaWeight(a));
    count(IcsNtWeight(a));
    count(Ds788Weight(a).value_or(NoWeight));
    count(MkTb21Weight(a));
    // NoWeight as the start value keeps an answer that is too short from counting as a reading.
    count(CasErWeight(a, NoWeight));
    QByteArray reply;
    Bdu150cCollect(reply, a);
    count(Bdu150cWeight(reply));
    QByteArray ans;
    GerculesCollect(ans, bytes);
    count(GerculesWeight(ans));
    QByteArray frame;
    Bh60Collect(frame, bytes);
    count(Bh60Weight(frame));
    count(JadeverWeight(bytes));
    count(MagellanWeight(bytes));
    MagellanStream stream;
    accepted += static_cast<int>(stream.feed(bytes).size());
    // What our own weighing servers read from the CAS and DIGI scales.
    accepted += ParseCasWeightFrame(bytes) ? 1 : 0;
    accepted += ParseDigiWeightLine(bytes) ? 1 : 0;
    // The relay boards' replies: a status or one of their errors, never anything else.
    try {
        // Only std::runtime_error is expected from a bad reply; another type of exception would
        // leave this function.
        accepted += RelayReplyStatus(bytes) >= 0 ? 0 : 1;
    } catch (const std::runtime_error&) {
    }
    return accepted;
}

} // namespace tarvik::devices::scales
