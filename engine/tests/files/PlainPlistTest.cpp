/*
 * Feeds property lists to the dictionary and array readers and checks the resulting containers,
 * compared as text, and whether the XML parser was used, taken from the change in a running count
 * of its parses. Respelling a list with a space in its container tags sends the same content
 * through the parser, so both routes can be compared. Written cases cover the edges of the plain
 * form, and lists found on disk cover real content.
 */
#include "CCPlistReader.h"
#include "cocos2d.h"
#include "testing/EditorFixtures.h"
#include "testing/HarnessTest.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

USING_NS_CC;

namespace {

// A value as text: {key=value,...} in file order, [value,...], "text".
std::string dump(CCObject* pObject)
{
    // Calls itself for nested values. A null pointer fails all three casts and gives "?", as does
    // an object of another type.
    if (CCDictionary* pDict = dynamic_cast<CCDictionary*>(pObject)) {
        std::string text = "{";
        CCDictElement* pElement = NULL;
        CCDICT_FOREACH(pDict, pElement)
        {
            // The opening brace is one character, so a longer text means an entry came before and
            // needs a comma after it.
            if (text.size() > 1) text += ",";
            text += std::string(pElement->getStrKey()) + "=" + dump(pElement->getObject());
        }
        return text + "}";
    }
    if (CCArray* pArray = dynamic_cast<CCArray*>(pObject)) {
        std::string text = "[";
        for (unsigned int i = 0; i < pArray->count(); ++i) {
            if (i) text += ",";
            text += dump(pArray->objectAtIndex(i));
        }
        return text + "]";
    }
    if (CCString* pString = dynamic_cast<CCString*>(pObject)) return "\"" + pString->m_sString + "\"";
    return "?";
}

// Read as the engine reads a list, dumped; whether the XML parser was needed.
struct Read
{
    std::string value;
    // True when the parse count rose during the read, whatever the parser made of the list.
    bool byXmlParser;
};

template <class Container>
Read readWith(Container* (*reader)(const std::string&, const std::string&), const std::string& list)
{
    // Earlier reads have already raised the count, so only the difference says something about
    // this one.
    const std::size_t nBefore = plistXmlParses();
    // Used without a null check: a list that can't be read gives an empty container, as the
    // malformed and wrong-root cases below expect. The caller has to release it, and dump has
    // copied out all the text by then.
    Container* pContainer = reader(list, "test.plist");
    Read read{dump(pContainer), plistXmlParses() != nBefore};
    pContainer->release();
    return read;
}

Read readDictionary(const std::string& list) { return readWith(&readPlistDictionary, list); }
Read readArray(const std::string& list) { return readWith(&readPlistArray, list); }

// The same list in a form outside the plain one that reads the same: a space inside every container's tag.
std::string withSpacedTags(std::string list)
{
    // Only the exact opening tags change, so "<dict>" becomes "<dict >", while closing tags,
    // self-closed tags and tags with attributes stay as they are. A list without any exact opening
    // tag comes back unchanged.
    for (const char* tag : {"<dict>", "<array>"}) {
        const std::string from(tag);
        const std::string to = from.substr(0, from.size() - 1) + " >";
        // The search goes on behind the replaced tag, which no longer matches because of its
        // space.
        for (std::size_t at = list.find(from); at != std::string::npos; at = list.find(from, at + to.size())) {
            list.replace(at, from.size(), to);
        }
    }
    return list;
}

// The innermost container is empty: brackets at depth 2 give "[[]]".
std::string nested(const char* open, const char* close, int depth)
{
    std::string list;
    for (int i = 0; i < depth; ++i) list += open;
    for (int i = 0; i < depth; ++i) list += close;
    return list;
}

class PlainPlistTest : public cocos2d::testing::HarnessTest
{
};

// Nested lists in the plain form are read without the XML parser; lists that step out of it anywhere,
// however deep, are read by it. Either way the result is what the XML parser makes of the list.
TEST_F(PlainPlistTest, NestedListsReadAsTheXmlParserReadsThem)
{
    struct Case
    {
        const char* name;
        std::string list;
        // Expected from both spellings of the list; byXmlParser below is expected of the original
        // spelling only.
        std::string value;
        bool byXmlParser;
    };
    // Has a declaration, a document type, a comment and uneven white space, and is still expected
    // to count as plain form.
    const std::string sheet =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n  <dict>\n"
        "    <key>frames</key>\n    <dict>\n      <key>a.png</key>\n      <dict>\n"
        "        <key>frame</key><string>{{0,0},{8,4}}</string>\n        <key>rotated</key><false/>\n"
        "      </dict>\n      <key>b.png</key><dict><key>frame</key><string>{{8,0},{8,4}}</string>"
        "<key>rotated</key><true/></dict>\n    </dict>\n    <!-- the texture -->\n"
        "    <key>metadata</key>\n    <dict><key>format</key><integer>2</integer></dict>\n  </dict>\n</plist>\n";
    // A repeated key takes its last value and the place of that last value, so l follows e. A key
    // without a usable value is dropped, while malformed XML empties the whole result, not just
    // the broken part. For depth, 63 arrays in the root dictionary are still read plainly; with 70
    // the parser takes over and 64 of them remain.
    const Case cases[] = {
        {"sprite sheet", sheet,
         "{frames={a.png={frame=\"{{0,0},{8,4}}\",rotated=\"0\"},b.png={frame=\"{{8,0},{8,4}}\",rotated=\"1\"}},"
         "metadata={format=\"2\"}}",
         false},
        {"arrays, empty containers and repeated keys",
         "<plist><dict><key>l</key><array><string>x</string><array/><dict/><array><real>1.5</real></array>"
         "</array><key>e</key><dict></dict><key>l</key><array></array></dict></plist>",
         "{e={},l=[]}", false},
        {"attribute on a nested dictionary",
         "<dict><key>a</key><dict x=\"1\"><key>b</key><string>2</string></dict></dict>", "{a={b=\"2\"}}", true},
        {"entity in a nested text", "<dict><key>a</key><array><string>&lt;b&gt;</string></array></dict>",
         "{a=[\"<b>\"]}", true},
        {"unknown element in a nested dictionary",
         "<dict><key>a</key><dict><key>b</key><unknown/><key>c</key><string>3</string></dict></dict>",
         "{a={c=\"3\"}}", true},
        {"nested key without a value", "<dict><key>a</key><dict><key>b</key></dict></dict>", "{a={}}", true},
        {"nesting at the limit", "<dict><key>a</key>" + nested("<array>", "</array>", 63) + "</dict>",
         "{a=" + nested("[", "]", 63) + "}", false},
        {"nesting past the limit", "<dict><key>a</key>" + nested("<array>", "</array>", 70) + "</dict>",
         "{a=" + nested("[", "]", 64) + "}", true},
        {"malformed deep inside", "<dict><key>a</key><array><dict><key>b</key><string>1</dict></array></dict>", "{}",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read read = readDictionary(c.list);
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(read.byXmlParser, c.byXmlParser);
        EXPECT_EQ(readDictionary(withSpacedTags(c.list)).value, c.value);
    }
    // The log is not cleared between cases, so one look after the loop finds the messages of the
    // deep and the malformed list.
    EXPECT_TRUE(m_harness.captureLog().contains("plist test.plist: nesting deeper than 64"));
    EXPECT_TRUE(m_harness.captureLog().contains("plist test.plist: malformed XML"));

    const Read array = readArray("<plist><array><dict><key>k</key><integer>1</integer></dict><false/></array></plist>");
    EXPECT_EQ(array.value, "[{k=\"1\"},\"0\"]");
    EXPECT_FALSE(array.byXmlParser);
    // A dictionary where an array is asked for gives an empty array, and only after the parser has
    // been tried.
    const Read wrongRoot = readArray("<plist><dict/></plist>");
    EXPECT_EQ(wrongRoot.value, "[]");
    EXPECT_TRUE(wrongRoot.byXmlParser);
}

// Every list the client ships, and the editor's sprite sheets, read the same in the plain form as through
// the XML parser; the shipped ones never need the parser.
TEST_F(PlainPlistTest, ShippedAndEditorListsReadAsTheXmlParserReadsThem)
{
    std::vector<std::filesystem::path> lists;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_RESOURCE_ROOT)) {
        if (entry.path().extension() == ".plist") lists.push_back(entry.path());
    }
    // Without this an empty resource folder would let the test pass with nothing compared.
    ASSERT_FALSE(lists.empty());
    // Taken before the editor's lists are appended, so an index below it means a shipped list.
    const std::size_t nShipped = lists.size();
    SKIP_WITHOUT_EDITOR_FILE("spritesheets");
    for (const auto& entry : std::filesystem::directory_iterator(cocos2d::testing::editorFile("spritesheets"))) {
        if (entry.path().extension() == ".plist") lists.push_back(entry.path());
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(lists[i].string());
        // Binary mode keeps the line breaks as they are in the file, and these are part of what
        // the two routes must agree on.
        std::ifstream file(lists[i], std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const Read plain = readDictionary(text.str());
        const Read parsed = readDictionary(withSpacedTags(text.str()));
        // Shows that the respelling did reach the parser; otherwise the next line might compare
        // the plain reader with itself.
        EXPECT_TRUE(parsed.byXmlParser);
        EXPECT_EQ(plain.value, parsed.value);
        if (i < nShipped) {
            EXPECT_FALSE(plain.byXmlParser);
        }
    }
}

}  // namespace
