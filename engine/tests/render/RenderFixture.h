#ifndef ENGINE_TESTS_RENDER_RENDERFIXTURE_H
#define ENGINE_TESTS_RENDER_RENDERFIXTURE_H

// Shared set-up of the render suites: pictures written as real PNG files into the test's folder, and a
// scene rendered after it has run one frame.

#include "CCOffscreenRenderer.h"
#include "CCScene.h"
#include "testing/HarnessTest.h"
#include "testing/PngFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cocos2d {
namespace testing {

const ccColor4B kRed = {255, 0, 0, 255};
const ccColor4B kGreen = {0, 255, 0, 255};
const ccColor4B kBlue = {0, 0, 255, 255};
const ccColor4B kWhite = {255, 255, 255, 255};
const ccColor4B kBlack = {0, 0, 0, 255};
const ccColor4B kClear = {0, 0, 0, 0};

inline bool sameColor(const ccColor4B& a, const ccColor4B& b, int tolerance)
{
    const auto near = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

inline std::string describe(const ccColor4B& c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

class RenderTest : public HarnessTest
{
protected:
    void SetUp() override { m_harness.setResourceRoot(m_harness.writablePath()); }

public:
    // A picture of rows of colours (the first row is the top), each colour a cell of the given size.
    std::string picture(const std::string& name, const std::vector<std::vector<ccColor4B>>& rows, unsigned int cell = 1)
    {
        const unsigned int height = static_cast<unsigned int>(rows.size()) * cell;
        const unsigned int width = static_cast<unsigned int>(rows.empty() ? 0 : rows[0].size()) * cell;
        EXPECT_TRUE(writeImagePng(m_harness.writablePath() + name, width, height,
                                  [&](unsigned int x, unsigned int y) { return rows[y / cell][x / cell]; }));
        return name;
    }

    std::string solid(const std::string& name, unsigned int width, unsigned int height, const ccColor4B& color)
    {
        EXPECT_TRUE(writeImagePng(m_harness.writablePath() + name, width, height,
                                  [&](unsigned int, unsigned int) { return color; }));
        return name;
    }

    CCRenderImage render(CCScene* scene)
    {
        m_harness.runScene(scene);
        return CCOffscreenRenderer::renderScene();
    }
};

}  // namespace testing
}  // namespace cocos2d

#endif
