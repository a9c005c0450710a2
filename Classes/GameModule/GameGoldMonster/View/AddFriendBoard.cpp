/*
 * Shows one recommended player on a floating board and sends the friend request if the user
 * accepts. The create call builds the layout and fills it from the recommendation, keeping only
 * the player's id for later. Opening starts a short delay, after which the guide is told where the
 * add button is. Both buttons close the board, but only the add button sends a request first.
 */
#include "GameModule/GameGoldMonster/View/AddFriendBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/Head.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

const float AddFriendBoard::kGuideDelay = 0.3f;

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Monster/FriendInfo";
}  // namespace GAME_UNITY_ID

const CCPoint kHeadAt(40, 40);
}  // namespace

AddFriendBoard* AddFriendBoard::create(const GoldMstProtocol::FriendRecommendVO& recommend)
{
    // The board enters the autorelease pool before init, so a failed init needs no delete: the
    // caller gets null and the pool frees the object.
    AddFriendBoard* pBoard = new AddFriendBoard();
    pBoard->autorelease();
    return pBoard->init(recommend) ? pBoard : nullptr;
}

bool AddFriendBoard::init(const GoldMstProtocol::FriendRecommendVO& recommend)
{
    if (!FloatTouchBoard::init()) return false;
    setWidgetLayer(CCWidgetBgLayer::create((GAME_UNITY_ID::kLayout + ejExtension).c_str(), this,
                                           initbuttoneventselector(AddFriendBoard::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    Widget* pClickWidget = nullptr;
    if (!bindWidgets(pRoot, {{"Label_Name", m_pNameLabel},
                             {"Label_Level", m_pLevelLabel},
                             {"Panel_modelLayer", m_pModelLayer},
                             {"Panel_Click", pClickWidget}}))
        return false;
    // Taps are checked against this panel, so it has to be bound before it is handed over.
    setCheckNode(pClickWidget);
    // Nodes already in the panel are cleared so that the king's head stands there alone.
    m_pModelLayer->removeAllNodes();
    // The head picture depends on both king and star. A missing row costs only the head; name,
    // level and buttons still work.
    MstKingStarVo* pStar = MstKingLookup::getMstStarVoByIdAndStar(recommend.heroId, recommend.star);
    if (!pStar) {
        CCLog("AddFriendBoard: no star row of king %d at star %d; the head is left out", recommend.heroId,
              recommend.star);
    } else if (Head* pHead = Head::create()) {
        // The table holds the head id as text, so "1203" becomes 1203.
        pHead->setHeadId(atoi(pStar->getHeadIcon().c_str()));
        pHead->setQuality(recommend.quality);
        pHead->setPosition(kHeadAt);
        m_pModelLayer->addNode(pHead);
    }
    RowLabel::showName(m_pNameLabel, recommend.roleName);
    m_pLevelLabel->setText(std::to_string(recommend.level));
    m_llPlayerId = recommend.playerId;
    return true;
}

void AddFriendBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_ignore", this, uibuttoneventselector(AddFriendBoard::handleIgnore));
    pLayer->registerButtonEvent("Button_addFriend", this, uibuttoneventselector(AddFriendBoard::handleAddFriend));
}

void AddFriendBoard::onOpen()
{
    FloatTouchBoard::onOpen();
    // The action runs on the board itself, and the null at the end terminates the argument list of
    // the sequence.
    runAction(CCSequence::create(CCDelayTime::create(kGuideDelay),
                                 CCCallFunc::create(this, callfunc_selector(AddFriendBoard::delayTimeCallback)), nullptr));
}

void AddFriendBoard::handleIgnore(Button*)
{
    close();
}

void AddFriendBoard::handleAddFriend(Button*)
{
    // The guide hears of the tap before the request goes out and the board closes.
    GameNotify::postNotification(GuideEvent::AddFriendBoard_handleAddFriend_AddFriend, nullptr, nullptr);
    Singleton<FriendManager>::instance()->reqAddFriendById(m_llPlayerId);
    close();
}

void AddFriendBoard::delayTimeCallback()
{
    Widget* pButton = getWidgetLayer()
                          ? findWidget<Widget>(getWidgetLayer()->getRootUIWidget(), "Button_addFriend")
                          : nullptr;
    if (!pButton) UIHelperX::logMissingMember("pWidget");
    // The event is posted even when the button is not found; its node argument is then null.
    GameNotify::postNotification(GuideEvent::AddFriendBoard_delayTimeCallback_AddFriend,
                                 pButton ? pButton->getVirtualRenderer() : nullptr, nullptr);
}
