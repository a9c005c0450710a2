#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Compares a text with a committed file. A file that is missing or differs fails the test, and the text is
// written beside it as "<file>.actual" for review; with GAME_WRITE_GOLDENS=1 in the environment the text
// replaces the file instead (review the difference before committing it).
::testing::AssertionResult matchesGoldenFile(const std::string& strPath, const std::string& text);

}  // namespace testsupport
