// The fuzz corpus of the terminal answers and its mutations: every input is read or
// refused, and nothing refused is taken for an approved operation.
#include "tarvik/devices/terminals/json_session.h"
#include "tarvik/devices/terminals/tag_terminal.h"
#include "tarvik/devices/terminals/terminal_support.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <random>

using namespace tarvik::terminals;

// The first byte of an input picks its reader: 'T' sends the rest to tags::Parse, another byte
// sends it to JsonSession as UTF-8 text. The checks are rules that hold for garbage too, so a
// mutation needs no expected result.
TEST(TerminalAnswers, TheCorpusAndItsMutationsAreReadOrRefusedNeverMisread)
{
    const QDir dir(tarvik::test::sourcePath(QStringLiteral("tarvik/devices/terminals/fuzz/corpus")));
    std::vector<QByteArray> inputs;
    for (const QString& f : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        inputs.push_back(file.readAll());
    }
    // Without this floor a missing corpus folder would leave the loops below with nothing to
    // check, and the test would pass.
    ASSERT_GE(inputs.size(), 8u);
    std::mt19937 rng(2909);
    // Taken before the loop, which appends to the same vector: 8 files become 8 + 8 * 60 = 488
    // inputs.
    const std::size_t originals = inputs.size();
    for (std::size_t i = 0; i < originals; ++i)
        for (int m = 0; m < 60; ++m) {
            QByteArray b = inputs[i];
            const int kind = int(rng() % 3);
            // Never 0, so the selector byte survives: 5 bytes give a position from 1 to 4. A
            // corpus file needs at least two bytes.
            const qsizetype at = 1 + qsizetype(rng() % unsigned(b.size() - 1));
            if (kind == 0)
                b[at] = char(rng() % 256);
            else if (kind == 1)
                b.truncate(at);
            else
                b.insert(at, b.mid(at, 8));
            inputs.push_back(b);
        }
    for (const QByteArray& in : inputs) {
        const QByteArray body = in.mid(1);
        if (in.front() == 'T') {
            const QList<tags::Tag> tags = tags::Parse(body);
            // A tag counts once its separator has arrived, so there cannot be more tags than
            // separators.
            EXPECT_LE(tags.size(), body.count(tags::FS));
            for (const tags::Tag& t : tags) {
                EXPECT_FALSE(t.first.contains('=') || t.first.contains(tags::FS) || t.first.contains(':'));
                EXPECT_FALSE(t.second.contains(tags::FS) || t.second.contains(':'));
            }
            continue;
        }
        const QString answer = QString::fromUtf8(body);
        JsonSession s;
        const bool errorFree = s.FindResult(answer);
        EXPECT_EQ(errorFree, s.result.ErrorCode == 0);
        JsonSession p;
        const bool parsed = p.ParseTransaction(answer, true);
        if (parsed) {
            EXPECT_FALSE(p.result.RRN.isEmpty());
            EXPECT_EQ(p.result.ErrorCode, 0);
        }
        // A true error flag wins over an RRN in the same answer.
        if (text::BoolValue(answer, QStringLiteral("error"))) {
            EXPECT_FALSE(parsed);
            EXPECT_EQ(p.result.ErrorCode, 2);
        }
        const tarvik::TStringListEx merchants = JsonSession::ParseMerchantList(answer);
        for (const QString& line : merchants)
            EXPECT_TRUE(answer.contains(line));
    }
    // The approved answer of the corpus is read as such.
    JsonSession s;
    // A parser that refused everything would satisfy the loop above; this answer catches it.
    EXPECT_TRUE(s.ParseTransaction(
        QStringLiteral(R"({"method":"Purchase","params":{"rrn":"123","approvalCode":"A1"},"error":false})"), true));
    EXPECT_EQ(s.result.ApprovalCode, "A1");
}
