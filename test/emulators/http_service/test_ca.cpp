/*
 * Builds a throwaway authority and a server certificate signed by it, both on fresh P-256 keys,
 * when the object is constructed. The authority's certificate is written to a PEM file for
 * clients, while the server certificate and its key go into a TLS context that lives as long as
 * the object. The authority's private key is not written out.
 */
#include "test/emulators/http_service/test_ca.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace tarvik::emulators {

namespace {

void addExtension(X509* issuer, X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context names issuer and subject for extension values that depend on them; a self-signed
    // certificate is passed as both.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        throw std::runtime_error("cannot make a certificate extension");
    // X509_add_ext stores a copy, so the local extension is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

X509* newCertificate(EVP_PKEY* key, const char* commonName, long serial)
{
    X509* cert = X509_new();
    if (!cert)
        throw std::runtime_error("cannot make a test certificate");
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Validity begins an hour in the past, which tolerates a small clock difference, and ends
    // seven days ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return cert;
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority(const QString& caFile, const char* serverNames) : m_caFile(caFile)
{
    EVP_PKEY* caKey = EVP_EC_gen("P-256");
    EVP_PKEY* serverKey = EVP_EC_gen("P-256");
    if (!caKey || !serverKey)
        throw std::runtime_error("cannot make a test key");

    X509* ca = newCertificate(caKey, "Tarvik test authority", 1);
    X509_set_issuer_name(ca, X509_get_subject_name(ca));
    addExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Signing comes last because the signature covers the names and extensions set above.
    X509_sign(ca, caKey, EVP_sha256());

    X509* server = newCertificate(serverKey, "localhost", 2);
    X509_set_issuer_name(server, X509_get_subject_name(ca));
    addExtension(ca, server, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(ca, server, NID_ext_key_usage, "serverAuth");
    addExtension(ca, server, NID_subject_alt_name, serverNames);
    X509_sign(server, caKey, EVP_sha256());

    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, ca);
    char* data = nullptr;
    // The pointer refers to memory owned by the BIO, so the BIO is freed only after the file is
    // written.
    const long len = BIO_get_mem_data(bio, &data);
    QFile f(m_caFile);
    if (!f.open(QIODevice::WriteOnly) || f.write(data, len) != len)
        throw std::runtime_error("cannot write the test authority's certificate");
    f.close();
    BIO_free(bio);

    m_ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(m_ctx, server);
    SSL_CTX_use_PrivateKey(m_ctx, serverKey);
    // The context holds its own references to the certificate and key, so the local ones can be
    // released.
    X509_free(server);
    X509_free(ca);
    EVP_PKEY_free(serverKey);
    EVP_PKEY_free(caKey);
}

TestCertificateAuthority::~TestCertificateAuthority()
{
    SSL_CTX_free(m_ctx);
}

} // namespace tarvik::emulators
