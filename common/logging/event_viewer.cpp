/*
 * Delivers one text per connection to a viewer process of the same user over a local stream
 * socket. The path is worked out anew for each message from a folder that passes an ownership and
 * mode test; without such a folder, or without a listener, the text is dropped silently. After
 * sending, the code closes its writing side and waits for the viewer to close the other.
 */
#include "common/logging/event_viewer.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A folder of ours, not reachable by other users.
bool privateFolder(const QByteArray& dir)
{
    // lstat does not follow a symbolic link, so a link in place of the folder fails the directory
    // test.
    struct stat st {};
    if (::lstat(dir.constData(), &st) != 0)
        return false;
    // No permission bit for group or others may be set: 0755 leaves 055 and is refused, 0700
    // leaves 0.
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QByteArray viewerFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && privateFolder(runtime))
        return runtime;
    const QByteArray own = "/tmp/tarvik-" + QByteArray::number(::getuid());
    // The folder may remain from an earlier call. Its owner and mode are unknown then, hence the
    // test on return.
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return privateFolder(own) ? own : QByteArray();
}

// Keep it at 1000 or more: the send limit divides it by 1000 to whole seconds, and a limit of zero
// means waiting without end.
constexpr int kViewerWaitMs = 2000;

} // namespace

QString eventViewerSocketPath()
{
    const QByteArray dir = viewerFolder();
    if (dir.isEmpty())
        return {};
    return QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(kEventViewerClass);
}

void SendToEventViewer(const QString& text)
{
    try {
        const QByteArray path = eventViewerSocketPath().toLocal8Bit();
        sockaddr_un addr{};
        // A path as long as the field is refused too, which leaves room for the closing zero that
        // addr{} has set.
        if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof addr.sun_path)
            return;
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.constData(), static_cast<std::size_t>(path.size()));

        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return;
        // A viewer that stops reading must not hold the sender: every step is bounded.
        const timeval limit{kViewerWaitMs / 1000, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd);
            return;
        }
        // UTF-16 little-endian, as the viewer's message record carries it.
        QByteArray payload((text.size() + 1) * 2, '\0');
        // U+0416 is stored as 16 04. The last two bytes stay zero from the fill and end the text.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = text.at(i).unicode();
            payload[2 * i] = static_cast<char>(u & 0xFF);
            payload[2 * i + 1] = static_cast<char>(u >> 8);
        }
        qsizetype done = 0;
        while (done < payload.size()) {
            // MSG_NOSIGNAL turns a viewer that closed early into an error return; otherwise
            // SIGPIPE could end the process.
            const ssize_t n =
                ::send(fd, payload.constData() + done, static_cast<size_t>(payload.size() - done), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            done += n;
        }
        // The message ends with our side; the viewer has handled it when it closes its own.
        ::shutdown(fd, SHUT_WR);
        // Incoming bytes are thrown away. recv returns 0 once the viewer has closed, and each poll
        // waits at most two seconds, anew after every chunk.
        pollfd p{fd, POLLIN, 0};
        char sink[64];
        while (::poll(&p, 1, kViewerWaitMs) > 0 && ::recv(fd, sink, sizeof sink, 0) > 0) {
        }
        ::close(fd);
    } catch (...) {
    }
}
