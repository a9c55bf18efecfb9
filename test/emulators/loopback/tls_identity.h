#pragma once
#include <QString>

#include <openssl/ssl.h>

namespace tarvik::emulators {

// A self-signed certificate for "localhost" and 127.0.0.1 made at start, with a server
// context that presents it. The certificate is also written to a PEM file, which a client
// under test is told to trust.
class TlsIdentity {
public:
    explicit TlsIdentity(const QString& certificateFile);
    ~TlsIdentity();
    TlsIdentity(const TlsIdentity&) = delete;
    TlsIdentity& operator=(const TlsIdentity&) = delete;

    SSL_CTX* context() const { return m_ctx; }
    const QString& certificateFile() const { return m_file; }

private:
    QString m_file;
    SSL_CTX* m_ctx = nullptr;
};

} // namespace tarvik::emulators
