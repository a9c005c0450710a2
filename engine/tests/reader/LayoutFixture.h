#ifndef ENGINE_TESTS_READER_LAYOUTFIXTURE_H
#define ENGINE_TESTS_READER_LAYOUTFIXTURE_H

// The hand-written layouts of engine/tests/fixtures/layouts copied into a fresh resource folder, with
// header-only PNGs for the images they name.

#include "testing/Harness.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace cocos2d {
namespace ui {
class Widget;
}
}  // namespace cocos2d

namespace layouts {

// The fixture file's text.
std::string readFixture(const std::string& name);

class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // Through the reader, by the name relative to the resource folder.
    cocos2d::ui::Widget* load(const std::string& name);
    // The named child below root, failing the test when absent.
    cocos2d::ui::Widget* child(cocos2d::ui::Widget* pRoot, const char* name);

    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TempDir m_resources;
};

}  // namespace layouts

#endif
