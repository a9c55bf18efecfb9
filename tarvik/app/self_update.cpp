/*
 * Fetches new program files from the database, checks each against the release key and puts them
 * in place of the installed ones. DownloadFile is the one way from the store to the disk, and the
 * other steps build on it: archives are unpacked after it, service programs and the back end are
 * swapped after it. SelfUpdate runs the whole sequence and leaves the program's own file to last,
 * because a shell script has to replace it once the process has ended. The report and stopService
 * callbacks may be unset, and relative targets depend on the current directory.
 */
#include "tarvik/app/self_update.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <openssl/evp.h>
#include <zip.h>

#include <memory>

namespace tarvik {

bool SameProgramVersion(const QString& a, const QString& b)
{
    const auto cut = [](const QString& v) {
        int pos = -1;
        for (int i = 0; i < 3; ++i) {
            pos = v.indexOf(QLatin1Char('.'), pos + 1);
            if (pos < 0)
                return v;
        }
        return v.left(pos);
    };
    return cut(a) == cut(b);
}

// The key is set at build time as hex text. If it does not decode to 32 bytes, VerifyEd25519
// refuses every file.
QByteArray ReleasePublicKey() { return QByteArray::fromHex(TARVIK_RELEASE_PUBLIC_KEY); }

bool VerifyEd25519(const QByteArray& body, const QByteArray& signature, const QByteArray& publicKey)
{
    // Ed25519 has fixed sizes, 32 bytes for the key and 64 for the signature. A signature that was
    // not found arrives empty and is refused here.
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                    static_cast<size_t>(publicKey.size())),
        &EVP_PKEY_free);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named because Ed25519 takes the whole message in one call. OpenSSL reports a
    // mismatch as 0 and other errors possibly as negative numbers, so only an exact 1 counts as
    // success.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()), reinterpret_cast<const unsigned char*>(body.constData()),
                            static_cast<size_t>(body.size())) == 1;
}

// Works in two passes: all names are checked, then the files are written over whatever is there.
// On false, a filled refused names the entry that was turned down; if it is untouched, the archive
// could not be read or a file could not be written, and files unpacked before that point remain.
bool ExtractZip(const QString& fileName, const QString& folder, QString* refused)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &err);
    if (!z)
        return false;
    std::unique_ptr<zip_t, decltype(&zip_discard)> guard(z, &zip_discard);
    const QDir target(folder);
    const QString root = QDir::cleanPath(target.absolutePath());
    const zip_int64_t n = zip_get_num_entries(z, 0);
    struct Entry {
        zip_uint64_t index;
        QString path;
        bool dir;
    };
    std::vector<Entry> entries;
    // Every name is checked before anything is written.
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* raw = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(z, static_cast<zip_uint64_t>(i), 0, &opsys, &attributes);
        // For archives made on Unix the upper 16 bits of the attributes hold the file mode; the
        // mask isolates the file type and 0120000 is a symbolic link.
        const bool link = opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000;
        // The path is resolved before it is compared. With the root /opt/app, the name ../x
        // becomes /opt/x and is refused. The slash added to the root matters as well: ../app2/x
        // becomes /opt/app2/x, which begins with /opt/app but not with /opt/app/.
        const QString path = QDir::cleanPath(root + QLatin1Char('/') + name);
        const bool inside = !name.isEmpty() && !name.startsWith(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
                            !name.contains(QLatin1Char(':')) && path.startsWith(root + QLatin1Char('/'));
        if (!inside || link) {
            if (refused)
                *refused = name;
            return false;
        }
        // The folder mark is taken from the raw name, as cleanPath has already removed the
        // trailing slash from the path.
        entries.push_back({static_cast<zip_uint64_t>(i), path, name.endsWith(QLatin1Char('/'))});
    }
    for (const Entry& e : entries) {
        if (e.dir) {
            QDir().mkpath(e.path);
            continue;
        }
        // An archive need not list its folders, so the parent is created for each file.
        QDir().mkpath(QFileInfo(e.path).absolutePath());
        zip_file_t* f = zip_fopen_index(z, e.index, 0);
        if (!f)
            return false;
        QFile out(e.path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            zip_fclose(f);
            return false;
        }
        char buf[65536];
        zip_int64_t got;
        while ((got = zip_fread(f, buf, sizeof buf)) > 0)
            out.write(buf, got);
        zip_fclose(f);
        // zip_fread returns 0 at the end of the entry and a negative number on an error, such as
        // damaged data.
        if (got < 0)
            return false;
    }
    return true;
}

TSelfUpdate::TSelfUpdate(fbsql::Connection& db, QByteArray publicKey, QString programFile, QString programFolder)
    : m_db(db), m_key(std::move(publicKey)), m_programFile(std::move(programFile)), m_programFolder(std::move(programFolder))
{
}

// Reads the body and its signature in one transaction; the signature is stored under the same name
// with .sig added, so exe goes with exe.sig. A missing file and a failed write return false
// silently, while a failed check is also reported.
bool TSelfUpdate::DownloadFile(const QString& uid, const QString& targetName)
{
    QByteArray body, signature;
    bool found = false;
    {
        fbsql::Transaction tr(m_db, fbsql::TransactionSet::Read);
        fbsql::Statement st(m_db, tr, QStringLiteral("select BODY from GET_FILE(:UID)"));
        st.bind(0, uid);
        st.execute();
        if (st.fetch() && !st.isNull(0)) {
            body = st.value(0).toByteArray();
            found = true;
        }
        st.closeCursor();
        fbsql::Statement sig(m_db, tr, QStringLiteral("select BODY from GET_FILE(:UID)"));
        sig.bind(0, uid + QStringLiteral(".sig"));
        sig.execute();
        if (sig.fetch() && !sig.isNull(0))
            signature = sig.value(0).toByteArray();
    }
    if (!found)
        return false;
    // Nothing unsigned, or signed by anyone but the releases, reaches the disk.
    if (!VerifyEd25519(body, signature, m_key)) {
        if (report)
            report(QStringLiteral("updatebadsignature"), uid);
        return false;
    }
    // The old target is removed only after the check has passed, so a refused download leaves it
    // as it was.
    QFile::remove(targetName);
    QFile f(targetName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(body) == body.size() && f.flush();
}

// The archive lies in the current directory only while it is unpacked and is deleted whether that
// worked or not.
bool TSelfUpdate::downloadAndExtract(const QString& uid, const QString& zipName)
{
    const QString zip = QDir::current().filePath(zipName);
    if (!DownloadFile(uid, zip))
        return false;
    QString refused;
    const bool ok = ExtractZip(zip, m_programFolder, &refused);
    if (!ok && !refused.isEmpty() && report)
        report(QStringLiteral("updatebadarchive"), refused);
    QFile::remove(zip);
    return ok;
}

// The results are dropped on purpose of the flow: an archive missing from the store does not hold
// up the ones after it.
void TSelfUpdate::DownloadAndExtractOtherFiles()
{
    downloadAndExtract(QStringLiteral("help"), QStringLiteral("help.zip"));
    downloadAndExtract(QStringLiteral("skin"), QStringLiteral("skins.zip"));
    downloadAndExtract(QStringLiteral("dll"), QStringLiteral("dlls.zip"));
    // The services' programs, each after its service has stopped.
    const std::pair<const char*, const char*> services[] = {
        {"saveno", "ReplicatorService"}, {"quoril", "TourniquetService"}, {"scheduler", "fSdlService"}};
    // Matched with the services by position, so the entry stored as scheduler is written to the
    // file mirellon. Both lists must keep the same order and length.
    const char* const files[] = {"saveno", "quoril", "mirellon"};
    for (int i = 0; i < 3; ++i) {
        if (stopService)
            stopService(QString::fromLatin1(services[i].second));
        const QString target = QDir::current().filePath(QString::fromLatin1(files[i]));
        // The old file goes only when a verified one replaces it.
        const QString fresh = target + QStringLiteral(".new");
        if (DownloadFile(QString::fromLatin1(services[i].first), fresh)) {
            // QFile::rename does not overwrite an existing file, so the old one has to go first.
            QFile::remove(target);
            QFile::rename(fresh, target);
            QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::ExeOwner);
        }
    }
    UpdateAndroidService();
}

// Does nothing where the back end is not installed. Otherwise it saves the settings, stops the
// service, fetches and checks the archive, replaces ROOT and puts the settings back, in that
// order.
void TSelfUpdate::UpdateAndroidService()
{
    const QDir current = QDir::current();
    const QString webapps = current.filePath(QStringLiteral("AndroidService2/webapps"));
    if (!QFileInfo(webapps).isDir())
        return;
    const auto fail = [this](const char* key, const QString& detail = {}) {
        if (report)
            report(QString::fromLatin1(key), detail);
    };
    const QString root = QDir(webapps).filePath(QStringLiteral("ROOT"));
    const QString settings = QDir(root).filePath(QStringLiteral("WEB-INF/classes/application.yaml"));
    const QString kept = current.filePath(QStringLiteral("Application.yaml"));
    // The settings wait beside the back end while its ROOT is replaced.
    if (QFileInfo::exists(settings)) {
        // QFile::copy refuses an existing target, so a copy left from an earlier run is removed
        // first.
        if (QFileInfo::exists(kept) && !QFile::remove(kept))
            fail("cantcopyandrserv", kept);
        else if (!QFile::copy(settings, kept))
            fail("cantcopyandrserv", settings);
    }
    if (stopService)
        stopService(QStringLiteral("AndroidService2"));
    // The new ROOT is verified before the old one goes: a store without it, or with a
    // file that fails its signature, leaves the installed back end as it was.
    const QString zip = current.filePath(QStringLiteral("root.zip"));
    if (QFileInfo::exists(zip) && !QFile::remove(zip)) {
        fail("cantupdand2serv", zip);
        return;
    }
    if (!DownloadFile(QStringLiteral("AndroidApk"), zip)) {
        fail("cantupdand2serv");
        // The installed ROOT is still in place with its own settings, so the copy is not needed.
        QFile::remove(kept);
        return;
    }
    QDir rootDir(root);
    if (rootDir.exists() && !rootDir.removeRecursively()) {
        fail("cantupdand2serv", root);
        QFile::remove(zip);
        return;
    }
    QString refused;
    const bool extracted = ExtractZip(zip, root, &refused);
    QFile::remove(zip);
    // By now the old ROOT is gone, so the kept settings are left on disk here instead of being
    // deleted.
    if (!extracted) {
        fail(refused.isEmpty() ? "cantupdand2serv" : "updatebadarchive", refused);
        return;
    }
    // The kept settings go back in place of those of the new ROOT.
    if (QFileInfo::exists(kept)) {
        QDir().mkpath(QFileInfo(settings).absolutePath());
        // The copy is deleted only after it has been written back; if either step fails it stays
        // as the remaining source of the settings.
        if (QFileInfo::exists(settings) && !QFile::remove(settings))
            fail("cantcopyandrserv", settings);
        else if (!QFile::copy(kept, settings))
            fail("cantcopyandrserv", settings);
        else
            QFile::remove(kept);
    }
}

QString TSelfUpdate::scriptPath() const
{
    return QDir(QFileInfo(m_programFile).absolutePath()).filePath(QStringLiteral("$$tmp.sh"));
}

// Signal 0 only asks whether the process exists, so the loop waits until it has ended. If the move
// fails the script stops there, leaving the old program and the script itself in place. For
// /opt/app/prog the new file is /opt/app/prog1.
QByteArray TSelfUpdate::ScriptText()
{
    // $1 the program file, $2 this script, $3 the process to outlive. The new file waits
    // beside the old one as "$1" + "1".
    return "#!/bin/sh\n"
           "while kill -0 \"$3\" 2>/dev/null; do sleep 0.2; done\n"
           "mv -f -- \"$1\"1 \"$1\" || exit 1\n"
           "chmod u+x -- \"$1\"\n"
           "rm -f -- \"$2\"\n"
           "\"$1\" >/dev/null 2>&1 &\n";
}

// Returns true once the script has been started, not when the program has been replaced. The
// caller must then end the process being waited for, or the script keeps waiting. Without a
// verified new program file no script is written, though the other files may already have been
// updated.
bool TSelfUpdate::SelfUpdate()
{
    DownloadAndExtractOtherFiles();
    if (!DownloadFile(QStringLiteral("exe"), m_programFile + QStringLiteral("1")))
        return false;
    const QString script = scriptPath();
    QFile::remove(script);
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(ScriptText());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Started detached so that it outlives this process. The script path is passed twice: first as
    // the file for the shell to run, then as $2, which it deletes. Without a positive waitPid the
    // script waits for this very process.
    return QProcess::startDetached(QStringLiteral("/bin/sh"),
                                   {script, m_programFile, script, QString::number(waitPid > 0 ? waitPid : QCoreApplication::applicationPid())});
}

}  // namespace tarvik
