/*
 * Checks how property lists, JSON and user defaults are read and how their values convert. Each
 * test gets its input from a fixture file, from a string literal or from a file written into the
 * harness's writable folder, then loads it through the engine class and compares values. Tests of
 * bad input also look for an error message or a line in the captured log. The user defaults live
 * in one shared object backed by a file, so a test that wants to see the file read must write it,
 * or purge the object, before the next call to sharedUserDefault.
 */
#include "cocos-ext.h"
#include "cocos2d.h"
#include "testing/HarnessTest.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <climits>

USING_NS_CC;

namespace {

class DataFormatsTest : public cocos2d::testing::HarnessTest
{
};

// One expected dictionary entry; the scalar text is what the loader has to store, so a true value
// is expected as "1" and not as a bool object.
struct PlistEntry
{
    const char* key;
    const char* text;  // NULL for containers
};

TEST_F(DataFormatsTest, PlistScalarsAreStringsInFileOrder)
{
    CCDictionary* pDict = CCDictionary::createWithContentsOfFile(GAME_TEST_DIR "/../fixtures/values.plist");
    const PlistEntry expected[] = {
        {"name", "hero"}, {"level", "5"}, {"rate", "2.5"}, {"enabled", "1"},
        {"hidden", "0"},  {"list", NULL}, {"inner", NULL},
    };
    // An ASSERT, because the loop below indexes expected with a running counter: an extra entry in
    // the file would read past the end of the array.
    ASSERT_EQ(pDict->count(), sizeof(expected) / sizeof(expected[0]));

    size_t i = 0;
    CCDictElement* pElement = NULL;
    // Position i must match as well as the content, so this fails if the walk gives the right
    // entries in another order than the table.
    CCDICT_FOREACH(pDict, pElement)
    {
        SCOPED_TRACE(expected[i].key);
        EXPECT_STREQ(pElement->getStrKey(), expected[i].key);
        // Containers have no text to compare; their types and contents are checked after the loop.
        if (expected[i].text) {
            CCString* pText = dynamic_cast<CCString*>(pElement->getObject());
            ASSERT_NE(pText, nullptr);
            EXPECT_STREQ(pText->getCString(), expected[i].text);
        }
        ++i;
    }
    // The conversions start from the stored strings: "5" to 5, "2.5" to 2.5, "1" to true and "0"
    // to false.
    EXPECT_EQ(pDict->valueForKey("level")->intValue(), 5);
    EXPECT_FLOAT_EQ(pDict->valueForKey("rate")->floatValue(), 2.5f);
    EXPECT_TRUE(pDict->valueForKey("enabled")->boolValue());
    EXPECT_FALSE(pDict->valueForKey("hidden")->boolValue());

    // dynamic_cast gives null when the object has another type, so the ASSERT that follows checks
    // both presence and type before the list is used.
    CCArray* pList = dynamic_cast<CCArray*>(pDict->objectForKey("list"));
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->count(), 2u);
    EXPECT_STREQ(static_cast<CCString*>(pList->objectAtIndex(1))->getCString(), "7");

    CCDictionary* pInner = dynamic_cast<CCDictionary*>(pDict->objectForKey("inner"));
    ASSERT_NE(pInner, nullptr);
    CCArray* pInnerKeys = pInner->allKeys();
    ASSERT_EQ(pInnerKeys->count(), 2u);
    EXPECT_STREQ(static_cast<CCString*>(pInnerKeys->objectAtIndex(0))->getCString(), "z");
}

TEST_F(DataFormatsTest, UnreadablePlistsGiveAnEmptyDictionaryAndALogLine)
{
    struct Case
    {
        // Serves as the file name and as the trace label.
        const char* name;
        const char* contents;  // NULL: no file
        const char* logText;
    };
    const Case cases[] = {
        {"missing.plist", NULL, "Get data from file("},
        {"broken.plist", "<plist><dict><key>a</key>", "malformed XML"},
        {"binary.plist", "bplist00\x01\x02", "binary property lists"},
        {"array-root.plist", "<plist><array><string>a</string></array></plist>", "root is not a <dict>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_harness.writablePath() + c.name;
        if (c.contents) {
            ASSERT_TRUE(cocos2d::testing::writeFile(path, c.contents));
        }
        // Cleared for each case, so that the line looked for, and the log printed on failure, come
        // from this load alone.
        m_harness.captureLog().clear();
        CCDictionary* pDict = CCDictionary::createWithContentsOfFile(path.c_str());
        // Failure shows as an empty dictionary and not as null, so a caller can query the result
        // without checking the pointer first.
        ASSERT_NE(pDict, nullptr);
        EXPECT_EQ(pDict->count(), 0u);
        EXPECT_TRUE(m_harness.captureLog().contains(c.logText)) << m_harness.captureLog().joined();
    }
}

TEST_F(DataFormatsTest, PlistKeysWithoutValuesAreSkippedAndTheRestRead)
{
    const std::string path = m_harness.writablePath() + "gaps.plist";
    // Key a is followed by another key and is dropped, b takes "2", the stray string has no key
    // waiting for it, c meets an element of unknown type, and d takes 4. That leaves b and d,
    // hence the count of 2.
    ASSERT_TRUE(cocos2d::testing::writeFile(
        path,
        "<plist><dict><key>a</key><key>b</key><string>2</string><string>stray</string>"
        "<key>c</key><unknown/><key>d</key><integer>4</integer></dict></plist>"));
    CCDictionary* pDict = CCDictionary::createWithContentsOfFile(path.c_str());
    EXPECT_EQ(pDict->count(), 2u);
    EXPECT_STREQ(pDict->valueForKey("b")->getCString(), "2");
    EXPECT_STREQ(pDict->valueForKey("d")->getCString(), "4");
}

TEST_F(DataFormatsTest, PlistArrayRoot)
{
    const std::string path = m_harness.writablePath() + "list.plist";
    // The array reader turns <true/> into the string "1", just as the dictionary reader does.
    ASSERT_TRUE(cocos2d::testing::writeFile(path, "<plist><array><string>x</string><true/></array></plist>"));
    CCArray* pArray = CCArray::createWithContentsOfFile(path.c_str());
    ASSERT_EQ(pArray->count(), 2u);
    EXPECT_STREQ(static_cast<CCString*>(pArray->objectAtIndex(1))->getCString(), "1");
}

// What one member of the JSON object must answer to each type test and conversion; isInt and asInt
// are held apart because a value can convert to an int without being one.
struct JsonCell
{
    const char* name;
    bool isInt;
    int asInt;
    bool isString;
    bool asBool;
};

TEST_F(DataFormatsTest, JsonCellConversions)
{
    // The value of big is INT_MAX + 1, the first whole number that does not fit an int, while
    // negative is exactly INT_MIN and still fits.
    const char* text =
        "{\"int\": 5, \"real\": 5.0, \"text\": \"5\", \"big\": 2147483648, \"nothing\": null, "
        "\"flag\": true, \"negative\": -2147483648}";
    CSJson::Value row;
    CSJson::Reader reader;
    ASSERT_TRUE(reader.parse(text, row)) << reader.getFormatedErrorMessages();

    // A real of 5.0 is no int but converts to 5; the string "5" is not parsed and gives 0, yet
    // counts as true; big gives 0 instead of wrapping round.
    const JsonCell cells[] = {
        {"int", true, 5, false, true},       {"real", false, 5, false, true},
        {"text", false, 0, true, true},      {"big", false, 0, false, true},
        {"nothing", false, 0, false, false}, {"missing", false, 0, false, false},
        {"flag", false, 1, false, true},     {"negative", true, INT_MIN, false, true},
    };
    // The const reference selects the const operator[]; the non-const one would add a null member
    // for "missing" and spoil the size check below.
    const CSJson::Value& constRow = row;
    for (const JsonCell& cell : cells) {
        SCOPED_TRACE(cell.name);
        const CSJson::Value& value = constRow[cell.name];
        EXPECT_EQ(value.isInt(), cell.isInt);
        EXPECT_EQ(value.asInt(), cell.asInt);
        EXPECT_EQ(value.isString(), cell.isString);
        EXPECT_EQ(value.asBool(), cell.asBool);
    }
    EXPECT_FALSE(constRow.isMember("missing"));  // const access inserted nothing
    EXPECT_EQ(row.size(), 7u);
    EXPECT_EQ(row["text"].asString(), "5");
    EXPECT_EQ(row["int"].asString(), "");
    EXPECT_DOUBLE_EQ(row["big"].asDouble(), 2147483648.0);
    EXPECT_EQ(row["big"].asUInt(), 2147483648u);
    // Names come back sorted, not in text order: "big" is the fourth member written but the first
    // listed.
    EXPECT_EQ(row.getMemberNames().front(), "big");
}

TEST_F(DataFormatsTest, JsonNonConstAccessOnTheWrongTypeDoesNotCorruptTheValue)
{
    CSJson::Value row;
    ASSERT_TRUE(CSJson::Reader().parse("[1, 2]", row));
    // Asking an array for a member by name gives null and must leave its type, its size and its
    // elements as they were.
    EXPECT_TRUE(row["name"].isNull());
    EXPECT_TRUE(row.isArray());
    EXPECT_EQ(row.size(), 2u);
    EXPECT_EQ(row[1].asInt(), 2);
    // Index 5 is past the two elements, so the default is returned.
    EXPECT_TRUE(row.get(5, CSJson::Value("fallback")).isString());
}

TEST_F(DataFormatsTest, JsonSyntaxErrorsSayWhere)
{
    // A value put in beforehand shows whether a failed parse writes to its output.
    CSJson::Value root(7);
    CSJson::Reader reader;
    EXPECT_FALSE(reader.parse("{\n  \"a\": 1,\n  oops\n}", root));
    EXPECT_NE(reader.getFormatedErrorMessages().find("Line 3"), std::string::npos)
        << reader.getFormatedErrorMessages();
    EXPECT_EQ(root.asInt(), 7);  // untouched on failure
}

TEST_F(DataFormatsTest, UserDefaultsRoundTripThroughTheFile)
{
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    pDefaults->setBoolForKey("TurnOnMusic", false);
    pDefaults->setBoolForKey("TurnOnEffect", true);
    // A key that starts with a digit is no legal XML element name, yet it has to survive the file.
    pDefaults->setIntegerForKey("10000000001_GuiderStep", 12);
    pDefaults->setFloatForKey("volume", 0.35f);
    // EXPECT_DOUBLE_EQ allows only 4 units in the last place, so the file must hold nearly all the
    // digits of a double; six would do for 0.1 but not for values in general.
    pDefaults->setDoubleForKey("ratio", 0.1);
    // Angle brackets, ampersand and quotes must be escaped on writing and restored on reading.
    pDefaults->setStringForKey("account", "a <b> & \"c\"");
    EXPECT_TRUE(pDefaults->flush());
    EXPECT_TRUE(CCUserDefault::isXMLFileExist());
    // Drops the shared object, so the values read next come from the file and not from memory.
    CCUserDefault::purgeSharedUserDefault();

    pDefaults = CCUserDefault::sharedUserDefault();
    // For the bools the default passed is the opposite of the stored value, so a lost key cannot
    // pass unnoticed.
    EXPECT_FALSE(pDefaults->getBoolForKey("TurnOnMusic", true));
    EXPECT_TRUE(pDefaults->getBoolForKey("TurnOnEffect", false));
    EXPECT_EQ(pDefaults->getIntegerForKey("10000000001_GuiderStep"), 12);
    EXPECT_FLOAT_EQ(pDefaults->getFloatForKey("volume"), 0.35f);
    EXPECT_DOUBLE_EQ(pDefaults->getDoubleForKey("ratio"), 0.1);
    EXPECT_EQ(pDefaults->getStringForKey("account"), "a <b> & \"c\"");

    EXPECT_TRUE(pDefaults->getBoolForKey("absent", true));
    EXPECT_EQ(pDefaults->getIntegerForKey("absent", -4), -4);
    EXPECT_FLOAT_EQ(pDefaults->getFloatForKey("absent", 1.5f), 1.5f);
    EXPECT_EQ(pDefaults->getStringForKey("absent", "def"), "def");
}

TEST_F(DataFormatsTest, UserDefaultsPurgeWritesPendingChanges)
{
    CCUserDefault::sharedUserDefault()->setIntegerForKey("coins", 40);
    // No flush comes before this; the purge itself has to save the change.
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->getIntegerForKey("coins"), 40);
}

TEST_F(DataFormatsTest, UserDefaultsOnlyTrueReadsTrue)
{
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    pDefaults->setStringForKey("flag", "1");
    // A stored value that is not "true" reads as false and does not fall back to the default,
    // which is true here.
    EXPECT_FALSE(pDefaults->getBoolForKey("flag", true));
    pDefaults->setStringForKey("flag", "true");
    EXPECT_TRUE(pDefaults->getBoolForKey("flag"));
}

TEST_F(DataFormatsTest, BrokenUserDefaultsFileStartsEmptyWithALogLine)
{
    // Written before the shared object is first asked for in this test. The closing tag lacks its
    // last bracket, and even the complete-looking value 1 is given up for the default 9.
    ASSERT_TRUE(cocos2d::testing::writeFile(CCUserDefault::getXMLFilePath(), "<userDefaultRoot><a>1</a"));
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->getIntegerForKey("a", 9), 9);
    EXPECT_TRUE(m_harness.captureLog().contains("malformed")) << m_harness.captureLog().joined();
}

TEST_F(DataFormatsTest, OlderUserDefaultsFormIsStillRead)
{
    // In this form each key is itself the element name, with the value as its text.
    ASSERT_TRUE(cocos2d::testing::writeFile(CCUserDefault::getXMLFilePath(),
                                            "<?xml version=\"1.0\"?><userDefaultRoot><TurnOnMusic>true"
                                            "</TurnOnMusic></userDefaultRoot>"));
    EXPECT_TRUE(CCUserDefault::sharedUserDefault()->getBoolForKey("TurnOnMusic"));
}

}  // namespace

namespace {

class HostileInputTest : public cocos2d::testing::HarnessTest
{
};

// Nesting far past any real file must end in a log line or an error, never in a stack overflow.
TEST_F(HostileInputTest, DeepNestingIsRefused)
{
    // The brackets are balanced, 100000 of each, so depth is the only reason to refuse the text.
    std::string json;
    for (int i = 0; i < 100000; ++i) json += '[';
    CSJson::Value root;
    CSJson::Reader reader;
    EXPECT_FALSE(reader.parse(json + std::string(100000, ']'), root));
    EXPECT_FALSE(reader.getFormatedErrorMessages().empty());

    // Well-formed as well: the outer dict and 90 inside it make 91 levels, all closed.
    std::string plist = "<plist><dict>";
    for (int i = 0; i < 90; ++i) plist += "<key>k</key><dict>";
    for (int i = 0; i < 90; ++i) plist += "</dict>";
    plist += "</dict></plist>";
    const std::string path = m_harness.writablePath() + "deep.plist";
    ASSERT_TRUE(cocos2d::testing::writeFile(path, plist));
    CCDictionary* pDict = CCDictionary::createWithContentsOfFile(path.c_str());
    ASSERT_NE(pDict, nullptr);
    EXPECT_FALSE(m_harness.captureLog().lines().empty());
}

}  // namespace
