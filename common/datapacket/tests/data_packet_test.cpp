// The data packet written and read back, a packet laid out as other writers lay it out,
// and packets that must be refused.
#include "common/datapacket/data_packet.h"

#include <gtest/gtest.h>

namespace tarvik::datapacket {
namespace {

// Three records chosen for their edges: markup characters, a line break and a zero byte in the
// first; a character beyond U+FFFF, a Null number and an empty blob in the second; Null next to a
// real 0 in the third.
Packet sample()
{
    Packet p;
    p.fields = {{QStringLiteral("NAME"), QStringLiteral("string"), 20, {}},
                {QStringLiteral("N"), QStringLiteral("i8"), 0, {}},
                {QStringLiteral("DATA"), QStringLiteral("bin.hex"), 0, QStringLiteral("Binary")}};
    // The number lies below the 32-bit minimum of -2147483648. The blob needs its length given, as
    // it starts with a zero byte that would otherwise end it.
    p.rows = {{QStringLiteral("a<b>&\"c\"\n"), qlonglong(-9000000000), QByteArray("\x00\xff\x10", 3)},
              {QStringLiteral("Зала 😀"), QVariant(), QByteArray()},
              {QVariant(), qlonglong(0), QVariant()}};
    return p;
}

TEST(DataPacket, WritesTheFieldsAndRowsAsTheFormatLaysThemOut)
{
    // The comparison is byte for byte, down to the two blanks after the XML declaration. The bytes
    // 00 FF 10 become AP8Q, the Null number of the second row has no attribute, and its empty blob
    // has an empty one.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"NAME\" fieldtype=\"string\" WIDTH=\"20\"/>"
        "<FIELD attrname=\"N\" fieldtype=\"i8\"/>"
        "<FIELD attrname=\"DATA\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA>"
        "<ROW NAME=\"a&lt;b&gt;&amp;&quot;c&quot;&#10;\" N=\"-9000000000\" DATA=\"AP8Q\"/>"
        "<ROW NAME=\"\xd0\x97\xd0\xb0\xd0\xbb\xd0\xb0 \xf0\x9f\x98\x80\" DATA=\"\"/>"
        "<ROW N=\"0\"/>"
        "</ROWDATA></DATAPACKET>";
    EXPECT_EQ(WritePacket(sample()), expected);
}

TEST(DataPacket, ReadsBackWhatItWroteNullsAndEmptyBlobsApart)
{
    const Packet back = ReadPacket(WritePacket(sample()));
    // The size checks are ASSERTs because the lines after them index into the vectors; a failed
    // EXPECT would go on and read past the end.
    ASSERT_EQ(back.fields.size(), 3u);
    EXPECT_EQ(back.fields[0].width, 20);
    EXPECT_EQ(back.fields[2].subtype, QStringLiteral("Binary"));
    ASSERT_EQ(back.rows.size(), 3u);
    const Packet in = sample();
    for (std::size_t r = 0; r < in.rows.size(); ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << r << "," << c);
            // Validity is compared first, so a Null that came back as an empty value, or the
            // reverse, is reported as such.
            EXPECT_EQ(back.rows[r][c].isValid(), in.rows[r][c].isValid());
            if (in.rows[r][c].isValid()) {
                EXPECT_EQ(back.rows[r][c], in.rows[r][c]);
            }
        }
    }
    EXPECT_TRUE(back.rows[1][2].isValid()) << "an empty blob is not Null";
}

TEST(DataPacket, ReadsAPacketWithOtherWhitespaceParamsAndRowStates)
{
    // Differs from the writer's own layout in line breaks between elements, attribute order, a
    // FIELD with a separate end tag, filled PARAMS, and a RowState attribute that names no field.
    const QByteArray xml = "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<DATAPACKET Version=\"2.0\">\r\n"
                           "<METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"i4\"/>\r\n"
                           "<FIELD fieldtype=\"string\" attrname=\"B\" WIDTH=\"5\"></FIELD></FIELDS>"
                           "<PARAMS LCID=\"1033\" CHANGE_LOG=\"1 0 4\"/></METADATA>\r\n"
                           "<ROWDATA><ROW RowState=\"4\" B=\"x&#13;y\" A=\" 7\"/>\r\n<ROW/></ROWDATA></DATAPACKET>";
    const Packet p = ReadPacket(xml);
    ASSERT_EQ(p.rows.size(), 2u);
    EXPECT_EQ(p.rows[0][0].toLongLong(), 7);
    // The carriage return was given as a character reference, so the parser keeps it instead of
    // turning it into a space.
    EXPECT_EQ(p.rows[0][1].toString(), QStringLiteral("x\ry"));
    // A ROW without attributes still yields a record with a slot for each field.
    EXPECT_FALSE(p.rows[1][0].isValid());
    EXPECT_EQ(p.fieldIndex(QStringLiteral("b")), 1);
}

TEST(DataPacket, RefusesWhatIsNoPacketOrDoesNotParse)
{
    // The common beginning stops inside ROWDATA, so each case built on it adds its own row and,
    // except for the unclosed one, the end tags.
    const QByteArray head = "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"i4\"/>"
                            "<FIELD attrname=\"B\" fieldtype=\"bin.hex\"/></FIELDS></METADATA><ROWDATA>";
    const struct {
        const char* what;
        QByteArray xml;
    } cases[] = {
        {"empty", ""},
        {"not XML", "front"},
        {"another root", "<ROWDATA/>"},
        {"unclosed", head + "<ROW A=\"1\"/>"},
        {"a number that is none", head + "<ROW A=\"1x\"/></ROWDATA></DATAPACKET>"},
        {"damaged base64", head + "<ROW B=\"@@@\"/></ROWDATA></DATAPACKET>"},
        {"an unknown type", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"nested\"/></FIELDS>"
                            "</METADATA></DATAPACKET>"},
        {"a field twice", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"i4\"/><FIELD attrname=\"a\" "
                          "fieldtype=\"i4\"/></FIELDS></METADATA></DATAPACKET>"},
        {"a document type", "<!DOCTYPE DATAPACKET [<!ENTITY e \"x\">]><DATAPACKET/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(ReadPacket(c.xml), DataPacketError);
    }
    Packet bad = sample();
    // XML 1.0 has no way to carry U+0001, not even as a character reference, so the writer must
    // throw.
    bad.rows[0][0] = QString(QChar(0x01));
    EXPECT_THROW(WritePacket(bad), DataPacketError);
}

}  // namespace
}  // namespace tarvik::datapacket
