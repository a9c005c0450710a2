#include "GameModule/GameGoldMonster/View/GoldMonst.h"

#include "Common/Singleton.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameGoldMonster/View/GoldMstListPanel.h"
#include "GameModule/GameGoldMonster/View/VariationMstView.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/View/Map.h"

USING_NS_CC;

namespace {
const int kGoldMonsterMusic = 6;
const int kStepBackSound = 113;
const char* const kListTitle = "intruder";
const char* const kVariationTitle = "Variation";
}  // namespace

GoldMonst::GoldMonst()
{
    Singleton<GoldMstManager>::instance()->m_goldMstEvents.addNotifyInterface(this, false);
}

GoldMonst::~GoldMonst()
{
    if (GoldMstManager* pGold = Singleton<GoldMstManager>::peekInstance()) pGold->m_goldMstEvents.removeNotifyInterface(this);
    CC_SAFE_RELEASE(m_pListPanel);
    CC_SAFE_RELEASE(m_pVariationView);
}

void GoldMonst::initSingleton()
{
    m_uiAudioId = kGoldMonsterMusic;
    AudioFramePanel::initSingleton();
}

void GoldMonst::pushUIBoard(bool bHideBelow, CCCallFunc* pCallFunc)
{
    if (m_nOpenType == kViewList && !m_bForceMonstList) return;
    if (m_nOpenType == kViewList) {
        UIBoard::pushUIBoard(true, pCallFunc, false, false);
        m_bPushed = true;
        openFightListCB();
        return;
    }
    // The tower's screens are not there yet: the window opens alone.
    UIBoard::pushUIBoard(bHideBelow, pCallFunc, true, true);
    m_bPushed = true;
}

void GoldMonst::openFightListCB()
{
    if (!m_pListPanel) {
        m_pListPanel = GoldMstListPanel::create();
        if (!m_pListPanel) return;
        m_pListPanel->retain();
    }
    showInContent(m_pListPanel);
    setModeuleName(kListTitle);
    displayModuleName();
}

void GoldMonst::openVariation(long long llEvilMstId, int nPreviousView)
{
    m_llVariationEvilMstId = llEvilMstId;
    if (!m_pVariationView) {
        m_pVariationView = VariationMstView::create();
        if (!m_pVariationView) return;
        m_pVariationView->retain();
    }
    m_bVariationPending = true;
    m_nPreviousView = nPreviousView;
    m_pVariationView->setPreViewType(nPreviousView);
    setModeuleName(kVariationTitle);
    displayModuleName();
}

void GoldMonst::backEvilMst(const GoldMstProtocol::EvilMstInfoVO&)
{
    if (m_pVariationView) m_pVariationView->setEvilMst(Singleton<GoldMstManager>::instance()->getFightMstInfoVo());
    if (!m_bVariationPending || !m_pVariationView) return;
    if (!m_bPushed) {
        UIBoard::pushUIBoard(true, nullptr, true, true);
        m_bPushed = true;
    }
    showInContent(m_pVariationView);
    m_bVariationPending = false;
    setModeuleName(kVariationTitle);
    displayModuleName();
}

void GoldMonst::showInContent(CCNode* pView)
{
    CCNode* pRoot = getUIRootLayer();
    if (!pRoot || pView->getParent() == pRoot) return;
    pRoot->removeAllChildren();
    pView->removeFromParent();
    pRoot->addChild(pView);
}

void GoldMonst::clearOpening()
{
    m_bForceMonstList = false;
    m_bPushed = false;
    m_nEntrance = kEntranceNone;
    m_nOpenType = kViewTower;
}

void GoldMonst::onCloseButton(CCObject* pSender)
{
    Singleton<SoundManager>::instance()->playEffectById(kStepBackSound, false);
    if (m_bForceMonstList && isAttached(m_pListPanel)) {
        const int nEntrance = m_nEntrance;
        if (nEntrance == kEntranceMainScreen || nEntrance == kEntranceItemSource || nEntrance == kEntranceWorldMap) {
            AudioFramePanel::onCloseButton(pSender);
            clearOpening();
        }
        if (nEntrance == kEntranceWorldMap) {
            Map* pMap = Singleton<Map>::instanceInit();
            if (pMap->getMapEnterance()) {
                pMap->pushUIBoard(false, nullptr, true, true);
                MapManager* pMaps = Singleton<MapManager>::instance();
                pMaps->reqSendPlayerEnter(false, pMaps->getMapCurPositionType());
                pMap->setMapEnterance(false);
            }
        }
        return;
    }
    if (isAttached(m_pVariationView)) {
        // Back to the view the monster was chosen from; the tower's screens are not there yet.
        if (m_pVariationView->getPreViewType() == kViewList) {
            openFightListCB();
            return;
        }
        if (m_pVariationView->getPreViewType() != kViewTower) return;
    }
    AudioFramePanel::onCloseButton(pSender);
    clearOpening();
}

void GoldMonst::onSceneUnload()
{
    if (m_pListPanel) m_pListPanel->removeFromParent();
    CC_SAFE_RELEASE_NULL(m_pListPanel);
    if (m_pVariationView) m_pVariationView->removeFromParent();
    CC_SAFE_RELEASE_NULL(m_pVariationView);
    m_bVariationPending = false;
    AudioFramePanel::onSceneUnload();
    m_bPushed = false;
}

void GoldMonst::doEnable()
{
    AudioFramePanel::doEnable();
    if (isAttached(m_pListPanel)) m_pListPanel->setTouchEnable(true);
    if (isAttached(m_pVariationView)) m_pVariationView->setTouchEnable(true);
}

void GoldMonst::doDisable()
{
    AudioFramePanel::doDisable();
    if (isAttached(m_pListPanel)) m_pListPanel->setTouchEnable(false);
    if (isAttached(m_pVariationView)) m_pVariationView->setTouchEnable(false);
}
