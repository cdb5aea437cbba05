/*
 * Builds a Jet connection string from a path and password, and takes one apart again by cutting
 * matched pieces off the front of a view: the provider, the data source key, then the path and any
 * password.
 */
#include "platform/db/connection_string.h"

#include <string_view>

#include "platform/db/ascii_text.h"

namespace platform::db {
namespace {

constexpr std::string_view kProvider = "Provider=Microsoft.Jet.OLEDB.4.0;";
constexpr std::string_view kDataSource = "Data Source=";
constexpr std::string_view kJetOption = ";Jet OLEDB:";
constexpr std::string_view kPassword = ";Jet OLEDB:Database Password=";

void skipSpaces(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

}  // namespace

std::string accessConnectionString(const std::string& path, const std::string& password) {
    std::string text = "Provider=Microsoft.Jet.OLEDB.4.0; Data Source=" + path;
    if (!password.empty()) text += std::string(kPassword) + password + ";";
    return text;
}

std::optional<AccessSource> parseAccessConnectionString(const std::string& connectionString) {
    std::string_view rest = connectionString;
    skipSpaces(rest);
    if (!startsWithNoCase(rest, kProvider)) return std::nullopt;
    rest.remove_prefix(kProvider.size());
    // The builder puts a space after the provider's semicolon; a string without that space is read
    // as well.
    skipSpaces(rest);
    if (!startsWithNoCase(rest, kDataSource)) return std::nullopt;
    rest.remove_prefix(kDataSource.size());

    AccessSource source;
    const auto options = rest.find(kJetOption);
    // With no Jet option, options is npos and substr takes the whole rest as the path.
    source.path = std::string(rest.substr(0, options));
    if (options == std::string_view::npos) return source;
    std::string_view option = rest.substr(options);
    if (startsWithNoCase(option, kPassword)) {
        option.remove_prefix(kPassword.size());
        // Just one closing semicolon belongs to the syntax: the password "a;" is built as "a;;"
        // and comes back as "a;".
        if (option.ends_with(';')) option.remove_suffix(1);
        source.password = std::string(option);
    }
    return source;
}

}  // namespace platform::db
