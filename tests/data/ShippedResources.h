#ifndef TESTS_DATA_SHIPPEDRESOURCES_H
#define TESTS_DATA_SHIPPEDRESOURCES_H

#include <filesystem>
#include <set>
#include <string>

#include "CSJsonValue.h"

// Reading the shipped resources as files, for the suites that check what the screens look up.
namespace shippedresources {

extern const std::filesystem::path kRoot;

std::string readText(const std::filesystem::path& path);
// The names of every widget of a layout, and of its actions.
std::set<std::string> namesIn(const CSJson::Value& node);
CSJson::Value parse(const std::filesystem::path& path);
bool tableHasRow(const char* pszTable, const char* pszKey, int nId);
// Every sheet under the UI folder, as one text.
std::string allSheets();

}  // namespace shippedresources

#endif
