#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace kestrune_test {

// The file's bytes; "<missing>" when there is no file.
std::string fileBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, std::string_view bytes);

// The names of everything in dir.
std::set<std::string> entries(const std::filesystem::path& dir);

// "ok" for a whole file, else SQLite's first complaint.
std::string integrity(const std::filesystem::path& file);

// Fills every field of accounts 1..count with padding, so the table spans many pages.
void insertLongAccounts(const std::filesystem::path& file, int count);

}  // namespace kestrune_test
