#pragma once

#include <string>

namespace kestrune_bench {

// Writes target anew: the table made from the schema file, then accounts 1..count with
// all twelve fields filled. Built aside and moved in whole. Throws on any failure.
void writeAccountsFile(const std::string& schemaPath, const std::string& target, int count);

}  // namespace kestrune_bench
