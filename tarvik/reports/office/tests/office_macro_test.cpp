// A document from outside opens as the imports open it: hidden, read-only and with its
// macros never run; the suite holds the modes the wrapper was given. The test document
// carries a macro bound to its opening.
#include "tarvik/reports/office/oo_calc.h"
#include "tarvik/reports/office/uno_bridge.h"

#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/container/XNameReplace.hpp>
#include <com/sun/star/document/XEventsSupplier.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/script/XLibraryContainer.hpp>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tarvik::reports {
namespace {

using namespace uno_bridge;
using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

void addOpeningMacro(const OORef& document, const QString& marker)
{
    const Reference<css::script::XLibraryContainer> libraries(getAny(document, "BasicLibraries"), UNO_QUERY_THROW);
    if (!Reference<css::container::XNameAccess>(libraries, UNO_QUERY_THROW)->hasByName(ou("Standard")))
        libraries->createLibrary(ou("Standard"));
    const Reference<css::container::XNameContainer> standard(
        Reference<css::container::XNameAccess>(libraries, UNO_QUERY_THROW)->getByName(ou("Standard")), UNO_QUERY_THROW);
    const QString source =
        QStringLiteral("Sub Main\n  Open \"%1\" For Output As #1\n  Print #1, \"ran\"\n  Close #1\nEnd Sub\n")
            .arg(marker);
    standard->insertByName(ou("Module1"), Any(ou(source)));
    const Reference<css::document::XEventsSupplier> events(as<css::document::XEventsSupplier>(document));
    events->getEvents()->replaceByName(
        ou("OnLoad"),
        Any(PropertyValues(
            {MakePropertyValue("EventType", Any(ou("Script"))),
             MakePropertyValue(
                 "Script", Any(ou("vnd.sun.star.script:Standard.Module1.Main?language=Basic&location=document")))})));
}

// The load arguments the suite keeps for the current document.
QVariant loadArgument(const OORef& document, const char* name)
{
    for (const css::beans::PropertyValue& p : as<css::frame::XModel>(document)->getArgs())
        if (p.Name.equalsAscii(name))
            return fromAny(p.Value);
    return {};
}

TEST(OfficeSuite, AnOutsideFileOpensWithItsMacrosOff)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("macro_ran.txt"));
    const QString file = dir.filePath(QStringLiteral("outside.ods"));
    TOOCalc calc;
    calc.SetConnect(true);
    ASSERT_TRUE(calc.Connect());
    calc.OpenDocument(QString(), oomHidden, ommAlways);
    addOpeningMacro(calc.FDocument, marker);
    calc.SaveDocument(file);
    calc.CloseDocument();

    calc.SetConnect(true);
    calc.OpenDocument(file, oomHidden | oomReadOnly, ommNever);
    EXPECT_EQ(loadArgument(calc.FDocument, "MacroExecutionMode").toInt(), 0);
    EXPECT_TRUE(loadArgument(calc.FDocument, "ReadOnly").toBool());
    EXPECT_TRUE(loadArgument(calc.FDocument, "Hidden").toBool());
    QThread::msleep(1000);
    EXPECT_FALSE(QFile::exists(marker)) << "the macro ran";
    calc.CloseDocument();
    EXPECT_FALSE(calc.Connect());
    // The modes reach the suite as given: the same file opened with macros allowed.
    calc.SetConnect(true);
    calc.OpenDocument(file, oomHidden, ommAlwaysNoWarn);
    EXPECT_EQ(loadArgument(calc.FDocument, "MacroExecutionMode").toInt(), 4);
    EXPECT_FALSE(loadArgument(calc.FDocument, "ReadOnly").toBool());
    calc.CloseDocument();
}

} // namespace
} // namespace tarvik::reports
