/*
 * Switches one window between two views, the hero list and the detail of a single hero, by putting
 * one panel or the other in the widget layer. Loading the scene registers the armature files and
 * makes the list; the detail panel is made the first time a hero is clicked. The window keeps its
 * own reference to both panels, so they survive being swapped out, and drops them when the scene
 * unloads. The return button decides what to do by looking at which panel has a parent.
 */
#include "GameModule/GameTeam/View/Team.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameTeam/TeamBoard.h"
#include "GameModule/GameTeam/View/NewTeamPanel.h"
#include "GameModule/GameTeam/View/TeamPlayerPanel.h"
#include "UIButton.h"
#include "cocos-ext.h"
#include "GameModule/GameTeam/TeamShared.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const char* const kListTitle = "Teams";
const char* const kDetailTitle = "TeamMessage";
const float kCloseDelay = 0.4f;
// Where the detail was opened from. The return button treats both values alike and goes back to
// the list.
const int kFromNotOwned = 0;
const int kFromOwned = 1;

}  // namespace

void TeamBoard::show()
{
    Singleton<Team>::instanceInit()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

Team::Team() = default;

Team::~Team()
{
    CC_SAFE_RELEASE(m_pNewTeamPanel);
    CC_SAFE_RELEASE(m_pPlayerPanel);
}

const std::vector<std::string>& Team::armatureFiles()
{
    // Loading and unloading walk this same list, so a file added here is also removed again. It is
    // built on the first call, not during static initialisation.
    static const std::vector<std::string> files = {
        platform + "animation/ui/team/summon_button.ExportJson",
        platform + "animation/ui/skillButton/Put_skills.ExportJson",
        platform + "animation/ui/skillButton/Skill_selected.ExportJson",
        platform + "animation/equip/mirror.ExportJson",
        platform + "animation/ui/upgrade_stars/upgrade_stars.ExportJson",
        animationPath + "ui/chuangdaizhuangbei/chuangdaizhuangbei.ExportJson",
    };
    return files;
}

void Team::onSceneLoad()
{
    // A second load without an unload between would overwrite a retained panel and leak it.
    CCAssert(!m_pNewTeamPanel, "!m_pNewTeamPanel");
    CCAssert(!m_pPlayerPanel, "!m_pPlayerPanel");
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    // The armature data is registered before the hero list is created, so animations are available
    // to whatever the list builds.
    for (const std::string& strFile : armatureFiles()) pArmatures->addArmatureFileInfo(strFile.c_str());
    m_pNewTeamPanel = NewTeamPanel::create();
    CC_SAFE_RETAIN(m_pNewTeamPanel);
    if (!m_pNewTeamPanel) CCLog("Team: the hero list cannot be made; the window opens empty");
    FramePanel::onSceneLoad();
}

void Team::onSceneUnload()
{
    // The view is detached and both panels are released before their armature data is removed.
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pNewTeamPanel);
    CC_SAFE_RELEASE_NULL(m_pPlayerPanel);
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    for (const std::string& strFile : armatureFiles()) pArmatures->removeArmatureFileInfo(strFile.c_str());
    FramePanel::onSceneUnload();
}

void Team::initShowStyle()
{
    setShowStyle(true, true, false);
}

void Team::onOpen()
{
    UIBoard::onOpen();
    showHeroList();
}

void Team::onClose()
{
    UIBoard::onClose();
    // Closing only detaches the view. The panels stay held until the scene unloads, so opening
    // again reuses them.
    setWidgetLayer(nullptr);
}

void Team::showHeroList()
{
    if (!m_pNewTeamPanel) return;
    setWidgetLayer(m_pNewTeamPanel);
    m_pNewTeamPanel->refleshData();
    setModeuleName(kListTitle);
    displayModuleName();
    playUIActionMainView();
}

void Team::showDetail(TeamHeadsVo* pHead, int nFromType)
{
    if (!m_pPlayerPanel) {
        m_pPlayerPanel = TeamPlayerPanel::create();
        CC_SAFE_RETAIN(m_pPlayerPanel);
        if (!m_pPlayerPanel) return;
        // The window registers as listener where the panel is made, so later clicks on heroes do
        // not register it again.
        m_pPlayerPanel->m_triggerEvents.addNotifyInterface(this, true);
    }
    // The hero is set before the panel is attached, so the panel's onEnter, which switches touches
    // by the selected tab, finds that choice already made.
    m_pPlayerPanel->setTeamHeadsVo(pHead);
    setWidgetLayer(m_pPlayerPanel);
    setModeuleName(kDetailTitle);
    displayModuleName();
    m_pPlayerPanel->setFromType(nFromType);
}

void Team::onClickTeamHeadCell(TeamHeadsVo* pHead)
{
    showDetail(pHead, kFromNotOwned);
}

void Team::onClickPetCellHead(TeamHeadsVo* pHead)
{
    showDetail(pHead, kFromOwned);
}

void Team::onCloseButton(CCObject*)
{
    Sound::play(Sound::kBack);
    GameNotify::postNotification(GuideEvent::Team_onCloseButton, nullptr, nullptr);
    // A panel with a parent is the one on show. From the detail the button never closes the
    // window, hence the return.
    if (m_pPlayerPanel && m_pPlayerPanel->getParent()) {
        const int nFrom = m_pPlayerPanel->getFromType();
        if (nFrom == kFromNotOwned || nFrom == kFromOwned) showHeroList();
        return;
    }
    if (m_pNewTeamPanel && m_pNewTeamPanel->getParent()) {
        GameNotify::postNotification(GuideEvent::FramePanel_onCloseButton_UIButton, TeamShared::rendererOf(m_pCrossBtn), nullptr);
        ActionManager::shareManager()->playActionByName("FormationBoard.ExportJson", "Animation1");
        // The window closes 0.4 seconds after the animation starts, through closeLater, which
        // leaves time for it to be seen.
        scheduleOnce(schedule_selector(Team::closeLater), kCloseDelay);
    }
}

void Team::onCrossButton(CCObject* pSender)
{
    postCrossHooks();
    // The base class's handler is called by name because this class overrides onCloseButton; a
    // plain call would lead from the detail back to the list instead of closing.
    FramePanel::onCloseButton(pSender);
}

void Team::closeLater(float)
{
    Singleton<UIController>::instance()->closeUIBoard(this, true, true);
}

void Team::doEnable()
{
    FramePanel::doEnable();
    GameNotify::postNotification(GuideEvent::Team_doEnable_UIButton, TeamShared::rendererOf(m_pCrossBtn), nullptr);
}

void Team::setViewsTouchEnabled(bool bEnabled)
{
    // Both panels are told, not just the one on show, so the hidden one does not come back with an
    // outdated touch state.
    if (m_pPlayerPanel) m_pPlayerPanel->setTouchEnable(bEnabled);
    if (m_pNewTeamPanel) m_pNewTeamPanel->setTouchEnable(bEnabled);
}

void Team::showGuide()
{
    if (!m_pReturnBtn) return;
    GameNotify::postNotification(GuideEvent::Team_showGuide_UIButton, TeamShared::rendererOf(m_pCrossBtn), nullptr);
}

void Team::playUIActionMainView()
{
    palyUIAction(getActionByName("Animation0"), [this]() { playResBarFadeAction(); });
}
