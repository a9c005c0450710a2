/*
 * Shows an icon for each newly opened system and, once the player presses the button, flies the
 * icons to their places on the home screen. Loading builds the layout and an empty icon row, and
 * entering fills that row from m_systems and plays the opening animation. The button plays the
 * closing animation, whose end starts the flight under an interaction lock. The first icon to
 * arrive releases the lock, closes the board and tells the listeners, so every path through the
 * flight has to reach moveOverCallBack.
 */
#include "GameModule/GameLogin/NewSystemUI.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameLogin/LoginConstants.h"
#include "GameModule/GameMainUI/HomeScreen.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

namespace GAME_UNITY_ID {
const char* const kSource = "Classes/GameModule/GameLogin/NewSystemUI";
}  // namespace GAME_UNITY_ID

const int kNoImage = -1;
// Image 107 has no icon of its own: it shows that of 105.
const int kBorrowingImage = 107;
const int kLentImage = 105;
const float kIconPadding = 5.0f;
const float kRiseScale = 1.3f;
const float kRiseSeconds = 1.0f;
const float kLiftSeconds = 0.5f;
const float kLift = 40.0f;
const float kFlySeconds = 1.0f;

// Image 107 gives the path of 105.png; other numbers map to their own file.
std::string iconFile(int nImage)
{
    const int nShown = nImage == kBorrowingImage ? kLentImage : nImage;
    return uiPath + "Common/sysIcon/" + std::to_string(nShown) + ".png";
}

}  // namespace

NewSystemUI::NewSystemUI() = default;

// Balances the retain from loading; after an unload the pointer is already null and nothing is
// released twice.
NewSystemUI::~NewSystemUI()
{
    CC_SAFE_RELEASE(m_pIconRow);
}

// Replaces the list's old content with the ids whose condition counts as new at the role's present
// level, in the order the table is walked.
void NewSystemUI::checkNewSystem(std::vector<int>& systems)
{
    systems.clear();
    const int nLevel = Singleton<RoleManager>::instance()->getLevel();
    CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(ConditionConfig);
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        ConditionVo* pRow = dynamic_cast<ConditionVo*>(pElement->getObject());
        if (pRow && ConditionRule::isNewSystemAtLevel(*pRow, nLevel)) systems.push_back(pRow->getId());
    }
}

void NewSystemUI::onSceneLoad()
{
    getBackLayer()->addChild(BoardWidgets::createVeil(LoginConstants::kVeilOpacity));
    CCAutoUILayer* pLayer = CCAutoUILayer::create("Upgrade/NewSystem.ExportJson", this,
                                                  initbuttoneventselector(NewSystemUI::initButtons));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    m_pBtnEnter = dynamic_cast<Button*>(UIHelperX::seekWidgetWithLog(pRoot, "Button_Enter"));
    m_pContent = UIHelperX::seekWidgetWithLog(pRoot, "content");
    // Leaving here skips the icon row, which is why onEnter tests isLoaded before it touches the
    // row.
    if (!BoardWidgets::requireAll({{m_pBtnEnter, "m_pBtnEnter"}, {m_pContent, "m_pContent"}}, GAME_UNITY_ID::kSource)) {
        m_pBtnEnter = nullptr;
        m_pContent = nullptr;
        BoardWidgets::abandonLoad(this);
        return;
    }
    if (!m_pIconRow) {
        m_pIconRow = CCAlignNode::create();
        // create returns an autoreleased node; this own reference keeps the pointer valid whatever
        // happens to the content widget.
        m_pIconRow->retain();
    }
    m_pContent->addNode(m_pIconRow);
    UIBoard::onSceneLoad();
}

void NewSystemUI::onSceneUnload()
{
    setWidgetLayer(nullptr);
    getUIRootLayer()->removeAllChildren();
    // The row went with the layout's content widget; a new load makes a new one.
    CC_SAFE_RELEASE_NULL(m_pIconRow);
    m_pBtnEnter = nullptr;
    m_pContent = nullptr;
    UIBoard::onSceneUnload();
}

void NewSystemUI::onEnter()
{
    if (!isLoaded()) {
        UIBoard::onEnter();
        return;
    }
    m_pIconRow->setAnchorPoint(ccp(0.5f, 0.4f));
    m_pIconRow->setAlignMode(kNodeAlignCenter);
    // Entering again without a new load would otherwise add a second set of icons.
    m_pIconRow->removeAllChildren();
    for (int nId : m_systems) {
        ConditionVo* pRow = findGameRecord<ConditionVo>(ConditionConfig, nId);
        // A system without its row ends the list like one without an icon.
        if (!pRow) {
            CCLog("NewSystemUI: ConditionConfig has no row %d; it and the systems after it get no icon", nId);
            break;
        }
        // This ends the list rather than skipping one entry: images 3, -1, 5 give a single icon.
        if (pRow->getImage() == kNoImage) break;
        CCSprite* pIcon = CCSprite::create(iconFile(pRow->getImage()).c_str());
        if (!pIcon) {
            CCLog("NewSystemUI: icon %s of system %d is missing", iconFile(pRow->getImage()).c_str(), nId);
            // An empty sprite still holds its place in the row and still flies, so the flight ends
            // even when no picture was found.
            pIcon = CCSprite::create();
        }
        // The tag carries the home screen position to closeCallBack, which has only the node to go
        // by.
        pIcon->setTag(pRow->getPosOrder());
        m_pIconRow->addChild(pIcon);
    }
    m_pIconRow->alignItemsHorizontallyWithPadding(kIconPadding, true);
    palyUIAction(getActionByName("Animation0"), [this]() { showOverCallBack(); });
    UIBoard::onEnter();
}

void NewSystemUI::onOpen()
{
    UIBoard::onOpen();
    // A layout that failed to load leaves nothing to show or press.
    if (!isLoaded()) close();
}

void NewSystemUI::initButtons(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_Enter", this, uibuttoneventselector(NewSystemUI::onClickCallback));
}

void NewSystemUI::onClickCallback(Button*)
{
    palyUIAction(getActionByName("Animation1"), [this]() { closeCallBack(); });
}

void NewSystemUI::showOverCallBack() {}

// Runs when Animation1 ends. The lock is held in a member because a later callback,
// moveOverCallBack, releases it.
void NewSystemUI::closeCallBack()
{
    m_flightLock = *Singleton<UIController>::instance()->getDisableInteractLock();
    m_flightLock.lock();
    if (!m_pIconRow || m_pIconRow->getChildrenCount() == 0) {
        // Nothing flies, so nothing would end the flight: the board ends it now.
        moveOverCallBack();
        return;
    }
    IHomeScreen* pHome = IHomeScreen::current();
    CCArray* pIcons = m_pIconRow->getChildren();
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pIcons, pObject)
    {
        CCNode* pIcon = static_cast<CCNode*>(pObject);
        // Without a home screen the icons head for the screen origin, so the flight still runs and
        // ends.
        const CCPoint button = pHome ? pHome->getPointByPosOrder(pIcon->getTag()) : CCPointZero;
        // CCMoveTo works in the parent's coordinates, so the button's world point is converted
        // first. The member is overwritten for each icon, but the action keeps its own copy.
        m_targetPoint = pIcon->getParent()->convertToNodeSpace(button);
        // The spawn lasts as long as its longer part: 1 second of growing, with the lift done
        // after 0.5. With 1 second of flying, an icon arrives after about 2 seconds.
        pIcon->runAction(CCSequence::create(
            CCSpawn::create(CCScaleTo::create(kRiseSeconds, kRiseScale, kRiseScale),
                            CCMoveBy::create(kLiftSeconds, ccp(0, kLift)), nullptr),
            CCMoveTo::create(kFlySeconds, m_targetPoint),
            CCCallFunc::create(this, callfunc_selector(NewSystemUI::callBackGetFunction)),
            CCCallFunc::create(this, callfunc_selector(NewSystemUI::moveOverCallBack)), nullptr));
    }
}

void NewSystemUI::callBackGetFunction() {}

// Ends the flight, either from the first icon's sequence or directly when the row is empty. The
// unlock pairs with the lock in closeCallBack.
void NewSystemUI::moveOverCallBack()
{
    m_flightLock.unlock();
    // The other icons' actions go with them, so only the first arrival ends the flight.
    if (m_pIconRow) m_pIconRow->removeAllChildrenWithCleanup(true);
    close();
    m_notify.notifyInterface([](INewSystemUIAction* pListener) { pListener->newSystemUIActionOver(); });
}
