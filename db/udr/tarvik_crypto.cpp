// Password hashing for the database: the stored procedures keep a per-user salt and a
// slow hash of the digest a program sends, never the digest itself. The module speaks
// the engine's UDR interface directly: each function fixes its own message layout.
#include <firebird/Interface.h>
#include <ibase.h>
// The hash's inner loop uses the library's plain SHA-256 calls, which its current
// version marks as deprecated in favour of the general digest interface; that interface
// costs more per call than the two compressions an iteration needs.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using Firebird::ThrowStatusWrapper;

namespace {

constexpr unsigned kUtf8 = 4;
constexpr unsigned kAscii = 2;

struct Field {
    unsigned type;  // SQL_VARYING or SQL_LONG
    unsigned length;
    unsigned charSet;
};

struct Arg {
    bool null = true;
    std::string text;
    std::int32_t number = 0;
};

using Body = std::optional<std::string> (*)(ThrowStatusWrapper*, const std::vector<Arg>&);

[[noreturn]] void fail(ThrowStatusWrapper* status, const char* text)
{
    const ISC_STATUS v[] = {isc_arg_gds, isc_random, isc_arg_string, reinterpret_cast<ISC_STATUS>(text),
                            isc_arg_end};
    throw Firebird::FbException(status, v);
}

std::string toHex(const unsigned char* p, std::size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string s(n * 2, '0');
    for (std::size_t i = 0; i < n; ++i) {
        s[2 * i] = digits[p[i] >> 4];
        s[2 * i + 1] = digits[p[i] & 0x0f];
    }
    return s;
}

struct Layout {
    std::vector<unsigned> offsets;
    std::vector<unsigned> nullOffsets;
};

Layout describe(ThrowStatusWrapper* status, Firebird::IMetadataBuilder* b, const std::vector<Field>& fields)
{
    for (unsigned i = 0; i < fields.size(); ++i) {
        b->setType(status, i, fields[i].type + 1);
        b->setSubType(status, i, 0);
        b->setScale(status, i, 0);
        b->setLength(status, i, fields[i].length);
        if (fields[i].type == SQL_VARYING)
            b->setCharSet(status, i, fields[i].charSet);
    }
    Firebird::IMessageMetadata* m = b->getMetadata(status);
    Layout l;
    for (unsigned i = 0; i < fields.size(); ++i) {
        l.offsets.push_back(m->getOffset(status, i));
        l.nullOffsets.push_back(m->getNullOffset(status, i));
    }
    m->release();
    return l;
}

class Function final : public Firebird::IExternalFunctionImpl<Function, ThrowStatusWrapper> {
public:
    Function(const std::vector<Field>& ins, const Layout& in, const Layout& out, unsigned outLength, Body body)
        : m_ins(ins), m_in(in), m_out(out), m_outLength(outLength), m_body(body)
    {
    }
    void dispose() override { delete this; }
    void getCharSet(ThrowStatusWrapper*, Firebird::IExternalContext*, char*, unsigned) override {}
    void execute(ThrowStatusWrapper* status, Firebird::IExternalContext*, void* inMsg, void* outMsg) override
    {
        auto* in = static_cast<unsigned char*>(inMsg);
        auto* out = static_cast<unsigned char*>(outMsg);
        std::vector<Arg> args(m_ins.size());
        for (std::size_t i = 0; i < m_ins.size(); ++i) {
            ISC_SHORT nullFlag;
            std::memcpy(&nullFlag, in + m_in.nullOffsets[i], sizeof nullFlag);
            args[i].null = nullFlag != 0;
            if (args[i].null)
                continue;
            const unsigned char* p = in + m_in.offsets[i];
            if (m_ins[i].type == SQL_VARYING) {
                ISC_USHORT len;
                std::memcpy(&len, p, sizeof len);
                args[i].text.assign(reinterpret_cast<const char*>(p + sizeof len), len);
            } else {
                std::memcpy(&args[i].number, p, sizeof args[i].number);
            }
        }
        const std::optional<std::string> r = m_body(status, args);
        const ISC_SHORT nullFlag = r ? 0 : -1;
        std::memcpy(out + m_out.nullOffsets[0], &nullFlag, sizeof nullFlag);
        if (r) {
            if (r->size() > m_outLength)
                fail(status, "TARVIK UDR: result too long");
            const auto len = static_cast<ISC_USHORT>(r->size());
            std::memcpy(out + m_out.offsets[0], &len, sizeof len);
            std::memcpy(out + m_out.offsets[0] + sizeof len, r->data(), r->size());
        }
    }

private:
    std::vector<Field> m_ins;
    Layout m_in;
    Layout m_out;
    unsigned m_outLength;
    Body m_body;
};

// One function: its input fields, a text result of at most outLength bytes, its body.
// One factory serves every attachment of the process: the engine sets the function up
// each time an attachment loads it, on that attachment's thread, so the layout it keeps
// for new items is only touched under its lock.
class Factory final : public Firebird::IUdrFunctionFactoryImpl<Factory, ThrowStatusWrapper> {
public:
    Factory(std::vector<Field> ins, unsigned outLength, Body body)
        : m_ins(std::move(ins)), m_outLength(outLength), m_body(body)
    {
    }
    void dispose() override {}
    void setup(ThrowStatusWrapper* status, Firebird::IExternalContext*, Firebird::IRoutineMetadata*,
               Firebird::IMetadataBuilder* inBuilder, Firebird::IMetadataBuilder* outBuilder) override
    {
        Layout in = describe(status, inBuilder, m_ins);
        Layout out = describe(status, outBuilder, {{SQL_VARYING, m_outLength, kAscii}});
        const std::lock_guard lock(m_mutex);
        m_in = std::move(in);
        m_out = std::move(out);
    }
    Firebird::IExternalFunction* newItem(ThrowStatusWrapper*, Firebird::IExternalContext*,
                                         Firebird::IRoutineMetadata*) override
    {
        const std::lock_guard lock(m_mutex);
        return new Function(m_ins, m_in, m_out, m_outLength, m_body);
    }

private:
    const std::vector<Field> m_ins;
    const unsigned m_outLength;
    const Body m_body;
    std::mutex m_mutex;
    Layout m_in;
    Layout m_out;
};

// PBKDF2-HMAC-SHA256 of one 32-byte block. The HMAC's states after the padded key are
// made once and copied for each iteration, so an iteration costs two compressions: the
// same key as the library's general routine (a login's check runs 20,000 iterations) in
// about a third of its time.
void pbkdf2Sha256(const std::string& text, const std::string& salt, int iterations, unsigned char out[32])
{
    unsigned char key[SHA256_CBLOCK] = {};
    if (text.size() > sizeof key)
        SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), key);
    else
        std::memcpy(key, text.data(), text.size());
    unsigned char pad[SHA256_CBLOCK];
    SHA256_CTX inner, outer, c;
    for (std::size_t i = 0; i < sizeof pad; ++i)
        pad[i] = key[i] ^ 0x36;
    SHA256_Init(&inner);
    SHA256_Update(&inner, pad, sizeof pad);
    for (std::size_t i = 0; i < sizeof pad; ++i)
        pad[i] = key[i] ^ 0x5c;
    SHA256_Init(&outer);
    SHA256_Update(&outer, pad, sizeof pad);

    unsigned char u[SHA256_DIGEST_LENGTH];
    const unsigned char blockIndex[4] = {0, 0, 0, 1};
    c = inner;
    SHA256_Update(&c, salt.data(), salt.size());
    SHA256_Update(&c, blockIndex, sizeof blockIndex);
    SHA256_Final(u, &c);
    c = outer;
    SHA256_Update(&c, u, sizeof u);
    SHA256_Final(u, &c);
    std::memcpy(out, u, sizeof u);
    for (int n = 1; n < iterations; ++n) {
        c = inner;
        SHA256_Update(&c, u, sizeof u);
        SHA256_Final(u, &c);
        c = outer;
        SHA256_Update(&c, u, sizeof u);
        SHA256_Final(u, &c);
        for (std::size_t i = 0; i < sizeof u; ++i)
            out[i] ^= u[i];
    }
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(pad, sizeof pad);
    OPENSSL_cleanse(u, sizeof u);
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    OPENSSL_cleanse(&c, sizeof c);
}

// TARVIK_PBKDF2(TEXT, SALT, ITERATIONS): PBKDF2-HMAC-SHA256, 32 bytes as 64 hex digits.
std::optional<std::string> pbkdf2(ThrowStatusWrapper* status, const std::vector<Arg>& a)
{
    if (a[0].null || a[1].null || a[2].null)
        return std::nullopt;
    if (a[2].number < 1 || a[2].number > 10000000)
        fail(status, "TARVIK_PBKDF2: iteration count out of range");
    unsigned char key[32];
    pbkdf2Sha256(a[0].text, a[1].text, a[2].number, key);
    return toHex(key, sizeof key);
}

// TARVIK_RANDOM_HEX(BYTES): 1 to 64 random bytes from the system's generator, as hex.
std::optional<std::string> randomHex(ThrowStatusWrapper* status, const std::vector<Arg>& a)
{
    if (a[0].null || a[0].number < 1 || a[0].number > 64)
        fail(status, "TARVIK_RANDOM_HEX: byte count must be 1 to 64");
    unsigned char buf[64];
    if (RAND_bytes(buf, a[0].number) != 1)
        fail(status, "TARVIK_RANDOM_HEX: no random bytes");
    return toHex(buf, static_cast<std::size_t>(a[0].number));
}

// TARVIK_MD5_HEX(TEXT): MD5 of the UTF-8 bytes as 32 lowercase hex digits, the form in
// which the programs send passwords.
std::optional<std::string> md5Hex(ThrowStatusWrapper* status, const std::vector<Arg>& a)
{
    if (a[0].null)
        return std::nullopt;
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned len = 0;
    if (EVP_Digest(a[0].text.data(), a[0].text.size(), md, &len, EVP_md5(), nullptr) != 1)
        fail(status, "TARVIK_MD5_HEX: digest failed");
    return toHex(md, len);
}

Factory g_pbkdf2({{SQL_VARYING, 4000, kUtf8}, {SQL_VARYING, 128, kAscii}, {SQL_LONG, 4, 0}}, 64, pbkdf2);
Factory g_randomHex({{SQL_LONG, 4, 0}}, 128, randomHex);
Factory g_md5Hex({{SQL_VARYING, 4000, kUtf8}}, 32, md5Hex);

FB_BOOLEAN g_unloaded = FB_FALSE;

}  // namespace

extern "C" __attribute__((visibility("default"))) FB_BOOLEAN* FB_UDR_PLUGIN_ENTRY_POINT(
    Firebird::IStatus* status, FB_BOOLEAN* /*theirUnloadFlag*/, Firebird::IUdrPlugin* udrPlugin)
{
    ThrowStatusWrapper st(status);
    try {
        udrPlugin->registerFunction(&st, "tarvik_pbkdf2", &g_pbkdf2);
        udrPlugin->registerFunction(&st, "tarvik_random_hex", &g_randomHex);
        udrPlugin->registerFunction(&st, "tarvik_md5_hex", &g_md5Hex);
    } catch (const Firebird::FbException& e) {
        status->setErrors(e.getStatus()->getErrors());
    }
    return &g_unloaded;
}
