// make_accounts_file TARGET COUNT: writes TARGET anew with COUNT accounts.
#include <cstdio>
#include <exception>
#include <string>

#include "tests/support/accounts_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_accounts_file TARGET COUNT\n");
        return 2;
    }
    try {
        // std::stoi throws when COUNT does not start with a number or does not fit an int, so that
        // ends in the handler below with exit code 1.
        kestrune_test::writeAccountsFile(argv[1], std::stoi(argv[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_accounts_file: %s\n", e.what());
        return 1;
    }
    return 0;
}
