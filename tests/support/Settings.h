#pragma once

#include <string>

// Reads and replaces entries of the process-wide settings store, which tests share.
namespace testsupport {

void setSetting(const std::string& strKey, const std::string& strValue);
std::string setting(const std::string& strKey);

}  // namespace testsupport
