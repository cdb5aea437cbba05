/*
 * Builds one SQL script for the account table and its numbered rows, then hands it to makeDatabase
 * in a single call.
 */
#include "db_test_support.h"

#include "tests/support/accounts_file.h"

namespace dbtest {

void makeAccountsFile(const std::string& path, int accounts) {
    std::string sql = kestrune_test::accountSchema() + "BEGIN;";
    for (int i = 1; i <= accounts; ++i) {
        const std::string n = std::to_string(i);
        // The day stays one digit: account 8 gets 09 and account 9 wraps to 01.
        sql += "INSERT INTO Vornhal VALUES (" + n + ", 'user" + n + "', '" + n + "0', '2009-03-0" +
               std::to_string(i % 9 + 1) + "', NULL, '', 'remark " + n + "', '1390000" + n +
               "', 'm" + n + "@example.com', 'mp" + n + "', 'pw" + n + "', 'pay" + n + "');";
    }
    kestrune_test::makeDatabase(path, sql + "COMMIT;");
}

}  // namespace dbtest
