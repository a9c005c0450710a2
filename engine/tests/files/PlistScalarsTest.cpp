/*
 * Checks a reader that hands over the root entries of a property list one by one through a
 * callback. The fixture collects the calls in a vector, so order, repeats and left-out keys can be
 * compared at once. Each list ends in one of two ways: true with its entries, or false with no
 * entries and a log line that names the list.
 */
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
    // A vector of pairs rather than a map, because repeated keys and file order are part of what
    // is checked.
    typedef std::vector<std::pair<std::string, std::string>> Entries;

    // Each entry as key and text, "<container>" for a dictionary or array.
    bool read(const std::string& contents, Entries& entries)
    {
        // A null text marks a container. Key and text are copied into strings during the call, so
        // the entries don't depend on how long the reader's pointers stay valid. Entries are only
        // appended, so callers pass an empty vector.
        return cocos2d::readPlistScalars(contents, "test.plist", [&](const char* key, const char* text) {
            entries.emplace_back(key, text ? text : "<container>");
        });
    }
};

TEST_F(PlistScalarsTest, RootEntriesComeInFileOrderWithRepeatsAndContainers)
{
    Entries entries;
    // Two keys are missing from the expected result: u, whose element is unknown, and gap, which
    // is followed by another key instead of a value. The key after gap is still read. The x inside
    // n is not reported, since only n itself belongs to the root.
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
    // Dropped keys don't make the read fail, so the log is where they can be noticed.
    EXPECT_TRUE(m_harness.captureLog().contains("plist test.plist: unknown element <unknown>"));
    EXPECT_TRUE(m_harness.captureLog().contains("plist test.plist: key \"gap\""));
}

// Lists in the plain form the client ships and lists that step out of it in one way each: every one is
// read as tinyxml2 reads it (entities decoded, line-break pairs made one, whitespace-only text empty,
// only the first text of an element taken).
TEST_F(PlistScalarsTest, EveryFormOfListReadsAsTheXmlParserReadsIt)
{
    struct Case
    {
        const char* name;
        // A std::string rather than a pointer, so that a list can carry a zero byte in its middle.
        std::string list;
        // Whether the list is accepted; where it is false, entries is expected to stay empty.
        bool read;
        Entries entries;
    };
    // Starts with the UTF-8 byte order mark and leaves plist and dict open; tail closes them, so a
    // case between the two needs only its entries.
    const std::string head =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    const std::string tail = "</dict>\n</plist>\n";
    // White space is dropped only when it is the whole text: forty spaces read as empty, but with
    // an x among them all of them are kept. Reading ends at a zero byte, so "<junk" behind one
    // does no harm, while "junk" directly after the root makes the list malformed. Another element
    // after the dictionary inside plist is ignored. The unclosed comment follows a complete entry,
    // and still that entry is not reported.
    const Case cases[] = {
        {"shipped form", head + "\t<key>ip</key>\n\t<string>127.0.0.1</string>\r\n\t<key>n</key><integer>-3</integer>"
                                "<!-- a note -->\n<key>r</key> <real>1.5</real><key>t</key><true/><key>f</key><false/>"
                                "<key>e</key><string/><key>u</key><string>\xE5\xBE\xAE $1 > 2</string>" + tail + " \n",
         true, {{"ip", "127.0.0.1"}, {"n", "-3"}, {"r", "1.5"}, {"t", "1"}, {"f", "0"}, {"e", ""}, {"u", "\xE5\xBE\xAE $1 > 2"}}},
        {"no plist element", "<dict><key>a</key><date>2020</date><key>b</key><data>QQ==</data></dict>", true,
         {{"a", "2020"}, {"b", "QQ=="}}},
        {"whitespace-only and empty texts", "<dict><key> </key><string>\t\n </string><key></key><string></string>"
                                            "<key> a </key><string>\n x\n</string></dict>",
         true, {{"", ""}, {"", ""}, {" a ", "\n x\n"}}},
        {"no entries", "<plist><dict></dict></plist>", true, {}},
        {"entities", "<dict><key>a&amp;b</key><string>&lt;&#65;&#x42;&quot;&apos;&gt;</string></dict>", true,
         {{"a&b", "<AB\"'>"}}},
        {"line-break pair in a text", "<dict><key>a</key><string>1\r\n2\r3</string></dict>", true, {{"a", "1\n2\n3"}}},
        {"character data", "<dict><key>a</key><string><![CDATA[<b>]]></string></dict>", true, {{"a", "<b>"}}},
        {"comment inside a text", "<dict><key>a</key><string>1<!-- c -->2</string></dict>", true, {{"a", "1"}}},
        {"control byte only", "<dict><key>a</key><string>\v</string></dict>", true, {{"a", ""}}},
        {"long texts", "<dict><key>a long key of more than sixteen bytes</key><string>\t line one\n\tline two "
                       "and a last line of it</string><key>b</key><string>" + std::string(40, ' ') + "</string>"
                       "<key>c</key><string>" + std::string(40, ' ') + "x" + std::string(40, ' ') + "</string></dict>",
         true, {{"a long key of more than sixteen bytes", "\t line one\n\tline two and a last line of it"},
                {"b", ""}, {"c", std::string(40, ' ') + "x" + std::string(40, ' ')}}},
        {"entity deep in a long text", "<dict><key>a</key><string>one two three four five &amp; six</string></dict>",
         true, {{"a", "one two three four five & six"}}},
        {"control byte deep in a long text", "<dict><key>a</key><string>one two three four five \v six</string></dict>",
         true, {{"a", "one two three four five \v six"}}},
        {"true with an end tag", "<dict><key>a</key><true></true><key>b</key><false>x</false></dict>", true,
         {{"a", "1"}, {"b", "0"}}},
        {"space inside tags", "<dict ><key >a</key ><string >1</string ><key>b</key><string />"
                              "<key>c</key><true /></dict >",
         true, {{"a", "1"}, {"b", ""}, {"c", "1"}}},
        {"attributes", "<plist version=\"1.0\" a=\"2\"><dict><key>a</key><string>1</string></dict></plist>", true,
         {{"a", "1"}}},
        {"more after the dictionary", "<plist><dict><key>a</key><string>1</string></dict><array/></plist>", true,
         {{"a", "1"}}},
        {"self-closed dictionary", "<plist><dict/></plist>", true, {}},
        {"zero byte inside", std::string("<dict><key>a</key><string>1</string></dict>") + '\0' + "<junk", true,
         {{"a", "1"}}},
        {"text after the root", "<dict><key>a</key><string>1</string></dict>junk", false, {}},
        {"declaration after a comment", "<!-- c --><?xml version=\"1.0\"?><dict/>", false, {}},
        {"unclosed text element", "<dict><key>a</key><string>1</dict>", false, {}},
        {"unclosed comment", "<dict><key>a</key><string>1</string><!-- c </dict>", false, {}},
        {"repeated attribute", "<plist a=\"1\" a=\"2\"><dict/></plist>", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is judged by its own messages; those of an earlier refused list would fail the
        // empty-log check of an accepted one.
        m_harness.captureLog().clear();
        Entries entries;
        EXPECT_EQ(read(c.list, entries), c.read);
        EXPECT_EQ(entries, c.entries);
        if (c.read) {
            // Leaving the plain form is no reason to log: an accepted list has to be silent,
            // whichever way it was read.
            EXPECT_TRUE(m_harness.captureLog().lines().empty()) << m_harness.captureLog().joined();
        } else {
            EXPECT_TRUE(m_harness.captureLog().contains("plist test.plist: malformed XML"))
                << m_harness.captureLog().joined();
        }
    }
}

TEST_F(PlistScalarsTest, ListsWithoutARootDictionaryAreRefusedAndLogged)
{
    // A root of the wrong kind, a dictionary that is not closed, and text that isn't XML at all.
    const char* const lists[] = {"<plist><array/></plist>", "<plist><dict>", "bplist00"};
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        Entries entries;
        EXPECT_FALSE(read(list, entries));
        EXPECT_TRUE(entries.empty());
        // Compares just the prefix, so the check holds whatever reason follows it.
        EXPECT_TRUE(m_harness.captureLog().contains("plist test.plist: "));
    }
}

}  // namespace
