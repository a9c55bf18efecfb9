// The speed chosen for a device row reaches its port: each serial driver opens the line
// at the rate of the row's speed choice, as the device's side of the pseudo-terminal
// sees it after an X report.
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"
#include "test/emulators/automation_fp/datecs3141_emulator.h"
#include "test/emulators/automation_fp/exellio_emulator.h"
#include "test/emulators/automation_fp/exellio_new_emulator.h"
#include "test/emulators/automation_fp/iks_emulator.h"
#include "test/emulators/automation_fp/universal_emulator.h"
#include "test/emulators/serial_fp/esc_frame_printer.h"

#include <functional>

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;

namespace {

class PortSpeed : public test::FiscalFixture {
protected:
    // The row as the device editor stores it: its speed choice in BR_ID only.
    void addRow(std::int64_t device, int type, int com, const std::string& path, int speedChoice)
    {
        mapCom(com, path);
        exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, USE_TCP, BR_ID) "
             "values (:ID, 'speed', :T, :C, 0, :B)",
             {id(device), type, com, speedChoice});
    }
};

} // namespace

TEST_F(PortSpeed, EachSerialDriverOpensItsLineAtTheRowsSpeed)
{
    struct Case {
        const char* name;
        int type;
        int speedChoice;
        int baud;
        std::function<std::unique_ptr<test::LineDevice>()> make;
    };
    const std::vector<Case> cases = {
        {"Exellio", ftExellio, 9600, 9600, [] { return std::make_unique<test::ExellioEmulator>(); }},
        {"IKS", ftIKS, 19200, 19200, [] { return std::make_unique<test::IksEmulator>(); }},
        {"Datecs", ftDatecs, 38400, 38400, [] { return std::make_unique<test::Datecs3141Emulator>(); }},
        {"Exellio new", ftExellioNew, 57600, 57600, [] { return std::make_unique<test::ExellioNewEmulator>(); }},
        // The universal driver's page stores a speed code: 3 is 19200.
        {"Universal", ftUniversal, 3, 19200, [] { return std::make_unique<test::UniversalPrinterEmulator>(); }},
    };
    std::int64_t device = 80;
    int com = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fp = c.make();
        addRow(++device, c.type, ++com, fp->devicePath(), c.speedChoice);
        EXPECT_EQ(value("select BR from CFG_FISCALS where ID = :ID", {id(device)}).toInt(), c.speedChoice);
        FiscalXReport(device);
        ASSERT_FALSE(fp->transcript().empty());
        EXPECT_EQ(fp->transcript().front(), "open_port;" + std::to_string(com) + ";" + std::to_string(c.baud) + ";");
        EXPECT_EQ(fp->lineBaud(), c.baud);
    }
    // The escape-frame printers take a speed code: 4 is 38400.
    for (const auto& [type, model] : {std::pair{int(ftEmarTempo3), test::EscFramePrinter::Model::EmarTempo3},
                                      std::pair{int(ftPosnetXL2), test::EscFramePrinter::Model::PosnetXL2}}) {
        SCOPED_TRACE(type);
        test::EscFramePrinter fp(model);
        addRow(++device, type, ++com, fp.devicePath(), 4);
        EXPECT_TRUE(FiscalXReport(device)) << op.shown.join('\n').toStdString();
        EXPECT_EQ(test::baudOf(fp.lineSettings()), 38400);
    }
    // A Mini500 keeps its cash register number in BR: the speed choice leaves it alone.
    exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, BR, BR_ID) values (99, 'cash', 6, 1, 12, 9600)");
    EXPECT_EQ(value("select BR from CFG_FISCALS where ID = 99").toInt(), 12);
}
