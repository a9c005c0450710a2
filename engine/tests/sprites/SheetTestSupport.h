#ifndef ENGINE_TESTS_SPRITES_SHEETTESTSUPPORT_H
#define ENGINE_TESTS_SPRITES_SHEETTESTSUPPORT_H

// Sprite sheets read in place from the hand-written fixtures (and the editor's, when present), with their
// textures written as PNG headers into the harness's temporary folder, the resource root.

#include "CCFileUtils.h"
#include "testing/HarnessTest.h"
#include "testing/PngFixture.h"
#include "TestPaths.h"

#include <string>
#include <vector>

namespace cocos2d {
namespace testing {

class SheetTest : public HarnessTest
{
protected:
    void SetUp() override
    {
        m_harness.setResourceRoot(m_harness.writablePath());
        std::vector<std::string> paths;
        paths.push_back(GAME_TEST_DIR "/../fixtures/sheets/");
        CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
    }

    // A texture file in the resource root.
    std::string writeTexture(const std::string& name, unsigned int width = 256, unsigned int height = 256)
    {
        const std::string path = m_harness.writablePath() + name;
        EXPECT_TRUE(writePng(path, width, height));
        return path;
    }
};

}  // namespace testing
}  // namespace cocos2d

#endif
