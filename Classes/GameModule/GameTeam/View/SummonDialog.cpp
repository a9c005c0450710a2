/*
 * Builds and runs the confirmation for summoning one hero. The create call stores the hero's id
 * and lays the panel out, where the price is read from the hero's record and the confirm button is
 * set by the role's gold. Opening and closing switch a touch check on and off, and that check
 * reports where a touch began. Confirming compares the role's level with the hero's and then sends
 * the recruit request or shows a tip.
 */
#include "GameModule/GameTeam/View/SummonDialog.h"

#include <string>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/View/TeamViewConstants.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameTeam/TeamShared.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Team/SummonDialog.ExportJson";
}  // namespace GAME_UNITY_ID

const int kLevelTooLowCode = 3000;
const ccColor3B kShortOfGold = {229, 69, 69};

}  // namespace

SummonDialog::SummonDialog() : m_pTouchCheck(NodeTouchCheck::create(nullptr))
{
    // The reference taken here is the dialog's own and is given back in the destructor; the check
    // must last through every opening and closing between them.
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
}

SummonDialog::~SummonDialog()
{
    // The check is stopped and loses its delegate and node before the release, so if something
    // else still holds it, it cannot call back into a destroyed dialog.
    m_pTouchCheck->closeCheck();
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
}

SummonDialog* SummonDialog::create(int nPetBaseId)
{
    SummonDialog* pDialog = new SummonDialog();
    pDialog->m_nPetBaseId = nPetBaseId;
    if (!pDialog->init()) {
        // A dialog that fails init has not been autoreleased yet, so it is deleted directly.
        delete pDialog;
        return nullptr;
    }
    pDialog->initPanel();
    pDialog->autorelease();
    return pDialog;
}

void SummonDialog::initPanel()
{
    FramePanel::initPanel();
    const CCSize world = WinEnv::worldWinSize();
    CCLayerColor* pDimmer =
        CCLayerColor::create(ccc4(0, 0, 0, TeamViewConstants::kDimmerOpacity), world.width, world.height);
    // A CCLayer ignores its anchor point by default; turning that off makes the zero anchor and
    // zero position count for the dimmer.
    pDimmer->ignoreAnchorPointForPosition(false);
    pDimmer->setAnchorPoint(CCPointZero);
    pDimmer->setPosition(CCPointZero);
    getBackLayer()->addChild(pDimmer);

    setWidgetLayer(CCAutoUILayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(SummonDialog::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    bindWidgetTable(pRoot);

    PetBaseAttrVo* pPet = PetBaseAttrTable::indexRecord(m_nPetBaseId);
    if (!pPet) CCLog("SummonDialog: hero %d has no PetConfig row; no price shown", m_nPetBaseId);
    // With no record the price is 0.
    const int nPrice = pPet ? pPet->getGolden() : 0;
    if (m_pGoldLabel) m_pGoldLabel->setText(std::to_string(nPrice));
    // The gold is compared here, during layout, and the button keeps that result. With a price of
    // 500, 499 gold greys the button and colours the price, while exactly 500 leaves both as they
    // are.
    if (Singleton<RoleManager>::instance()->getGoldNum() < nPrice) {
        if (m_pSubmitBtn) {
            m_pSubmitBtn->setBright(false);
            m_pSubmitBtn->setTouchEnabled(false);
        }
        if (m_pGoldLabel) m_pGoldLabel->setColor(kShortOfGold);
    }
    // The background is known only after bindWidgetTable has run, so the check gets its node last.
    m_pTouchCheck->setNode(m_pBgWidget);
}

void SummonDialog::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Btn_cancel", this, uibuttoneventselector(SummonDialog::cancelCallBack));
    pLayer->registerButtonEvent("Btn_submit", this, uibuttoneventselector(SummonDialog::submitCallBack));
}

void SummonDialog::pushUIBoard(bool bHideBelow, CCCallFunc* pCallFunc)
{
    TipPanel::pushUIBoard(bHideBelow, pCallFunc, Push::kNoLoadingTip);
}

void SummonDialog::onOpen()
{
    UIBoard::onOpen();
    m_pTouchCheck->setupCheck();
    GameNotify::postNotification(GuideEvent::SummonDialog_onTouchCheck, TeamShared::rendererOf(m_pSubmitBtn), nullptr);
}

void SummonDialog::onClose()
{
    UIBoard::onClose();
    m_pTouchCheck->closeCheck();
}

void SummonDialog::setTouchBox(TouchBox* pTouchBox)
{
    // The pointer is kept without a retain, so the touch box has to outlive the dialog's use of
    // it. Null is accepted.
    m_pTouchBox = pTouchBox;
    if (m_pTouchBox) m_pTouchBox->setToucheEnabled(false);
}

void SummonDialog::submitCallBack(Button*)
{
    PetBaseAttrVo* pPet = PetBaseAttrTable::indexRecord(m_nPetBaseId);
    if (!pPet) {
        CCLog("SummonDialog: hero %d has no PetConfig row; nothing summoned", m_nPetBaseId);
    } else {
        const int nNeed = pPet->getLevel();
        RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
        // Without a role the level counts as 0. If the hero needs level 20, a role at 20 sends the
        // request and one at 19 gets the tip with 20 filled in.
        const int nLevel = pRole ? pRole->getIntAttribute(RoleKey::kLevel) : 0;
        if (nLevel >= nNeed) {
            GameNotify::postNotification(GuideEvent::SummonDialog_submitCallBack_UIButton, TeamShared::rendererOf(m_pSubmitBtn), nullptr);
            Singleton<PetEnlistManager>::instance()->reqRecruitPetById(m_nPetBaseId);
        } else {
            Singleton<TipsManager>::instance()->showNetOptTipWithRegex(Module_Pet, kLevelTooLowCode, {nNeed});
        }
    }
    // The click sound and the closing follow every outcome above, including a missing record or a
    // level that is too low.
    Sound::playClick();
    close();
}

void SummonDialog::cancelCallBack(Button*)
{
    Sound::play(Sound::kCancel);
    if (m_pTouchBox) m_pTouchBox->setToucheEnabled(true);
    close();
}

void SummonDialog::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint&)
{
    if (!bInside) close();
}
