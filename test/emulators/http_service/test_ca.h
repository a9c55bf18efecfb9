#pragma once
#include <QString>

#include <openssl/ssl.h>

namespace tarvik::emulators {

// A certificate authority made for one test run and a server certificate for 127.0.0.1 and
// "localhost" that it signed. The authority's certificate goes to a PEM file, which the
// client under test is told to trust; the server certificate is not trusted by itself.
// serverNames, in the certificate's subject-alternative-name form, may name other hosts
// (a certificate that is right but for another host).
class TestCertificateAuthority {
public:
    explicit TestCertificateAuthority(const QString& caFile, const char* serverNames = "IP:127.0.0.1,DNS:localhost");
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    // A server context presenting the signed certificate.
    SSL_CTX* serverContext() const { return m_ctx; }
    const QString& caFile() const { return m_caFile; }

private:
    QString m_caFile;
    SSL_CTX* m_ctx = nullptr;
};

} // namespace tarvik::emulators
