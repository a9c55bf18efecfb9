// The request documents and the check of a register's goods list against its model.
#include "tarvik/tax_ppd/tests/ppd_fixture.h"
#include "tarvik/tax_ppd/uPPDExchange_writer.h"

#include <QRegularExpression>

namespace tarvik::ppd::test {
namespace {

// Checks the documents XML_Writer builds for a set of devices, either as exact text or as a tree
// read back with ParsePPDXml, and the limits a goods list must keep. Devices are read from the
// fixture's database and passed to the writer, which leaves its document in Request() and its
// messages in PPDResultText(). That text is shared and lives on between calls, so a test clears or
// presets it before it expects an exact message. A refused goods document leaves Request() empty.
// The last test covers the key that PPDKeyText reads or generates.
class PPDRequests : public PPDFixture {
protected:
    // Fills the structure by position, so the column order of the select has to match the order of
    // its members. The id must exist, since the columns are read straight from the row found.
    TDevice device(int id)
    {
        const QVariantList r = m_db->firstRow(QStringLiteral("select ID, NAME, SERIAL_NUMBER, FISCAL_NUMBER, "
                                                             "CONDITION, IS_ACTIVE from CFG_PPD_DEVICES where ID = ?"),
                                              {id});
        return {r[0].toInt(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(), r[5].toInt()};
    }
    QList<int> greenFlags()
    {
        TResults rows;
        // Ordered by ID, so the first flag belongs to the device with the lowest id.
        SqlSelectRows(QStringLiteral("select GREEN_LIST from CFG_PPD_DEVICES order by ID"), {}, rows);
        QList<int> flags;
        for (const auto& r : rows)
            flags << r[0].toInt();
        return flags;
    }
};

TEST_F(PPDRequests, TheGreenListOfTwoDevicesIsTheDocumentAndMarksExactlyThem)
{
    XML_Writer w;
    // Taken before the document is built, to have a time to hold its stamp against.
    const QDateTime before = QDateTime::currentDateTime();
    w.CreateDeviceList(PPDConnection(), {device(1), device(2)});
    const QString sent = QString::fromUtf8(w.Request());
    static const QRegularExpression dt(QStringLiteral("dt=\"(\\d{12})\""));
    const auto m = dt.match(sent);
    ASSERT_TRUE(m.hasMatch()) << sent.toStdString();
    const QDateTime stamped = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMddHHmm"));
    // The stamp has no seconds and so may lie almost a minute before the time taken: 10:15:59 is
    // written as 10:15, 59 seconds earlier. The rest of the 120 seconds allows for a slow run.
    EXPECT_LE(std::abs(stamped.secsTo(before)), 120);
    QString golden = sourceFile(QStringLiteral("tarvik/tax_ppd/tests/data/greenlist_request.xml"));
    // The expected document has a placeholder where the time goes. It is replaced by the whole
    // attribute found in the sent text, so that everything else is compared character by
    // character.
    golden.replace(QStringLiteral("dt=\"DT\""), m.captured(0));
    EXPECT_EQ(sent.trimmed(), golden.trimmed());
    // The same document is also left in the work folder as send.xml.
    EXPECT_EQ(workFile(QStringLiteral("send.xml")).trimmed(), golden.trimmed());
    EXPECT_EQ(PPDResultText(), QString());
    // Committed on the builder's own connection: another attachment sees the marks.
    EXPECT_EQ(
        value(QStringLiteral("select list(GREEN_LIST, ',') from (select GREEN_LIST from CFG_PPD_DEVICES order by ID)"))
            .toString(),
        QStringLiteral("1,1,0"));

    // No device: every mark cleared, a list without devices, the next id.
    XML_Writer empty;
    empty.CreateDeviceList(PPDConnection(), {});
    // The marks set for devices 1 and 2 above must be gone, so each build replaces the earlier
    // choice and does not add to it.
    EXPECT_EQ(greenFlags(), (QList<int>{0, 0, 0}));
    const auto doc = ParsePPDXml(empty.Request());
    ASSERT_NE(doc->firstChild(), nullptr);
    EXPECT_EQ(doc->firstChild()->name, QStringLiteral("greenlist"));
    EXPECT_EQ(doc->firstChild()->attribute(QStringLiteral("id")), QStringLiteral("2"));
    EXPECT_TRUE(doc->firstChild()->children.empty());
}

TEST_F(PPDRequests, TheSelectDocumentsCarryTheirDatesAndDevices)
{
    const QDateTime from(QDate(2024, 1, 15), QTime(0, 0));
    // Has seconds on purpose: the document gives whole minutes and cuts the rest off, so 23:59:30
    // becomes 2359 and is not rounded up to the next day.
    const QDateTime to(QDate(2024, 1, 15), QTime(23, 59, 30));
    struct Case {
        const char* name;
        std::function<void(XML_Writer&)> build;
        // Only the element inside srv_req; the lines around it are the same for each case and are
        // added in the loop.
        const char* body;
    };
    // A date that is not given leaves its attribute out: with only a start there is a from and no
    // to, and with neither there is just the greenlist flag. The flag is 1 for GetChecks called
    // with true and 0 for the cheques of devices.
    const QList<Case> cases{
        {"green list", [](XML_Writer& w) { w.GetChecks({}, {}, true); }, "<select greenlist=\"1\"/>"},
        {"cheques of two devices",
         [&](XML_Writer& w) {
             // The dev elements follow the order of the list passed in.
             w.GetChecksFromDevices(from, to, {device(1), device(2)});
         },
         "<select from=\"202401150000\" to=\"202401152359\" greenlist=\"0\">\n"
         "        <dev sn=\"PB57100001\">3000000001</dev>\n"
         "        <dev sn=\"PB51010002\">3000000002</dev>\n"
         "    </select>"},
        {"cheques since", [&](XML_Writer& w) { w.GetChecksFromDevices(from, {}, {}); },
         "<select from=\"202401150000\" greenlist=\"0\"/>"},
        {"device with attributes",
         [](XML_Writer& w) {
             // Names and values are paired by position. A date is written as yyyyMMddHHmm, so
             // 23:05 on the last day of 2023 gives 202312312305, while the number 7 goes in as it
             // is.
             w.CreateWithParams(QStringLiteral("diag"), {QStringLiteral("dt"), QStringLiteral("x")},
                                {QDateTime(QDate(2023, 12, 31), QTime(23, 5)), 7});
             // Adds to the element created just before, so it has to come second. The last two
             // arguments are comma-separated values and names, paired by position: 1,2 and a,b
             // give a=1 and b=2.
             w.AddDev(QStringLiteral("S1"), QStringLiteral("F1"), QStringLiteral("1,2"), QStringLiteral("a,b"));
         },
         "<diag dt=\"202312312305\" x=\"7\">\n        <dev sn=\"S1\" a=\"1\" b=\"2\">F1</dev>\n    </diag>"},
    };
    for (const Case& c : cases) {
        // A new writer for each case, so that no element of the case before can show up in the
        // next document.
        XML_Writer w;
        c.build(w);
        EXPECT_EQ(QString::fromUtf8(w.Request()).trimmed(),
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<srv_req>\n    ") +
                      QString::fromUtf8(c.body) + QStringLiteral("\n</srv_req>"))
            << c.name;
    }
}

TEST_F(PPDRequests, TheGoodsOfAModelAreCheckedAgainstItsLimitsWithTheTextsTheUserReads)
{
    const TPPDOptions model3(QStringLiteral("PB57100001"));
    // The type is worked out from the serial number. The limits expected below belong to type 3,
    // so the test stops here if it comes out differently.
    ASSERT_EQ(model3.FCASS_TYPE, 3);
    ASSERT_EQ(model3.FPO_NUM, 0);
    // Builds n goods that differ only in their first value. The default code 11 and price 300 pass
    // the checks, so each case breaks just the one rule it changes.
    const auto rows = [](int n, const QString& barcode, const QVariant& article = 11, const QVariant& price = 300) {
        QList<PPDGoodsRow> goods;
        for (int i = 0; i < n; ++i)
            goods.append({i, article, QStringLiteral("Кава"), price, 1, 0, barcode, 0, 0, 1});
        return goods;
    };
    // One barcode at the longest length allowed and one a character beyond it.
    const QString b13(13, QLatin1Char('4'));
    const QString b14(14, QLatin1Char('4'));
    const QString rowsText =
        QStringLiteral("Too many goods for the register \"Каса 1\".\r\nThe most goods it takes: 3999.\r\n\r\n");
    const QString barcodeText = QStringLiteral("A barcode is too long for the register \"Каса 1\".\r\nThe longest "
                                               "barcode it takes: 13.\r\nGoods: \"Кава\".\r\n\r\n");
    const QString articleText = QStringLiteral("A goods code is too large for the register \"Каса 1\".\r\nThe largest "
                                               "goods code it takes: 3999.\r\nGoods: \"Кава\".\r\n\r\n");
    struct Case {
        const char* name;
        QList<PPDGoodsRow> goods;
        int result;
        QString log;
    };
    // The limits are tried from both sides: 3999 rows pass and 4000 do not, and the same goes for
    // 13 and 14 characters and for the codes 3999 and 4000. A result of 1 means the list may go, 0
    // that it is refused. A1 is counted as 999999, which is above 3999, so it gets the text of a
    // code that is too large. A missing price and a price of 0 have texts of their own.
    const QList<Case> cases{
        {"3999 rows of 13 characters", rows(3999, b13), 1, {}},
        {"4000 rows", rows(4000, b13), 0, rowsText},
        {"a 14-character barcode", rows(1, b14), 0, barcodeText},
        {"code 3999", rows(1, b13, 3999), 1, {}},
        {"code 4000", rows(1, b13, 4000), 0, articleText},
        {"a code that is no number counts as 999999", rows(1, b13, QStringLiteral("A1")), 0, QString(articleText)},
        {"no price", rows(1, b13, 11, QVariant()), 0,
         QStringLiteral("No price is set for the goods \"Кава\" of the register \"Каса 1\".\r\n\r\n")},
        {"price 0", rows(1, b13, 11, 0), 0,
         QStringLiteral("A goods has the price 0 for the register \"Каса 1\".\r\nGoods: \"Кава\".\r\n\r\n")},
    };
    for (const Case& c : cases) {
        // The check adds to this text, so what an earlier case left would spoil the exact
        // comparison.
        PPDResultText().clear();
        XML_Writer w;
        EXPECT_EQ(w.CheckGoodsList(c.goods, model3), c.result) << c.name;
        EXPECT_EQ(PPDResultText(), c.log) << c.name;
    }
    // The log file has a dated line for each text.
    EXPECT_TRUE(workFile(QStringLiteral("errors.log"))
                    .contains(QStringLiteral(" ======> Too many goods for the register \"Каса 1\".\r\n")));

    // Model 2: 5000 rows pass, a code of "0" does not.
    TPPDOptions model2 = model3;
    // Only the type differs from model3, yet 5000 rows, barcodes of 18 characters and the code
    // 999999999 now pass: the limits hang on the type.
    model2.FCASS_TYPE = 2;
    PPDResultText().clear();
    XML_Writer w;
    // A list that passes writes nothing. The text compared below therefore comes from the second
    // call alone, though it is not cleared in between.
    EXPECT_EQ(w.CheckGoodsList(rows(5000, QString(18, QLatin1Char('1')), 999999999), model2), 1);
    EXPECT_EQ(w.CheckGoodsList(rows(1, b13, QStringLiteral("0")), model2), 0);
    EXPECT_EQ(PPDResultText(),
              QStringLiteral("A goods code the register does not take: \"Каса 1\".\r\nThe goods code may not "
                             "be 0.\r\nGoods: Кава.\r\n\r\n"));
}

TEST_F(PPDRequests, TheGoodsDocumentListsTheDevicesWithGoodsAndRefusesWhatMayNotGo)
{
    XML_Writer w;
    const QDateTime since(QDate(2024, 1, 15), QTime(8, 30, 5));
    ASSERT_TRUE(w.CreateGoodsList(PPDConnection(), {device(1), device(2)}, since)) << PPDResultText().toStdString();
    const auto doc = ParsePPDXml(w.Request());
    EXPECT_EQ(doc->name, QStringLiteral("IMPORT"));
    // Seconds are kept here: 08:30:05 gives 20240115083005, two digits more than the dates of the
    // select documents.
    EXPECT_EQ(doc->attribute(QStringLiteral("since")), QStringLiteral("20240115083005"));
    ASSERT_EQ(doc->children.size(), 1u); // the second device has no goods
    // The reference is good only while doc lives and has a child, which the size check just before
    // makes sure of.
    const PPDNode& list = *doc->firstChild();
    EXPECT_EQ(list.child(QStringLiteral("DEVICES"))->child(QStringLiteral("DEVICE"))->attribute(QStringLiteral("id")),
              QStringLiteral("PB57100001"));
    const PPDNode* items = list.child(QStringLiteral("ITEMS"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->attribute(QStringLiteral("clear")), QStringLiteral("1"));
    ASSERT_EQ(items->children.size(), 2u);
    const PPDNode& coffee = *items->children[0];
    EXPECT_EQ(coffee.text, QStringLiteral("Кава"));
    // The attributes are compared as a list, so their order counts as well as their values.
    EXPECT_EQ(coffee.attributes, (QList<QPair<QString, QString>>{{"code", "11"},
                                                                 {"price", "300"},
                                                                 {"tax", "1"},
                                                                 {"single_sale", "0"},
                                                                 {"quantity", "0"},
                                                                 {"barcode", "4820000000011"},
                                                                 {"department", "0"},
                                                                 {"divisibility", "0"},
                                                                 {"ctrl_qnt", "0"},
                                                                 {"sale_perm", "1"},
                                                                 {"delete", "0"}}));

    // A goods in the price list twice: nothing may go.
    exec(QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (72, 50, 60)"));
    // Text from an earlier step is put in on purpose: the message about the repeated goods must
    // come in front of it and not after it.
    PPDResultText() = QStringLiteral("earlier\r\n");
    XML_Writer twice;
    EXPECT_FALSE(twice.CreateGoodsList(PPDConnection(), {device(1)}, since));
    EXPECT_EQ(PPDResultText(),
              QStringLiteral("A goods occurs more than once in the goods list of the register Каса 1\r\nearlier\r\n"));
    EXPECT_TRUE(twice.Request().isEmpty());

    // The second device fails its check: nothing may go, the first device's part neither.
    exec(QStringLiteral("delete from DIC_PRICE_LIST where ID = 72"));
    // Takes the repeated goods out again, so the first device is in order and only the second can
    // stop the document.
    exec(QStringLiteral(
        "insert into DIC_PRICE_LIST_GRP (ID, NAME, SUBDIVISION_ID, FISCAL_GROUP) values (51, 'Каса 2', 10, 1)"));
    exec(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, ARTICLE) values (64, 49, 'Сік', '33')"));
    // This barcode has 14 characters, one more than the 13 the register takes.
    exec(QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (65, 64, '48200000000420')"));
    exec(QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (73, 51, 64)"));
    // Gives the goods a current price of 5, so that the price checks pass and the barcode is the
    // only thing left to object to.
    exec(QStringLiteral(
        "insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (82, 73, '2024-01-01', 5, 1)"));
    exec(QStringLiteral("update CFG_PPD_DEVICES set PRICE_LIST_GRP_ID = 51, CASS_TYPE_ID = 4 where ID = 2"));
    PPDResultText().clear();
    XML_Writer second;
    // The first device passed its check and its goods were ready to go, yet the whole document is
    // withheld.
    EXPECT_FALSE(second.CreateGoodsList(PPDConnection(), {device(1), device(2)}, since));
    EXPECT_TRUE(second.Request().isEmpty());
    EXPECT_EQ(PPDResultText(),
              QStringLiteral("A barcode is too long for the register \"Каса 2\".\r\nThe longest barcode it takes: "
                             "13.\r\nGoods: \"Сік\".\r\n\r\n"));

    // Only a device without goods: the zero-goods text leads.
    PPDResultText().clear();
    XML_Writer none;
    // A device without goods is just left out while another one has some, as device 2 was in the
    // first document. Here none is left, so the call fails.
    EXPECT_FALSE(none.CreateGoodsList(PPDConnection(), {device(3)}, since));
    EXPECT_EQ(PPDResultText(), QStringLiteral("There are no goods to send\r\n"));
}

// No key is built in: the first exchange generates one, which stays, and one set by hand
// is used as it is.
TEST_F(PPDRequests, TheKeyIsASettingThatTheFirstExchangeGenerates)
{
    exec(QStringLiteral("update CFG_SERVICE_SECRETS set PPD_KEY_TEXT = null where ID = 1"));
    const QString first = PPDKeyText();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(first).hasMatch()) << first.toStdString();
    // The second call has to find the key the first one stored; generating again would give
    // another value.
    EXPECT_EQ(PPDKeyText(), first);
    exec(QStringLiteral("update CFG_SERVICE_SECRETS set PPD_KEY_TEXT = '' where ID = 1"));
    const QString second = PPDKeyText();
    EXPECT_EQ(second.size(), 16);
    // A new key was generated; the former one is not brought back.
    EXPECT_NE(second, first);
    struct Case {
        const char* value;
        const char* key; // nullptr: refused
    };
    const Case cases[] = {{"0123456789abcdef", "0123456789abcdef"}, {"short", nullptr}};
    for (const Case& c : cases) {
        exec(QStringLiteral("update CFG_SERVICE_SECRETS set PPD_KEY_TEXT = :K where ID = 1"),
             {QString::fromLatin1(c.value)});
        // A key that does not qualify makes the call throw. It is not quietly replaced by a
        // generated one, which would change a setting made by hand.
        if (c.key)
            EXPECT_EQ(PPDKeyText(), QString::fromLatin1(c.key)) << c.value;
        else
            EXPECT_THROW(PPDKeyText(), std::runtime_error) << c.value;
    }
}

} // namespace
} // namespace tarvik::ppd::test
