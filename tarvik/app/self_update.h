#pragma once
#include "common/fbsql/connection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarvik {

// Two versions are the same program when they agree up to their third "." ("3.0.463.9"
// is "3.0.463.0"); a text with fewer dots is compared whole.
bool SameProgramVersion(const QString& a, const QString& b);

// The Ed25519 public key (32 bytes) the releases of the program are signed with.
QByteArray ReleasePublicKey();

// True when the signature (64 bytes) of the body verifies against the public key.
bool VerifyEd25519(const QByteArray& body, const QByteArray& signature, const QByteArray& publicKey);

// Extracts every entry of the ZIP file into the folder. Nothing is written when an entry
// would land outside it (absolute names, "..", links); false then, with the entry named.
bool ExtractZip(const QString& fileName, const QString& folder, QString* refused = nullptr);

// The update of a workstation from the database's file store: each file is taken only
// when its signature (the store's key + ".sig") verifies against the release key.
class TSelfUpdate {
public:
    TSelfUpdate(fbsql::Connection& db, QByteArray publicKey, QString programFile, QString programFolder);

    // What the update tells the user: a message key and its argument.
    std::function<void(const QString& key, const QString& argument)> report;
    // Stops a running service before its program file is replaced.
    std::function<void(const QString& service)> stopService;
    // The process the script waits for before it swaps the file: this program's.
    qint64 waitPid = 0;

    // Saves the verified body of the key into the target; false (nothing written) when
    // the key has no body or its signature fails.
    bool DownloadFile(const QString& uid, const QString& targetName);
    void DownloadAndExtractOtherFiles();
    // The mobile back end under AndroidService2/webapps of the current folder (nothing
    // when it is not there): its ROOT is replaced by the verified "AndroidApk" archive,
    // its settings file application.yaml kept across the replacement.
    void UpdateAndroidService();
    // Everything, then the replacement script that swaps the program file once the
    // running process has ended. True when the script was started.
    bool SelfUpdate();
    // The script's path, beside the program file.
    QString scriptPath() const;
    // The text of the script: fixed, its paths and the process come as its arguments.
    static QByteArray ScriptText();

private:
    bool downloadAndExtract(const QString& uid, const QString& zipName);
    fbsql::Connection& m_db;
    QByteArray m_key;
    QString m_programFile;
    QString m_programFolder;
};

}  // namespace tarvik
