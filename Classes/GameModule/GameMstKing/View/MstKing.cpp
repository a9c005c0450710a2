/*
 * Hosts the king screen in a framed window. onSceneLoad registers the armatures and makes the
 * view, onOpen shows the role's current king in it, onClose detaches it, and onSceneUnload
 * releases it. The window holds its own reference to m_pMainView, so the view survives a close and
 * serves the next open. After a failed load the pointer is null, and the methods here check for
 * that before they use it.
 */
#include "GameModule/GameMstKing/View/MstKing.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "GameModule/GameMstKing/View/MstKingMainView.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "UIButton.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const MstKing::kArmatureFiles[4] = {
    "ui/skillButton/Put_skills.ExportJson",
    "ui/skillButton/Skill_selected.ExportJson",
    "equip/mirror.ExportJson",
    "ui/upgrade_stars/upgrade_stars.ExportJson",
};

namespace {

const char* const kModuleName = "MstKing";

std::string armaturePath(const char* pszFile)
{
    return animationPath + pszFile;
}

}  // namespace

MstKing::MstKing() : m_pMainView(nullptr) {}

MstKing::~MstKing()
{
    CC_SAFE_RELEASE(m_pMainView);
}

void MstKing::onSceneLoad()
{
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    // Registered before the view is made, because the view's init already asks for the "mirror"
    // armature.
    for (const char* pszFile : kArmatureFiles) pArmatures->addArmatureFileInfo(armaturePath(pszFile).c_str());
    MstKingMainView* pView = new MstKingMainView();
    if (pView->init()) {
        pView->autorelease();
        // If a scene load comes twice without an unload between, this drops the earlier view's
        // reference.
        CC_SAFE_RELEASE(m_pMainView);
        m_pMainView = pView;
        m_pMainView->retain();
    } else {
        // A layout fault: the window opens without its king screen.
        CCLog("MstKing: the king screen could not be made");
        delete pView;
    }
    FramePanel::onSceneLoad();
}

void MstKing::onSceneUnload()
{
    // The view goes before its armature data, since it may still hold a mirror made from that
    // data.
    CC_SAFE_RELEASE_NULL(m_pMainView);
    FramePanel::onSceneUnload();
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    for (const char* pszFile : kArmatureFiles) pArmatures->removeArmatureFileInfo(armaturePath(pszFile).c_str());
}

void MstKing::onOpen()
{
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    // Without a role the id is 0. A null king from the lookup is accepted: the view stores it and
    // draws nothing new.
    const int nKingId = pRole ? pRole->getIntAttribute(RoleKey::kKingId) : 0;
    showKing(MstKingLookup::getMstKingVoByKingId(nKingId));
    UIBoard::onOpen();
}

void MstKing::onClickSelectMstKing(MstKingVo* pKing)
{
    showKing(pKing);
}

void MstKing::showKing(MstKingVo* pKing)
{
    if (m_pMainView) {
        // The king is set first because this creates the rate bars that the view's onEnter
        // animates once it is attached.
        m_pMainView->setMstKingVo(pKing);
        setWidgetLayer(m_pMainView);
    }
    setModeuleName(kModuleName);
    displayModuleName();
}

void MstKing::onClose()
{
    setWidgetLayer(nullptr);
    UIBoard::onClose();
    // Rises made while the window was open may have changed what can be paid, so the red dot is
    // worked out again.
    Singleton<MstKingManager>::instance()->checkHeroNeedHandle();
}

void MstKing::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pMainView) m_pMainView->setTouchEnable(bEnabled);
}

void MstKing::onCloseButton(CCObject* pSender)
{
    Sound::play(Sound::kBack);
    GameNotify::postNotification(GuideEvent::MstKing_onCloseButton_CloseButton, nullptr, nullptr);
    FramePanel::onCloseButton(pSender);
}

void MstKing::showguide()
{
    // The event is posted even without a cross button, then with a null renderer.
    CCNode* pRenderer = m_pCrossBtn ? m_pCrossBtn->getVirtualRenderer() : nullptr;
    GameNotify::postNotification(GuideEvent::MstKing_showguide_CloseButton, pRenderer, nullptr);
}
