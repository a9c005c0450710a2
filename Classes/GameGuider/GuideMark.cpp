#include "GameGuider/GuideMark.h"

#include <utility>

#include "CCNode.h"

void GuideMark::standFor(cocos2d::CCNode* pMarker, ControlLookup lookup)
{
    if (!pMarker) return;
    GuideMark* pMark = new GuideMark(std::move(lookup));
    pMarker->setMyUserObject(pMark);
    pMark->release();
}

GuideMark* GuideMark::of(cocos2d::CCNode* pMarker)
{
    return pMarker ? dynamic_cast<GuideMark*>(pMarker->getMyUserObject()) : nullptr;
}

bool GuideMark::isMarked(cocos2d::CCNode* pMarker)
{
    return of(pMarker) != nullptr;
}

cocos2d::CCNode* GuideMark::controlUnder(cocos2d::CCNode* pMarker)
{
    GuideMark* pMark = of(pMarker);
    if (!pMark || !pMark->m_lookup || !pMarker->isRunning()) return nullptr;
    return pMark->m_lookup();
}
