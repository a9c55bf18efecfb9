// Fuzz target of the print utility's command line (libFuzzer): the words are the input
// split at NUL bytes; every name is looked up and the type words converted.
#include "brastel/printDocument.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QStringList args;
    for (const QByteArray& word :
         QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\0'))
        args << QString::fromUtf8(word);
    static const char* const names[] = {"wsid",   "userid",      "reptype",   "printertype", "repid",    "reportId",
                                        "dataid", "printername", "paytypeid", "sum",         "datefrom", "dateto"};
    for (const char* name : names)
        (void)brastel::TBrastel::FindParamValue(args, QString::fromLatin1(name));
    (void)brastel::TBrastel::ParamExists(args, QStringLiteral("printers"));
    brastel::TBrastel b;
    b.ReportType = brastel::TBrastel::FindParamValue(args, QStringLiteral("reptype"));
    b.PrinterType = brastel::TBrastel::FindParamValue(args, QStringLiteral("printertype"));
    try {
        (void)b.ReportTypeNumber();
        (void)b.PrinterTypeNumber();
    } catch (const std::exception&) {
        // a word outside its list is refused, never misread
    }
    return 0;
}
