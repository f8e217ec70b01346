/*
 * Lets a second start of the game ask the running one to come to the front, through a socket file
 * in a folder both know. The running side binds the socket, and from then on its listener empties
 * the queue whenever it is served, raising the window when a valid request was among the
 * datagrams. The asking side sends one datagram and learns just whether it was queued. Both sides
 * build the address the same way, so they meet at the same file even when the folder's path is too
 * long for a socket address.
 */
#include "platform/socket/UnixSocketSecondStart.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/PathText.h"

namespace zorbel {
namespace {

// A flood waits in the socket's queue, never in a frame.
constexpr int kMostPerFrame = 16;

// The socket file of a folder, reached through the folder's descriptor when its path is
// longer than an address holds.
struct SocketPlace {
    // Owned by this struct while not negative; setting it to -1 hands the descriptor to someone
    // else.
    int folder = -1;
    sockaddr_un address{};
    std::filesystem::path file;

    // An address that goes through /proc/self/fd resolves only while the descriptor is open, so
    // the place must outlive the bind or sendto that uses it.
    ~SocketPlace() {
        if (folder >= 0) close(folder);
    }
    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&address); }
    static constexpr socklen_t kLength = sizeof(sockaddr_un);
};

// Fills in `place` and returns none on success; a returned string is the reason for failure. The
// file path is set first, so the caller can name it in a log line even then.
std::optional<std::string> Locate(const std::filesystem::path& folder, SocketPlace& place) {
    place.file = folder / kSecondStartSocket;
    // O_PATH: the folder is found, nothing in it is opened or touched.
    place.folder = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (place.folder < 0) return std::string(std::strerror(errno));
    std::string path = place.file.string();
    // The path needs room for its closing zero: with Linux's 108-byte sun_path, 107 characters
    // still fit and 108 take the detour. Through descriptor 5 the path becomes
    // /proc/self/fd/5/zorbel.sock, 27 characters however deep the folder is.
    if (path.size() >= sizeof place.address.sun_path) {
        path =
            "/proc/self/fd/" + std::to_string(place.folder) + "/" + std::string(kSecondStartSocket);
    }
    place.address.sun_family = AF_UNIX;
    std::memcpy(place.address.sun_path, path.c_str(), path.size() + 1);
    return std::nullopt;
}

// Owns the bound socket and the folder's descriptor. The inode noted after binding lets the
// destructor recognise its own socket file.
class UnixSocketListener final : public SecondStartListener {
public:
    UnixSocketListener(int socket, int folder, std::filesystem::path file, ino_t inode)
        : socket_(socket), folder_(folder), file_(std::move(file)), inode_(inode) {}
    ~UnixSocketListener() override {
        close(socket_);
        // Only the file this run made: the lock keeps any other game out, but a file put in
        // its place by hand is not ours to remove.
        struct stat now {};
        const std::string name(kSecondStartSocket);
        if (fstatat(folder_, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_ino == inode_ && S_ISSOCK(now.st_mode)) {
            unlinkat(folder_, name.c_str(), 0);
        }
        close(folder_);
    }
    UnixSocketListener(const UnixSocketListener&) = delete;
    UnixSocketListener& operator=(const UnixSocketListener&) = delete;

    // Several requests waiting together raise the window once. Dropped datagrams count towards the
    // limit too, and what is left over waits for the next call.
    void Serve(RaisableWindow& window) override {
        bool asked = false;
        for (int i = 0; i < kMostPerFrame; ++i) {
            const auto request = Receive();
            if (!request) break;
            asked = asked || *request;
        }
        if (!asked) return;
        LogInfo(window.Raise()
                    ? "second start: asked to come forward; the window is raised"
                    : "second start: asked to come forward; there is no window to raise here");
    }

private:
    // One datagram: true for a valid request, false for one dropped (with its line); none
    // when nothing is waiting.
    std::optional<bool> Receive() {
        char bytes[64];
        // Room for the sender's credentials and a few descriptors; the kernel discards descriptors
        // that do not fit.
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred)) + CMSG_SPACE(4 * sizeof(int))];
        iovec piece{bytes, sizeof bytes};
        msghdr message{};
        message.msg_iov = &piece;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        // MSG_TRUNC makes the result the datagram's real length, even beyond the buffer: 100 bytes
        // sent give n = 100 with 64 of them stored.
        const ssize_t n = recvmsg(socket_, &message, MSG_DONTWAIT | MSG_TRUNC | MSG_CMSG_CLOEXEC);
        if (n < 0) {
            // An empty queue or an interrupted call is no failure. Others are logged once, since
            // this runs again and again and would repeat the line.
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && !failed_) {
                failed_ = true;
                LogError("second start: " + Quote(file_) + " cannot be read (" +
                         std::strerror(errno) + "); a second start no longer raises the window");
            }
            return std::nullopt;
        }
        std::optional<ucred> sender;
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level != SOL_SOCKET) continue;
            if (c->cmsg_type == SCM_CREDENTIALS && c->cmsg_len == CMSG_LEN(sizeof(ucred))) {
                ucred found{};
                std::memcpy(&found, CMSG_DATA(c), sizeof found);
                sender = found;
            } else if (c->cmsg_type == SCM_RIGHTS) {
                // Files sent along are never used: closed at once.
                const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                // The header's own length is taken off first: on 64-bit Linux a cmsg_len of 24
                // less 16 leaves 8 bytes, two descriptors.
                for (size_t k = 0; k < count; ++k) {
                    int fd = -1;
                    std::memcpy(&fd, CMSG_DATA(c) + k * sizeof(int), sizeof fd);
                    if (fd >= 0) close(fd);
                }
            }
        }
        if (!sender || sender->uid != getuid()) {
            LogError("second start: a message on " + Quote(file_) + " from " +
                     (sender ? "user " + std::to_string(sender->uid)
                             : std::string("an unknown sender")) +
                     " ignored: only this game's user may ask");
            return false;
        }
        // The view must stop at the buffer's end, because n can be larger. An empty datagram gives
        // an empty view and is dropped below as no request.
        const std::string_view got(bytes, static_cast<size_t>(n) < sizeof bytes ? n : sizeof bytes);
        if ((message.msg_flags & MSG_TRUNC) || got != kComeForwardRequest) {
            LogError("second start: a message of " + std::to_string(n) + " bytes on " +
                     Quote(file_) + " ignored: it is not a request to come forward");
            return false;
        }
        return true;
    }

    int socket_;
    int folder_;
    std::filesystem::path file_;
    ino_t inode_;
    bool failed_ = false;
};

}  // namespace

// Returns null, after logging why, when no listener can be set up; the game then runs on without
// one.
std::unique_ptr<SecondStartListener> ListenForSecondStarts(const std::filesystem::path& folder) {
    SocketPlace place;
    const auto without = [&place](const std::string& why) {
        LogInfo("second start: no listener at " + Quote(place.file) + " (" + why +
                "); a second start will not raise this window");
        return nullptr;
    };
    if (const auto why = Locate(folder, place)) return without(*why);
    const std::string name(kSecondStartSocket);
    // What a killed run left behind: this run holds the folder's lock, so no game listens
    // on it. Anything but a socket under that name is left alone.
    struct stat found {};
    if (fstatat(place.folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISSOCK(found.st_mode)) return without("a file that is not a socket is there");
        // bind fails when the name already exists, so the old socket file has to go first.
        if (unlinkat(place.folder, name.c_str(), 0) != 0) return without(std::strerror(errno));
    }
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return without(std::strerror(errno));
    const int on = 1;
    // SO_PASSCRED is set before bind, so the kernel attaches credentials from the first datagram
    // on; Receive drops those without them. The last step reads the new file's inode for the
    // destructor.
    if (setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0 ||
        bind(fd, place.Address(), SocketPlace::kLength) != 0 ||
        fchmodat(place.folder, name.c_str(), S_IRUSR | S_IWUSR, 0) != 0 ||
        fstatat(place.folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        // Copied before close, which may change errno.
        const std::string why = std::strerror(errno);
        close(fd);
        return without(why);
    }
    // The listener takes over the folder's descriptor; without the -1, `place` would close it on
    // return.
    const int kept = place.folder;
    place.folder = -1;
    return std::make_unique<UnixSocketListener>(fd, kept, place.file, found.st_ino);
}

// True means the request was queued at a listening socket, not that the window was raised. A
// missing file, a socket nobody listens on or a full queue gives false without waiting.
bool AskRunningGameForward(const std::filesystem::path& folder) {
    SocketPlace place;
    if (Locate(folder, place)) return false;
    const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const ssize_t sent = sendto(fd, kComeForwardRequest.data(), kComeForwardRequest.size(),
                                MSG_DONTWAIT | MSG_NOSIGNAL, place.Address(), SocketPlace::kLength);
    close(fd);
    return sent == static_cast<ssize_t>(kComeForwardRequest.size());
}

}  // namespace zorbel
