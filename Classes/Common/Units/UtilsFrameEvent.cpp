/*
 * Answers whether a movement of an armature carries a given frame event. Utils::haveFrameEvent
 * turns the index into a name and the name into movement data. movementHasFrameEvent then scans
 * that data and stops at the first match.
 */
#include "CCArmature.h"
#include "Common/Units/Utils.h"
#include "ccMacros.h"

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

bool movementHasFrameEvent(CCMovementData* pMovement, const char* pszEventName)
{
    CCDictElement* pElement = nullptr;
    // Each bone has its own frame list and an event may sit on a single bone, so the scan goes on
    // until a match or the last bone.
    CCDICT_FOREACH(&pMovement->movBoneDataDic, pElement)
    {
        CCMovementBoneData* pBone = static_cast<CCMovementBoneData*>(pElement->getObject());
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(&pBone->frameList, pObject)
        {
            CCFrameData* pFrame = static_cast<CCFrameData*>(pObject);
            if (!pFrame) break;
            if (pFrame->strEvent == pszEventName) return true;
        }
    }
    return false;
}

}  // namespace

bool Utils::haveFrameEvent(CCArmature* pArmature, int nMovementIndex, const char* pszEventName)
{
    if (!pArmature || !pszEventName || !pArmature->getAnimation()) return false;
    CCAnimationData* pAnimationData = pArmature->getAnimation()->getAnimationData();
    if (!pAnimationData) return false;

    const int animationIndex = nMovementIndex;
    const std::vector<std::string>& movName = pAnimationData->movementNames;
    CCAssert((animationIndex > -1) && ((unsigned int)animationIndex < movName.size()),
             "(animationIndex > -1) && ((unsigned int)animationIndex < movName.size())");
    // CCAssert vanishes in release builds, so the range is tested again: with 3 movements, index 3
    // or -1 gives false.
    if (animationIndex < 0 || static_cast<size_t>(animationIndex) >= movName.size()) return false;

    CCMovementData* pMovement = pAnimationData->getMovement(movName[animationIndex].c_str());
    if (!pMovement) {
        CCLOGERROR("Armature %s lists movement %s without its data", pArmature->getName().c_str(),
                   movName[animationIndex].c_str());
        return false;
    }
    return movementHasFrameEvent(pMovement, pszEventName);
}
