#pragma once

#include <string>

namespace platform {

// The directory part of a program file's path: everything before its last separator
// ('/' or '\'), or the empty text when there is none. "/kestrune" gives "".
std::string programDirectoryOf(const std::string& programPath);

// Takes the program's directory once, from the running executable, and makes it the
// current directory. Called by the runtime before the window is built.
void initialiseProgramDirectory();

// The directory taken at start, without a trailing separator.
std::string GetProgramDirectory();

// Replaces the directory taken at start; for tests that run the program's handlers.
void setProgramDirectory(const std::string& directory);

// A path as the program writes it (Windows separators) made a path this system opens.
std::string nativePath(const std::string& programPath);

}  // namespace platform
