/*
 * Packs a list of job links into a fixed byte layout and reads it back. The decoder tests the same
 * markers at the offsets where the encoder puts them, so both must change together.
 */
#include "tarvik/crm/task_links.h"

namespace tarvik {

namespace {

void put16(QByteArray& b, std::uint16_t v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void put64(QByteArray& b, std::int64_t v)
{
    auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        b.append(char((u >> (8 * i)) & 0xFF));
}

// The bytes go through uint8_t because char may be signed, and 0xFF would otherwise spread ones
// into the high byte. The caller must have checked that at + 1 is inside the array.
std::uint16_t get16(const QByteArray& b, int at)
{
    return std::uint16_t(std::uint8_t(b[at])) | std::uint16_t(std::uint16_t(std::uint8_t(b[at + 1])) << 8);
}

std::int64_t get64(const QByteArray& b, int at)
{
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= std::uint64_t(std::uint8_t(b[at + i])) << (8 * i);
    return static_cast<std::int64_t>(u);
}

constexpr int kHeader = 8;     // magic, 0, size word, 0
constexpr int kFirstRow = 19;  // count block and the first link
// One link takes 8 + 19 = 27 bytes, two take 43.
constexpr int kNextRow = 16;

}  // namespace

QByteArray EncodeTaskLinks(const std::vector<JobLink>& links)
{
    QByteArray b;
    if (links.empty())
        return b;
    const auto n = links.size();
    b.reserve(int(kHeader + kFirstRow + kNextRow * (n - 1)));
    put16(b, 0x200C);
    put16(b, 0);
    // 23 for one link, 35 for two; kept modulo 65536.
    put16(b, std::uint16_t(12 * n + 11));
    put16(b, 0);
    put16(b, 0x0201);
    b.append(char(n & 0xFF));
    b.append(char(1));
    put16(b, 0x0302);
    b.append(char(2));
    b.append(char(links[0].relation));
    b.append(char(4));
    put64(b, links[0].linkId);
    put16(b, 0xFF02);
    for (std::size_t k = 1; k < n; ++k) {
        put16(b, 0x0201);
        put16(b, 0x0203);
        b.append(char(links[k].relation));
        b.append(char(4));
        put64(b, links[k].linkId);
        put16(b, 0xFF02);
    }
    return b;
}

std::optional<std::vector<JobLink>> DecodeTaskLinks(const QByteArray& blob)
{
    std::vector<JobLink> out;
    if (blob.isEmpty())
        return out;
    if (blob.size() < kHeader + kFirstRow || (blob.size() - kHeader - kFirstRow) % kNextRow != 0)
        return std::nullopt;
    // The count comes from the length: 43 bytes give 1 + 16 / 16 = 2. The stored count byte holds
    // just the low eight bits, so 300 links must show 44 there.
    const int n = 1 + (blob.size() - kHeader - kFirstRow) / kNextRow;
    if (get16(blob, 0) != 0x200C || get16(blob, 2) != 0 || get16(blob, 4) != std::uint16_t(12 * n + 11)
        || get16(blob, 6) != 0 || get16(blob, 8) != 0x0201 || std::uint8_t(blob[10]) != std::uint8_t(n & 0xFF)
        || blob[11] != 1 || get16(blob, 12) != 0x0302 || blob[14] != 2 || blob[16] != 4 || get16(blob, 25) != 0xFF02)
        return std::nullopt;
    out.push_back({get64(blob, 17), std::uint8_t(blob[15])});
    for (int k = 1; k < n; ++k) {
        // The second link starts at 27, its relation is at 31 and its id at 33.
        const int at = kHeader + kFirstRow + kNextRow * (k - 1);
        if (get16(blob, at) != 0x0201 || get16(blob, at + 2) != 0x0203 || blob[at + 5] != 4
            || get16(blob, at + 14) != 0xFF02)
            return std::nullopt;
        out.push_back({get64(blob, at + 6), std::uint8_t(blob[at + 4])});
    }
    return out;
}

}  // namespace tarvik
