/*
 * Reads, writes and inspects database files for the fault tests. The byte and folder helpers go
 * straight to the file system, while the integrity check and the bulk insert each use a connection
 * that lives only for the call.
 */
#include "fault_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/support/second_connection.h"

namespace kestrune_test {

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "<missing>";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends here too, since writing to an unopened stream sets its fail state.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::set<std::string> entries(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

std::string integrity(const std::filesystem::path& file) {
    const auto rows = SecondConnection(file).rows("PRAGMA integrity_check");
    // A NULL first cell counts as no answer, just like an empty result.
    return rows.empty() || !rows[0][0] ? "<no answer>" : *rows[0][0];
}

void insertLongAccounts(const std::filesystem::path& file, int count) {
    SecondConnection peer(file);
    peer.exec("BEGIN");
    for (int n = 1; n <= count; ++n) {
        std::string sql = "INSERT INTO Vornhal VALUES (" + std::to_string(n);
        // Account 1 gets n1f1 to n1f11 with 40 dots each, 486 characters in all.
        for (int f = 1; f <= 11; ++f)
            sql += ",'n" + std::to_string(n) + "f" + std::to_string(f) + std::string(40, '.') + "'";
        peer.exec(sql + ")");
    }
    peer.exec("COMMIT");
}

}  // namespace kestrune_test
