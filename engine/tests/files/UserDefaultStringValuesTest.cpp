/*
 * Stores string settings, drops the shared settings object and reads them back through a new one,
 * so the compared values have passed through the XML file. The purge between writing and reading
 * is what matters: without it the reads could be answered from memory. One test plants a file by
 * hand instead, to check a layout with indentation.
 */
#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

class UserDefaultStringValuesTest : public cocos2d::testing::HarnessTest
{
};

struct StringCase
{
    const char* key;
    std::string value;
};

TEST_F(UserDefaultStringValuesTest, AnyStringValueSurvivesFlushAndReload)
{
    // Mostly texts that XML would change by itself: a parser turns "\r\n" and a lone "\r" into
    // "\n" and decodes references, so "&#13; &lt;" must come back as those very characters. The
    // last two cases put such characters in the key.
    const StringCase cases[] = {
        {"empty", ""},
        {"spaces", "   "},
        {"tab", "\t"},
        {"lineBreakOnly", "\n"},
        {"crlf", "\r\n"},
        {"loneCr", "a\rb"},
        {"mixedBreaks", "one\r\ntwo\nthree\r"},
        {"padded", "  name  "},
        {"leadingBreak", "\nname"},
        {"markup", "<item key=\"x\">&amp;</item> ' \""},
        {"reference", "&#13; &lt;"},
        {"utf8", "\xe8\x8b\xb1\xe9\x9b\x84 \xc3\xa9 \xf0\x9f\x98\x80"},
        {"key with \"quotes\" & <tags>", "v"},
        {"key\twith\r\nbreaks", " v "},
    };
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    // All cases go into one file, so a value that breaks the markup would harm its neighbours too.
    for (const StringCase& c : cases) pDefaults->setStringForKey(c.key, c.value);
    ASSERT_TRUE(pDefaults->flush());
    CCUserDefault::purgeSharedUserDefault();

    pDefaults = CCUserDefault::sharedUserDefault();
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(pDefaults->hasKey(c.key));
        // The default differs from each value, so an empty string can be told from a missing key.
        EXPECT_EQ(pDefaults->getStringForKey(c.key, "absent"), c.value);
    }
}

TEST_F(UserDefaultStringValuesTest, ValueWithANulByteKeepsItsTextBeforeAndSparesTheOtherSettings)
{
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    pDefaults->setStringForKey("account", "hero");
    // The length is given because a plain literal would already end at the NUL, as "ab".
    pDefaults->setStringForKey("binary", std::string("ab\0cd", 5));
    EXPECT_EQ(pDefaults->getStringForKey("binary"), "ab");  // as it will read after a reload
    EXPECT_TRUE(m_harness.captureLog().contains("NUL")) << m_harness.captureLog().joined();
    ASSERT_TRUE(pDefaults->flush());
    CCUserDefault::purgeSharedUserDefault();

    pDefaults = CCUserDefault::sharedUserDefault();
    EXPECT_EQ(pDefaults->getStringForKey("account"), "hero");
    EXPECT_EQ(pDefaults->getStringForKey("binary"), "ab");
}

TEST_F(UserDefaultStringValuesTest, FileWrittenByThePrettyPrinterStillReads)
{
    ASSERT_TRUE(cocos2d::testing::writeFile(CCUserDefault::getXMLFilePath(),
                                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<userDefaultRoot>\n"
                                            "    <item key=\"name\">  Ann &amp; Bo  </item>\n"
                                            "    <item key=\"none\"/>\n"
                                            "    <item key=\"lines\">a\nb</item>\n</userDefaultRoot>\n"));
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    EXPECT_EQ(pDefaults->getStringForKey("name"), "  Ann & Bo  ");
    // A self-closed item counts as present and empty, so the default is not used.
    EXPECT_EQ(pDefaults->getStringForKey("none", "absent"), "");
    EXPECT_EQ(pDefaults->getStringForKey("lines"), "a\nb");
}

}  // namespace
