/*
 * Runs the enhancement window from scene load to close. Loading registers the armature files and
 * creates the main view, opening attaches that view, and unloading drops both along with the tip
 * board. The close button either raises the tip board about bless values or plays the closing
 * action and closes after a delay.
 */
#include "GameModule/GameEquip/View/EquipCtrl.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/RetainInto.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/View/EquipCtrlMainView.h"
#include "GameModule/GameEquip/View/EquipCtrlQuitBlessTipBoard.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

const char* const EquipCtrl::kArmatureFiles[7] = {
    "strengthening_experience.ExportJson", "Strengthen_success.ExportJson", "successful_word.ExportJson",
    "inheritance_stars.ExportJson",        "Put_skills.ExportJson",         "successful_Magic.ExportJson",
    "refining_word.ExportJson",
};

namespace {

std::string armaturePath(const char* pszFile)
{
    return std::string("android/animation/equip/") + pszFile;
}

}  // namespace

EquipCtrl::~EquipCtrl()
{
    unschedule(schedule_selector(EquipCtrl::deleteEquip));
    CC_SAFE_RELEASE(m_pTargetEquip);
    CC_SAFE_RELEASE(m_pMainView);
    CC_SAFE_RELEASE(m_pQuitBlessTipBoard);
}

void EquipCtrl::setTargetEquip(EquipMo* pEquip)
{
    retainInto(m_pTargetEquip, pEquip);
}

void EquipCtrl::onSceneLoad()
{
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    for (const char* pszFile : kArmatureFiles) pArmatures->addArmatureFileInfo(armaturePath(pszFile).c_str());
    // Drops a view left from an earlier load first, as overwriting the pointer would leak its
    // reference.
    CC_SAFE_RELEASE_NULL(m_pMainView);
    m_pMainView = EquipCtrlMainView::create();
    CC_SAFE_RETAIN(m_pMainView);
    FramePanel::onSceneLoad();
}

void EquipCtrl::onSceneUnload()
{
    unschedule(schedule_selector(EquipCtrl::deleteEquip));
    CC_SAFE_RELEASE_NULL(m_pMainView);
    CC_SAFE_RELEASE_NULL(m_pQuitBlessTipBoard);
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    for (const char* pszFile : kArmatureFiles) pArmatures->removeArmatureFileInfo(armaturePath(pszFile).c_str());
    FramePanel::onSceneUnload();
}

void EquipCtrl::onOpen()
{
    UIBoard::onOpen();
    setWidgetLayer(m_pMainView);
    displayModuleName();
    playOnEnterUIAction();
}

void EquipCtrl::playOnEnterUIAction()
{
    palyUIAction(getActionByName("Animation0"), [this]() { playResBarFadeAction(); });
}

void EquipCtrl::playResBarFadeAction()
{
    if (m_pMainView) m_pMainView->playResBarFadeAction();
}

void EquipCtrl::onClose()
{
    // Cancels a delayed close still pending, which could otherwise fire after the window has
    // closed or been opened again.
    unschedule(schedule_selector(EquipCtrl::deleteEquip));
    setWidgetLayer(nullptr);
    UIBoard::onClose();
}

void EquipCtrl::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pMainView) m_pMainView->setCtrlMainViewEnable(bEnabled);
}

void EquipCtrl::onCloseButton(CCObject*)
{
    EquipManager* pManager = Singleton<EquipManager>::instance();
    // Either no bless value on any checked piece or the warning switched off is enough to close
    // directly.
    if (pManager->checkHasBlessValueInUpgradeList() && pManager->getBlessResetTips()) {
        openQuitBlessTipsBoard();
        return;
    }
    delayCloseAfterAction();
}

void EquipCtrl::delayCloseAfterAction()
{
    if (ActionObject* pAction = getActionByName("Animation1")) pAction->play();
    // The timer does the closing, not the action, so the window still goes away when Animation1 is
    // not found.
    scheduleOnce(schedule_selector(EquipCtrl::deleteEquip), kCloseDelay);
}

void EquipCtrl::deleteEquip(float)
{
    close();
}

void EquipCtrl::openQuitBlessTipsBoard()
{
    if (!m_pQuitBlessTipBoard) {
        EquipCtrlQuitBlessTipBoard* pBoard = new EquipCtrlQuitBlessTipBoard();
        if (!pBoard->init()) {
            pBoard->release();
            return;
        }
        // Takes over the reference from new, so no retain is needed; onSceneUnload or the
        // destructor releases it. After a failed init the member stays null, the window stays open
        // and the next press tries again.
        m_pQuitBlessTipBoard = pBoard;
    }
    m_pQuitBlessTipBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}
