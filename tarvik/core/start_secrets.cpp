#include "tarvik/core/start_secrets.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>
#include <strings.h>

extern char** environ;

namespace tarvik {

namespace {

QByteArray& takenPassword()
{
    static QByteArray password;
    return password;
}

// volatile: the compiler may not drop a store to memory it sees no later read of.
void wipe(char* p, std::size_t n)
{
    volatile char* v = p;
    for (std::size_t i = 0; i < n; ++i)
        v[i] = 0;
}

} // namespace

void TakeStartSecrets(int& argc, char** argv)
{
    static const char kPrefix[] = "-pass=";
    const std::size_t prefixLen = sizeof kPrefix - 1;
    QByteArray fromArgs;
    bool inArgs = false;
    if (argc > 0 && argv) {
        // The kernel lays the arguments out one after another; the ones after a removed
        // argument move down over it, so the block shows no gap where it stood.
        char* blockEnd = argv[argc - 1] + std::strlen(argv[argc - 1]) + 1;
        int i = 1;
        while (i < argc) {
            if (::strncasecmp(argv[i], kPrefix, prefixLen) != 0) {
                ++i;
                continue;
            }
            fromArgs = QByteArray(argv[i] + prefixLen);
            inArgs = true;
            const std::size_t len = std::strlen(argv[i]) + 1;
            bool contiguous = true;
            for (int k = i; k + 1 < argc; ++k)
                contiguous = contiguous && argv[k + 1] == argv[k] + std::strlen(argv[k]) + 1;
            if (contiguous && i + 1 < argc) {
                char* const from = argv[i + 1];
                const std::size_t rest = static_cast<std::size_t>(blockEnd - from);
                std::memmove(argv[i], from, rest);
                for (int k = i + 1; k < argc; ++k)
                    argv[k] -= len;
                wipe(blockEnd - len, len);
                blockEnd -= len;
            } else {
                wipe(argv[i], len);
            }
            for (int k = i; k + 1 < argc; ++k)
                argv[k] = argv[k + 1];
            argv[argc - 1] = nullptr;
            --argc;
        }
    }
    QByteArray fromEnv;
    bool inEnv = false;
    for (char** e = environ; e && *e; ++e) {
        if (std::strncmp(*e, "TARVIK_PASS=", 12) == 0) {
            char* const entry = *e;
            fromEnv = QByteArray(entry + 12);
            inEnv = true;
            ::unsetenv("TARVIK_PASS");
            wipe(entry, std::strlen(entry));
            break;
        }
    }
    if (inArgs)
        takenPassword() = fromArgs;
    else if (inEnv)
        takenPassword() = fromEnv;
}

QString StartPassword()
{
    return QString::fromLocal8Bit(takenPassword());
}

} // namespace tarvik
