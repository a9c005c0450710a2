/*
 * Exercises the engine's reference-counted containers: arrays, sets, dictionaries, strings and
 * boxed values. The checks run from contents through iteration order to retain counts. Objects
 * made with create() belong to the autorelease pool and need no release, while those made with new
 * or copy() are released by the test itself. Draining the pool through the harness ends the life
 * of pooled containers, which is how the tests see them let go of their elements.
 */
#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

class ContainersTest : public cocos2d::testing::HarnessTest
{
protected:
    // Joins the texts in index order, so a single string comparison checks both contents and
    // order. The cast is unchecked: the array must hold nothing but CCString objects.
    static std::string join(CCArray* pArray)
    {
        std::string text;
        CCObject* pObject = NULL;
        CCARRAY_FOREACH(pArray, pObject)
        {
            text += static_cast<CCString*>(pObject)->m_sString;
        }
        return text;
    }
};

TEST_F(ContainersTest, ArrayRetainsAndReleasesItsElements)
{
    // new gives the test one reference of its own. Adding the string twice takes one more per
    // entry, so the count is 1 + 2 = 3, and the test's own reference keeps the string readable
    // after the array is gone.
    CCString* pText = new CCString("x");
    CCArray* pArray = CCArray::create();
    pArray->addObject(pText);
    pArray->addObject(pText);
    EXPECT_EQ(pText->retainCount(), 3u);
    pArray->removeObject(pText);  // first occurrence only
    EXPECT_EQ(pArray->count(), 1u);
    EXPECT_EQ(pText->retainCount(), 2u);
    m_harness.drainPool();  // the array dies and lets go
    EXPECT_EQ(pText->retainCount(), 1u);
    pText->release();
}

TEST_F(ContainersTest, ArrayEditing)
{
    // The argument list is variadic, and the trailing NULL marks its end.
    CCArray* pArray = CCArray::create(CCString::create("a"), CCString::create("c"), NULL);
    pArray->insertObject(CCString::create("b"), 1);
    EXPECT_EQ(join(pArray), "abc");
    pArray->exchangeObjectAtIndex(0, 2);
    EXPECT_EQ(join(pArray), "cba");
    pArray->replaceObjectAtIndex(1, CCString::create("x"));
    EXPECT_EQ(join(pArray), "cxa");
    pArray->removeLastObject();
    EXPECT_EQ(join(pArray), "cx");
    // The lookup string is a new object with its own address, so it could not match by identity
    // even if an element had the same text.
    EXPECT_EQ(pArray->indexOfObject(CCString::create("c")), CC_INVALID_INDEX);  // identity, not text
    EXPECT_EQ(pArray->indexOfObject(pArray->objectAtIndex(1)), 1u);

    // The copy has its own list of elements, so emptying the source leaves "cx" in place.
    CCArray* pCopy = CCArray::createWithArray(pArray);
    pArray->removeAllObjects();
    EXPECT_EQ(join(pCopy), "cx");
    EXPECT_EQ(pArray->lastObject(), nullptr);
}

TEST_F(ContainersTest, ArrayMisuseAsserts)
{
    CCArray* pArray = CCArray::createWithObject(CCString::create("a"));
    // With one element the valid index is 0, so 1 is already out of range for reading. An
    // insertion at 2 would leave a gap after that element.
    EXPECT_THROW(pArray->objectAtIndex(1), CCAssertionError);
    EXPECT_THROW(pArray->addObject(NULL), CCAssertionError);
    EXPECT_THROW(pArray->insertObject(CCString::create("b"), 2), CCAssertionError);
    // The rejected calls must leave the array as it was, with its single element.
    EXPECT_EQ(pArray->count(), 1u);
}

TEST_F(ContainersTest, ForeachOverNullOrEmptyArraysDoesNothing)
{
    CCArray* pNull = NULL;
    int visits = 0;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pNull, pObject)
    {
        ++visits;
    }
    CCARRAY_FOREACH_REVERSE(pNull, pObject)
    {
        ++visits;
    }
    CCARRAY_FOREACH(CCArray::create(), pObject)
    {
        ++visits;
    }
    EXPECT_EQ(visits, 0);

    CCArray* pArray = CCArray::create(CCString::create("a"), CCString::create("b"), NULL);
    std::string reversed;
    CCARRAY_FOREACH_REVERSE(pArray, pObject)
    {
        reversed += static_cast<CCString*>(pObject)->m_sString;
    }
    EXPECT_EQ(reversed, "ba");
}

TEST_F(ContainersTest, StringConversions)
{
    struct Case
    {
        const char* text;
        int intValue;
        bool boolValue;
    };
    // The two conversions are independent. "12abc" gives 12 because parsing stops at the first
    // non-digit, while "true" and "0.0" give the integer 0 and yet count as true. In this table
    // just "", "0" and "false" are false.
    const Case cases[] = {
        {"", 0, false},   {"0", 0, false},   {"false", 0, false}, {"12abc", 12, true},
        {"-3", -3, true}, {"true", 0, true}, {"0.0", 0, true},
    };
    for (const Case& c : cases) {
        CCString* pString = CCString::create(c.text);
        EXPECT_EQ(pString->intValue(), c.intValue) << c.text;
        EXPECT_EQ(pString->boolValue(), c.boolValue) << c.text;
    }
    EXPECT_DOUBLE_EQ(CCString::create("2.5")->doubleValue(), 2.5);
    EXPECT_TRUE(CCString::create("a")->isEqual(CCString::create("a")));
    EXPECT_EQ(CCString::create("b")->compare("a") > 0, true);

    // The result has 5000 + 2 characters, which shows that long formatted text is not cut short.
    const std::string longText(5000, 'z');
    EXPECT_EQ(CCString::createWithFormat("%s-%d", longText.c_str(), 7)->m_sString, longText + "-7");
}

TEST_F(ContainersTest, SetKeepsInsertionOrderWithoutDuplicates)
{
    CCSet* pSet = CCSet::create();
    CCString* pA = CCString::create("a");
    CCString* pB = CCString::create("b");
    pSet->addObject(pB);
    pSet->addObject(pA);
    // Adding a member again neither raises the count nor moves it, so pB stays first.
    pSet->addObject(pB);
    EXPECT_EQ(pSet->count(), 2);
    EXPECT_EQ(pSet->anyObject(), pB);
    EXPECT_TRUE(pSet->containsObject(pA));
    std::vector<CCObject*> order(pSet->begin(), pSet->end());
    EXPECT_EQ(order, (std::vector<CCObject*>{pB, pA}));
    pSet->removeObject(pB);
    EXPECT_EQ(pSet->anyObject(), pA);
}

TEST_F(ContainersTest, BoxesAndDictionaryDeepCopy)
{
    EXPECT_EQ(CCInteger::create(-5)->getValue(), -5);
    EXPECT_FLOAT_EQ(CCFloat::create(1.5f)->getValue(), 1.5f);
    EXPECT_TRUE(CCBool::create(true)->getValue());

    CCDictionary* pDict = CCDictionary::create();
    pDict->setObject(CCString::create("v"), "k");
    // copy() hands the caller a reference, which the release at the end gives back. Different
    // pointers with equal text show that the values were duplicated, not shared.
    CCDictionary* pCopy = static_cast<CCDictionary*>(pDict->copy());
    EXPECT_NE(pCopy->objectForKey("k"), pDict->objectForKey("k"));
    EXPECT_STREQ(pCopy->valueForKey("k")->getCString(), "v");
    pCopy->release();
}

}  // namespace
