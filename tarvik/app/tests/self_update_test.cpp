/*
 * Runs TSelfUpdate against a temporary database whose SYS_FILES table holds the released files,
 * each body under its uid and its signature under the same uid with ".sig" added. The fixture lays
 * out a program folder with an old program in it and a separate work folder that becomes the
 * current directory, so files written by relative name land there. Its tests sign bodies with key
 * pairs made on the spot, give the updater the public half of one of them, and then look at the
 * disk, the reported messages and the services asked to stop. The first of them also lets the swap
 * script run to its end and start the new program. A plain table test covers the comparison of
 * version numbers.
 */
#include "tarvik/app/self_update.h"
#include "test/support/temp_database.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <openssl/evp.h>
#include <zip.h>

#include <gtest/gtest.h>

#include <memory>

using namespace tarvik;
using tarvik::test::TempDatabase;

namespace {

// An Ed25519 key pair of the test, standing in for the releases' key.
struct TestKey {
    // Each construction generates a fresh pair, so a second TestKey in a test acts as a foreign
    // signer: its signatures are well formed but do not fit the public key handed to the updater.
    TestKey()
    {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                        &EVP_PKEY_CTX_free);
        EVP_PKEY_keygen_init(ctx.get());
        // EVP_PKEY_keygen allocates the key itself when it is given a null pointer, and the caller
        // owns the result; the unique_ptr takes it over right after.
        EVP_PKEY* k = nullptr;
        EVP_PKEY_keygen(ctx.get(), &k);
        key.reset(k);
        // A raw Ed25519 public key is 32 bytes. len goes in as the size of the buffer and comes
        // back as the number of bytes written, so the array has to be resized before the call.
        size_t len = 32;
        publicKey.resize(32);
        EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(publicKey.data()), &len);
    }
    // Ed25519 hashes inside the algorithm, which is why the digest argument of EVP_DigestSignInit
    // is null and the whole body goes through the one-shot EVP_DigestSign; OpenSSL has no
    // update-and-final form for this key type.
    QByteArray sign(const QByteArray& body) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get());
        // An Ed25519 signature is 64 bytes whatever the length of the body; len tells OpenSSL how
        // much room there is.
        QByteArray sig(64, '\0');
        size_t len = 64;
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &len,
                       reinterpret_cast<const unsigned char*>(body.constData()), static_cast<size_t>(body.size()));
        return sig;
    }
    // The deleter is a function pointer, so it must be named here: a unique_ptr of this type
    // cannot be default-constructed.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, &EVP_PKEY_free};
    QByteArray publicKey;
};

// A ZIP archive of (name, content) entries.
QByteArray zipOf(const QList<QPair<QString, QByteArray>>& entries)
{
    // The archive is built as a real file and read back; the directory goes away with this object
    // when the function returns, after readAll has copied the bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // With a last argument of 0 zip_source_buffer neither copies nor frees the data, so the bytes
    // must stay alive until zip_close. When the vector grows it moves the QByteArray objects, but
    // their heap data stays where it is, and the pointers already given to libzip remain good.
    std::vector<QByteArray> keep;
    for (const auto& [name, content] : entries) {
        keep.push_back(content);
        zip_source_t* s = zip_source_buffer(z, keep.back().constData(), static_cast<zip_uint64_t>(keep.back().size()), 0);
        zip_file_add(z, name.toUtf8().constData(), s, ZIP_FL_OVERWRITE);
    }
    // libzip writes the archive out here, so the file can be read back after this call and not
    // before.
    zip_close(z);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The members are destroyed in reverse order, so the connection goes before the temporary database
// it is attached to.
class SelfUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current directory belongs to the whole process; it is kept here so that TearDown can
        // put it back for the tests that follow.
        m_oldDir = QDir::currentPath();
        // Paths with blanks and quotes: the script takes them as quoted arguments.
        m_folder = m_tmp.filePath(QStringLiteral("prog dir 'x'"));
        QDir().mkpath(m_folder);
        m_program = QDir(m_folder).filePath(QStringLiteral("tar vik"));
        QFile old(m_program);
        old.open(QIODevice::WriteOnly);
        // A known content, so that a test can tell an untouched program from a swapped one.
        old.write("old program");
        old.close();
        m_work = m_tmp.filePath(QStringLiteral("work"));
        QDir().mkpath(m_work);
        QDir::setCurrent(m_work);
        m_conn = std::make_unique<fbsql::Connection>(m_db.embeddedParams());
        m_conn->open();
    }
    void TearDown() override
    {
        // The connection is closed first, and the process leaves the work folder before m_tmp
        // removes it.
        m_conn.reset();
        QDir::setCurrent(m_oldDir);
    }
    // Stores a body and its signature as two rows in one transaction. A null signature writes no
    // ".sig" row, which is how a test makes an unsigned file. Storing a uid again replaces its
    // rows, so a loop can reuse one uid with another signature.
    void store(const QString& uid, const QByteArray& body, const QByteArray& signature)
    {
        fbsql::Transaction tr(*m_conn, fbsql::TransactionSet::Write);
        for (const auto& [key, value] : {std::pair{uid, body}, std::pair{uid + QStringLiteral(".sig"), signature}}) {
            if (value.isNull())
                continue;
            fbsql::Statement st(*m_conn, tr, QStringLiteral("update or insert into SYS_FILES (UID, BODY) values (:U, :B) matching (UID)"));
            st.bindAll({key, value});
            st.execute();
        }
        tr.commit();
    }
    // A file that cannot be opened reads as an empty array, the same as an empty file; where
    // absence matters the tests ask QFileInfo::exists instead.
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TempDatabase m_db;
    QTemporaryDir m_tmp;
    QString m_oldDir, m_folder, m_program, m_work;
    std::unique_ptr<fbsql::Connection> m_conn;
    TestKey m_key;
};

}  // namespace

TEST(SameProgramVersion, ComparesUpToTheThirdDot)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    for (const Case c : {Case{"3.0.463.9", "3.0.463.0", true}, Case{"3.0.463.0", "3.0.463.0", true},
                         Case{"3.0.464.0", "3.0.463.0", false}, Case{"3", "3.0.463.0", false},
                         Case{"3.0.463", "3.0.463.0", true}, Case{"3.0.46", "3.0.463.0", false}, Case{"", "", true}})
        EXPECT_EQ(SameProgramVersion(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.same) << c.a << " / " << c.b;
}

// Five files are stored and three of them are refused, each for another reason: a foreign
// signature, an entry that climbs out of the folder, and no signature. The refusals must not stop
// the update of the well-signed program.
TEST_F(SelfUpdateTest, OnlySignedFilesAreWrittenAndTheScriptSwapsTheProgramOnceItHasEnded)
{
    // The new program is itself a shell script that writes its own path into the marker, so the
    // marker shows that it was started and under which name. The marker lies beside m_folder, not
    // in it, because the quotes in that folder's name would end the shell quoting around the path.
    const QString marker = m_tmp.filePath(QStringLiteral("started by the script"));
    const QByteArray newProgram = "#!/bin/sh\necho \"$0\" > '" + marker.toUtf8() + "'\n";
    store(QStringLiteral("exe"), newProgram, m_key.sign(newProgram));
    const QByteArray help = zipOf({{QStringLiteral("HELP/fMain.html"), "<html>start</html>"}});
    store(QStringLiteral("help"), help, m_key.sign(help));
    TestKey stranger;
    const QByteArray skins = zipOf({{QStringLiteral("skins/a.skin"), "skin"}});
    store(QStringLiteral("skin"), skins, stranger.sign(skins));
    // The signature of this archive is good, so it is refused for its second entry alone. The
    // harmless entry comes first to show that the names are checked before anything is unpacked.
    const QByteArray evil = zipOf({{QStringLiteral("ok.txt"), "fine"}, {QStringLiteral("../escaped.txt"), "outside"}});
    store(QStringLiteral("dll"), evil, m_key.sign(evil));
    const QByteArray saveno = "replicator";
    store(QStringLiteral("saveno"), saveno, QByteArray());  // no signature at all

    QStringList reports, stopped;
    TSelfUpdate update(*m_conn, m_key.publicKey, m_program, m_folder);
    // Key and argument are joined into one string, so a single list comparison checks both and
    // their order.
    update.report = [&](const QString& key, const QString& arg) { reports << key + QLatin1Char(':') + arg; };
    update.stopService = [&](const QString& s) { stopped << s; };
    // The script outlives this short process instead of the test's own.
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("0.5")});
    ASSERT_TRUE(running.waitForStarted());
    // The script waits for this process to end before it swaps the program; the half second leaves
    // time to check the files while the old program is still in place.
    update.waitPid = running.processId();
    ASSERT_TRUE(update.SelfUpdate());

    EXPECT_EQ(read(QDir(m_folder).filePath(QStringLiteral("HELP/fMain.html"))), QByteArray("<html>start</html>"));
    EXPECT_FALSE(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("skins/a.skin"))));
    // "../escaped.txt" taken from m_folder would land directly in m_tmp.
    EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath(QStringLiteral("escaped.txt"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("ok.txt"))));  // nothing of a refused archive
    EXPECT_FALSE(QFileInfo::exists(QDir(m_work).filePath(QStringLiteral("saveno"))));
    // A bad signature is reported with the uid of the stored file, a bad archive with the name of
    // the offending entry.
    EXPECT_EQ(reports, (QStringList{QStringLiteral("updatebadsignature:skin"), QStringLiteral("updatebadarchive:../escaped.txt"),
                                    QStringLiteral("updatebadsignature:saveno")}));
    EXPECT_EQ(stopped, (QStringList{QStringLiteral("ReplicatorService"), QStringLiteral("TourniquetService"),
                                    QStringLiteral("fSdlService")}));
    // The script holds no path: they come as its arguments.
    EXPECT_EQ(read(update.scriptPath()), TSelfUpdate::ScriptText());
    EXPECT_FALSE(TSelfUpdate::ScriptText().contains(m_folder.toUtf8()));

    // Reaps the sleep. An ended child that nobody has waited for keeps its process id, and the
    // script is waiting for that id to go.
    running.waitForFinished();
    QElapsedTimer t;
    t.start();
    // The marker is written by the new program, so once it exists the swap is over. The ten-second
    // limit turns a script that hangs into failed checks below.
    while (!QFileInfo::exists(marker) && t.elapsed() < 10000)
        QThread::msleep(50);
    EXPECT_EQ(read(m_program), newProgram);
    EXPECT_FALSE(QFileInfo::exists(m_program + QStringLiteral("1")));
    EXPECT_FALSE(QFileInfo::exists(update.scriptPath()));
    // "$0" comes back with its blanks and quotes whole, which shows that the path passed through
    // the script as one argument; trimmed drops the newline of echo.
    EXPECT_EQ(read(marker).trimmed(), m_program.toUtf8());
}

// Here the program file itself is refused, so SelfUpdate returns false and leaves neither the new
// file, nor the script, nor a change to the old program.
TEST_F(SelfUpdateTest, AProgramFileSignedByAnotherKeyWritesNoScript)
{
    TestKey stranger;
    const QByteArray newProgram = "#!/bin/sh\nexit 0\n";
    store(QStringLiteral("exe"), newProgram, stranger.sign(newProgram));
    QStringList reports;
    TSelfUpdate update(*m_conn, m_key.publicKey, m_program, m_folder);
    update.report = [&](const QString& key, const QString& arg) { reports << key + QLatin1Char(':') + arg; };
    EXPECT_FALSE(update.SelfUpdate());
    EXPECT_EQ(reports, QStringList{QStringLiteral("updatebadsignature:exe")});
    EXPECT_FALSE(QFileInfo::exists(m_program + QStringLiteral("1")));
    EXPECT_FALSE(QFileInfo::exists(update.scriptPath()));
    EXPECT_EQ(read(m_program), QByteArray("old program"));
    // A store without the program file writes nothing either, and says nothing.
    reports.clear();
    {
        // The block ends the statement and the transaction before the next call, which then reads
        // the emptied table.
        fbsql::Transaction tr(*m_conn, fbsql::TransactionSet::Write);
        fbsql::Statement st(*m_conn, tr, QStringLiteral("delete from SYS_FILES"));
        st.execute();
        tr.commit();
    }
    EXPECT_FALSE(update.SelfUpdate());
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(update.scriptPath()));
}

// The same archive is offered twice, first with a good and then with a foreign signature. The
// installed settings must come through both runs, while the other pages change in the first run
// alone.
TEST_F(SelfUpdateTest, TheMobileBackEndsSettingsSurviveTheReplacementOfItsRootAndABadArchiveLeavesItAsItWas)
{
    const QString root = QDir(m_work).filePath(QStringLiteral("AndroidService2/webapps/ROOT"));
    const QString settings = QDir(root).filePath(QStringLiteral("WEB-INF/classes/application.yaml"));
    // Rebuilds the installed root from nothing, so the second case does not start from what the
    // first left behind. An ASSERT in a lambda leaves just the lambda, not the test.
    const auto install = [&] {
        QDir(root).removeRecursively();
        QDir().mkpath(QFileInfo(settings).absolutePath());
        QFile s(settings);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("server:\n  port: 8181\n");
        QFile old(QDir(root).filePath(QStringLiteral("old.jsp")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old page");
    };
    // The archive brings a settings file at the same path with port 8080, so finding 8181
    // afterwards proves that the installed file was kept and not merely that some file is there.
    const QByteArray apk = zipOf({{QStringLiteral("index.html"), "new page"},
                                  {QStringLiteral("WEB-INF/classes/application.yaml"), "server:\n  port: 8080\n"}});
    TestKey stranger;
    struct Case {
        const char* name;
        QByteArray signature;
        bool replaced;
        QStringList reports;
    };
    // The refused case gives two messages; the second has an empty argument, hence the colon at
    // its end.
    const Case cases[] = {
        {"signed by the releases", m_key.sign(apk), true, {}},
        {"signed by another key", stranger.sign(apk), false,
         {QStringLiteral("updatebadsignature:AndroidApk"), QStringLiteral("cantupdand2serv:")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        install();
        store(QStringLiteral("AndroidApk"), apk, c.signature);
        QStringList reports, stopped;
        TSelfUpdate update(*m_conn, m_key.publicKey, m_program, m_folder);
        update.report = [&](const QString& key, const QString& arg) { reports << key + QLatin1Char(':') + arg; };
        update.stopService = [&](const QString& s) { stopped << s; };
        update.UpdateAndroidService();
        // The service is stopped in both cases, even when the archive is then refused.
        EXPECT_EQ(stopped, QStringList{QStringLiteral("AndroidService2")});
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(read(settings), QByteArray("server:\n  port: 8181\n"));
        // index.html exists just in the archive and old.jsp just in the old root. Checking both
        // tells a replacement from unpacking over the old files.
        EXPECT_EQ(QFileInfo::exists(QDir(root).filePath(QStringLiteral("index.html"))), c.replaced);
        EXPECT_EQ(QFileInfo::exists(QDir(root).filePath(QStringLiteral("old.jsp"))), !c.replaced);
        // Neither a copy of the settings nor the archive may be left in the current directory,
        // whatever the outcome.
        EXPECT_FALSE(QFileInfo::exists(QDir(m_work).filePath(QStringLiteral("Application.yaml"))));
        EXPECT_FALSE(QFileInfo::exists(QDir(m_work).filePath(QStringLiteral("root.zip"))));
    }
    // Without the back end's folder nothing is touched.
    QDir(QDir(m_work).filePath(QStringLiteral("AndroidService2"))).removeRecursively();
    QStringList stopped;
    TSelfUpdate update(*m_conn, m_key.publicKey, m_program, m_folder);
    update.stopService = [&](const QString& s) { stopped << s; };
    update.UpdateAndroidService();
    // The archive is still in the store, so it is the missing folder that keeps the service from
    // being stopped.
    EXPECT_TRUE(stopped.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(m_work).filePath(QStringLiteral("AndroidService2"))));
}
