// The real program, crashed by a signal once its window is up, with core files allowed
// by its parent: it must die of the signal and leave no core with the passwords in it.
#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/accounts_file.h"
#include "tests/support/as_nobody.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder holding a copy of the program and a qd.mdb with one account in it, owned by
// the user the program will run as, so that a core file could be written there.
struct Folder {
    kestrune_test::TempFolder temp;
    fs::path dir = temp.path();
    uid_t uid = getuid();
    gid_t gid = getgid();

    Folder() {
        fs::copy_file(KESTRUNE_PROGRAM, dir / "kestrune");
        fs::permissions(dir / "kestrune", fs::perms(0755));
        kestrune_test::makeDatabase(dir / "qd.mdb",
                                    kestrune_test::accountSchema() +
                                        "INSERT INTO Vornhal VALUES (1,'user','','','','','','','',"
                                        "'mail-secret','password-secret','pay-secret');");
        // As root, run as nobody: a process that is not dumpable then shows the files
        // under its /proc entry owned by root instead of by its own user.
        if (getuid() == 0 && kestrune_test::nobodyUid() >= 0 && kestrune_test::nobodyGid() >= 0) {
            uid = static_cast<uid_t>(kestrune_test::nobodyUid());
            gid = static_cast<gid_t>(kestrune_test::nobodyGid());
            for (const auto& p : {dir, dir / "kestrune", dir / "qd.mdb"})
                if (chown(p.c_str(), uid, gid) != 0) throw std::runtime_error("chown");
        }
    }

    std::vector<std::string> cores() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().rfind("core", 0) == 0)
                found.push_back(entry.path().filename().string());
        return found;
    }
};

// Starts the program in the folder with core files of any size allowed.
pid_t launch(const Folder& folder) {
    const pid_t child = fork();
    if (child != 0) return child;
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    const bool ready =
        setrlimit(RLIMIT_CORE, &unlimited) == 0 &&
        (getuid() == folder.uid ||
         (setgroups(0, nullptr) == 0 && setresgid(folder.gid, folder.gid, folder.gid) == 0 &&
          setresuid(folder.uid, folder.uid, folder.uid) == 0)) &&
        chdir(folder.dir.c_str()) == 0;
    if (!ready) _exit(126);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("HOME", folder.dir.c_str(), 1);
    // A sanitized build: let the signal end the process as it would any other, and let
    // the program alone decide about its core.
    const char* asan = getenv("ASAN_OPTIONS");
    const std::string options =
        std::string(asan ? asan : "") + ":handle_segv=0:handle_abort=0:disable_coredump=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    execl("./kestrune", "kestrune", static_cast<char*>(nullptr));
    _exit(127);
}

bool holdsTheDatabase(pid_t pid) {
    const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fds, error)) {
        const auto target = fs::read_symlink(entry.path(), error);
        if (!error && target.filename() == "qd.mdb") return true;
    }
    return false;
}

char state(pid_t pid) {
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const auto end = stat.rfind(')');
    return end == std::string::npos || end + 2 >= stat.size() ? '?' : stat[end + 2];
}

// The window is up once the program has read its database and sleeps in its event loop.
bool waitForWindow(pid_t pid) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(30);
    int asleep = 0;
    while (steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        asleep = holdsTheDatabase(pid) && state(pid) == 'S' ? asleep + 1 : 0;
        if (asleep == 10) return true;
        std::this_thread::sleep_for(milliseconds(20));
    }
    return false;
}

std::string limitLine(pid_t pid) {
    std::istringstream limits(readFile("/proc/" + std::to_string(pid) + "/limits"));
    for (std::string line; std::getline(limits, line);)
        if (line.rfind("Max core file size", 0) == 0) return line;
    return {};
}

class ProgramCrashTest : public testing::TestWithParam<int> {};

TEST_P(ProgramCrashTest, DiesOfTheSignalWithoutACoreFile) {
    const int signal = GetParam();
    const std::string pattern = readFile("/proc/sys/kernel/core_pattern");
    RecordProperty("core_pattern", pattern);
    Folder folder;
    const pid_t pid = launch(folder);
    ASSERT_TRUE(waitForWindow(pid)) << "the window did not come up";

    std::istringstream limit(limitLine(pid));
    std::string max, core, file, size, soft, hard;
    limit >> max >> core >> file >> size >> soft >> hard;
    EXPECT_EQ(soft, "0");
    EXPECT_EQ(hard, "0");
    if (folder.uid != 0) {
        struct stat entry {};
        ASSERT_EQ(stat(("/proc/" + std::to_string(pid) + "/stat").c_str(), &entry), 0);
        EXPECT_EQ(entry.st_uid, 0u) << "the process is dumpable";
    }

    ASSERT_EQ(kill(pid, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_FALSE(WCOREDUMP(status));
    EXPECT_EQ(folder.cores(), std::vector<std::string>{}) << "core_pattern " << pattern;
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramCrashTest, testing::Values(SIGSEGV, SIGABRT),
                         [](const testing::TestParamInfo<int>& p) {
                             return std::string(sigabbrev_np(p.param));
                         });

}  // namespace
