#pragma once

#include <filesystem>
#include <string>

#include "tests/support/second_connection.h"

namespace kestrune_test {

// The account table as the program's database holds it: the text of schema/vornhal.sql.
std::string accountSchema();

// Creates file and runs schema in it.
void makeDatabase(const std::filesystem::path& file, const std::string& schema = accountSchema());

// Account number with field f (1 to 11) "<tag>-f<f>".
Row account(int number, const std::string& tag);
// Inserts accounts 1..count into the table, account n as account(n, "a<n>").
void insertAccounts(const std::filesystem::path& file, int count);

// Writes target anew: the account table, then accounts 1..count with all twelve fields
// filled with texts of the register's lengths, CJK included. Built aside and moved in
// whole. Throws on any failure.
void writeAccountsFile(const std::filesystem::path& target, int count);

}  // namespace kestrune_test
