#include "CCPlistReader.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class PlistScalarsTest : public cocos2d::testing::HarnessTest
{
protected:
    typedef std::vector<std::pair<std::string, std::string>> Entries;

    // Each entry as key and text, "<container>" for a dictionary or array.
    bool read(const std::string& contents, Entries& entries)
    {
        return cocos2d::readPlistScalars(contents, "test.plist", [&](const char* key, const char* text) {
            entries.emplace_back(key, text ? text : "<container>");
        });
    }
};

TEST_F(PlistScalarsTest, RootEntriesComeInFileOrderWithRepeatsAndContainers)
{
    Entries entries;
    ASSERT_TRUE(
        read("<plist><dict><key>b</key><string>2</string><key>a</key><true/>"
             "<key>n</key><dict><key>x</key><string>1</string></dict><key>b</key><integer>3</integer>"
             "<key>e</key><string/><key>l</key><array/><key>u</key><unknown/><key>f</key><false/>"
             "<key>gap</key><key>r</key><real>1.5</real></dict></plist>",
             entries));
    EXPECT_EQ(entries, (Entries{{"b", "2"},
                                {"a", "1"},
                                {"n", "<container>"},
                                {"b", "3"},
                                {"e", ""},
                                {"l", "<container>"},
                                {"f", "0"},
                                {"r", "1.5"}}));
    EXPECT_TRUE(m_harness.captureLog().contains("plist test.plist: unknown element <unknown>"));
    EXPECT_TRUE(m_harness.captureLog().contains("plist test.plist: key \"gap\""));
}

TEST_F(PlistScalarsTest, ListsWithoutARootDictionaryAreRefusedAndLogged)
{
    const char* const lists[] = {"<plist><array/></plist>", "<plist><dict>", "bplist00"};
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        Entries entries;
        EXPECT_FALSE(read(list, entries));
        EXPECT_TRUE(entries.empty());
        EXPECT_TRUE(m_harness.captureLog().contains("plist test.plist: "));
    }
}

}  // namespace
