#include "tarvik/reports/user_exchange/definition_editors.h"
#include "tarvik/reports/user_exchange/export_to_dbf.h"
#include "tarvik/reports/user_exchange/user_exports.h"

#include <gtest/gtest.h>

namespace tarvik::reports {
namespace {

TEST(UserExchangeNames, FileNamesPlaceholdersAndColumns)
{
    const QDateTime at(QDate(2026, 3, 7), QTime(9, 5, 4));
    EXPECT_EQ(ExpandExportFileName(QStringLiteral("/x/goods_[date]_[TIME]_[Date].dbf"), at),
              QStringLiteral("/x/goods_2026.03.07_09.05.04_2026.03.07.dbf"));
    EXPECT_EQ(ExpandExportFileName(QStringLiteral("plain.dbf"), at), QStringLiteral("plain.dbf"));
    EXPECT_EQ(FormatDateDDMMYYYY(QDate(2026, 3, 7)), QStringLiteral("07032026"));

    EXPECT_EQ(ReplaceFileExtension(QStringLiteral("/tmp/report.txt"), QStringLiteral(".CSV")), QStringLiteral("/tmp/report.CSV"));
    EXPECT_EQ(ReplaceFileExtension(QStringLiteral("/tmp/report"), QStringLiteral(".DBF")), QStringLiteral("/tmp/report.DBF"));
    EXPECT_EQ(ReplaceFileExtension(QStringLiteral("/tmp/a.b/report.odf"), QStringLiteral(".ODS")), QStringLiteral("/tmp/a.b/report.ODS"));

    const std::pair<int, const char*> columns[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {256, "IV"}};
    for (const auto& [n, name] : columns)
        EXPECT_EQ(SpreadsheetColumnName(n), QString::fromLatin1(name)) << n;
}

TEST(UserExchangeNames, ColumnNamesAreDecodedOnlyWhenTheyArriveAsUtf8Bytes)
{
    const QString name = QStringLiteral("Назва");
    const QByteArray utf8 = name.toUtf8();
    const QString asBytes = QString::fromLatin1(utf8);
    EXPECT_EQ(DecodeExportColumnName(asBytes, QStringLiteral("UNICODE_FSS")), name);
    EXPECT_EQ(DecodeExportColumnName(name, QStringLiteral("UNICODE_FSS")), name);
    EXPECT_EQ(DecodeExportColumnName(asBytes, QStringLiteral("WIN1251")), asBytes);
    EXPECT_EQ(DecodeExportColumnName(QStringLiteral("PRICE"), QStringLiteral("UNICODE_FSS")), QStringLiteral("PRICE"));
}

}  // namespace
}  // namespace tarvik::reports
