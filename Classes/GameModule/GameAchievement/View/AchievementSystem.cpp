#include "GameModule/GameAchievement/View/AchievementSystem.h"

#include "Common/Common.h"
#include "GameModule/GameAchievement/View/AchievementBoard.h"

USING_NS_CC;

namespace {
const char* const kModuleTitle = "TeamAchievement";
}  // namespace

AchievementSystem::~AchievementSystem()
{
    CC_SAFE_RELEASE(m_pBoard);
}

void AchievementSystem::onSceneLoad()
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (uiPath + "AchievementBoard/TeamAchievement" + "0" + plistExtension).c_str());
    FramePanel::onSceneLoad();
}

void AchievementSystem::onOpen()
{
    FramePanel::onOpen();
    openAchievementView();
    displayModuleName();
}

void AchievementSystem::openAchievementView()
{
    if (!m_pBoard) {
        m_pBoard = AchievementBoard::create();
        if (!m_pBoard) return;
        m_pBoard->retain();
    }
    setWidgetLayer(m_pBoard);
}

void AchievementSystem::onClose()
{
    setWidgetLayer(nullptr);
    FramePanel::onClose();
}

void AchievementSystem::onSceneUnload()
{
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pBoard);
    FramePanel::onSceneUnload();
}

void AchievementSystem::doEnable()
{
    FramePanel::doEnable();
    if (m_pBoard) m_pBoard->setTouchEnable(true);
}

void AchievementSystem::doDisable()
{
    if (m_pBoard) m_pBoard->setTouchEnable(false);
    FramePanel::doDisable();
}

const char* AchievementSystem::getModeuleName()
{
    return kModuleTitle;
}
