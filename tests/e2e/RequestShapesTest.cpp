// The scripted server's request check: bodies read against hand-written shapes.

#include <gtest/gtest.h>

#include "support/Hex.h"
#include "support/RequestShapes.h"

namespace {

// One body checked against one shape. The body is written as hex bytes, and the fault is compared
// word for word, so a changed message in the checker must be changed here too.
struct ShapeRow
{
    const char* shape;
    const char* body;
    const char* fault;  // "" when the body fits
};

// Integers take seven bits a byte, lowest first, with the high bit set while more follow: 91 4E is
// 17 + 78 * 128 = 10001. A string is its length and then its bytes; a list is its count and then
// its elements, so 02 01 61 00 holds "a" and "".
TEST(RequestShapesTest, ReadsEachFieldKindAndNamesTheFirstThatDoesNotFit)
{
    const ShapeRow rows[] = {
        {"", "", ""},
        {"i=10001", "91 4E", ""},                                 // 10001
        {"i=-1", "FF FF FF FF 0F", ""},                           // a 32-bit -1
        {"s=player s= i=10001", "06 70 6C 61 79 65 72 00 91 4E", ""},
        {"i [i]", "05 03 01 02 03", ""},
        {"[s]", "02 01 61 00", ""},
        {"[i=1,900005]", "02 01 A5 F7 36", ""},
        {"[i=1,2]", "02 01 03", "field 1 ([i=1,2]) holds [1,3]"},
        {"[i=1]", "00", "field 1 ([i=1]) holds []"},
        {"i=10001", "92 4E", "field 1 (i=10001) is 10002"},
        {"s=player", "03 61 62 63", "field 1 (s=player) is \"abc\""},
        {"i i", "05", "field 2 (i) ends inside it"},
        {"i", "91", "field 1 (i) ends inside it"},
        {"s", "05 61 62", "field 1 (s) ends inside it"},
        {"[i]", "03 01 02", "field 1 ([i]) ends inside element 3 of 3"},
        {"i", "01 02", "1 bytes left over after 1 fields"},
        {"", "00", "1 bytes left over after 0 fields"},
    };
    for (const ShapeRow& row : rows)
        EXPECT_EQ(row.fault, testsupport::checkBodyShape(row.shape, testsupport::fromHex(row.body)))
            << row.shape << " / " << row.body;
}

// Shapes are keyed by module and method. Request 9/6 has one and is held to its value, while 25/1
// has none, so its three bytes pass unread.
TEST(RequestShapesTest, TheCheckPassesRequestsWithoutAShapeAndHoldsOthersToTheirs)
{
    const testsupport::ScriptedGameServer::RequestCheck check =
        testsupport::requestShapeCheck({{{9, 6}, "i=1010"}});
    testsupport::ClientFrame challenge;
    challenge.module = 9;
    challenge.method = 6;
    challenge.body = testsupport::fromHex("F2 07");  // 1010
    EXPECT_EQ("", check(challenge));
    challenge.body = testsupport::fromHex("FC 07");  // 1020
    EXPECT_EQ("field 1 (i=1010) is 1020", check(challenge));
    testsupport::ClientFrame other;
    other.module = 25;
    other.method = 1;
    other.body = testsupport::fromHex("01 02 03");
    EXPECT_EQ("", check(other));
}

// Another server hands out its own login key and player id: held to the field lists alone, its requests
// pass where they differ from the scripted world's values, and still fail where a field is missing or of
// another kind.
TEST(RequestShapesTest, FieldListsKeepTheKindsAndDropTheScriptedValues)
{
    // Each pair is a shape and what is left of it: the text after = or ~ goes, the kind and the
    // list brackets stay, and so do the number and order of fields.
    const std::pair<const char*, const char*> rows[] = {
        {"", ""},
        {"s=player s= i s", "s s i s"},
        {"i=1 i=100", "i i"},
        {"[i=1,900005] [s] [i]", "[i] [s] [i]"},
        {"s~see i=3 s=Brann", "s i s"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.second, testsupport::fieldListShape(row.first)) << row.first;

    // Both checks start from the same default shapes, so where they disagree about a body, the
    // dropped values are the reason.
    const testsupport::RequestShapes kinds = testsupport::fieldListShapes(testsupport::defaultRequestShapes());
    const testsupport::ScriptedGameServer::RequestCheck scripted =
        testsupport::requestShapeCheck(testsupport::defaultRequestShapes());
    const testsupport::ScriptedGameServer::RequestCheck other = testsupport::requestShapeCheck(kinds);
    testsupport::ClientFrame create;  // "player", login key "k9", base 2, name "Ann"
    create.module = 1;
    create.method = 2;
    create.body = testsupport::fromHex("06 70 6C 61 79 65 72 02 6B 39 02 03 41 6E 6E");
    // Field 1 matches "player", so the first fault is field 2: s= asks for an empty string, and
    // the body holds "k9".
    EXPECT_EQ("field 2 (s=) is \"k9\"", scripted(create));
    EXPECT_EQ("", other(create));
    testsupport::ClientFrame select;  // "player", login key "k9", player 777
    select.module = 1;
    select.method = 3;
    select.body = testsupport::fromHex("06 70 6C 61 79 65 72 02 6B 39 89 06");
    // 89 06 is 9 + 6 * 128 = 777. Only the presence of a fault is asked for here, not its wording.
    EXPECT_NE("", scripted(select));
    EXPECT_EQ("", other(select));
    // The same body without its last two bytes: the player id is gone, and the looser check must
    // still notice that.
    select.body = testsupport::fromHex("06 70 6C 61 79 65 72 02 6B 39");
    EXPECT_EQ("field 3 (i) ends inside it", other(select));
}

}  // namespace
