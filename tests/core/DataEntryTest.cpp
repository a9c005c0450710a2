/*
 * Covers DataEntry, a keyed collection of KeyValue cells with a built-in enumeration cursor.
 * enumKeyValue puts the cursor at the start and next hands out one cell after another, then null.
 * Lookups of absent keys give null or one shared read-only empty cell, depending on the call, and
 * leave the collection as it was. The tests also fix which way of adding replaces a value and how
 * removal affects a running enumeration.
 */
#include "CoreData/DataStore.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

// Rewinds first, so it can be called repeatedly, but it uses the entry's own cursor and would
// disturb an enumeration already under way.
std::vector<std::string> enumeratedKeys(DataEntry& entry)
{
    std::vector<std::string> keys;
    entry.enumKeyValue();
    while (KeyValue* pCell = entry.next()) keys.push_back(pCell->getKey());
    return keys;
}

TEST(DataEntryTest, IntegerKeysEnumerateInByteOrder)
{
    DataEntry entry;
    entry.addKeyValue(KeyValue(KeyValue::IntKey(2), 1));
    entry.addKeyValue(KeyValue(KeyValue::IntKey(10), 1));
    entry.addKeyValue(KeyValue(KeyValue::IntKey(1005), 1));
    // Integer keys are held as decimal text and compared by character: "10" precedes the longer
    // "1005", and "2" comes last because '1' sorts before '2'.
    EXPECT_EQ(enumeratedKeys(entry), (std::vector<std::string>{"10", "1005", "2"}));
    EXPECT_EQ(entry.next(), nullptr);
    EXPECT_EQ(entry.next(), nullptr);
}

TEST(DataEntryTest, PairAddKeepsButCellAddReplaces)
{
    DataEntry entry("attributes");
    // The pair form leaves an existing key alone, so "1" survives. The cell form overwrites the
    // value inside the existing cell, which is why a pointer taken earlier stays good and sees
    // "2".
    entry.addKeyValue("k", "1");
    entry.addKeyValue("k", "2");
    EXPECT_EQ(entry["k"].getValue(), "1");
    KeyValue* pBefore = entry.valueForKey("k");
    entry.addKeyValue(KeyValue("k", "2"));
    EXPECT_EQ(entry["k"].getValue(), "2");
    EXPECT_EQ(entry.valueForKey("k"), pBefore);
    EXPECT_EQ(entry.getName(), "attributes");
}

TEST(DataEntryTest, MissingKeyLookupsNeverInsert)
{
    DataEntry entry;
    entry.addKeyValue(KeyValue(KeyValue::IntKey(2000), 350));
    EXPECT_EQ(entry.valueForKey("missing"), nullptr);
    EXPECT_EQ(entry.valueForKey(7), nullptr);
    const KeyValue& missing = entry["missing"];
    // Compared by address, since a fresh empty cell would have equal contents. Its intValue
    // returns the caller's default, here 9.
    EXPECT_EQ(&missing, &nullKeyValue);
    EXPECT_EQ(missing.getKey(), "");
    EXPECT_EQ(missing.getValue(), "");
    EXPECT_EQ(missing.intValue(9), 9);
    EXPECT_EQ(&entry[7], &nullKeyValue);
    EXPECT_EQ(&entry.valueForKeyRF("x"), &nullKeyValue);
    // Still the one cell added above: unlike std::map, operator[] creates nothing for a missing
    // key.
    EXPECT_EQ(entry.getKeyValueMap().size(), 1u);
    EXPECT_EQ(entry[2000].intValue(0), 350);
    EXPECT_EQ(entry.valueForKeyRF(2000).getKey(), "2000");
}

TEST(DataEntryTest, SharedEmptyCellCannotBeChangedThroughALookup)
{
    // Changing the shared empty cell would change what every later missing lookup returns.
    static_assert(std::is_const<std::remove_reference<decltype(DataEntry()["x"])>::type>::value,
                  "missing lookups must hand out a read-only cell");
    // The reference has to be stripped first, as is_const is false for any reference type.
    static_assert(std::is_const<std::remove_reference<decltype(nullKeyValue)>::type>::value,
                  "the shared empty cell must be read-only");
}

TEST(DataEntryTest, RemovalsAndEnumeration)
{
    DataEntry entry;
    entry.addKeyValue("a", "1");
    entry.addKeyValue("b", "2");
    // Removing an absent key or a null one does nothing.
    entry.removeByKey("zz");
    entry.removeByKey(nullptr);
    EXPECT_EQ(enumeratedKeys(entry), (std::vector<std::string>{"a", "b"}));
    entry.removeByKey("a");
    EXPECT_EQ(enumeratedKeys(entry), (std::vector<std::string>{"b"}));
    entry.removeAllKeyValue();
    EXPECT_TRUE(enumeratedKeys(entry).empty());
    EXPECT_EQ(entry.next(), nullptr);
}

TEST(DataEntryTest, RemovingTheCellUnderTheCursorKeepsEnumerationValid)
{
    DataEntry entry;
    entry.addKeyValue("a", "1");
    entry.addKeyValue("b", "2");
    entry.addKeyValue("c", "3");
    entry.enumKeyValue();
    ASSERT_EQ(entry.next()->getKey(), "a");
    // "b" is the cell due next, so its removal has to carry the cursor on to "c"; a cursor left on
    // the erased cell would dangle.
    entry.removeByKey("b");
    ASSERT_EQ(entry.next()->getKey(), "c");
    EXPECT_EQ(entry.next(), nullptr);
}

}  // namespace
