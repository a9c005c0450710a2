/*
 * Follows objects through retain, release and the autorelease pool. The small classes here add to
 * one shared death counter in their destructors, so a test can tell at which step an object was
 * destroyed. Tests create an object, adjust its counts, drain the pool and compare the counter.
 * Further cases cover copying by value, failed initialisation and nested pools.
 */
#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <vector>

USING_NS_CC;

namespace {

// Shared by all the counted classes below. It outlives a single test, so SetUp has to set it back
// to zero.
int s_nDeaths = 0;

// Counts destructions so a test sees exactly when the pool lets go.
class CountedObject : public CCObject
{
public:
    ~CountedObject() { ++s_nDeaths; }
    bool init() { return true; }
    // The generated create() allocates the object, calls init() and autoreleases it on success.
    // When init() returns false, it deletes the object and returns NULL.
    CREATE_FUNC(CountedObject);
};

class FailingInit : public CCObject
{
public:
    ~FailingInit() { ++s_nDeaths; }
    bool init() { return false; }
    CREATE_FUNC(FailingInit);
};

// A game-style record: a second base besides CCObject and value members.
struct RewardRecord
{
    int m_nKind = 0;
};

class RewardVo : public CCObject, public RewardRecord
{
public:
    ~RewardVo() { ++s_nDeaths; }
    bool init() { return true; }
    CREATE_FUNC(RewardVo);
    int m_nCount = 0;
};

class ObjectLifetimeTest : public cocos2d::testing::HarnessTest
{
protected:
    void SetUp() override { s_nDeaths = 0; }
};

TEST_F(ObjectLifetimeTest, CreatedObjectLivesUntilThePoolIsDrained)
{
    // The single reference is the one the pool will release, so the caller owns nothing after
    // create().
    CountedObject* pObject = CountedObject::create();
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->retainCount(), 1u);
    EXPECT_EQ(pObject->getAutoReleaseCount(), 1u);
    EXPECT_EQ(s_nDeaths, 0);

    m_harness.drainPool();
    EXPECT_EQ(s_nDeaths, 1);
}

TEST_F(ObjectLifetimeTest, RetainedObjectSurvivesTheDrain)
{
    CountedObject* pObject = CountedObject::create();
    pObject->retain();
    m_harness.drainPool();
    EXPECT_EQ(s_nDeaths, 0);
    EXPECT_EQ(pObject->retainCount(), 1u);
    EXPECT_EQ(pObject->getAutoReleaseCount(), 0u);

    pObject->release();
    EXPECT_EQ(s_nDeaths, 1);
}

TEST_F(ObjectLifetimeTest, RecordCopiedByValueIsFreshAndOutlivesTheOriginal)
{
    RewardVo* pOriginal = RewardVo::create();
    pOriginal->m_nKind = 3;
    pOriginal->m_nCount = 12;
    // The extra retain is paired with a second autorelease. The original then has a count of 2 and
    // two pending releases, which makes it clear that the copy inherits neither.
    pOriginal->retain();
    pOriginal->autorelease();
    ASSERT_EQ(pOriginal->retainCount(), 2u);

    std::vector<RewardVo> records;
    records.push_back(*pOriginal);
    // The vector owns this element's storage, so the copy must not be released down to zero. The
    // reference holds only while the vector does not reallocate.
    RewardVo& copy = records.back();
    EXPECT_EQ(copy.retainCount(), 1u);
    EXPECT_EQ(copy.getAutoReleaseCount(), 0u);
    EXPECT_NE(copy.m_uID, pOriginal->m_uID);
    EXPECT_EQ(copy.m_nKind, 3);
    EXPECT_EQ(copy.m_nCount, 12);
    EXPECT_FALSE(CCPoolManager::sharedPoolManager()->getCurReleasePool()->contains(&copy));

    m_harness.drainPool();
    EXPECT_EQ(s_nDeaths, 1);  // the original only
    EXPECT_EQ(copy.retainCount(), 1u);
    EXPECT_EQ(copy.m_nCount, 12);
}

TEST_F(ObjectLifetimeTest, AssignmentKeepsTheTargetsCountAndPool)
{
    RewardVo* pSource = RewardVo::create();
    pSource->m_nCount = 7;
    // This object lives on the stack. Its count goes from 1 to 2 and back to 1, and must not reach
    // zero, because release would then try to delete it.
    RewardVo target;
    target.retain();
    target = *pSource;
    EXPECT_EQ(target.m_nCount, 7);
    EXPECT_EQ(target.retainCount(), 2u);
    EXPECT_EQ(target.getAutoReleaseCount(), 0u);
    target.release();
}

TEST_F(ObjectLifetimeTest, AutoreleasingTwiceAddsTwoPendingReleases)
{
    CountedObject* pObject = CountedObject::create();
    pObject->retain();
    pObject->autorelease();
    // One pending release comes from create() and one from the explicit call. They match the count
    // of 2, so the drain destroys the object exactly once.
    EXPECT_EQ(pObject->getAutoReleaseCount(), 2u);
    m_harness.drainPool();
    EXPECT_EQ(s_nDeaths, 1);
}

TEST_F(ObjectLifetimeTest, FailedInitDeletesAndReturnsNull)
{
    EXPECT_EQ(FailingInit::create(), nullptr);
    EXPECT_EQ(s_nDeaths, 1);
    EXPECT_EQ(CCPoolManager::sharedPoolManager()->pendingCount(), 0u);
}

TEST_F(ObjectLifetimeTest, DestroyingAPendingObjectTakesItOutOfThePool)
{
    CountedObject* pObject = CountedObject::create();
    pObject->release();  // a caller's mistake: dies while still pending
    EXPECT_EQ(s_nDeaths, 1);
    EXPECT_EQ(CCPoolManager::sharedPoolManager()->pendingCount(), 0u);
    m_harness.drainPool();  // must not touch the dead object
    EXPECT_EQ(s_nDeaths, 1);
}

TEST_F(ObjectLifetimeTest, NestedPoolReleasesOnlyItsOwnObjects)
{
    CountedObject* pOuter = CountedObject::create();
    CCPoolManager::sharedPoolManager()->push();
    // The result is dropped on purpose: the inner pool holds the sole reference, so pop() destroys
    // the object while the outer one stays pending.
    CountedObject::create();
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(s_nDeaths, 1);
    EXPECT_EQ(pOuter->getAutoReleaseCount(), 1u);
    m_harness.drainPool();
    EXPECT_EQ(s_nDeaths, 2);
}

}  // namespace
