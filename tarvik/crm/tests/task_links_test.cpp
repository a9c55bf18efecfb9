// The TASK_LINKS record of a job, byte for byte against values written out by hand.
#include "tarvik/crm/task_links.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// The spaces only group the bytes for the reader and are removed before the conversion.
QByteArray hex(const char* h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }

TEST(TaskLinks, RecordHoldsEachLinkInTheOrderOfItsRows)
{
    struct Case {
        std::vector<JobLink> links;
        QByteArray bytes;
    };
    // No links give no bytes at all, not a record with a count of zero. The long value has a
    // different number in each byte, so a wrong byte order would show, and -2 checks that the sign
    // survives.
    const Case cases[] = {
        {{}, QByteArray()},
        {{{42, 3}},
         hex("0C20 0000 1700 0000 0102 01 01 0203 02 03 04 2A00000000000000 02FF")},
        {{{42, 3}, {0x0123456789ABCDEFLL, 0}, {-2, 1}},
         hex("0C20 0000 2F00 0000 0102 03 01 0203 02 03 04 2A00000000000000 02FF"
             "0102 0302 00 04 EFCDAB8967452301 02FF"
             "0102 0302 01 04 FEFFFFFFFFFFFFFF 02FF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.links.size());
        const QByteArray got = EncodeTaskLinks(c.links);
        EXPECT_EQ(got.toHex(' '), c.bytes.toHex(' '));
        // Decoding must give back the same links, and for empty input an empty list rather than no
        // value.
        const auto back = DecodeTaskLinks(got);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, c.links);
    }
    const QByteArray three = EncodeTaskLinks({{1, 0}, {2, 1}, {3, 2}});
    EXPECT_EQ(three.size(), 59);
    // The number at offsets 4 and 5 is read low byte first. It is 47 while the record has 59
    // bytes, so it must not be taken for the total length.
    EXPECT_EQ(std::uint8_t(three[4]) | (std::uint8_t(three[5]) << 8), 47);
}

TEST(TaskLinks, ForeignOrDamagedBytesAreNotTakenForLinks)
{
    QByteArray good = EncodeTaskLinks({{7, 0}, {8, 3}});
    for (int cut : {1, 5, 20}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(DecodeTaskLinks(good.left(good.size() - cut)).has_value());
    }
    QByteArray wrongSize = good;
    // Each damaged copy differs from the good record in one byte, so the refusal can be put down
    // to that byte.
    wrongSize[4] = char(wrongSize[4] + 1);
    EXPECT_FALSE(DecodeTaskLinks(wrongSize).has_value());
    QByteArray wrongMarker = good;
    wrongMarker[good.size() - 1] = 0;
    EXPECT_FALSE(DecodeTaskLinks(wrongMarker).has_value());
}

}  // namespace
}  // namespace tarvik
