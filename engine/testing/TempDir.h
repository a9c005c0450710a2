#ifndef ENGINE_TESTING_TEMPDIR_H
#define ENGINE_TESTING_TEMPDIR_H

#include <string>

namespace cocos2d {
namespace testing {

// A fresh folder under the system temporary folder, removed with everything in it on destruction.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Ends with "/".
    const std::string& path() const { return m_strPath; }
    // path() + name
    std::string file(const std::string& name) const { return m_strPath + name; }

private:
    std::string m_strPath;
};

// Writes bytes to a file, creating missing parent folders; false on failure.
bool writeFile(const std::string& path, const std::string& content);

}  // namespace testing
}  // namespace cocos2d

#endif
