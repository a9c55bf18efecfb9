// The fuzz corpus of the answer reader, each file also cut at every 7th length and with
// bytes flipped: every input is read or refused with an error, never a crash.
#include "tarvik/tax_ppd/ppd_exchange_state.h"
#include "tarvik/tax_ppd/uPPDExchange_reader.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace tarvik::ppd {
namespace {

QByteArray Read(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// Gives the number of statements read, or -1 for a refusal. Only std::exception counts as a
// refusal: anything else thrown leaves the function and fails the test.
int TryRead(const QByteArray& bytes)
{
    try {
        return static_cast<int>(ReadPPDJournalsOffline(bytes).size());
    } catch (const std::exception&) {
        return -1;
    }
}

TEST(PPDAnswerCorpus, EveryInputAndItsMutationsAreReadOrRefused)
{
    QTemporaryDir work;
    setPPDWorkFolder(work.path());
    const QDir dir(test::sourcePath(QStringLiteral("tarvik/tax_ppd/fuzz/corpus")));
    const QStringList files = dir.entryList(QDir::Files);
    // Without this an empty or missing corpus folder would pass with nothing read.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        const QByteArray bytes = Read(dir.filePath(name));
        TryRead(bytes);
        // Starts with the empty input; a file of 20 bytes is cut to 0, 7 and 14.
        for (qsizetype n = 0; n < bytes.size(); n += 7)
            TryRead(bytes.left(n));
        for (qsizetype i = 0; i < bytes.size(); i += 11) {
            QByteArray m = bytes;
            // One byte is changed per copy, at 0, 11, 22 and so on. The mask is not zero, so the
            // byte always differs: "<" (0x3c) becomes "f" (0x66).
            m[i] = static_cast<char>(m[i] ^ 0x5a);
            TryRead(m);
        }
    }
    setPPDWorkFolder({});
}

TEST(PPDAnswerCorpus, HostileDocumentsAreRefusedWithAClearError)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;
    };
    // 41 elements opened and none closed. The nesting error is expected here, not the one for a
    // premature end, so depth has to be checked while reading.
    QByteArray deep = "<a>";
    for (int i = 0; i < 40; ++i)
        deep += "<b>";
    // The last field is a part of the expected message, so a refusal for another reason fails too.
    // The huge sum has only digits but more than 64 bits can hold, and must be refused like a
    // malformed one.
    std::vector<Case> cases{
        {"not XML", "this is no document", "line 1"},
        {"cut short", "<gw_srv_rsp><select><col><EJ ID=\"1\"><r><C T=\"0\">", "Premature end of document"},
        {"entity bomb", "<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;\">]><a>&y;</a>",
         "document type"},
        {"too deep", deep, "nests deeper"},
        {"non-numeric sum",
         "<r><select><c><EJ ID=\"1\"><d><C T=\"0\"><P N=\"1\" SM=\"12a\" "
         "Q=\"1000\"/></C><TS>20240115102030</TS></d></EJ></c></select></r>",
         "not a valid integer"},
        {"huge sum",
         "<r><select><c><EJ ID=\"1\"><d><C T=\"0\"><P N=\"1\" SM=\"99999999999999999999999\" "
         "Q=\"1000\"/></C><TS>20240115102030</TS></d></EJ></c></select></r>",
         "not a valid integer"},
        {"zero quantity",
         "<r><select><c><EJ ID=\"1\"><d><C T=\"0\"><P N=\"1\" SM=\"100\" "
         "Q=\"0\"/></C><TS>20240115102030</TS></d></EJ></c></select></r>",
         "Division by zero"},
        {"bad time", "<r><select><c><EJ ID=\"1\"><d><C T=\"0\"/><TS>2024-01-15</TS></d></EJ></c></select></r>",
         "not a valid date"},
        {"no kind", "<r><select><c><EJ ID=\"1\"><d><C/><TS>20240115102030</TS></d></EJ></c></select></r>",
         "document kind"},
    };
    QByteArray huge = "<a>";
    // The filler alone is as long as the limit; the two tags add 7 bytes and take the input over
    // it.
    huge += QByteArray(kMaxPPDAnswerBytes, 'x');
    huge += "</a>";
    cases.push_back({"larger than an answer may be", huge, "larger than"});
    for (const Case& c : cases) {
        try {
            ReadPPDJournalsOffline(c.bytes);
            ADD_FAILURE() << c.name << " was read";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

} // namespace
} // namespace tarvik::ppd
