// A second start on a data folder in use and the game running there: the request over the
// folder's socket raises the running game's window; nothing else does, and nothing of it
// can make the running game do more.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SecondStart.h"
#include "platform/socket/UnixSocketSecondStart.h"
#include "support/FakeWindow.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;
using testing::FakeWindow;

// Gives each test a fresh folder and two helpers: one sends arbitrary datagrams past
// AskRunningGameForward, the other counts this process's open descriptors to show leaks.
class SecondStartTest : public testing::PlatformFixture {
protected:
    fs::path Socket() const { return folder / std::string(kSecondStartSocket); }
    // A datagram of any bytes, as another program could send it; with `file` passed along.
    bool SendRaw(const std::string& bytes, int file = -1) const {
        const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = Socket().string();
        // Copies the terminating zero as well. There is no length check, so the folder's path has
        // to be short enough for sun_path.
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        // The const_cast is needed because iovec has a plain pointer for both directions; sending
        // only reads from it.
        iovec piece{const_cast<char*>(bytes.data()), bytes.size()};
        msghdr message{};
        message.msg_name = &address;
        message.msg_namelen = sizeof address;
        message.msg_iov = &piece;
        message.msg_iovlen = 1;
        // Aligned as a cmsghdr because the header is written straight into it. CMSG_SPACE counts
        // the padding for the whole buffer, while CMSG_LEN below leaves out the padding at the
        // end.
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        if (file >= 0) {
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            cmsghdr* c = CMSG_FIRSTHDR(&message);
            c->cmsg_level = SOL_SOCKET;
            c->cmsg_type = SCM_RIGHTS;
            c->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(c), &file, sizeof file);
        }
        // A full queue makes the send fail instead of blocking the test. An empty datagram counts
        // as sent, since sendmsg then returns 0, which equals its size.
        const bool sent = sendmsg(fd, &message, MSG_DONTWAIT) == static_cast<ssize_t>(bytes.size());
        close(fd);
        return sent;
    }
    static int OpenFiles() {
        int n = 0;
        // The iterator's own descriptor is counted too. It is there on each call, so two counts
        // can still be compared.
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
        return n;
    }

    testing::TempFolder folder;
};

TEST_F(SecondStartTest, ARequestRaisesTheRunningWindowOnceAFrame) {
    auto listener = ListenForSecondStarts(folder.Path());
    ASSERT_NE(listener, nullptr) << (infos.empty() ? "" : infos.back());
    EXPECT_EQ(fs::status(Socket()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    FakeWindow window;
    listener->Serve(window);
    // Serve has to return at once when nothing is waiting, as it is called from the frame loop.
    EXPECT_EQ(window.raises, 0) << "nothing asked";

    ASSERT_TRUE(AskRunningGameForward(folder.Path()));
    ASSERT_TRUE(AskRunningGameForward(folder.Path()));
    listener->Serve(window);
    EXPECT_EQ(window.raises, 1) << "two starts in one frame: one raise";
    // One entry for two requests: they share the log line as well as the raise, and listening
    // itself logged nothing.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0], "second start: asked to come forward; the window is raised");
    EXPECT_TRUE(errors.empty());

    // Headless: asked, and nothing to raise.
    FakeWindow headless(false);
    ASSERT_TRUE(AskRunningGameForward(folder.Path()));
    listener->Serve(headless);
    EXPECT_EQ(infos.back(),
              "second start: asked to come forward; there is no window to raise here");

    // The socket goes with the game that listened.
    listener.reset();
    // Asks about the name itself without following links, so a dangling link left there would
    // count as still existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Socket())));
    EXPECT_FALSE(AskRunningGameForward(folder.Path()));
}

TEST_F(SecondStartTest, AnythingButTheRequestIsDroppedWithOneLineEach) {
    auto listener = ListenForSecondStarts(folder.Path());
    ASSERT_NE(listener, nullptr);
    // Taken after the listener has opened its socket and before the extra file is opened, so it is
    // the number to come back to once that file is closed.
    const int before = OpenFiles();
    const int passed = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const std::string request(kComeForwardRequest);
    // The last two cases begin with the complete request, so comparing only the start of a
    // datagram, or accepting one that was cut on receipt, would let them through.
    const struct {
        const char* what;
        std::string bytes;
        int file;
    } cases[] = {
        {"empty", "", -1},
        {"another text", "zorbel: open /etc/passwd\n", -1},
        {"the request cut short", request.substr(0, request.size() - 1), -1},
        {"the request and more", request + "rm -rf ~\n", -1},
        {"far too long", request + std::string(100'000, 'x'), -1},
    };
    FakeWindow window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared each round so that exactly one line can be asked of each datagram.
        errors.clear();
        ASSERT_TRUE(SendRaw(c.bytes, c.file));
        listener->Serve(window);
        EXPECT_EQ(window.raises, 0);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("ignored: it is not a request to come forward"), std::string::npos)
            << errors[0];
    }
    // A file passed along with the request is closed, never kept: the raise alone happens.
    ASSERT_TRUE(SendRaw(request, passed));
    // The datagram holds its own reference to the file, so closing this one first is fine. If
    // Serve kept the descriptor it receives, the count below would be one higher than before.
    close(passed);
    listener->Serve(window);
    EXPECT_EQ(window.raises, 1);
    EXPECT_EQ(OpenFiles(), before);
}

TEST_F(SecondStartTest, WhatAKilledRunLeftIsReplacedAndAnythingElseIsLeftAlone) {
    {
        SCOPED_TRACE("a socket of a killed run");
        const int stale = socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, Socket().c_str(), Socket().string().size() + 1);
        ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Closing does not remove the name that bind created, so the folder looks as it does after
        // a run that was killed before it could clean up.
        close(stale);
        EXPECT_FALSE(AskRunningGameForward(folder.Path())) << "no one listens there";
        auto listener = ListenForSecondStarts(folder.Path());
        ASSERT_NE(listener, nullptr);
        ASSERT_TRUE(AskRunningGameForward(folder.Path()));
        FakeWindow window;
        listener->Serve(window);
        EXPECT_EQ(window.raises, 1);
    }
    {
        SCOPED_TRACE("a file of the player's under that name");
        // The listener of the block above is gone and took its socket along, so this creates an
        // ordinary file under the free name.
        std::ofstream(Socket()) << "mine";
        infos.clear();
        // Refusing to listen is reported as information, not as an error, and the file's content
        // must survive.
        EXPECT_EQ(ListenForSecondStarts(folder.Path()), nullptr);
        ASSERT_EQ(infos.size(), 1u);
        EXPECT_NE(infos[0].find("a file that is not a socket is there"), std::string::npos);
        std::ifstream in(Socket());
        std::string kept;
        in >> kept;
        EXPECT_EQ(kept, "mine");
        EXPECT_FALSE(AskRunningGameForward(folder.Path()));
    }
}

TEST_F(SecondStartTest, AFolderOfAnyLengthIsListenedOn) {
    // The folder name alone is 120 characters, more than the 108 bytes Linux has in sun_path, so
    // neither side can simply copy the full path into an address.
    const fs::path deep = folder / std::string(120, 'd') / "zorbel";
    fs::create_directories(deep);
    auto listener = ListenForSecondStarts(deep);
    ASSERT_NE(listener, nullptr) << (infos.empty() ? "" : infos.back());
    // Looks under the full path, so a socket made under some shorter name elsewhere would not
    // pass.
    EXPECT_TRUE(fs::is_socket(deep / std::string(kSecondStartSocket)));
    ASSERT_TRUE(AskRunningGameForward(deep));
    FakeWindow window;
    listener->Serve(window);
    EXPECT_EQ(window.raises, 1);
}

TEST_F(SecondStartTest, AnotherUserCannotAsk) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to start as another user";
    auto listener = ListenForSecondStarts(folder.Path());
    ASSERT_NE(listener, nullptr);
    // Even with the folder open to everyone, the socket is its owner's alone.
    fs::permissions(folder.Path(), fs::perms::all);
    const pid_t pid = fork();
    if (pid == 0) {
        // The group is changed first: once the user is no longer root, setgid is not allowed any
        // more. Exit code 2 stands for a failed change, so that it is not taken for a refused
        // request.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        // Leaves with _exit so that the child runs no destructors or test code of its copy of the
        // process; the copied listener could otherwise remove the parent's socket.
        _exit(AskRunningGameForward(folder.Path()) ? 1 : 0);
    }
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    FakeWindow window;
    // Checked from the receiving side too: no request is waiting in the socket, whatever the
    // child's exit code says.
    listener->Serve(window);
    EXPECT_EQ(window.raises, 0);
}

}  // namespace
}  // namespace zorbel
