/*
 * Shows one player in a table row and routes the row's clicks to the player view or to the friend
 * panel's control board. Creation loads the layout, finds the widgets and builds three switches,
 * each choosing between two boxes; it fails if a widget is missing. A record then comes in through
 * setFriendEleVo, which rewrites the row, and a rank through setCrownHat, which reads that record
 * and so has to come second. The row retains its record and the touch box it registers with until
 * it is destroyed.
 */
#include "GameModule/GameFriend/View/FriendListCell.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameFriend/View/FriendPanel.h"
#include "GameModule/GameFriend/View/FriendViewParts.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

using namespace FriendViewParts;

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Friend/FriendMainItem";
}  // namespace GAME_UNITY_ID

const float kNameGap = 2;
const char* const kCrownNames[] = {"first", "second", "third"};

}  // namespace

FriendListWidgetLayer* FriendListWidgetLayer::create(const char* pszFile, CCObject* pTarget,
                                                     SEL_InitButtonEvent selector)
{
    return createLayer<FriendListWidgetLayer>(pszFile, pTarget, selector);
}

FriendListCell::~FriendListCell()
{
    // The layout's root leaves the touch box before the row gives up its hold on the box, since
    // the box may live on and would keep a widget that is going away. The null checks also cover a
    // row whose init failed halfway.
    if (m_pTouchBox && m_pWidgetLayer && m_pWidgetLayer->getRootUIWidget())
        m_pTouchBox->removeWidget(m_pWidgetLayer->getRootUIWidget());
    CC_SAFE_RELEASE(m_pTouchBox);
    CC_SAFE_RELEASE(m_pBtnsSwitch);
    CC_SAFE_RELEASE(m_pGiftSwitch);
    CC_SAFE_RELEASE(m_pNameSwitch);
    CC_SAFE_RELEASE(m_pFriendEleVo);
}

FriendListCell* FriendListCell::create(TouchBox* pTouchBox)
{
    FriendListCell* pCell = new FriendListCell();
    // Set before init, which registers the root with the box, and retained so that the destructor
    // can still use it. A null box is accepted: both places skip it.
    pCell->m_pTouchBox = pTouchBox;
    CC_SAFE_RETAIN(pTouchBox);
    return createDeletedOnFailure(pCell, pCell->init());
}

bool FriendListCell::init()
{
    if (!CCTableViewCell::init()) return false;
    m_pWidgetLayer = FriendListWidgetLayer::create((GAME_UNITY_ID::kLayout + ejExtension).c_str(), this,
                                                   initbuttoneventselector(FriendListCell::initButtonEvents));
    if (!m_pWidgetLayer || !m_pWidgetLayer->getRootUIWidget()) {
        CCLog("pRootWidget '%s' is NULL!", GAME_UNITY_ID::kLayout);
        return false;
    }
    addChild(m_pWidgetLayer);
    if (!bindWidgets()) return false;
    if (m_pTouchBox) m_pTouchBox->addWidget(m_pWidgetLayer->getRootUIWidget());
    // The stamina gift is not offered.
    m_pFirstBtn->setVisible(false);
    m_pFirstBtn->setTouchEnabled(false);
    return true;
}

bool FriendListCell::bindWidgets()
{
    Widget* pRoot = m_pWidgetLayer->getRootUIWidget();
    ::bindWidgets(pRoot, {{"img_rank_main", m_pImgRank},
                          {"img_vip_main", m_pImgVip},
                          {"lb_num_main", m_pFriendCount},
                          {"lb_vip_count", m_pLabelVip},
                          {"lb_level_main", m_pLabelLevel},
                          {"lb_friendlist_name", m_pLabelName},
                          {"lb_offline_main", m_pLabelOnlineState},
                          {"lb_power_main", m_pLabelPower},
                          {"btn_send_zhanyi", m_pFirstBtn},
                          {"btn_more_ctrl", m_pSecondBtn},
                          {"btn_head_main", m_pHeadBtn},
                          {"lb_time_left", m_pLabelTimeLeft},
                          {"lb_friendlist_simple_name", m_pLabelSimpleName}});
    static const char* const kGroupNames[] = {"box_btns_area",      "box_my_pos",   "box_img_zhanyi",
                                              "box_timeleft_label", "box_vip_name", "box_simple_name"};
    Widget* pGroups[6] = {};
    const bool bGroups = ::bindWidgets(pRoot, {{kGroupNames, pGroups}});
    if (!(m_pImgRank && m_pImgVip && m_pFriendCount && m_pLabelVip && m_pLabelLevel && m_pLabelName &&
          m_pLabelOnlineState && m_pLabelPower && m_pFirstBtn && m_pSecondBtn && m_pHeadBtn && m_pLabelTimeLeft &&
          m_pLabelSimpleName && bGroups))
        return false;
    m_pBtnsSwitch = FriendViewParts::makeSwitch(pRoot, "box_btns_area", "box_my_pos");
    // This switch looks for its boxes beneath the button, the other two beneath the root, so the
    // button must exist even though init hides it.
    m_pGiftSwitch = FriendViewParts::makeSwitch(m_pFirstBtn, "box_img_zhanyi", "box_timeleft_label");
    m_pNameSwitch = FriendViewParts::makeSwitch(pRoot, "box_vip_name", "box_simple_name");
    return true;
}

void FriendListCell::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btn_head_main", "btn_send_zhanyi", "btn_more_ctrl"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(FriendListCell::onUIButton));
}

void FriendListCell::onUIButton(Button* pButton)
{
    Sound::playClick();
    const std::string strName = pButton->getName();
    if (strName == "btn_head_main")
        headBtnClick();
    else if (strName == "btn_more_ctrl")
        secondBtnClick();
}

void FriendListCell::headBtnClick()
{
    // Neither an empty row nor the player's own record sends a request.
    if (!m_pFriendEleVo || m_pFriendEleVo->m_lPlayerId == ownId()) return;
    Singleton<ViewOtherPlayerManager>::instance()->startReqPlayerInfo(m_pFriendEleVo->m_lPlayerId, true, false);
}

void FriendListCell::secondBtnClick()
{
    if (!m_pFriendEleVo) return;
    Singleton<FriendPanel>::instanceInit()->openMoreCtrlBoard(m_pFriendEleVo->m_lPlayerId);
}

void FriendListCell::setFriendEleVo(FriendElementVo* pFriend)
{
    // Comes before the null check, so that null also replaces the previous record. The layout is
    // then hidden, and nothing below runs without a record.
    holdRecord(m_pFriendEleVo, pFriend);
    if (!pFriend) {
        m_pWidgetLayer->setVisible(false);
        return;
    }
    m_pWidgetLayer->setVisible(true);
    // Settled first, because the name colour, the buttons and autoAdjustBtnState depend on it.
    m_bOwnRow = pFriend->m_strName == ownName();
    const ccColor3B nameColor = m_bOwnRow ? gQualityGreen : gDarkYellow;
    m_pLabelPower->setText(std::to_string(pFriend->m_nPower));
    m_pLabelName->setColor(nameColor);
    m_pLabelSimpleName->setColor(nameColor);
    m_pLabelLevel->setText(std::to_string(pFriend->m_nLevel));
    m_pLabelVip->setStringValue(std::to_string(pFriend->m_nVip));
    // The number's width changes with its digits, so the name is placed after the number is set: a
    // number at x 100 and 24 wide puts the name at 100 + 24 + 2 = 126.
    m_pLabelName->setPosition(ccp(m_pLabelVip->getPositionX() + m_pLabelVip->getSize().width + kNameGap,
                                  m_pLabelVip->getPositionY()));
    RowLabel::showName(m_pLabelName, pFriend->m_strName);
    RowLabel::showName(m_pLabelSimpleName, pFriend->m_strName);
    // Both name labels are filled above, and the switch decides which is seen: VIP level 0 picks
    // box_simple_name, any other level box_vip_name.
    m_pNameSwitch->switchToWidgetByName(pFriend->m_nVip != 0 ? "box_vip_name" : "box_simple_name");
    int nLevelSize = 0;
    const int nLimit = friendLimit(pFriend->m_nLevel, pFriend->m_nVip, &nLevelSize);
    m_pFriendCount->setText(std::to_string(pFriend->m_nFriendCount) + "/" + std::to_string(nLimit));
    m_pFriendCount->setColor(pFriend->m_nFriendCount == nLevelSize ? gRedColor : gLightColor);
    m_pLabelOnlineState->setText(pFriend->getLogoutState(pFriend->m_lLogoutTime));
    m_pBtnsSwitch->switchToWidgetByName(m_bOwnRow ? "box_my_pos" : "box_btns_area");
    // Written on each fill, on as well as off, so a row that held the player's own record responds
    // again when it gets another's.
    m_pSecondBtn->setTouchEnabled(!m_bOwnRow);
    m_pHeadBtn->setTouchEnabled(!m_bOwnRow);
    autoAdjustBtnState();
    fillHead(m_pHeadBtn, pFriend);
}

// Needs a record to be set unless this is the player's own row, which returns early because its
// switch shows box_my_pos in place of the buttons. When no gift can be given, the button is dimmed
// and shows the text from getGiveConsTimeStr.
void FriendListCell::autoAdjustBtnState()
{
    if (m_bOwnRow) return;
    if (m_pFriendEleVo->isCanGiveCons()) {
        m_pGiftSwitch->switchToWidgetByName("box_img_zhanyi");
        m_pFirstBtn->setBright(true);
        return;
    }
    m_pGiftSwitch->switchToWidgetByName("box_timeleft_label");
    m_pFirstBtn->setBright(false);
    m_pLabelTimeLeft->setText(m_pFriendEleVo->getGiveConsTimeStr());
    m_pLabelTimeLeft->setColor(gButtonDisabledFontColor);
}

void FriendListCell::setCrownHat(int nRank)
{
    // Ranks count from 1 and the names from 0: rank 2 loads Friend/second_power.png, while ranks 0
    // and 4 hide the picture. Hiding is needed because the row may still show the crown of its
    // last record. A record that carries another list's type gets no crown, whatever its rank.
    if (!m_pFriendEleVo || m_pFriendEleVo->getListType() != FriendManager::kListFriends || nRank < 1 || nRank > 3) {
        m_pImgRank->setVisible(false);
        return;
    }
    m_pImgRank->loadTexture((std::string("Friend/") + kCrownNames[nRank - 1] + "_power.png").c_str(),
                            UI_TEX_TYPE_PLIST);
    m_pImgRank->setVisible(true);
}
