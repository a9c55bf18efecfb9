// The shifts of the demo hall's subdivisions opened and closed by its manager, with the
// work shift of a CheckBox service (the universal driver's emulator) bound to the kitchen.
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/front_manager/tests/manager_fixture.h"
#include "tarvik/front_manager/uFRONT_SHIFTS.h"
#include "test/emulators/automation_fp/universal_emulator.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace tarvik::test {

namespace {

// Drives the shift window by button clicks and checks the outcome in the JOR_SHIFTS rows, in what
// the emulated fiscal device was asked to do and in the PDF files printed. The fixture ties device
// 60 to the kitchen (5101) alone, so the same click on the bar (5102) shows the path without a
// device. Options, bills and tasks a test needs are written before open(). Each click runs under a
// MessageAnswerer and is followed by settle(), and only then are the database and the row read
// again.
constexpr std::int64_t kDevice = 60, kKitchen = 5101;

class FrontShifts : public ManagerFixture {
protected:
    UniversalPrinterEmulator fp;
    QString pdfFolder;

    void SetUp() override
    {
        ManagerFixture::SetUp();
        // Port 5 has to agree with COM_NUM in the CFG_FISCALS row below; that number ties the
        // configured device to the emulator.
        mapCom(5, fp.devicePath());
        exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, BR, UNIVERSAL_FISCAL_TYPE_ID) "
             "values (:ID, 'Каса залу', :T, 5, 3, 5)",
             {id(kDevice), int(fiscal::ftCheckBox)});
        // The device starts as a hard one (last value 1) and is tied to the kitchen only. The
        // first three steps of the long test rely on this; hard(false) switches it later.
        exec("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, FP_DEVICE_ID, FP_SUBDIV_AUTOSHIFT_ID, "
             "IS_FP_HARD_AUTOSHIFT) values (next value for GEN_CFG_WS_CR_RESP_MERCH, 2400, :D, :S, 1)",
             {id(kDevice), id(kKitchen)});
        // The shift documents go to a printer this computer lacks: PDF files instead.
        pdfFolder = QDir(workDir.path()).filePath(QStringLiteral("prints"));
        // pdfs() searches this same folder, so a changed path here must reach it through
        // pdfFolder.
        wsOption("PRINT_TO_PDF_FOLDER", pdfFolder);
        // Each type gets a report and a print setting under one id: type 5 uses 7695 and type 6
        // uses 7696. The type also ends up in the PDF's file name, by which pdfs() tells the two
        // prints apart.
        for (int type : {5, 6}) {
            exec("insert into REP_REPORTS (ID, NAME, BODY) values (:ID, :N, :B)",
                 {id(7690 + type), QStringLiteral("shift %1").arg(type),
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><report name=\"s\"><variable name=\"data_cnt\">0</variable>"
                                 "<script>data_cnt := 1;</script><page width=\"80\" "
                                 "height=\"0\"><band kind=\"title\" height=\"6\"><text x=\"0\" y=\"0\" width=\"70\" "
                                 "height=\"5\">SHIFT %1</text></band></page></report>")
                      .arg(type)
                      .toUtf8()});
            exec("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER) "
                 "values (:ID, 2400, :T, :R, 'shifts', 0)",
                 {id(7690 + type), type, id(7690 + type)});
        }
    }
    // Changes the flag in the database only. The test calls it while the window is already open,
    // so the next click has to work by the new value without reopening.
    void hard(bool on)
    {
        exec("update CFG_WS_CENTER_RESP_MERCHANTS set IS_FP_HARD_AUTOSHIFT = :H where FP_DEVICE_ID = :D",
             {on ? 1 : 0, id(kDevice)});
    }
    // The window has no parent, so the returned pointer owns it and closes the test's use of it on
    // leaving the scope.
    std::unique_ptr<TfFRONT_SHIFTS> open()
    {
        auto w = std::make_unique<TfFRONT_SHIFTS>(nullptr);
        w->ensureCreated();
        w->show();
        settle();
        return w;
    }
    // Tests call this afresh after every click and keep no reference across one. A missing row is
    // recorded with ADD_FAILURE, because a fatal assertion cannot be used in a function that
    // returns a value; the static empty row gives the reference something to point at.
    static const TfFRONT_SHIFTS::Row& row(const TfFRONT_SHIFTS& w, std::int64_t sub)
    {
        for (const auto& r : w.rows())
            if (r.subdivisionId == sub)
                return r;
        static TfFRONT_SHIFTS::Row none;
        ADD_FAILURE() << "no row of subdivision " << sub;
        return none;
    }
    // A shift is open while its DT_STOP is null. The tests read 0 as "no open shift".
    qlonglong openShift(std::int64_t sub)
    {
        return value("select first 1 ID from JOR_SHIFTS where SUBDIVISION_ID = :S and DT_STOP is null",
                     {id(sub)}).toLongLong();
    }
    // The dashes delimit both numbers: type 5 and shift 240 give *-5-240-*.pdf, which does not
    // match a file of shift 2400. A folder that does not exist gives an empty list.
    QStringList pdfs(int type, qlonglong shift)
    {
        return QDir(pdfFolder).entryList({QStringLiteral("*-%1-%2-*.pdf").arg(type).arg(shift)}, QDir::Files);
    }
};

} // namespace

// The blocks form one sequence and cannot be reordered: a refused close leaves the shift open for
// the real close, which leaves the kitchen closed for the refused opening and then for the soft
// one.
TEST_F(FrontShifts, AHardDeviceThatFailsKeepsTheShiftAsItWasAndASoftOneDoesNot)
{
    auto w = open();
    // The price list sells for the kitchen and the bar; the demo kitchen's shift is open.
    ASSERT_EQ(w->rows().size(), 2);
    // The id is kept, not just the fact that a shift is open, so that a shift closed and replaced
    // by a new one would be noticed.
    const qlonglong demoShift = openShift(kKitchen);
    ASSERT_GT(demoShift, 0);
    EXPECT_EQ(row(*w, kKitchen).button->text(), dlg.GetMessage(QStringLiteral("closeshifts")));
    EXPECT_EQ(row(*w, 5102).SubdivLabel->text(), QString());
    EXPECT_EQ(row(*w, 5102).button->text(), dlg.GetMessage(QStringLiteral("openshifts")));
    w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_shifts.png"));

    // The Z report is refused: the shift stays open and nothing is printed.
    {
        MessageAnswerer answers;
        // The failure is spent on one call: the same click in the next block is expected to
        // succeed with nothing reset.
        fp.failNext("PrintZReport", "5");
        row(*w, kKitchen).button->click();
        settle();
        EXPECT_EQ(openShift(kKitchen), demoShift);
        // Fatal on purpose, since texts[1] is read next. The expected text ends with the device's
        // NAME from CFG_FISCALS.
        ASSERT_EQ(answers.texts.size(), 2) << answers.texts.join('\n').toStdString();
        EXPECT_EQ(answers.texts[1], dlg.GetMessage(QStringLiteral("fperrorcloseshift")) + QStringLiteral(" Каса залу"));
        EXPECT_TRUE(pdfs(5, demoShift).isEmpty());
    }
    // Closed with its Z report: the shift's document and, for the workstation's own
    // subdivision, its closing print.
    {
        MessageAnswerer answers;
        row(*w, kKitchen).button->click();
        settle();
        EXPECT_EQ(openShift(kKitchen), 0);
        EXPECT_EQ(fp.reports().back(), "PrintZReport");
        EXPECT_EQ(pdfs(5, demoShift).size(), 1);
        EXPECT_EQ(pdfs(6, demoShift).size(), 1);
        EXPECT_EQ(row(*w, kKitchen).SubdivLabel->text(), QString());
        EXPECT_EQ(value("select STOPPER_ID from JOR_SHIFTS where ID = :ID", {id(demoShift)}).toLongLong(),
                  kManagerEmployee);
    }
    // The device refuses to open its shift: a hard device keeps the subdivision closed.
    {
        MessageAnswerer answers;
        fp.failNext("OpenShift", "4");
        row(*w, kKitchen).button->click();
        settle();
        EXPECT_EQ(openShift(kKitchen), 0);
        // Both sides are checked: neither the database nor the device may be left with a shift the
        // other lacks.
        EXPECT_FALSE(fp.shiftOpen());
        EXPECT_EQ(row(*w, kKitchen).button->text(), dlg.GetMessage(QStringLiteral("openshifts")));
    }
    // A soft device's failure does not stop the shift.
    {
        hard(false);
        MessageAnswerer answers;
        fp.failNext("OpenShift", "4");
        row(*w, kKitchen).button->click();
        settle();
        const qlonglong shift = openShift(kKitchen);
        EXPECT_GT(shift, 0);
        EXPECT_EQ(value("select STARTER_ID from JOR_SHIFTS where ID = :ID", {id(shift)}).toLongLong(),
                  kManagerEmployee);
        EXPECT_EQ(value("select GRP_ID from JOR_SHIFTS where ID = :ID", {id(shift)}).toLongLong(), 2400);
        // Only the tail of the label is compared, the employee's code name in brackets; the text
        // before it is left unchecked.
        EXPECT_TRUE(row(*w, kKitchen).SubdivLabel->text().endsWith(QStringLiteral(" (") +
                                                                   value("select CODE_NAME from DIC_EMPLOYEE where ID = 1").toString() +
                                                                   QLatin1Char(')')));
        EXPECT_EQ(row(*w, kKitchen).button->text(), dlg.GetMessage(QStringLiteral("closeshifts")));
    }
}

// One answerer spans both the opening and the closing, and the device's report list is read after
// both, so it covers the whole cycle.
TEST_F(FrontShifts, TheBarHasNoDeviceAndPrintsOnlyItsShiftDocument)
{
    auto w = open();
    MessageAnswerer answers;
    row(*w, 5102).button->click();
    settle();
    const qlonglong shift = openShift(5102);
    ASSERT_GT(shift, 0);
    row(*w, 5102).button->click();
    settle();
    EXPECT_EQ(openShift(5102), 0);
    EXPECT_TRUE(fp.reports().empty());
    EXPECT_EQ(pdfs(5, shift).size(), 1);
    EXPECT_TRUE(pdfs(6, shift).isEmpty()) << "not the workstation's own subdivision";
}

TEST_F(FrontShifts, AnUnpaidBillOfAnotherSubdivisionBlocksTheCloseByName)
{
    exec("insert into DIC_SUBDIVISION (ID, NAME) values (12, 'Тераса')");
    const qlonglong shift = openShift(kKitchen);
    // The bill belongs to the kitchen's shift but to subdivision 12, and it has been preprinted
    // once. The refusal must therefore name subdivision 12, not the kitchen whose button is
    // pressed.
    exec("insert into JOR_CHECKS (ID, NUM, SHIFTS_ID, SUBDIVISION_ID, PREPRINT_CNT, PREPRINT_TIME) "
         "values (760001, '77', :S, 12, 1, current_timestamp)",
         {id(shift)});
    auto w = open();
    MessageAnswerer answers;
    row(*w, kKitchen).button->click();
    settle();
    EXPECT_EQ(openShift(kKitchen), shift);
    ASSERT_EQ(answers.texts.size(), 2) << answers.texts.join('\n').toStdString();
    EXPECT_EQ(answers.texts[1], dlg.GetMessage(QStringLiteral("cantcloseshifssn")).replace(QStringLiteral("%s"),
                                                                                          QStringLiteral("Тераса")));
    EXPECT_TRUE(fp.reports().empty()) << "the device is not asked";
}

TEST_F(FrontShifts, TheCheckListHoldsTheChangeUntilItsTasksAreDone)
{
    // Without the right to skip the list, an undone task has to stop the click instead of letting
    // it through.
    right("CAN_SKIP_CHECK_LIST", 0);
    exec("insert into FRONT_CHECK_LIST_TASKS (ID, SUBDIVISION_ID, NAME, OPEN_CLOSE) values (1, 5102, 'Лід', 0)");
    wsOption("DEF_PATH_TASK", QStringLiteral("1"));
    auto w = open();
    EXPECT_TRUE(w->btCheckList->isVisible());
    {
        MessageAnswerer answers;
        row(*w, 5102).button->click();
        settle();
        EXPECT_EQ(openShift(5102), 0);
        // value(1) gives an empty string when there is no second message, so a missing refusal
        // fails the comparison without reading past the list.
        EXPECT_EQ(answers.texts.value(1), dlg.GetMessage(QStringLiteral("cantchangeshiftchecklist")));
    }
    // The task is marked in the database behind the open window, so the second click passes only
    // if the tasks are looked up again.
    exec("execute procedure Z$FRONT_CHECK_LIST_SET(1, 1, 5102, 1)");
    MessageAnswerer answers;
    row(*w, 5102).button->click();
    settle();
    EXPECT_GT(openShift(5102), 0);
}

} // namespace tarvik::test
