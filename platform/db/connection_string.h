#pragma once

#include <optional>
#include <string>

namespace platform::db {

// "Provider=Microsoft.Jet.OLEDB.4.0; Data Source=<path>", with the password part only
// when the password is not empty.
std::string accessConnectionString(const std::string& path, const std::string& password);

// What a Jet connection string names.
struct AccessSource {
    std::string path;      // as written in the string (Windows separators possible)
    std::string password;  // empty when the string gives none
};

// Reads "Provider=Microsoft.Jet.OLEDB.4.0; Data Source=<path>[;Jet OLEDB:...]". The path
// runs to the end of the string or up to ";Jet OLEDB:". nullopt for any other provider
// or a string without a Data Source.
std::optional<AccessSource> parseAccessConnectionString(const std::string& connectionString);

}  // namespace platform::db
