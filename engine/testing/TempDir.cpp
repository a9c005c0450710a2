/*
 * Gives a test a private folder that goes away with its owner, and a helper that writes a whole
 * file in one go.
 */
#include "testing/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace cocos2d {
namespace testing {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy of
    // the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    }
    m_strPath = std::string(buffer.data()) + "/";
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The error_code overload reports a failure without throwing out of the destructor.
    std::filesystem::remove_all(m_strPath, ignored);
}

bool writeFile(const std::string& path, const std::string& content)
{
    std::error_code ignored;
    const std::filesystem::path target(path);
    // An error here is not checked: without the folder the open below fails, and the stream state
    // makes the result false.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}

}  // namespace testing
}  // namespace cocos2d
