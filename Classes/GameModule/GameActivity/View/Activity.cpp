/*
 * Holds the activity board for as long as the scene is loaded and attaches it to the panel's root
 * layer between enter and exit. onSceneLoad makes and retains the board, onSceneUnload releases
 * it, and the steps between check for null because creation can fail. A tab chosen beforehand is
 * used once.
 */
#include "GameModule/GameActivity/View/Activity.h"

#include "GameModule/GameActivity/View/ActivityMainBorad.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kModuleName = "Activity";
}  // namespace GAME_UNITY_ID

}  // namespace

Activity::~Activity()
{
    CC_SAFE_RELEASE(m_pMainBoard);
}

void Activity::onSceneLoad()
{
    if (!m_pMainBoard) {
        m_pMainBoard = ActivityMainBorad::create();
        CC_SAFE_RETAIN(m_pMainBoard);
    }
    FramePanel::onSceneLoad();
    setModeuleName(GAME_UNITY_ID::kModuleName);
    displayModuleName();
}

void Activity::onSceneUnload()
{
    if (m_pMainBoard) m_pMainBoard->removeFromParent();
    CC_SAFE_RELEASE_NULL(m_pMainBoard);
    FramePanel::onSceneUnload();
}

void Activity::doEnable()
{
    if (m_pMainBoard) m_pMainBoard->setTouchEnable(true);
    FramePanel::doEnable();
}

void Activity::doDisable()
{
    if (m_pMainBoard) m_pMainBoard->setTouchEnable(false);
    FramePanel::doDisable();
}

void Activity::onEnter()
{
    getUIRootLayer()->removeAllChildren();
    if (m_pMainBoard) {
        getUIRootLayer()->addChild(m_pMainBoard);
        // Set before FramePanel::onEnter, as the board reads its selected index in its own
        // onEnter.
        if (m_nSelectTab != -1) m_pMainBoard->setSelectTab(m_nSelectTab);
    }
    m_nSelectTab = -1;
    FramePanel::onEnter();
}

void Activity::onExit()
{
    if (m_pMainBoard) m_pMainBoard->removeFromParent();
    FramePanel::onExit();
}
