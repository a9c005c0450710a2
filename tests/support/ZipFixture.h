#pragma once

#include <string>
#include <utility>
#include <vector>

// Zip archives written with minizip for the package tests. An entry whose name ends in "/" is a folder.
namespace testsupport {

typedef std::vector<std::pair<std::string, std::string>> ZipEntries;

// Writes the entries, in order, to a new archive at strPath; false when minizip refuses.
bool writeZip(const std::string& strPath, const ZipEntries& entries);

// The archive's bytes.
std::string zipBytes(const ZipEntries& entries);

// Reads a whole file; empty when it cannot be read.
std::string readFile(const std::string& strPath);

}  // namespace testsupport
