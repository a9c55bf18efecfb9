// The DBF fuzz corpus and deterministic mutations of it: every input is read or refused
// with the reader's own error, never a crash, and every value read stays in its field.
#include "common/dbf/dbf_reader.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(DbfReaderCorpus, EveryInputIsReadOrRefused)
{
    const QDir dir(tarvik::test::sourcePath(QStringLiteral("common/dbf/fuzz/corpus")));
    std::vector<QByteArray> inputs;
    for (const QString& f : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        inputs.push_back(file.readAll());
    }
    // Keeps a missing or nearly empty corpus directory from passing unnoticed.
    ASSERT_GE(inputs.size(), 3u);
    // The fixed seed repeats the same mutations on every run, so a failure can be reproduced.
    std::mt19937 rng(105);
    // Taken before the loop because the loop appends to inputs; testing the growing size would
    // mutate the mutants without end.
    const std::size_t originals = inputs.size();
    for (std::size_t i = 0; i < originals; ++i)
        for (int m = 0; m < 200; ++m) {
            QByteArray b = inputs[i];
            // Needs a corpus file that is not empty, since the remainder is taken by its size.
            const auto at = static_cast<qsizetype>(rng() % static_cast<unsigned>(b.size()));
            switch (rng() % 3) {
            case 0:
                b[at] = static_cast<char>(rng() % 256);
                break;
            case 1:
                b.truncate(at);
                break;
            default:
                // Repeats up to 15 bytes in place, which shifts everything after them.
                b.insert(at, b.mid(at, static_cast<qsizetype>(rng() % 16)));
            }
            inputs.push_back(b);
        }
    int read = 0;
    for (const QByteArray& in : inputs) {
        // Only std::runtime_error counts as a refusal. An std::out_of_range from value() is not
        // caught here and fails the test.
        try {
            const dbf::Reader r(in);
            ++read;
            for (int rec = 0; rec < r.recordCount(); ++rec)
                for (int f = 0; f < static_cast<int>(r.fields().size()); ++f)
                    EXPECT_LE(r.value(rec, f).size(), r.fields()[static_cast<std::size_t>(f)].width);
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_GE(read, static_cast<int>(originals));
}

} // namespace
