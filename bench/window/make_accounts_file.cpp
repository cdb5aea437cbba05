// make_accounts_file SCHEMA.sql TARGET COUNT: writes TARGET anew with COUNT accounts.
#include <cstdio>
#include <exception>
#include <string>

#include "accounts_file.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_accounts_file SCHEMA.sql TARGET COUNT\n");
        return 2;
    }
    try {
        kestrune_bench::writeAccountsFile(argv[1], argv[2], std::stoi(argv[3]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_accounts_file: %s\n", e.what());
        return 1;
    }
    return 0;
}
