// The program killed at random points of a long run of saves, adds and deletes: the file
// stays whole, and every account is as it was before or after each change, never between.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "fault_files.h"
#include "tests/register/register_fixture.h"

namespace kestrune_test {
namespace {

// Each account by number: the tag that all eleven of its fields carry.
using Tags = std::map<long, std::string>;
// The tag of an account whose fields are all NULL, as an add leaves it.
constexpr const char* kFresh = "<null>";
constexpr const char* kHalf = "<half-written>";

// Reads the whole table into tags, one per account, so that two states can be compared with ==.
Tags storedTags(const std::filesystem::path& file) {
    Tags tags;
    for (const auto& row : SecondConnection(file).rows("SELECT * FROM Vornhal")) {
        // The tag ends at the colon: a field s7-12:xxx gives s7-12. Text without a colon is taken
        // whole.
        std::string tag = row[1] ? row[1]->substr(0, row[1]->find(':')) : kFresh;
        // Whole fields are compared, not just their tags, so a field with the right tag but
        // shorter padding, or a NULL beside text, also counts as half-written.
        for (int f = 2; f <= 11; ++f)
            if (row[f] != row[1]) tag = kHalf;
        tags[std::stol(row[0].value_or("-1"))] = tag;
    }
    return tags;
}

std::string describe(const Tags& tags) {
    std::string text;
    for (const auto& [number, tag] : tags) text += std::to_string(number) + "=" + tag + " ";
    return text;
}

// One change as the worker logged it.
struct Change {
    std::string kind;  // save, add, delete
    long number = 0;   // the account; for an add, the number it received
    std::string tag;
    bool done = false;
};

// Each starting line opens a change and a done line closes the latest one, so the order of the log
// is kept. The line "save 12 s7-3" gives kind save, number 12 and tag s7-3.
std::vector<Change> readLog(const std::filesystem::path& log, std::vector<std::string>& boxes) {
    std::vector<Change> changes;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "box") {
            boxes.push_back(line);
        } else if (word == "done" && !changes.empty()) {
            changes.back().done = true;
            // An add learns its number only once it is stored, so "add" followed by "done 21"
            // gives number 21.
            if (changes.back().kind == "add") words >> changes.back().number;
        } else {
            // An add line has no further words; its number stays 0 until the done line.
            Change change{word, 0, "", false};
            words >> change.number >> change.tag;
            changes.push_back(change);
        }
    }
    return changes;
}

// Replays one change on the expected table. Deleting an account that is already gone alters
// nothing.
void applyChange(Tags& tags, const Change& change) {
    // A save finds its account by number, and stores nothing when it is gone.
    if (change.kind == "save" && tags.contains(change.number)) tags[change.number] = change.tag;
    if (change.kind == "add") tags[change.number] = kFresh;
    if (change.kind == "delete") tags.erase(change.number);
}

// Whether the table shows the interrupted change whole, or not at all.
bool wholeOrAbsent(const Tags& before, Change change, const Tags& now) {
    if (now == before) return true;
    // An add cut short never logged its number, so it is taken from the table: there must be
    // exactly one row more, numbered above all earlier ones. If 20 was the highest before, a new
    // 21 or 22 passes, a new 7 does not.
    if (change.kind == "add") {
        if (now.size() != before.size() + 1) return false;
        change.number = now.rbegin()->first;
        if (!before.empty() && change.number <= before.rbegin()->first) return false;
    }
    Tags after = before;
    applyChange(after, change);
    return now == after;
}

pid_t startWorker(const std::filesystem::path& dir, const std::filesystem::path& log,
                  unsigned seed) {
    // The strings are built before the fork, which leaves the child nothing to do but exec.
    const std::string worker = FAULTS_WORKER, folder = dir.string(), logPath = log.string(),
                      seedText = std::to_string(seed);
    const pid_t child = fork();
    if (child == 0) {
        execl(worker.c_str(), worker.c_str(), folder.c_str(), logPath.c_str(), seedText.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and buffers copied from the
        // test process, and status 127 then fails the SIGKILL check in the test.
        _exit(127);
    }
    return child;
}

using KilledTest = RegisterTest;

TEST_F(KilledTest, EveryChangeIsWholeOrAbsentAfterSigkill) {
    createDatabase("");
    {
        SecondConnection peer(file());
        for (int n = 1; n <= 20; ++n) {
            std::string sql = "INSERT INTO Vornhal VALUES (" + std::to_string(n);
            for (int f = 1; f <= 11; ++f) sql += ",'init" + std::to_string(n) + ":'";
            peer.exec(sql + ")");
        }
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto log = dir_ / "worker.log";

    Tags tags = storedTags(file());
    int rounds = 0, interrupted = 0, landed = 0, inTransaction = 0, changes = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (; rounds < 30 && std::chrono::steady_clock::now() < deadline; ++rounds) {
        // The worker appends to its log, so an old one would have its changes replayed a second
        // time.
        std::filesystem::remove(log);
        // A different seed for each round keeps the save tags of one round apart from those of the
        // next.
        const pid_t worker = startWorker(dir_, log, seed + static_cast<unsigned>(rounds));
        ASSERT_GT(worker, 0);
        // Waits 20 to 419 ms, far below the worker's own limit of 30 seconds. The kill may come
        // before the first change, so the log can be empty.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 400));
        kill(worker, SIGKILL);
        int status = 0;
        // Once the worker is reaped its file locks are gone, and the file can be inspected.
        waitpid(worker, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the worker ended by itself, status " << status;

        std::vector<std::string> boxLines;
        const auto logged = readLog(log, boxLines);
        EXPECT_EQ(boxLines, std::vector<std::string>{});
        // A journal left behind: the kill came inside a write transaction.
        const auto journal = dir_ / "qd.mdb-journal";
        // Looked at before a connection reads the file, because SQLite then rolls a hot journal
        // back and clears it away.
        if (std::filesystem::exists(journal) && std::filesystem::file_size(journal) > 0)
            ++inTransaction;
        ASSERT_EQ(integrity(file()), "ok") << "round " << rounds;
        const Tags now = storedTags(file());
        // The finished changes are replayed first, so that tags holds the state just before the
        // interrupted one.
        for (const auto& change : logged) {
            if (!change.done) break;  // only the last can be cut short
            applyChange(tags, change);
            ++changes;
        }
        if (!logged.empty() && !logged.back().done) {
            ++interrupted;
            const auto& change = logged.back();
            ASSERT_TRUE(wholeOrAbsent(tags, change, now))
                << "round " << rounds << ", " << change.kind << " " << change.number
                << "\nbefore: " << describe(tags) << "\nnow:    " << describe(now);
            // The change was stored, but the kill came before its done line.
            if (now != tags) ++landed;
            // Both outcomes are valid, so the next round builds on the one that was found.
            tags = now;
        }
        // This is the real comparison for a round whose last change was finished; after an
        // interrupted one it holds by the assignment above.
        ASSERT_EQ(describe(now), describe(tags)) << "round " << rounds;
    }
    std::cout << rounds << " rounds, " << changes << " changes done; " << interrupted
              << " kills inside a change, " << landed << " of them after it was stored, "
              << inTransaction << " inside its transaction\n";
    // Too few rounds, or no finished change, would mean that the run had proved little.
    EXPECT_GE(rounds, 10);
    EXPECT_GT(changes, 0);
}

}  // namespace
}  // namespace kestrune_test
