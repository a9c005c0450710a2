/*
 * Builds the chapter list, the normal and elite toggles and the star bar, and turns choices made
 * in them into map changes. A choice is sent through m_chapterEvents and comes back to this view
 * in onChapterMenuChange or onTypeMenuChange. A chapter change rebuilds the map at once through
 * initMap, while a kind change only sends an enter request. initMap in turn calls
 * updateThemePopList and updatePositionTypeMenu to bring the controls into line, so both init
 * methods must have run before it.
 */
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/RetainInto.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Nodes/PressScaleMenuItem.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/MapAreaStarReward.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "GameUI/Component/GameSystemBar.h"
#include "GameUI/Component/UIPopList.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// The guide state reported through the login manager each time the elite kind is requested.
const int kEliteGuideState = 1002;
const float kToggleWidth = 105;
const float kToggleHeight = 119;

std::string chapterTitle(int nChapter)
{
    const std::string strKey = nChapter == 0 ? "6_worldMapChapterTitle0"
                                             : "6_worldMapChapterTitle" + Utils::convertToString(nChapter);
    return (*Singleton<LocalString>::instance())[strKey.c_str()];
}

}  // namespace

void WorldMap::initUIPopList()
{
    // Releasing the old array first lets the method run again without leaking it.
    CC_SAFE_RELEASE(m_pChapterItems);
    m_pChapterItems = CCArray::create();
    m_pChapterItems->retain();
    m_pChapterItems->addObject(PopListData::create(0, chapterTitle(0).c_str()));
    // The list keeps the array it is given and takes the selected entry out of it.
    m_pChapterList = UIPopList::createWithSize(CCArray::createWithArray(m_pChapterItems), 0, this,
                                               callfunc_selector(WorldMap::clickPopListCallBack), CCSize(150, 56));
    // Without a list the view still works: updateThemePopList and clickPopListCallBack both test
    // the pointer.
    if (!m_pChapterList) return;
    m_pChapterList->retain();
    m_pChapterList->setPosition(ccp(170, m_pSysBar->getPositionY() + 20));
    m_pChapterList->setAnchorPoint(ccp(1, 0));
    m_pChapterList->setUIPopListDirection(UIPopListDirectionUp);
    m_pSysBar->setUIPanelHide(m_pChapterList);
    addChild(m_pChapterList);
}

void WorldMap::initPositionTypeMenu()
{
    m_pTypeMenu->removeAllChildrenWithCleanup(true);
    const char* icons[] = {"iconNormal", "iconElite"};
    for (int nTag = 0; nTag < 2; ++nTag) {
        const std::string strFile = uiPath + "Map/map/" + icons[nTag] + ".png";
        CCSprite* pIcon = CCSprite::create(strFile.c_str());
        if (!pIcon) {
            CCLog("WorldMap: kind toggle picture '%s' is missing", strFile.c_str());
            // An empty sprite stands in for a missing picture, so the menu still has a child for
            // each tag, as updatePositionTypeMenu expects.
            pIcon = CCSprite::create();
        }
        PressScaleMenuItem* pToggle =
            PressScaleMenuItem::create(pIcon, 1.1f, this, menu_selector(WorldMap::onEliteTypeCallBack));
        pToggle->setAnchorPoint(ccp(0.5f, 0.5f));
        // The tag is also the kind number, 0 for normal and 1 for elite. It is compared with the
        // manager's current kind and sent on in the enter request, so the order of the icons must
        // not change.
        pToggle->setTag(nTag);
        m_pTypeMenu->addChild(pToggle);
    }
    m_pTypeMenu->alignItemsHorizontally();
    const CCSize menuSize(m_pTypeMenu->getChildrenCount() * kToggleWidth, kToggleHeight);
    m_pTypeMenu->setContentSize(menuSize);
    m_pTypeMenu->setAnchorPoint(CCPointZero);
    // Two toggles give a size of 210 by 119, so the menu starts 190 left of the bar's position, at
    // a height of 59.5 + 5 = 64.5. The half height is needed because CCMenu lines its items up on
    // its own y of 0.
    m_pTypeMenu->setPosition(ccp(m_pSysBar->getPositionX() - menuSize.width + 20, menuSize.height * 0.5f + 5));

    CC_SAFE_RELEASE_NULL(m_pStarBar);
    m_pStarBar = MapAreaStarReward::create();
    if (!m_pStarBar) return;
    m_pStarBar->retain();
    m_pSysBar->setUIPanelHide(m_pStarBar);
    addChild(m_pStarBar);
}

// Lists the chapters that are open, with entry k standing for m_chapterMaps[k]. Entry 0 is present
// from the start, and each passed chapter opens the one after it.
void WorldMap::updateThemePopList(int nWorldMapId)
{
    m_pChapterItems->removeAllObjects();
    m_pChapterItems->addObject(PopListData::create(0, chapterTitle(0).c_str()));
    int nSelected = 0;
    const int nCount = static_cast<int>(m_chapterMaps.size());
    MapManager* pMap = Singleton<MapManager>::instance();
    for (int i = 0; i < nCount; ++i) {
        // An id that is not among the maps leaves entry 0 selected.
        if (m_chapterMaps[i]->getId() == nWorldMapId) nSelected = i;
        // The last map has no successor to open. With three maps of which only the first is
        // passed, the entries are 0 and 1; with the first two passed they are 0, 1 and 2, and
        // passing the third adds nothing.
        if (pMap->checkWorldMapIdPass(m_chapterMaps[i]->getId()) && i < nCount - 1)
            m_pChapterItems->addObject(PopListData::create(i + 1, chapterTitle(i + 1).c_str()));
    }
    if (!m_pChapterList) return;
    // The list gets a copy, since it takes the selected entry out of the array it is given and
    // m_pChapterItems has to stay whole.
    m_pChapterList->setPopListItemsList(CCArray::createWithArray(m_pChapterItems), nSelected);
    m_pChapterList->popBackList();
}

void WorldMap::updatePositionTypeMenu()
{
    MapManager* pMap = Singleton<MapManager>::instance();
    const int nKind = pMap->getMapCurPositionType();
    for (int nTag = 0; nTag < 2; ++nTag) {
        auto* pToggle = dynamic_cast<CCMenuItemSprite*>(m_pTypeMenu->getChildByTag(nTag));
        CCAssert(pToggle, "pTypeToggle");
        if (!pToggle) continue;
        const bool bCurrent = nTag == nKind;
        // The current kind is shown enlarged and in full colour, the other one smaller and greyed.
        pToggle->setScale(bCurrent ? 1.1f : 0.8f);
        if (CCRGBAProtocol* pImage = dynamic_cast<CCRGBAProtocol*>(pToggle->getNormalImage()))
            pImage->setColor(bCurrent ? ccc3(255, 255, 255) : ccc3(216, 216, 216));
        if (nTag == 1) {
            GameNotify::postNotification(GuideEvent::WorldMap_initChapter_EliteToggle, pToggle, nullptr);
            // The elite toggle stays hidden until the first elite stage is active;
            // onTypeMenuChange repeats the test before it sends anything.
            pToggle->setVisible(pMap->checkMinElitePosIdActive());
        } else {
            pToggle->setVisible(true);
        }
    }
}

void WorldMap::clickPopListCallBack()
{
    Sound::playClick();
    const int nIndex = m_pChapterList ? m_pChapterList->getSelectIdx() : 0;
    // Guards the lookup below, as the selected index comes from the list component and
    // m_chapterMaps may be empty.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_chapterMaps.size())) return;
    const int nWorldMapId = m_chapterMaps[nIndex]->getId();
    m_chapterEvents.notifyInterface([nWorldMapId](IChapterMenuChange* p) { p->onChapterMenuChange(nWorldMapId); });
}

void WorldMap::onEliteTypeCallBack(CCObject* pToggle)
{
    // Posted before the test below, so the guide hears of the tap even when the map is moving and
    // the tap is ignored.
    GameNotify::postNotification(GuideEvent::WorldMap_onEliteTypeCallBack_EliteToggle, pToggle, nullptr);
    if (m_bMoving || !pToggle) return;
    // The toggle is retained because it is read only in the delayed call; clickTypeDelayCall
    // releases it.
    retainInto(m_pPressedToggle, pToggle);
    // Keeps a second tap from replacing the held toggle before the delayed call has run.
    m_pTypeMenu->setTouchEnabled(false);
    // A delay of 0 runs the call on the scheduler's next tick, after the menu has finished
    // handling this tap.
    scheduleOnce(schedule_selector(WorldMap::clickTypeDelayCallTick), 0);
}

void WorldMap::clickTypeDelayCallTick(float)
{
    clickTypeDelayCall();
}

void WorldMap::clickTypeDelayCall()
{
    Sound::playClick();
    CCNode* pToggle = dynamic_cast<CCNode*>(m_pPressedToggle);
    // Falls back to the normal kind if the held object is not a node.
    const int nKind = pToggle ? pToggle->getTag() : 0;
    m_chapterEvents.notifyInterface([nKind](IChapterMenuChange* p) { p->onTypeMenuChange(nKind); });
    CC_SAFE_RELEASE_NULL(m_pPressedToggle);
}

void WorldMap::onChapterMenuChange(int nWorldMapId)
{
    MapManager* pMap = Singleton<MapManager>::instance();
    // A passed chapter opens at its first area. One still in progress opens at the area of the
    // next stage to challenge, or at the first if there is no such stage or its area is not in
    // this chapter.
    if (pMap->checkWorldMapIdPass(nWorldMapId)) {
        m_nAreaIndex = 0;
    } else {
        PositionVo* pNext = pMap->getNexChallengetPosition();
        m_nAreaIndex = pNext ? areaIndexOf(nWorldMapId, pNext->getMapAreaId()) : 0;
    }
    initMap(nWorldMapId);
    m_pMapLayer->runAction(CCFadeIn::create(0.5f));
    m_pTypeMenu->setTouchEnabled(true);
}

// The map is not rebuilt here; changePosTypeById does that after the enter reply.
void WorldMap::onTypeMenuChange(int nKind)
{
    MapManager* pMap = Singleton<MapManager>::instance();
    if (nKind >= 1 && !pMap->checkMinElitePosIdActive()) return;
    if (nKind >= 1) Singleton<LoginManager>::instance()->reqSendSetGuideState(kEliteGuideState);
    pMap->reqSendPlayerEnter(false, nKind);
    m_pTypeMenu->setTouchEnabled(true);
}
