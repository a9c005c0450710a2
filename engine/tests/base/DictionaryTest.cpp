/*
 * Pins down the dictionary's contract: iteration follows insertion order, and one dictionary holds
 * either string keys or integer keys at a time. Most tests fill a dictionary, change it and
 * compare the key sequence gathered by keysInOrder with the expected one. The others cover
 * reference counts on replacement, assertions on the wrong key kind, and lookups or loops that
 * find nothing.
 */
#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

class DictionaryTest : public cocos2d::testing::HarnessTest
{
protected:
    // Works for string keys only, because getStrKey asserts on an element stored under an integer.
    // A null or empty dictionary gives an empty vector.
    std::vector<std::string> keysInOrder(CCDictionary* pDict)
    {
        std::vector<std::string> keys;
        CCDictElement* pElement = NULL;
        CCDICT_FOREACH(pDict, pElement)
        {
            keys.push_back(pElement->getStrKey());
        }
        return keys;
    }
};

TEST_F(DictionaryTest, IteratesInInsertionOrder)
{
    CCDictionary* pDict = CCDictionary::create();
    pDict->setObject(CCString::create("1"), "b");
    pDict->setObject(CCString::create("2"), "a");
    pDict->setObject(CCString::create("3"), "c");
    EXPECT_EQ(keysInOrder(pDict), (std::vector<std::string>{"b", "a", "c"}));

    CCArray* pKeys = pDict->allKeys();
    // A fatal check, so that the indexed access below is not reached with too few keys.
    ASSERT_EQ(pKeys->count(), 3u);
    EXPECT_STREQ(static_cast<CCString*>(pKeys->objectAtIndex(1))->getCString(), "a");
}

TEST_F(DictionaryTest, RemovingTheCurrentElementInsideTheLoopIsSafe)
{
    CCDictionary* pDict = CCDictionary::create();
    pDict->setObject(CCString::create("1"), "b");
    pDict->setObject(CCString::create("2"), "a");
    pDict->setObject(CCString::create("3"), "c");

    std::vector<std::string> visited;
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(pDict, pElement)
    {
        // The key is copied into the vector before the removal, so the later comparisons do not
        // depend on the removed element. "c" must still be visited after "a" is taken out, so the
        // loop cannot rely on the current element to find the next one.
        visited.push_back(pElement->getStrKey());
        if (visited.back() == "a") pDict->removeObjectForElememt(pElement);
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(keysInOrder(pDict), (std::vector<std::string>{"b", "c"}));
}

TEST_F(DictionaryTest, NewObjectUnderExistingKeyMovesItLastAndReleasesTheOld)
{
    CCDictionary* pDict = CCDictionary::create();
    // The test keeps its own reference, so the old value's count can still be read after the
    // dictionary has dropped it: 2 while stored, 1 once replaced.
    CCString* pOld = new CCString("old");
    pDict->setObject(pOld, "b");
    pDict->setObject(CCString::create("2"), "a");
    pDict->setObject(CCString::create("3"), "c");
    EXPECT_EQ(pOld->retainCount(), 2u);

    pDict->setObject(pOld, "b");  // same object: nothing changes
    EXPECT_EQ(keysInOrder(pDict), (std::vector<std::string>{"b", "a", "c"}));

    // A different object under a present key acts as a removal followed by an append, so b, a, c
    // becomes a, c, b.
    pDict->setObject(CCString::create("new"), "b");
    EXPECT_EQ(keysInOrder(pDict), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_STREQ(pDict->valueForKey("b")->getCString(), "new");
    EXPECT_EQ(pOld->retainCount(), 1u);
    pOld->release();
}

TEST_F(DictionaryTest, KeyKindMismatchesAssert)
{
    CCDictionary* pIntDict = CCDictionary::create();
    // The literal 7 selects the integer-key overload, and this first entry fixes the key kind for
    // the dictionary.
    pIntDict->setObject(CCString::create("x"), 7);
    CCDictElement* pElement = NULL;
    CCDICT_FOREACH(pIntDict, pElement)
    {
        EXPECT_THROW(pElement->getStrKey(), CCAssertionError);
        EXPECT_EQ(pElement->getIntKey(), 7);
    }
    EXPECT_THROW(pIntDict->setObject(CCString::create("y"), std::string("key")), CCAssertionError);
    EXPECT_THROW(pIntDict->objectForKey(std::string("key")), CCAssertionError);
    // The rejected insertion must not leave a partial entry behind.
    EXPECT_EQ(pIntDict->count(), 1u);

    CCDictionary* pStrDict = CCDictionary::create();
    pStrDict->setObject(CCString::create("x"), "key");
    CCDICT_FOREACH(pStrDict, pElement)
    {
        EXPECT_THROW(pElement->getIntKey(), CCAssertionError);
    }
}

TEST_F(DictionaryTest, EmptiedDictionaryAcceptsEitherKeyKind)
{
    CCDictionary* pDict = CCDictionary::create();
    pDict->setObject(CCString::create("x"), 1);
    // Removing the last entry also clears the key kind, so the string key that follows is
    // accepted.
    pDict->removeObjectForKey(1);
    pDict->setObject(CCString::create("y"), "name");
    EXPECT_STREQ(pDict->valueForKey("name")->getCString(), "y");
}

TEST_F(DictionaryTest, EmptyDictionaryHasAnEmptyKeyArray)
{
    // No keys still means a real array with a count of zero, so callers can use the result without
    // a null check.
    CCArray* pKeys = CCDictionary::create()->allKeys();
    ASSERT_NE(pKeys, nullptr);
    EXPECT_EQ(pKeys->count(), 0u);
}

TEST_F(DictionaryTest, LookupsOfAbsentKeys)
{
    CCDictionary* pDict = CCDictionary::create();
    pDict->setObject(CCInteger::create(4), "number");
    EXPECT_EQ(pDict->objectForKey("missing"), nullptr);
    // Unlike objectForKey, valueForKey gives an empty string object when there is no string to
    // return, so getCString can be chained directly.
    EXPECT_STREQ(pDict->valueForKey("missing")->getCString(), "");
    EXPECT_STREQ(pDict->valueForKey("number")->getCString(), "");  // not a string
}

TEST_F(DictionaryTest, RemovalKeepsTheOrderOfTheRest)
{
    CCDictionary* pDict = CCDictionary::create();
    for (const char* key : {"d", "c", "b", "a"}) pDict->setObject(CCString::create(key), key);
    pDict->removeObjectForKey("c");
    EXPECT_EQ(keysInOrder(pDict), (std::vector<std::string>{"d", "b", "a"}));
    // A key that was removed and then set again counts as new: it goes to the end, not back to its
    // former second place.
    pDict->setObject(CCString::create("c"), "c");
    EXPECT_EQ(keysInOrder(pDict), (std::vector<std::string>{"d", "b", "a", "c"}));
}

TEST_F(DictionaryTest, NullDictionaryIteratesNothing)
{
    CCDictionary* pDict = NULL;
    CCDictElement* pElement = NULL;
    int visits = 0;
    CCDICT_FOREACH(pDict, pElement)
    {
        ++visits;
    }
    EXPECT_EQ(visits, 0);
}

}  // namespace
