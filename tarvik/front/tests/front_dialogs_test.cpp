// The touch memo, code and sale-type dialogs of the fronts and their grid frames,
// offscreen on a database built from db/.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/UfrFRONT.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uASK_FOR_SALE_TYPE.h"
#include "tarvik/front/uFRONT_BARCODE_INPUT.h"
#include "tarvik/front/uFRONT_MEMO.h"
#include "tarvik/front/uFRONT_SECOND_MONITOR.h"
#include "test/support/modal.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class FrontDialogs : public FrontFixture {
protected:
    TUDBDialogs dlg;
    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        // The workstation's own row is found through the session row of the connection.
        exec("insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 1, :WS)", {id(kWs)});
    }
    void TearDown() override
    {
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    void shot(QWidget& w, const char* name) { EXPECT_TRUE(w.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/") + name)); }
};

// The memo edits the text with the caret at its end; only OK gives it back.
TEST_F(FrontDialogs, TheMemoGivesTheEditedTextOnlyOnOk)
{
    option("FRONT_GRID_FONT_NAME", QStringLiteral("DejaVu Sans"));
    option("FRONT_GRID_FONT_SIZE", 21);
    option("FRONT_GRID_FONT_STYLE", 3);
    InstallFrontMemo();
    ASSERT_NE(FrontMemo(), nullptr);
    for (const bool ok : {false, true}) {
        int caret = -1;
        QFont font;
        onNextModal([&](QWidget* w) {
            auto* memo = w->findChild<QPlainTextEdit*>(QStringLiteral("memo"));
            caret = memo->textCursor().position();
            font = memo->font();
            memo->moveCursor(QTextCursor::End);
            memo->insertPlainText(QStringLiteral(", no onions"));
            if (ok)
                shot(*w, "front_memo.png");
            w->findChild<QPushButton*>(ok ? QStringLiteral("btOk") : QStringLiteral("btCancel"))->click();
        });
        QString text = QStringLiteral("Table 4");
        EXPECT_EQ(frontWindows().memoGetDescr(text), ok);
        EXPECT_EQ(text, ok ? QStringLiteral("Table 4, no onions") : QStringLiteral("Table 4"));
        EXPECT_EQ(caret, 7);
        EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(font.pointSize(), 21);
        EXPECT_TRUE(font.bold() && font.italic() && !font.underline());
    }
    frontWindows().memoGetDescr = nullptr;
    delete FrontMemo();
}

// The code dialog: a caption line only for a caption, and the search kind comes back from
// the workstation even while it is not shown.
TEST_F(FrontDialogs, TheCodeDialogKeepsTheSearchKindOfTheWorkstation)
{
    auto kind = [&] { return value("select FRONT_FIND_BY from SEC_WORKSTATIONS where ID = :ID", {id(kWs)}).toInt(); };
    EXPECT_EQ(kind(), 0);
    struct Case {
        const char* caption;
        bool showKind;
        int kindShown;  // the item selected on showing
        int choose;     // the item chosen, -1: none
    };
    const Case cases[] = {{"Client card", true, 0, 1}, {"", false, 1, -1}, {"", true, 1, 0}};
    for (const Case& c : cases) {
        bool captionShown = true, kindVisible = false;
        int selected = -1;
        onNextModal([&](QWidget* w) {
            auto* f = static_cast<TfFRONT_BARCODE_INPUT*>(w);
            captionShown = f->lCaption->isVisible();
            kindVisible = f->rgFindBy->isVisible();
            selected = f->FindBy();
            EXPECT_EQ(f->focusWidget(), f->edBarcode);
            if (c.choose >= 0)
                f->SetFindBy(c.choose);
            QTest::keyClicks(f->edBarcode, QStringLiteral("4820001"));
            if (*c.caption)
                shot(*w, "front_barcode_input.png");
            f->btOk->click();
        });
        QString code;
        EXPECT_TRUE(TfFRONT_BARCODE_INPUT::GetBarcode(QString::fromUtf8(c.caption), code, c.showKind)) << c.caption;
        EXPECT_EQ(code, QStringLiteral("4820001"));
        EXPECT_EQ(captionShown, *c.caption != 0);
        EXPECT_EQ(kindVisible, c.showKind);
        EXPECT_EQ(selected, c.kindShown);
        EXPECT_EQ(kind(), c.choose >= 0 ? c.choose : c.kindShown);
    }
    // Cancel gives no code.
    onNextModal([](QWidget* w) { static_cast<TfFRONT_BARCODE_INPUT*>(w)->btCancel->click(); });
    QString none;
    EXPECT_FALSE(TfFRONT_BARCODE_INPUT::GetBarcode(QStringLiteral("Card"), none, false));
}

TEST_F(FrontDialogs, TheSaleTypeQuestionShowsTheRemainderAndAnswersByButton)
{
    for (const int button : {1, 2}) {
        TfASK_FOR_SALE_TYPE ask;
        ask.cnt = 2.5;
        QString title;
        onNextModal([&](QWidget* w) {
            title = w->windowTitle();
            if (button == 1)
                shot(*w, "ask_for_sale_type.png");
            (button == 1 ? ask.Button1 : ask.Button2)->click();
        });
        EXPECT_EQ(ask.exec(), button);
        EXPECT_EQ(title, QStringLiteral("Товар есть на остатке в количестве 2.5"));
    }
}

TEST(FrontCheckLines, BilliardAndPackageCountsShowAsATime)
{
    const QVariant null;
    struct Case {
        QVariant cnt, billiard, package, roundTo;
        const char* text;
    };
    const Case cases[] = {
        {90, 7, null, 60, "01:30:00"},   // 90 minutes of a table billed by the minute
        {90, 7, null, null, "00:00:00"},  // no unit: no time
        {0, 7, null, 60, "00:00:00"},
        {30, null, 1, 60, "00:30:00"},   // a package counts like a table
        {2.5, null, 0, 60, "2.5"},       // an ordinary line
        {null, 7, null, 60, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfrFRONT_CHECK_DT::GetBillardTime(c.cnt, c.billiard, c.package, c.roundTo), QString::fromLatin1(c.text))
            << c.text;
}

// The frame keeps its row over a refresh, and a list that became empty leaves none.
TEST_F(FrontDialogs, TheFrameRefreshKeepsTheRowAndAnEmptyListHasNone)
{
    for (int i = 1; i <= 3; ++i)
        exec("insert into DIC_CLIENT (ID, CODE_NAME) values (:ID, :N)", {id(5000 + i), QStringLiteral("client %1").arg(i)});
    TfrFRONT frame;
    frame.qr()->setSql(QStringLiteral("select ID, CODE_NAME from DIC_CLIENT where ID between 5001 and 5999 order by ID"));
    EXPECT_TRUE(frame.firstOpenPending());
    frame.Open();
    EXPECT_FALSE(frame.firstOpenPending());
    ASSERT_TRUE(frame.qr()->moveTo(2));
    exec("delete from DIC_CLIENT where ID = 5001");
    frame.Refresh();
    EXPECT_EQ(frame.qr()->value(QStringLiteral("ID")).toLongLong(), 5003);
    exec("delete from DIC_CLIENT where ID between 5001 and 5999");
    EXPECT_NO_THROW(frame.Refresh());
    EXPECT_TRUE(frame.qr()->isEmpty());
    EXPECT_EQ(frame.qr()->currentRow(), -1);
}

// The lines frame binds its cheque and shows the counts of time lines as times.
TEST_F(FrontDialogs, TheLinesFrameShowsTimeLinesAsTimes)
{
    TfrFRONT_CHECK_DT frame;
    frame.HD_ID = 41;
    // A window may give the frame its own statement (the split-cheque window does).
    frame.qr()->setSql(QStringLiteral(
        "select cast(:id as bigint) as HD_ID, 90 as CNT, 3 as B_TB_ID, 0 as IS_PACKAGE, 60 as B_ROUND_TO from RDB$DATABASE union all "
        "select cast(:id as bigint), 2, null, 0, null from RDB$DATABASE"));
    frame.Open();
    frame.qr()->fetchAll();
    ASSERT_EQ(frame.qr()->rowCount(), 2);
    EXPECT_EQ(frame.qr()->cellValue(0, 0).toLongLong(), 41);
    EXPECT_EQ(frame.cntText(0), QStringLiteral("01:30:00"));
    EXPECT_EQ(frame.cntText(1), QStringLiteral("2"));
    frame.resize(500, 120);
    shot(frame, "front_check_dt.png");
}

// Its own statement reads the cheque's lines through the lines procedure, for the
// session's user and workstation and the cheque set in HD_ID; a line billed by time
// shows its count as a time; another cheque set in HD_ID is read at the refresh.
TEST_F(FrontDialogs, TheLinesFrameReadsTheChequesLinesThroughTheLinesProcedure)
{
    addPriceGroup(1, 100, 1);
    addGoods(1);
    addGoods(2);
    addCheque(41);
    addCheque(42);
    addLine(411, 41, 1, money(30), 1);
    addLine(412, 41, 2, money(5), 1);
    addLine(421, 42, 2, money(7), 1);
    exec("update JOR_CHECKS_DT set CNT = 90, B_TB_ID = 3, B_ROUND_TO = 60 where ID = 411");
    exec("update JOR_CHECKS_DT set CNT = 2 where ID = 412");
    TfrFRONT_CHECK_DT frame;
    frame.HD_ID = 41;
    frame.Open();
    frame.qr()->fetchAll();
    ASSERT_EQ(frame.qr()->rowCount(), 2);
    QList<qlonglong> ids;
    for (frame.qr()->first(); !frame.qr()->eof(); frame.qr()->next())
        ids << frame.qr()->value(QStringLiteral("ID")).toLongLong();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<qlonglong>{411, 412}));
    for (int row = 0; row < 2; ++row) {
        const qlonglong line = frame.qr()->cellValue(row, frame.qr()->fieldIndex(QStringLiteral("ID"))).toLongLong();
        EXPECT_EQ(frame.cntText(row), line == 411 ? QStringLiteral("01:30:00") : QStringLiteral("2")) << line;
    }
    frame.HD_ID = 42;
    frame.Refresh();
    frame.qr()->fetchAll();
    ASSERT_EQ(frame.qr()->rowCount(), 1);
    EXPECT_EQ(frame.qr()->value(QStringLiteral("ID")).toLongLong(), 421);
}

// The customer display needs a second screen: with one, nothing opens.
TEST_F(FrontDialogs, WithOneScreenTheCustomerDisplayDoesNotOpen)
{
    option("FRONT_CHECK_WIN_SEC_MON", 1);
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    EXPECT_EQ(OpenCustomerDisplay(nullptr), nullptr);
}

}  // namespace
