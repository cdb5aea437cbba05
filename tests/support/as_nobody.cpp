/*
 * Runs a function in a forked child under the user nobody and hands its text back through a pipe.
 * The parent reads to the end of the pipe and then collects the exit status. No value comes back
 * when the user or group is missing or root could not be given up; an abnormal end comes back as a
 * text with the status.
 */
#include "tests/support/as_nobody.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace kestrune_test {
namespace {

constexpr int kCannotDrop = 3;

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    // A pipe may take only part of the text at a time.
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

}  // namespace

int nobodyUid() {
    const passwd* user = getpwnam("nobody");
    return user ? static_cast<int>(user->pw_uid) : -1;
}

int nobodyGid() {
    const group* g = getgrnam("nogroup");
    if (g == nullptr) g = getgrnam("nobody");
    return g ? static_cast<int>(g->gr_gid) : -1;
}

std::optional<std::string> runAsNobody(const std::function<std::string()>& body) {
    const int uid = nobodyUid(), gid = nobodyGid();
    if (uid < 0 || gid < 0) return std::nullopt;
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        close(channel[0]);
        // An unprivileged process meets file modes as it is.
        const bool dropped =
            geteuid() != 0 || (setgroups(0, nullptr) == 0 && setresgid(gid, gid, gid) == 0 &&
                               setresuid(uid, uid, uid) == 0);
        // Groups change before the user id, because a process that is no longer root may not
        // change them. A child that was not root to begin with keeps its own user.
        if (!dropped) _exit(kCannotDrop);
        writeAll(channel[1], body());
        // No destructors: the parent's test still owns the folder and the objects.
        _exit(0);
    }
    // The reader sees the end of the pipe only when every write end is closed, this one included.
    close(channel[1]);
    // Reading comes before waitpid: a child with more text than the pipe holds would wait for a
    // reader and never exit.
    const std::string report = readAll(channel[0]);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child ended abnormally, status " + std::to_string(status);
    return report;
}

}  // namespace kestrune_test
