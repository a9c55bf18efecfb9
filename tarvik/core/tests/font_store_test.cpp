#include "common/fbsql/statement.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/main_sql.h"
#include "test/support/temp_database.h"

#include <gtest/gtest.h>

using namespace tarvik;

TEST(FontStore, AFontBlobSurvivesTheWorkstationFontsTable)
{
    tarvik::test::TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    conn.open();
    TFontWrapper w;
    w.WFont = QFont(QStringLiteral("Liberation Serif"), 11);
    w.WFont.setBold(true);
    w.Color = QColor(0, 0, 128);
    {
        fbsql::Transaction tr(conn, fbsql::TransactionSet::Write);
        fbsql::Statement st(conn, tr,
                            QStringLiteral("update or insert into SEC_WS_FONTS (WS_ID, FONT_BACK_GRID) values (1, :F) "
                                           "matching (WS_ID)"));
        st.bind(0, w.toBlob());
        st.execute();
        tr.commit();
    }
    const QByteArray stored =
        DBSelectBlob(conn, QStringLiteral("select FONT_BACK_GRID from SEC_WS_FONTS where WS_ID = 1"))->data();
    QFont font;
    QColor color;
    LoadFontFromBlob(font, stored, &color);
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(font.pointSize(), 11);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(color, QColor(0, 0, 128));
    EXPECT_TRUE(stored.startsWith("TPF0\x0cTFontWrapper"));
}
