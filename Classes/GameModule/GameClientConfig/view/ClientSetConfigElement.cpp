/*
 * Fills and runs one row of the settings list. A cell is built once with all the widgets a row may
 * need; setDetail then looks up the record, shows the widgets its kind calls for, sets texts and
 * icon, and rebuilds the switch knob. Touches on a switch slide the knob, change the setting and
 * store it in the user defaults, and the push switch also tells the server. Since cells are
 * reused, whatever one fill changes must be set again or undone by the next.
 */
#include "GameModule/GameClientConfig/view/ClientSetConfigElement.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameAccount/AccountManager.h"
#include "GameData/LanguageManager.h"
#include "GameUI/CommonUI/ButtonLive.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameClientConfig/ClientManager.h"
#include "GameModule/GameClientConfig/ClientSetModel.h"
#include "GameModule/GameClientConfig/view/ClientConfirm.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kItemLayout = "ClientSetConfig/ClientConfigItem.ExportJson";
const char* const kMusicKey = "music";
const char* const kEffectKey = "soundeffect";
const char* const kMessageKey = "message";
// Record ids, not list positions: they choose the touch handler of a switch. The push row needs
// both id 3 for its handler and the image "message" for its state.
const int kMusicRow = 1;
const int kEffectRow = 2;
const int kMessageRow = 3;
// Keys of the hero's attributes; the player id is read as a long, the push state as an int.
const int kPushRefusedKey = 1029;
const int kPlayerIdKey = 1005;
// Push messages: 1 refuses them, 0 takes them.
const int kPushOff = 1;
const int kPushOn = 0;
// Trims the visible area of the knob at the left and right ends of the switch.
const int kKnobInset = 3;
// A row's help line (the service's address) starts past its title and wraps before the row's right edge.
const float kHelpLeft = 250;
const float kHelpRightMargin = 10;

std::string commonPicture(const std::string& strName)
{
    return uiPath + "Common/" + strName + pngExtension;
}

CCUserDefault* userDefaults()
{
    return CCUserDefault::sharedUserDefault();
}

void writeSwitch(const char* pszKey, bool bOn)
{
    userDefaults()->setBoolForKey(pszKey, bOn);
    // Flushing at once asks for the setting to be saved now instead of at some later write.
    userDefaults()->flush();
}

}  // namespace

void ClientSetWidgetLayer::layoutUI()
{
    CCWidgetLayer::layoutUI();
    // Runs after the base layout; onEnter turns touches on later.
    setTouchEnable(false);
}

ClientSetCell::ClientSetCell() = default;

ClientSetCell::~ClientSetCell()
{
    // Gives back the references taken in init. Both pointers are still null if the binding failed
    // there, which the macro allows for.
    CC_SAFE_RELEASE(m_pClipNode);
    CC_SAFE_RELEASE(m_pStencil);
}

bool ClientSetCell::init()
{
    if (!CCTableViewCell::init()) return false;
    m_pLayer = ClientSetWidgetLayer::create(kItemLayout, this, initbuttoneventselector(ClientSetCell::initButtonEvents));
    addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    if (!pRoot) CCLog("pRootWidget '%s' is NULL!", kItemLayout);
    if (!bindWidgets(pRoot, {{"Panel_bg", m_pItemBg},
                             {"Panel_img", m_pItemImage},
                             {"function_txt", m_pItemTxt},
                             {"Label_ID", m_pPlayerID},
                             {"Label_11", m_pButtonLabel},
                             {"btn_buttom", m_pItemButtom},
                             {"btn_switch_server", m_pSwitchServer},
                             {"btn_accountCenter", m_pAccountCenter}}))
        return false;
    // Kept because placeIdLabel moves the label for help lines, and a cell reused for the player
    // id must get the layout's own placing back.
    m_idAnchor = m_pPlayerID->getAnchorPoint();
    m_idPosition = m_pPlayerID->getPosition();
    m_pStencil = CCDrawNode::create();
    // The cell holds the stencil and the clip node itself, since the clip node is taken off its
    // button and put back on every fill.
    m_pStencil->retain();
    m_pClipNode = CCClippingNode::create(m_pStencil);
    m_pClipNode->retain();
    m_pClipNode->setInverted(false);
    return true;
}

void ClientSetCell::initButtonEvents(CCWidgetLayer* pLayer)
{
    // These names must match the layout's and the ones compared in onUIButton.
    for (const char* pszButton : {"btn_buttom", "btn_switch_server", "btn_accountCenter"})
        pLayer->registerButtonEvent(pszButton, this, uibuttoneventselector(ClientSetCell::onUIButton));
}

void ClientSetCell::onEnter()
{
    CCTableViewCell::onEnter();
    m_pLayer->setTouchEnable(true);
}

void ClientSetCell::onExit()
{
    CCTableViewCell::onExit();
    // A cell that has left the scene, such as one waiting to be reused, must not react to touches.
    m_pLayer->setTouchEnable(false);
}

bool ClientSetCell::ccTouchBegan(CCTouch*, CCEvent*)
{
    return false;
}

void ClientSetCell::ccTouchMoved(CCTouch*, CCEvent*) {}

void ClientSetCell::ccTouchEnded(CCTouch*, CCEvent*) {}

void ClientSetCell::onUIButton(Button* pButton)
{
    Sound::playClick();
    // The switch button matches neither name below, so here it only sounds the click; its toggling
    // comes from the touch listener added in setDetail. A null button gives an empty name and does
    // nothing more.
    const std::string strName = pButton ? pButton->getName() : "";
    if (strName == "btn_switch_server") {
        if (ClientConfirm* pConfirm = ClientConfirm::create())
            pConfirm->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    } else if (strName == "btn_accountCenter") {
        Singleton<AccountManager>::instance()->enterAccountCenter();
    }
}

void ClientSetCell::setDetail(int nId)
{
    CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(ClientSetConfig);
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        ClientSetVo* pRecord = dynamic_cast<ClientSetVo*>(pElement->getObject());
        // Objects of another class are skipped like other ids. The loop runs on after a match, so
        // of two records with the same id the later one decides the row.
        if (!pRecord || pRecord->getId() != nId) continue;
        const int nOrder = pRecord->getOrder();
        const bool bDetail = !pRecord->getDatail().empty();
        const bool bIdRow = nOrder == ClientSetVo::kIdAndLeaveOrder;
        const bool bAccountRow = nOrder == ClientSetVo::kAccountCentreOrder && bDetail;
        // Order -1 shows the id label and the leave button; order 5 with a detail shows the
        // account button; any other row with a detail shows the label; a row without one shows the
        // switch.
        m_pPlayerID->setVisible(bIdRow || (bDetail && !bAccountRow));
        m_pItemButtom->setVisible(!bIdRow && !bDetail);
        m_pSwitchServer->setVisible(bIdRow);
        m_pAccountCenter->setVisible(bAccountRow);
        setShowText(pRecord, nId);
        // Must follow setShowText, which writes the record's detail into the same label this may
        // overwrite.
        if (bAccountRow) showAccountCentreState();
        setSwitchBtnPosition(pRecord);
        if (nId == kMusicRow)
            m_pItemButtom->addTouchEventListener(this, toucheventselector(ClientSetCell::musicCallback));
        else if (nId == kEffectRow)
            m_pItemButtom->addTouchEventListener(this, toucheventselector(ClientSetCell::effectCallBack));
        else if (nId == kMessageRow)
            m_pItemButtom->addTouchEventListener(this, toucheventselector(ClientSetCell::messgaeCallBack));
        m_nShownId = nId;
    }
}

void ClientSetCell::showAccountCentreState()
{
    // Without a centre in this build the button is greyed and the row says why in its detail label.
    const bool bCentre = Singleton<AccountManager>::instance()->hasAccountCenter();
    setButtonLive(m_pAccountCenter, bCentre);
    if (bCentre) return;
    m_pPlayerID->setVisible(true);
    m_pPlayerID->setText(Singleton<LocalString>::instance()->getStringByKey("10_noAccountCentre"));
}

void ClientSetCell::setShowText(ClientSetVo* pRecord, int nId)
{
    if (pRecord->getOrder() == ClientSetVo::kIdAndLeaveOrder) {
        RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
        // Without a hero the row shows 0.
        m_pPlayerID->setText(std::to_string(pHero ? pHero->getLongAttribute(kPlayerIdKey) : 0));
        placeIdLabel(false);
    } else {
        m_pPlayerID->setText(pRecord->getDatail());
        placeIdLabel(true);
    }
    m_pItemTxt->setText(pRecord->getTitle());
    // A reused cell still carries its former icon; clearing first also leaves the place empty when
    // the new picture cannot be loaded.
    m_pItemImage->removeAllNodes();
    if (CCSprite* pIcon = CCSprite::create(commonPicture(pRecord->getImage()).c_str())) {
        pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
        const CCSize size = m_pItemImage->getSize();
        pIcon->setPosition(ccp(size.width / 2, size.height / 2));
        m_pItemImage->addNode(pIcon);
    }
    // Only odd ids show the background, which stripes the list.
    m_pItemBg->setVisible(nId % 2 != 0);
}

void ClientSetCell::placeIdLabel(bool bHelpLine)
{
    // The id stands between the title and the button as laid out; a help line, longer, takes the rest of the
    // row beside the title.
    const float fRowWidth = m_pItemBg->getSize().width;
    m_pPlayerID->setAnchorPoint(bHelpLine ? ccp(0, 0.5f) : m_idAnchor);
    m_pPlayerID->setPosition(bHelpLine ? ccp(kHelpLeft, m_idPosition.y) : m_idPosition);
    m_pPlayerID->setTextHorizontalAlignment(bHelpLine ? kCCTextAlignmentLeft : kCCTextAlignmentCenter);
    // A background 560 wide leaves 560 - 250 - 10 = 300 for the help line, with height 0 leaving
    // the number of lines open. The zero size removes that wrapping again for the player id.
    m_pPlayerID->setTextAreaSize(bHelpLine ? CCSizeMake(fRowWidth - kHelpLeft - kHelpRightMargin, 0) : CCSizeZero);
}

// Rebuilds the knob at its resting place, clipped to the switch. This runs for every kind of row;
// where the switch is hidden, the result is simply not seen.
void ClientSetCell::setSwitchBtnPosition(ClientSetVo* pRecord)
{
    m_pSwitchBtn = CCSprite::create(commonPicture("switchBtn").c_str());
    const CCSize size = m_pItemButtom->getSize();
    const int nHalfWidth = static_cast<int>(size.width * 0.5f);
    const int nHalfHeight = static_cast<int>(size.height * 0.5f);
    // The corners lie around the origin: a switch 142 wide has a half width of 71, so the clip
    // runs from -68 to 68. The knob's centre rests at -71 or 71, just past that edge, and only the
    // part reaching inward shows.
    CCPoint stencil[] = {ccp(kKnobInset - nHalfWidth, nHalfHeight), ccp(nHalfWidth - kKnobInset, nHalfHeight),
                         ccp(nHalfWidth - kKnobInset, -nHalfHeight), ccp(kKnobInset - nHalfWidth, -nHalfHeight)};
    const ccColor4F white = {1, 1, 1, 1};
    // Without clearing, each refill would add another polygon to the stencil.
    m_pStencil->clear();
    m_pStencil->drawPolygon(stencil, 4, white, 0, white);
    m_pClipNode->setStencil(m_pStencil);

    // The sound switches stand as the sound manager has them, so a toggle always slides the right way.
    const std::string strKey = pRecord->getImage();
    bool bOn = m_bDefaultSwitch;
    if (pRecord->getId() == kMusicRow) {
        bOn = Music::isOn();
    } else if (pRecord->getId() == kEffectRow) {
        bOn = Sound::isOn();
    } else if (strKey == kMessageKey) {
        RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
        // Attribute 0 means on and any other value off; with no hero the switch stands on.
        bOn = !pHero || pHero->getIntAttribute(kPushRefusedKey) == 0;
        // Stored because messgaeCallBack toggles from this key; a stale value there would slide
        // the knob the wrong way.
        writeSwitch(kMessageKey, bOn);
    } else if (!strKey.empty()) {
        // A switch never stored before takes the default, which is on.
        bOn = userDefaults()->getBoolForKey(strKey.c_str(), m_bDefaultSwitch);
    }

    // The clip node must leave the button before it is added again below, as a node can have only
    // one parent. Emptying it then drops the previous knob.
    m_pItemButtom->removeAllNodes();
    m_pClipNode->removeAllChildrenWithCleanup(true);
    if (m_pSwitchBtn) {
        m_pSwitchBtn->setAnchorPoint(ccp(0.5f, 0.5f));
        m_pSwitchBtn->setPosition(ccp(bOn ? nHalfWidth : -nHalfWidth, 0));
        m_pClipNode->addChild(m_pSwitchBtn);
    }
    m_pItemButtom->addNode(m_pClipNode);
}

void ClientSetCell::slideKnob(bool bOn)
{
    // The knob is null when its picture could not be loaded; the setting still changes then.
    if (m_pSwitchBtn) m_pSwitchBtn->runAction(bOn ? ActionFactory::runRight() : ActionFactory::runLeft());
}

void ClientSetCell::toggleSoundSwitch(bool (*pfnGet)(), void (*pfnSet)(bool), const char* pszKey)
{
    // The new state is the opposite of what the sound manager reports, not of the stored value, so
    // the knob, the manager and the user defaults end up agreeing.
    const bool bOn = !pfnGet();
    slideKnob(bOn);
    pfnSet(bOn);
    writeSwitch(pszKey, bOn);
}

void ClientSetCell::musicCallback(CCObject*, TouchEventType type)
{
    if (type == TOUCH_EVENT_ENDED) toggleSoundSwitch(&Music::isOn, &Music::setOn, kMusicKey);
}

void ClientSetCell::effectCallBack(CCObject*, TouchEventType type)
{
    if (type == TOUCH_EVENT_ENDED) toggleSoundSwitch(&Sound::isOn, &Sound::setOn, kEffectKey);
}

void ClientSetCell::messgaeCallBack(CCObject*, TouchEventType type)
{
    if (type != TOUCH_EVENT_ENDED) return;
    // Starts from the value the last fill stored, so the false default counts only if nothing was
    // written.
    const bool bOn = !userDefaults()->getBoolForKey(kMessageKey, false);
    slideKnob(bOn);
    writeSwitch(kMessageKey, bOn);
    // The request carries the refusal, the reverse of the switch: turning it on sends 0, turning
    // it off sends 1.
    Singleton<ClientManager>::instance()->reqSendSetReceivePushMsgState(bOn ? kPushOn : kPushOff);
}
