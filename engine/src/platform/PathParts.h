#ifndef ENGINE_PLATFORM_PATHPARTS_H
#define ENGINE_PLATFORM_PATHPARTS_H

#include <string>

namespace cocos2d {

// The folder part of a path, with its last '/', or empty for a bare file name: the editors' files
// name their pictures relative to their own folder.
inline std::string folderOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace cocos2d

#endif
