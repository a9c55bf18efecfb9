#include "common/util/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <gtest/gtest.h>

using namespace tarvik;

TEST(TextHelpers, EscapeJSONTextGivesValidJsonForEveryCharacter)
{
    EXPECT_EQ(EscapeJSONText(QStringLiteral("a\\\"/b")), QStringLiteral("\"a\\\\\\\"\\/b\""));
    EXPECT_EQ(EscapeJSONText(QStringLiteral("a\nb\tc")), QStringLiteral("\"a\\nb\\tc\""));
    QString all;
    for (ushort c = 1; c < 0x80; ++c)
        all += QChar(c);
    all += QStringLiteral("ґє");
    const QByteArray doc = "[" + EscapeJSONText(all).toUtf8() + "]";
    QJsonParseError err{};
    const QJsonDocument parsed = QJsonDocument::fromJson(doc, &err);
    ASSERT_EQ(err.error, QJsonParseError::NoError) << doc.constData();
    EXPECT_EQ(parsed.array().at(0).toString(), all);
}

TEST(TextHelpers, RoundingTables)
{
    struct Case {
        int n;
        long double x, expected;
    };
    const Case toDecimals[] = {{2, 0.125L, 0.12L}, {2, 0.375L, 0.38L}, {0, 2.5L, 2.0L}, {0, 3.5L, 4.0L},
                               {0, -2.5L, -2.0L},  {1, 0.25L, 0.2L},   {2, 1.0L, 1.0L}};
    for (const Case& c : toDecimals)
        EXPECT_DOUBLE_EQ(static_cast<double>(RoundToDecimals(c.n, c.x)), static_cast<double>(c.expected))
            << c.n << " " << static_cast<double>(c.x);
    EXPECT_DOUBLE_EQ(static_cast<double>(RoundByDigits(4, 2, 1.2449L)), 1.25);
    EXPECT_DOUBLE_EQ(static_cast<double>(RoundByDigits(4, 2, -1.2449L)), -1.25);
    EXPECT_DOUBLE_EQ(static_cast<double>(RoundByDigits(3, 1, 1.244L)), 1.2);
    EXPECT_DOUBLE_EQ(static_cast<double>(RoundByDigits(2, 2, 1.239L)), 1.23); // only truncated
}

TEST(TextHelpers, PluralMessagePicksTheNounForm)
{
    const MessageLookup message = [](const QString& key) { return QStringLiteral("text of ") + key; };
    struct Case {
        std::int64_t n;
        const char* key;
    };
    const Case cases[] = {{1, "rooms1"},  {2, "rooms234"}, {4, "rooms234"}, {5, "rooms"},     {11, "rooms"},
                          {111, "rooms"}, {21, "rooms1"},  {101, "rooms1"}, {22, "rooms234"}, {0, "rooms"},
                          {20, "rooms"},  {121, "rooms1"}, {1000, "rooms"}, {112, "rooms"}};
    for (const Case& c : cases) {
        QString text;
        PluralMessage(c.n, QStringLiteral("rooms1"), QStringLiteral("rooms234"), text, QStringLiteral("rooms"),
                      message);
        EXPECT_EQ(text, QStringLiteral("text of ") + QLatin1String(c.key)) << c.n;
    }
    QString kept = QStringLiteral("kept");
    PluralMessage(-3, QStringLiteral("a"), QStringLiteral("b"), kept, QStringLiteral("c"), message);
    EXPECT_EQ(kept, QStringLiteral("kept"));
}

TEST(TextHelpers, WeekdayMasks)
{
    const DayNames names = SplitWeekdayNames(QStringLiteral("Mon,Tue,Wed,Thu,Fri,Sat,Sun"));
    EXPECT_EQ(names[1], QStringLiteral("Mon"));
    EXPECT_EQ(names[7], QStringLiteral("Sun"));
    struct Case {
        int mask;
        const char* text;
    };
    const Case withBit0Last[] = {
        {0b0101110, "Mon-Wed,Fri"}, {0b0000110, "Mon,Tue"}, {0b1111111, "Mon-Sun"}, {0b1000001, "Sat,Sun"}, {0, ""},
        {0b1110001, "Thu-Sun"},     {0b0000011, "Mon,Sun"}};
    for (const Case& c : withBit0Last)
        EXPECT_EQ(DaysMaskToText(c.mask, names, true), QLatin1String(c.text)) << c.mask;
    EXPECT_EQ(DaysMaskToText(0b0000111, names, false), QStringLiteral("Mon-Wed"));
    EXPECT_EQ(DaysMaskToText(0b1000001, names, false), QStringLiteral("Mon,Sun"));

    // A short text fills the entries it reaches; the seventh takes the rest of a long one.
    const DayNames shortNames = SplitWeekdayNames(QStringLiteral("a,b"));
    EXPECT_EQ(shortNames[2], QStringLiteral("b"));
    EXPECT_TRUE(shortNames[3].isEmpty());
    EXPECT_EQ(SplitWeekdayNames(QStringLiteral("1,2,3,4,5,6,7,8"))[7], QStringLiteral("7,8"));
}

TEST(TextHelpers, NamesAndIndexes)
{
    EXPECT_EQ(ShortPersonName(QStringLiteral("Surname"), QStringLiteral("First"), QString()),
              QStringLiteral("Surname F."));
    EXPECT_EQ(ShortPersonName(QStringLiteral("Surname"), QStringLiteral("first"), QStringLiteral("Middle")),
              QStringLiteral("Surname f. M."));
    EXPECT_EQ(ShortPersonName(QString(), QStringLiteral("First"), QStringLiteral("Middle")),
              QStringLiteral("First Middle"));
    EXPECT_EQ(ShortPersonName(QString(), QString(), QStringLiteral("Middle")), QStringLiteral("Middle"));
    EXPECT_EQ(ShortPersonName(QString(), QString(), QString()), QString());
    const char* const names[][2] = {{"edPrice_12", "edPrice"},
                                    {"edPrice", "edPrice"},
                                    {"ed_2C_2", "ed_2C"},
                                    {"fJOR_2_CHECKS_2", "fJOR_2_CHECKS"},
                                    {"ed_", "ed_"},
                                    {"_5", ""},
                                    {"edName2", "edName2"}};
    for (const auto& n : names)
        EXPECT_EQ(RemoveNameIndex(QLatin1String(n[0])), QLatin1String(n[1])) << n[0];
}

TEST(TextHelpers, RegularExpressions)
{
    EXPECT_EQ(RegExMatchText(QStringLiteral("\\d+"), QStringLiteral("ab 123 45")), QStringLiteral("123"));
    EXPECT_EQ(RegExFirstMatch(QStringLiteral("ціна 12,50 грн"), QStringLiteral("\\d+,\\d+")), QStringLiteral("12,50"));
    EXPECT_EQ(RegExMatchText(QStringLiteral("x"), QStringLiteral("abc")), QString());
    EXPECT_THROW(RegExMatchText(QStringLiteral("(a"), QStringLiteral("a")), std::invalid_argument);
    EXPECT_EQ(ExtractBetweenRegEx(QStringLiteral("<a>key=1;rest</a>"), QStringLiteral("key="), QStringLiteral(";")),
              QStringLiteral("1"));
    EXPECT_EQ(ExtractBetweenRegEx(QStringLiteral("abc"), QStringLiteral("x"), QString()), QString());
    EXPECT_EQ(ExtractBetweenRegEx(QStringLiteral("abc"), QString(), QStringLiteral("x")), QString());
    EXPECT_EQ(ExtractBetweenRegEx(QStringLiteral("abc"), QString(), QString()), QStringLiteral("abc"));
    EXPECT_EQ(ExtractBetweenRegEx(QStringLiteral("n=12 m=3"), QStringLiteral("\\w=\\d+ "), QString()),
              QStringLiteral("m=3"));
}

TEST(TextHelpers, SystemColumnsAndCommandLine)
{
    for (const char* f : {"GOODS_ID", "id", "DOC_STATE", "SUBDIVISION_FROM", "EMPLOYEE_TO", "x_id_y"})
        EXPECT_TRUE(IsSystemColumn(QLatin1String(f))) << f;
    for (const char* f : {"NAME", "IDENT", "DOC_STATE_NAME", "PRICE"})
        EXPECT_FALSE(IsSystemColumn(QLatin1String(f))) << f;
    const QStringList args{QStringLiteral("tarvik"), QStringLiteral("-Debug"), QStringLiteral("-user=admin")};
    EXPECT_TRUE(CmdLineSwitchPresent(QStringLiteral("debug"), args));
    EXPECT_FALSE(CmdLineSwitchPresent(QStringLiteral("user"), args));
    EXPECT_FALSE(CmdLineSwitchPresent(QStringLiteral("tarvik"), {QStringLiteral("-tarvik")})); // argument 0
    EXPECT_FALSE(CmdLineSwitchPresent(QStringLiteral("debug"), {QStringLiteral("x"), QStringLiteral("-debug=1")}));
}

TEST(TextHelpers, ConversionsAndTests)
{
    EXPECT_EQ(VarToIntOrZero(QVariant()), 0);
    EXPECT_EQ(VarToIntOrZero(QVariant(QStringLiteral(" 42"))), 42);
    EXPECT_EQ(VarToFBIDOrZero(QVariant(QStringLiteral("9000000000"))), 9000000000LL);
    EXPECT_THROW(VarToIntOrZero(QVariant(QStringLiteral("12a"))), ConversionError);
    EXPECT_THROW(VarToIntOrZero(QVariant(QStringLiteral("9000000000"))), ConversionError);
    for (const char* t : {"1", " -2.5", "+3.", ".5", "1e10", "2.5E-3"})
        EXPECT_TRUE(IsNumberVariant(QVariant(QLatin1String(t)))) << t;
    for (const char* t : {"", " ", "1 ", "1,5", "e5", "1e", "--1", "abc", "."})
        EXPECT_FALSE(IsNumberVariant(QVariant(QLatin1String(t)))) << t;
    EXPECT_FALSE(IsNumberVariant(QVariant()));
    EXPECT_EQ(CyrillicFromAnsi(QString::fromLatin1("\xC0\xFF"
                                                   "A")),
              QStringLiteral("Ая") + QLatin1Char('A'));
    EXPECT_FALSE(IsDateTimeText(QStringLiteral("not a date")));
    EXPECT_FALSE(IsDateTimeText(QString()));
}

TEST(TextHelpers, RegionalDatesKeepTheirCentury)
{
    const QLocale uk(QStringLiteral("uk_UA"));
    const QLocale us(QStringLiteral("en_US"));
    const QDate today(2026, 12, 30);
    const struct {
        const QLocale* locale;
        const char* text;
        QDate date;
    } cases[] = {
        {&uk, "01.12.26", QDate(2026, 12, 1)},
        {&uk, "01.12.2026", QDate(2026, 12, 1)},
        {&uk, "1.2.26", QDate(2026, 2, 1)},
        {&uk, " 31.12.1926 ", QDate(1926, 12, 31)},
        {&uk, "01.12.76", QDate(1976, 12, 1)}, // fifty years back at most
        {&uk, "01.12.75", QDate(2075, 12, 1)}, // forty-nine ahead
        {&us, "12/1/26", QDate(2026, 12, 1)},  // month first where the form says so
        {&us, "12/1/2026", QDate(2026, 12, 1)},
        {&uk, "31.02.26", QDate()},
        {&uk, "01.12.226", QDate()},
        {&uk, "1.2.3", QDate()}, // a year of one digit: no date (a version number, say)
        {&uk, "01.12", QDate()},
        {&uk, "01.12.26.5", QDate()},
        {&uk, "сьогодні", QDate()},
        {&uk, "", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegionalDate(QString::fromUtf8(c.text), *c.locale, today), c.date) << c.text;
}

TEST(TextHelpers, StringReplacementAndColumns)
{
    EXPECT_EQ(StringReplaceAll(QStringLiteral("a;;b"), QStringLiteral(";"), QString()), QStringLiteral("ab"));
    EXPECT_EQ(StringReplaceAll(QStringLiteral("aXa"), QStringLiteral("a"), QStringLiteral("aa")),
              QStringLiteral("aaXaa"));
    EXPECT_EQ(StringReplaceMode(QStringLiteral("aaaa"), QStringLiteral("aa"), QStringLiteral("a"), 1),
              QStringLiteral("a"));
    EXPECT_EQ(StringReplaceMode(QStringLiteral("іІx"), QStringLiteral("і"), QStringLiteral("i"), 0),
              QStringLiteral("iix"));
    EXPECT_EQ(StringReplaceMode(QStringLiteral("AbA"), QStringLiteral("a"), QStringLiteral("c"), 1),
              QStringLiteral("AbA"));
    // A replacement holding the old text ends instead of looping.
    EXPECT_EQ(StringReplaceMode(QStringLiteral("xa"), QStringLiteral("a"), QStringLiteral("ba"), 1),
              QStringLiteral("xba"));
    EXPECT_EQ(QuoteSQLText(QStringLiteral("O'Neil")), QStringLiteral("O''Neil"));
    EXPECT_EQ(DeleteFirstOccurrence(QStringLiteral("ab"), QStringLiteral("xabab")), QStringLiteral("xab"));
    EXPECT_EQ(DeleteFirstOccurrence(QStringLiteral("q"), QStringLiteral("xab")), QStringLiteral("xab"));
    EXPECT_EQ(PosFrom(QStringLiteral("a"), QStringLiteral("abca"), 2), 4);
    EXPECT_EQ(PosFrom(QStringLiteral("a"), QStringLiteral("abca"), -5), 1);
    EXPECT_EQ(PosFrom(QStringLiteral("z"), QStringLiteral("abca"), 1), 0);
    const char* const columns[][3] = {{"z", "1", "aa"}, {"az", "1", "ba"}, {"iu", "5", "iv"}, {"a", "2", "c"}};
    for (const auto& c : columns) {
        QString col = QLatin1String(c[0]);
        EXPECT_EQ(NextExcelColumn(col, QByteArray(c[1]).toInt()), QLatin1String(c[2])) << c[0];
        EXPECT_EQ(col, QLatin1String(c[2]));
    }
}

TEST(TextHelpers, BitsAndVariants)
{
    EXPECT_FALSE(IsBitSet(-1, 31));
    EXPECT_TRUE(IsBitSet(32, 5));
    EXPECT_FALSE(IsBitSet(32, 4));
    int v = 0;
    SetBitValue(v, 3, true);
    EXPECT_EQ(v, 8);
    SetBitValue(v, 3, false);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(PowerOfTwo(0), 1);
    EXPECT_EQ(PowerOfTwo(10), 1024);
    EXPECT_EQ(PowerOfTwo(32), 0);
    EXPECT_EQ(VarMax(QVariant(3), QVariant(QStringLiteral("10"))).toString(), QStringLiteral("10"));
    EXPECT_EQ(VarMin(QVariant(QStringLiteral("b")), QVariant(QStringLiteral("B"))).toString(), QStringLiteral("B"));
    EXPECT_EQ(VarMax(QVariant(2), QVariant(2.0)).typeId(), QMetaType::Double); // ties give b
    EXPECT_EQ(VarMax(QVariant(), QVariant(1)).toInt(), 1);
}

TEST(TextHelpers, MessageArgumentsNeverReadTheTextAsAFormat)
{
    EXPECT_EQ(FormatMessageArgs(QStringLiteral("PLU %d (%s) failed"), {17, QStringLiteral("Tea")}),
              QStringLiteral("PLU 17 (Tea) failed"));
    EXPECT_EQ(FormatMessageArgs(QStringLiteral("100% sure, %s"), {QStringLiteral("x")}),
              QStringLiteral("100% sure, x"));
    EXPECT_EQ(FormatMessageArgs(QStringLiteral("%s %s %n"), {1}), QStringLiteral("1 %s %n"));
    EXPECT_EQ(FormatMessageArgs(QStringLiteral("50%"), {}), QStringLiteral("50%"));
}
