/*
 * Keeps the program's directory in one process-wide string, filled from the running executable's
 * path or replaced by the setter. Until either has happened, the getter returns empty text.
 */
#include "platform/core/program_directory.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

std::string& takenDirectory() {
    static std::string directory;
    return directory;
}

}  // namespace

std::string programDirectoryOf(const std::string& programPath) {
    const auto last = programPath.find_last_of("/\\");
    if (last == std::string::npos) return {};
    return programPath.substr(0, last);
}

void initialiseProgramDirectory() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, both the stored directory and the current directory stay as they
    // were.
    if (error) return;
    takenDirectory() = programDirectoryOf(exe.string());
    // A program directly under the root has an empty directory text, which cannot be changed into,
    // so "/" stands in for it here only.
    const std::string dir = takenDirectory().empty() ? "/" : takenDirectory();
    std::filesystem::current_path(dir, error);
}

std::string GetProgramDirectory() { return takenDirectory(); }

void setProgramDirectory(const std::string& directory) { takenDirectory() = directory; }

std::string nativePath(const std::string& programPath) {
    std::string path = programPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace platform
