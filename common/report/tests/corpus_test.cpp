// The fuzz corpora and deterministic mutations of them: every input is read or refused
// with the layer's own error, never a crash.
#include "common/report/prepared.h"
#include "common/report/report_body.h"
#include "common/report/script.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <random>

namespace {

// Reads the corpus files and adds up to 40 damaged copies of each non-empty one: a byte
// overwritten, the end cut off, or a short slice repeated in place.
std::vector<QByteArray> corpusWithMutations()
{
    const QDir dir(tarvik::test::sourcePath(QStringLiteral("common/report/fuzz/corpus")));
    std::vector<QByteArray> inputs;
    for (const QString& f : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(f));
        if (file.open(QIODevice::ReadOnly))
            inputs.push_back(file.readAll());
    }
    // The seed is fixed and the generator's sequence is set by the standard, so the same files in
    // the same order give the same mutations on each run.
    std::mt19937 rng(1902);
    // The count is taken before the loop because the loop appends to the same vector; without it
    // mutations would be mutated in turn without end.
    const std::size_t originals = inputs.size();
    for (std::size_t i = 0; i < originals; ++i)
        for (int m = 0; m < 40; ++m) {
            QByteArray b = inputs[i];
            if (b.isEmpty())
                continue;
            // The remainder gives a position from 0 to size - 1, which is why an empty input has
            // to be skipped first.
            const auto at = static_cast<qsizetype>(rng() % static_cast<unsigned>(b.size()));
            switch (rng() % 3) {
            case 0:
                b[at] = static_cast<char>(rng() % 256);
                break;
            case 1:
                b.truncate(at);
                break;
            default:
                b.insert(at, b.mid(at, static_cast<qsizetype>(rng() % 16)));
            }
            inputs.push_back(b);
        }
    return inputs;
}

} // namespace

TEST(ReportCorpus, BodiesAndScriptsAreReadOrRefused)
{
    const std::vector<QByteArray> inputs = corpusWithMutations();
    // One non-empty file already gives 1 + 40 = 41 inputs, so a corpus directory that is not found
    // fails here.
    ASSERT_GT(inputs.size(), 40u);
    int bodies = 0;
    int scripts = 0;
    for (const QByteArray& in : inputs) {
        // The three readers get the same bytes in separate try blocks, so a refusal by one does
        // not keep the others from running. An exception of another type is not caught and fails
        // the test.
        try {
            const report::ReportBody b = report::parseBody(in);
            EXPECT_EQ(report::writeBody(report::parseBody(report::writeBody(b))), report::writeBody(b));
            ++bodies;
        } catch (const report::BodyError&) {
        }
        try {
            const QByteArray once = report::writePrepared(report::parsePrepared(in));
            EXPECT_EQ(report::writePrepared(report::parsePrepared(once)), once);
        } catch (const report::BodyError&) {
        }
        try {
            report::Script s;
            s.compile(QString::fromUtf8(in));
            ++scripts;
        } catch (const report::ScriptError& e) {
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
    // If every input were refused the loop would pass without comparing anything; at least one
    // must be accepted.
    EXPECT_GT(bodies, 0);
    EXPECT_GT(scripts, 0);
}
