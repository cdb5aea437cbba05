// make_database SCHEMA.sql TARGET: creates TARGET as an empty SQLite database holding
// the schema, readable and writable by its owner alone. An existing TARGET is left as is.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool readFile(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

bool createEmpty(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool applySchema(const std::string& path, const std::string& schema) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) std::fprintf(stderr, "make_database: %s\n", db ? sqlite3_errmsg(db) : "no memory");
    sqlite3_close(db);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_database SCHEMA.sql TARGET\n");
        return 2;
    }
    const std::string target = argv[2];
    if (::access(target.c_str(), F_OK) == 0) return 0;

    std::string schema;
    if (!readFile(argv[1], schema)) {
        std::fprintf(stderr, "make_database: cannot read %s\n", argv[1]);
        return 1;
    }
    // Built aside and moved in whole, so a failed build leaves no half-made file.
    const std::string partial = target + ".partial";
    ::unlink(partial.c_str());
    if (!createEmpty(partial) || !applySchema(partial, schema) ||
        ::rename(partial.c_str(), target.c_str()) != 0) {
        ::unlink(partial.c_str());
        std::fprintf(stderr, "make_database: cannot make %s\n", target.c_str());
        return 1;
    }
    return 0;
}
