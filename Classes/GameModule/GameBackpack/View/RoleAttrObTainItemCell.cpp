/*
 * Shows one way of obtaining a goods as a table cell, with a title and a button that leads there.
 * setGetWayType picks the title and decides which of two button boxes is visible, and a tap on the
 * button runs onClickBtn, which acts on the stored way. Stage ways also depend on the stored
 * position id, which has to be in place before the type is set.
 */
#include "GameModule/GameBackpack/View/RoleAttrObTainItemCell.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreUI/BoardRoutes.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "BackPackBoard/RoleObtainItem";
}  // namespace GAME_UNITY_ID

const char* const kBoxShow = "box_btn_show";
const char* const kBoxHide = "box_btn_hide";
// The system that opens the jade exchange.
const int kJadeSystemId = 8;
}  // namespace

RoleAttrObTainItemCell::RoleAttrObTainItemCell() = default;

RoleAttrObTainItemCell::~RoleAttrObTainItemCell()
{
    CC_SAFE_RELEASE(m_pButtonSwitch);
}

RoleAttrObTainItemCell* RoleAttrObTainItemCell::create(TouchBox* pTouchBox)
{
    return createOn<RoleAttrObTainItemCell>(pTouchBox);
}

void RoleAttrObTainItemCell::initContentChildren()
{
    m_pWidgetLayer = TouchBoxWidgetLayer::create((std::string(GAME_UNITY_ID::kLayout) + ejExtension).c_str(), this,
                                                 initbuttoneventselector(RoleAttrObTainItemCell::initButtonEvents));
    addChild(m_pWidgetLayer);
    cocos2d::ui::Widget* pRoot = m_pWidgetLayer->getRootUIWidget();
    bindWidgets(pRoot, {{"lb_title", m_pLabTitle}, {"lb_btn_name", m_pLabBtnName}});
    // Without the title or either box the cell stops here: no switch is made and the root is not
    // added to the touch box. displayGoBtn copes with the missing switch by doing nothing.
    if (!m_pLabTitle || !bindWidget<cocos2d::ui::Widget>(pRoot, kBoxShow) ||
        !bindWidget<cocos2d::ui::Widget>(pRoot, kBoxHide))
        return;
    m_pButtonSwitch = CCWidgetBoxSwitch::create();
    // Keeps the switch alive as a member, since it is not added to the node tree here; the
    // destructor releases it.
    m_pButtonSwitch->retain();
    m_pButtonSwitch->registerUIWidgetByName(kBoxShow, pRoot);
    m_pButtonSwitch->registerUIWidgetByName(kBoxHide, pRoot);
    // Neither box shows until setGetWayType has chosen one.
    m_pButtonSwitch->hideAllWidget();
    // The table's cells get their touches through the shared box, for as long as they live.
    if (m_pTouchBox) m_pTouchBox->addWidget(pRoot);
}

void RoleAttrObTainItemCell::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_enter", this, uibuttoneventselector(RoleAttrObTainItemCell::onUIButton));
}

void RoleAttrObTainItemCell::onUIButton(Button* pButton)
{
    Sound::playClick();
    if (std::string(pButton->getName()) == "btn_enter") onClickBtn();
}

void RoleAttrObTainItemCell::setGetWayType(int nType)
{
    // Stored before anything else, because displayGoBtn reads the member and not the argument.
    m_nGetWayType = nType;
    std::string strTitle;
    bool bKnownStage = true;
    if (nType == kGetWayPosition) {
        // A stage the tables lack names nothing and leads nowhere.
        PositionVo* pPosition = ObtainWays::findStage(m_nPositionId, "RoleAttrObTainItemCell");
        bKnownStage = pPosition != nullptr;
        if (pPosition) strTitle = ObtainWays::stageTitle(*pPosition);
    } else {
        strTitle = ObtainWays::titleOf(nType);
    }
    // The ways from honor to draw can be entered at once, which relies on their enum values lying
    // together. Any other type is decided by the position: a known stage that has been passed
    // shows the button, an unknown one does not.
    const bool bGo = (nType >= kGetWayHonor && nType <= kGetWayDraw) ||
                     (bKnownStage && Singleton<MapManager>::instance()->checkPositionPass(m_nPositionId));
    if (m_pLabTitle) m_pLabTitle->setText(strTitle);
    displayGoBtn(bGo);
}

// A cell without a way shows neither box, whatever bShow says. Otherwise exactly one of the two is
// chosen.
void RoleAttrObTainItemCell::displayGoBtn(bool bShow)
{
    if (!m_pButtonSwitch) return;
    if (m_nGetWayType == kGetWayNone) {
        m_pButtonSwitch->hideAllWidget();
        return;
    }
    m_pButtonSwitch->switchToWidgetByName(bShow ? kBoxShow : kBoxHide);
}

void RoleAttrObTainItemCell::onClickBtn()
{
    switch (m_nGetWayType) {
        case kGetWayPosition: {
            PositionVo* pPosition = ObtainWays::findStage(m_nPositionId, "RoleAttrObTainItemCell");
            // A stage that is not found gets kind -1, which fails the test below, so the tap sends
            // nothing. Only kinds 0 and 1 lead to a request, and the kind is passed along in it.
            const int nKind = pPosition ? pPosition->getGamePosType() : -1;
            if (nKind == 0 || nKind == 1) Singleton<MapManager>::instance()->reqSendPlayerEnter(false, nKind);
            break;
        }
        case kGetWayHonor:
            ObtainWays::openHonorShop();
            break;
        case kGetWayGoldMst:
            ObtainWays::openGoldMonsterList();
            break;
        case kGetWayJade:
            // While the system is still closed the tap has no effect beyond the click sound.
            if (ConditionRule::isSystemOpenById(kJadeSystemId)) ObtainWays::openJadeShop();
            break;
        case kGetWayTimeTroop:
            BoardRoutes::open(routes::LimitActivity{});
            break;
        case kGetWayTask:
            // The daily tasks: their list is what opens the daily-task board over the sheet.
            Singleton<TaskManager>::instance()->reqAllTaskUnitVo(kTaskDaily);
            break;
        case kGetWayDraw:
            Singleton<LuckDrawManager>::instance()->reqSendGetLotteryInfo();
            break;
        default:
            break;
    }
}
