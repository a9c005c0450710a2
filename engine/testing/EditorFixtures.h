#ifndef ENGINE_TESTING_EDITORFIXTURES_H
#define ENGINE_TESTING_EDITORFIXTURES_H

// The editor's own sample files are not part of this tree: the build points GAME_EDITOR_FIXTURES at the
// folder beside it and says so once at configuration when it is missing. A test that reads one of them
// starts with SKIP_WITHOUT_EDITOR_FILE("armature/horse.ExportJson"), so a clone without the folder skips
// it with the full path of the file it missed, never as a silent pass. Only test programs know the folder
// (their TestPaths.h).

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "TestPaths.h"

namespace cocos2d {
namespace testing {

// A file or folder below the editor sample folder.
inline std::string editorFile(const std::string& relative)
{
    return std::string(GAME_EDITOR_FIXTURES) + "/" + relative;
}

inline bool editorFileExists(const std::string& relative)
{
    struct stat info;
    return stat(editorFile(relative).c_str(), &info) == 0;
}

}  // namespace testing
}  // namespace cocos2d

#define SKIP_WITHOUT_EDITOR_FILE(relative)                                                              \
    do {                                                                                                \
        if (!::cocos2d::testing::editorFileExists(relative))                                            \
            GTEST_SKIP() << "editor sample file missing: " << ::cocos2d::testing::editorFile(relative); \
    } while (0)

#endif
