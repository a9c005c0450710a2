/*
 * Checks Utils::haveFrameEvent, which looks for a named event in one movement of an armature, the
 * movement being chosen by index. The fixture builds the animation data in memory from nested
 * lists of bones and their frames' events, so no exported animation has to be loaded. The tests
 * then query that one armature with good and bad indexes.
 */
#include "CCArmature.h"
#include "Common/Units/Utils.h"
#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace cocos2d::extension;

class UtilsFrameEventTest : public ::testing::Test
{
protected:
    // Movement "idle" has no events; "attack" has the event "hit" on the second frame of its
    // second bone, after a frame without an event.
    UtilsFrameEventTest()
    {
        // The order of adding decides the index the tests use: "idle" becomes 0 and "attack" 1.
        CCAnimationData* pData = CCAnimationData::create();
        pData->addMovement(makeMovement("idle", {{"body", {""}}}));
        pData->addMovement(makeMovement("attack", {{"body", {"", "swing"}}, {"arm", {"", "hit"}}}));
        m_pArmature = CCArmature::create();
        m_pArmature->getAnimation()->setAnimationData(pData);
    }

    static CCMovementData* makeMovement(
        const char* pszName, const std::vector<std::pair<const char*, std::vector<const char*>>>& bones)
    {
        CCMovementData* pMovement = CCMovementData::create();
        pMovement->name = pszName;
        for (const auto& bone : bones) {
            CCMovementBoneData* pBone = CCMovementBoneData::create();
            pBone->name = bone.first;
            for (const char* pszEvent : bone.second) {
                CCFrameData* pFrame = CCFrameData::create();
                pFrame->strEvent = pszEvent;
                pBone->addFrameData(pFrame);
            }
            pMovement->addMovementBoneData(pBone);
        }
        return pMovement;
    }

    cocos2d::testing::Harness m_harness;
    CCArmature* m_pArmature = nullptr;
};

TEST_F(UtilsFrameEventTest, FindsAnEventOnAnyBoneOfTheIndexedMovement)
{
    // "hit" is found only if the search goes on past the first bone. Index 0 must not find it, as
    // other movements are not searched, and no armature means no event.
    EXPECT_TRUE(Utils::haveFrameEvent(m_pArmature, 1, "hit"));
    EXPECT_TRUE(Utils::haveFrameEvent(m_pArmature, 1, "swing"));
    EXPECT_FALSE(Utils::haveFrameEvent(m_pArmature, 1, "miss"));
    EXPECT_FALSE(Utils::haveFrameEvent(m_pArmature, 0, "hit"));
    EXPECT_FALSE(Utils::haveFrameEvent(nullptr, 1, "hit"));
}

TEST_F(UtilsFrameEventTest, IndexOutsideTheMovementListAsserts)
{
    // With two movements, 2 is the first index past the end. A bad index asserts, unlike a null
    // armature, which just answers false.
    EXPECT_THROW(Utils::haveFrameEvent(m_pArmature, 2, "hit"), cocos2d::CCAssertionError);
    EXPECT_THROW(Utils::haveFrameEvent(m_pArmature, -1, "hit"), cocos2d::CCAssertionError);
}

}  // namespace
