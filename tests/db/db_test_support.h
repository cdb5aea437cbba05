#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "tests/support/recording_error_box.h"
#include "tests/support/second_connection.h"
#include "tests/support/temp_folder.h"

namespace dbtest {

// A file with the account table and accounts numbered 1.. with user names user1, ...
void makeAccountsFile(const std::string& path, int accounts);

// A fresh file of three accounts, the connection open on it, a record set bound to it.
class ThreeAccountsTest : public ::testing::Test {
protected:
    kestrune_test::TempFolder dir;
    std::string path = dir.file("qd.mdb");
    platform::db::DBConnection connection;
    kestrune_test::RecordingErrorBox box;
    platform::db::RecordSet records{box};

    void SetUp() override {
        makeAccountsFile(path, 3);
        ASSERT_TRUE(connection.OpenAccessFile(path, ""));
        records.BindConnection(connection);
    }
};

}  // namespace dbtest
