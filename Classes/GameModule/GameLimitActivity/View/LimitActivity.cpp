/*
 * Creates the dungeon board when the scene loads, hangs it under the window's root on entry, takes
 * it off on exit and drops it on unload.
 */
#include "GameModule/GameLimitActivity/View/LimitActivity.h"

#include "Common/Singleton.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLimitActivity/View/LimitActivityMainBorad.h"

namespace {
const char* const kModuleName = "limitActivity";
}  // namespace

LimitActivity::~LimitActivity()
{
    CC_SAFE_RELEASE(m_pMainBoard);
}

void LimitActivity::onSceneLoad()
{
    if (!m_pMainBoard) {
        m_pMainBoard = LimitActivityMainBorad::create(this);
        // This reference keeps the board alive between onExit and the next onEnter, when no parent
        // holds it. A failed create leaves null, which the later uses test for.
        CC_SAFE_RETAIN(m_pMainBoard);
    }
    FramePanel::onSceneLoad();
    setModeuleName(kModuleName);
    displayModuleName();
}

void LimitActivity::onEnter()
{
    getUIRootLayer()->removeAllChildren();
    if (m_pMainBoard) getUIRootLayer()->addChild(m_pMainBoard);
    FramePanel::onEnter();
}

void LimitActivity::onExit()
{
    if (m_pMainBoard) m_pMainBoard->removeFromParent();
    FramePanel::onExit();
}

void LimitActivity::onSceneUnload()
{
    if (m_pMainBoard) m_pMainBoard->removeFromParent();
    CC_SAFE_RELEASE_NULL(m_pMainBoard);
    // Clearing the loaded ids makes the next visit's requests go to the server again.
    if (TimeDungeonManager* pManager = Singleton<TimeDungeonManager>::peekInstance()) pManager->clearTimeDungenData();
    FramePanel::onSceneUnload();
}

void LimitActivity::doEnable()
{
    if (m_pMainBoard) m_pMainBoard->setTouchEnable(true);
    FramePanel::doEnable();
}

void LimitActivity::doDisable()
{
    if (m_pMainBoard) m_pMainBoard->setTouchEnable(false);
    FramePanel::doDisable();
}
