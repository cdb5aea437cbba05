#pragma once

#include <filesystem>
#include <string>

namespace kestrune_test {

// A fresh folder under the system's temporary directory, removed with its contents, also
// when a test took the owner's rights to it away.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace kestrune_test
