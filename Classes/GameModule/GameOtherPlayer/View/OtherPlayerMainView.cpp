/*
 * Draws the main page of another player's profile: the formation as animated figures, the role's
 * level, exp, fight value and head, and a box that depends on whether the player is a friend. The
 * data is read from ViewOtherPlayerManager each time the page is entered, and the figures are
 * dropped when it is left. m_figures, m_figureIds and m_figureIsKing run in parallel, so the index
 * found by a touch also gives the unit whose voice is played. A touched figure plays its attack
 * and then returns to standing. Buttons are told apart by widget name and passed on to the panel
 * or a manager.
 */
#include "GameModule/GameOtherPlayer/View/OtherPlayerMainView.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameUI/SharedViews/GameUnitWithStar.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"
#include "GameModule/GameOtherPlayer/View/ViewedQuality.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameScene/SceneBackground.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/Head.h"
#include "GameUI/Figure/GameUnit.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILayout.h"
#include "UILoadingBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

const char* const OtherPlayerMainView::kLayoutFile = "OtherPlayer/OtherMainUI.ExportJson";

namespace {
// Applies to the role only; a pet's scale comes from its own row.
const float kKingScale = 1.1f;
const int kSiteRole = 0;
const int kMonthCardKey = 1036;
const int kFullBar = 100;

// A level without a row gives 0. updateOtherPlayerAttr must therefore not divide by the result,
// and takes 0 together with no exp as the top level.
int expOfLevel(int nLevel)
{
    UpgradeConfigVo* pRow = findGameRecord<UpgradeConfigVo>(UpgradeConfig, nLevel);
    return pRow ? pRow->getExp() : 0;
}
}  // namespace

OtherPlayerMainView::OtherPlayerMainView() = default;

OtherPlayerMainView::~OtherPlayerMainView()
{
    if (m_bListening) {
        Singleton<ViewOtherPlayerManager>::instance()->m_detailEvents.removeNotifyInterface(this);
        // Chat is skipped when peekInstance returns null, so tearing down the page does not depend
        // on the chat manager being there.
        if (ChatManager* pChat = Singleton<ChatManager>::peekInstance()) pChat->m_shownLineEvents.removeNotifyInterface(this);
    }
    CC_SAFE_RELEASE(m_pFriendSwitch);
}

OtherPlayerMainView* OtherPlayerMainView::create()
{
    OtherPlayerMainView* pView = new OtherPlayerMainView();
    if (!pView->init()) {
        pView->release();
        return nullptr;
    }
    pView->autorelease();
    return pView;
}

bool OtherPlayerMainView::init()
{
    const CCSize world = WinEnv::worldWinSize();
    m_pBgNode = CCNode::create();
    m_pBgNode->setPosition(ccp(world.width / 2, world.height / 2));
    addChild(m_pBgNode);
    // The picture is optional: without it the page still opens. The node is added before the
    // layout, so at equal z-order it is drawn underneath.
    if (CCNode* pSceneBg = createSceneBackground("10000/bg.plist", "10000", ".jpg")) m_pBgNode->addChild(pSceneBg);
    if (!initWidgetLayer(kLayoutFile, nullptr, nullptr) || !getRootUIWidget()) {
        CCLog("pRootWidget '%s' is NULL!", kLayoutFile);
        return false;
    }
    return initRolePanel();
}

// Binding has to succeed first, because the head and the resource bar are hung on bound widgets,
// which then keep them alive. The friend switch is not added to any node here, so it is retained
// by hand and released in the destructor.
bool OtherPlayerMainView::initRolePanel()
{
    Widget* pRoot = getRootUIWidget();
    const bool bComplete = bindWidgetTable(pRoot);
    if (!bComplete) return false;

    m_pHead = Head::create();
    m_pHead->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pImgHeadIcon->addNode(m_pHead);
    m_pResBar = GameResBar::create(ResBarBoxes());
    m_pRespanel->addNode(m_pResBar);
    m_pFriendSwitch = CCWidgetBoxSwitch::create();
    m_pFriendSwitch->retain();
    m_pFriendSwitch->registerUIWidgetByName(kBoxFriend, pRoot);
    m_pFriendSwitch->registerUIWidgetByName(kBoxAddFriend, pRoot);
    return true;
}

void OtherPlayerMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    if (!m_bListening) {
        Singleton<ViewOtherPlayerManager>::instance()->m_detailEvents.addNotifyInterface(this, true);
        Singleton<ChatManager>::instance()->m_shownLineEvents.addNotifyInterface(this, true);
        m_bListening = true;
    }
    // onExit has emptied the figure boxes, so the formation must be built again on every entry,
    // not just on the first.
    updateOtherTeamDetail();
    updateOtherPlayerAttr();
    updateIsFriendState();
    setTouchEnabled(true);
}

void OtherPlayerMainView::onExit()
{
    if (m_bListening) {
        Singleton<ViewOtherPlayerManager>::instance()->m_detailEvents.removeNotifyInterface(this);
        if (ChatManager* pChat = Singleton<ChatManager>::peekInstance()) pChat->m_shownLineEvents.removeNotifyInterface(this);
        m_bListening = false;
    }
    clearFigures();
    setTouchEnabled(false);
    CCAutoUILayer::onExit();
}

void OtherPlayerMainView::setTouchEnable(bool bEnable)
{
    // The figures are hit by this layer's own touch code, not by widgets, so disabling the widgets
    // would leave them active. ccTouchBegan reads this flag for that reason.
    m_bTouchEnable = bEnable;
    CCWidgetLayer::setTouchEnable(bEnable);
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
}

// The names must match those in the layout: a button with another name only makes the click sound.
// Both message board buttons send the same request, and the friend request goes to the player
// being viewed.
void OtherPlayerMainView::onUIButton(Button* pButton)
{
    if (!pButton) return;
    Sound::playClick();
    const std::string strName = pButton->getName();
    OtherPlayerPanel* pPanel = Singleton<OtherPlayerPanel>::instanceInit();
    if (strName == "btn_detail" || strName == "btn_detail_other")
        pPanel->openOtherAttrPanel();
    else if (strName == "btn_msg")
        pPanel->openWriteMsgBoard();
    else if (strName == "btn_msg_board_detail" || strName == "btn_msg_board_add")
        Singleton<ViewOtherPlayerManager>::instance()->reqMsgVosFromOther();
    else if (strName == "btn_add_friend")
        Singleton<FriendManager>::instance()->reqAddFriendById(Singleton<ViewOtherPlayerManager>::instance()->getPlayerIdViewing());
}

// The three lists must be emptied together to stay parallel. The touched figure is forgotten as
// well, since its node has just been taken out of its box and ccTouchEnded would otherwise use it.
void OtherPlayerMainView::clearFigures()
{
    for (Layout* pBox : m_modelBoxes)
        if (pBox) pBox->removeAllNodes();
    m_figures.clear();
    m_figureIds.clear();
    m_figureIsKing.clear();
    m_pTouchedFigure = nullptr;
}

// Walks the formation sites in order and skips free ones, whose unit is empty or "0". The role
// goes to box 0 wherever it stands, and pets take the boxes from 1 on: sites holding pet, nothing,
// role, pet fill boxes 1, 0 and 2. A pet the profile lacks does not use up a box, because nPetBox
// advances only once its row is found.
void OtherPlayerMainView::updateOtherTeamDetail()
{
    clearFigures();
    FormationElementVo* pFormation = Singleton<ViewOtherPlayerManager>::instance()->getOtherPlayerFormation();
    RoleDataEntry* pHero = Singleton<ViewOtherPlayerManager>::instance()->getOtherPlayerHero();
    if (!pFormation || !pHero) return;
    DataEntry* pSites = pFormation->getFormationDetail();
    int nPetBox = 1;
    for (const char* pszSite : kFormationSites) {
        const std::string strSite = pszSite;
        const std::string strUnit = pSites->valueForKeyRF(strSite).stringValue("");
        if (strUnit.empty() || strUnit == "0") continue;
        // A site without a type entry reads as -1 and is treated as a pet.
        const int nType = pSites->valueForKeyRF("targetType" + strSite).intValue(-1);
        GameUnitWithStar* pFigure = nullptr;
        Layout* pBox = nullptr;
        if (nType == kSiteRole) {
            const int nKingId = pHero->getIntAttribute(RoleKey::kKingId);
            const int nStar = pHero->getIntAttribute(RoleKey::kStar);
            MstKingStarVo* pStarRow = MstKingLookup::getMstStarVoByIdAndStar(nKingId, nStar);
            if (!pStarRow) {
                CCLog("OtherPlayerMainView: king %d has no star row %d; the role is not shown", nKingId, nStar);
                continue;
            }
            pFigure = GameUnitWithStar::create();
            pFigure->loadSkin(playerSkinPath, pStarRow->getModel());
            pFigure->setScale(kKingScale);
            pFigure->setTargetStarCount(nStar);
            const ViewedQuality quality(pHero->getIntAttribute(RoleKey::kKingQuality), "the role");
            pFigure->setGameUnitName(quality.nameWithRise(pHero->valueForKeyRF(RoleKey::kRoleName).stringValue("")),
                                     quality.getColor());
            pBox = m_modelBoxes[0];
            // Id and kind are pushed only after the last check that can skip the site; a skip
            // between these lines and m_figures.push_back would shift the parallel lists.
            m_figureIds.push_back(nKingId);
            m_figureIsKing.push_back(true);
        } else {
            // The first box is the role's: a formation of more than four pets shows the first four.
            if (nPetBox >= kModelBoxes) {
                CCLog("OtherPlayerMainView: no box left for the pet of site %s", pszSite);
                continue;
            }
            PetElementVo* pPet = Singleton<ViewOtherPlayerManager>::instance()->getPetDetailById(pSites->valueForKeyRF(strSite).longlongValue(0));
            PetBaseAttrVo* pRow = pPet ? pPet->pPetClientData : nullptr;
            if (!pRow) {
                CCLog("OtherPlayerMainView: site %s holds pet %s, which the profile lacks; it is not shown", pszSite,
                      strUnit.c_str());
                continue;
            }
            pFigure = GameUnitWithStar::create();
            pFigure->loadSkin(monsterSkinPath, pFormation->getTargetModelBySite(strSite));
            pFigure->setScale(pRow->getModelSize() / 1000.0f);
            pFigure->setTargetStarCount(pPet->pPetServerData->m_nStar);
            const ViewedQuality quality(pPet->pPetServerData->m_nQualityIdentity, pszSite);
            pFigure->setGameUnitName(quality.nameWithRise(pRow->getName()), quality.getColor());
            pBox = m_modelBoxes[nPetBox++];
            m_figureIds.push_back(pRow->getId());
            m_figureIsKing.push_back(false);
        }
        pFigure->adjustTitleBgPosition();
        pBox->addNode(pFigure);
        // An index is playable only if the movement count is greater than it; a figure without an
        // armature or a stand movement just stays still.
        if (CCArmature* pBody = pFigure->getBodyArmature())
            if (pBody->getAnimation()->getMovementCount() > kUnitMovementStand) pBody->getAnimation()->playByIndex(kUnitMovementStand);
        m_figures.push_back(pFigure);
    }
}

void OtherPlayerMainView::updateOtherPlayerAttr()
{
    RoleDataEntry* pHero = Singleton<ViewOtherPlayerManager>::instance()->getOtherPlayerHero();
    if (!pHero) {
        CCLog("OtherPlayerMainView: no profile is viewed (pOtherHero); the page stays as it was");
        return;
    }
    const int nLevel = pHero->getIntAttribute(RoleKey::kLevel);
    const int nExp = pHero->getIntAttribute(RoleKey::kExp);
    const int nNeed = expOfLevel(nLevel);
    m_pLabelMyLevel->setText(Utils::jointString("LV", nLevel));
    FormationElementVo* pFormation = Singleton<ViewOtherPlayerManager>::instance()->getOtherPlayerFormation();
    m_pFightValue->setStringValue(Utils::convertToString(pFormation ? pFormation->calcTotalFightCapacity() : 0));

    // The product is formed in 64 bits, since exp from 21474837 on times 100 no longer fits an
    // int. 50 of 200 gives 25, fractions are cut off, and 300 of 200 gives 150, capped to 100. A
    // need of 0 skips the division.
    long long llPercent = nNeed >= 1 ? static_cast<long long>(nExp) * 100 / nNeed : 0;
    if (llPercent > kFullBar) llPercent = kFullBar;
    // Shown again on each update, because an earlier profile at the top level may have hidden the
    // figures.
    m_pExpBar->setVisible(true);
    m_pLabelExp->setVisible(true);
    m_pLabelExp->setStringValue(Utils::convertToString(nExp) + "/" + Utils::convertToString(nNeed));
    // At the top level there is nothing left to gain: a full bar without figures.
    if (nExp == 0 && nNeed == 0) {
        m_pLabelExp->setVisible(false);
        llPercent = kFullBar;
    }
    m_pExpBar->setPercent(static_cast<int>(llPercent));
    m_pMonthCard->setVisible(pHero->getIntAttribute(kMonthCardKey) == 1);
    m_pLabelVip->setText(Utils::convertToString(pHero->getIntAttribute(RoleKey::kVipLevel)));
    // Once the month card shows or not: the name's room ends at it.
    RowLabel::showName(m_pLabelMyName, pHero->valueForKeyRF(RoleKey::kRoleName).stringValue(""));

    // The icon depends on king and star together and feeds both the texture and the head, which
    // have to show the same king.
    const int nIcon = MstKingLookup::getMstKingIconByHeroIdAndStar(pHero->getIntAttribute(RoleKey::kKingId),
                                                                   pHero->getIntAttribute(RoleKey::kStar));
    m_pImgHeadIcon->loadTexture((uiPath + "head/" + Utils::convertToString(nIcon) + pngExtension).c_str());
    m_pHead->setHeadId(nIcon);
    m_pHead->setQuality(ViewedQuality(pHero->getIntAttribute(RoleKey::kKingQuality), "the head").getQuality());
}

void OtherPlayerMainView::updateIsFriendState()
{
    const bool bFriend =
        Singleton<FriendManager>::instance()->isPlayerIDInList(Singleton<ViewOtherPlayerManager>::instance()->getPlayerIdViewing(), FriendManager::kListFriends);
    // Works by the two names registered in initRolePanel.
    m_pFriendSwitch->switchToWidgetByName(bFriend ? kBoxFriend : kBoxAddFriend);
}

// Returning true claims the touch, and only then does cocos2d send ccTouchEnded. Where figures
// overlap, the first in m_figures wins. The index is kept along with the pointer because
// playVoiceOf needs it for the parallel lists.
bool OtherPlayerMainView::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    m_pTouchedFigure = nullptr;
    m_nTouchedIndex = 0;
    if (!m_bTouchEnable) return false;
    const CCPoint location = pTouch->getLocation();
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        if (!m_figures[i]->isHit(location)) continue;
        m_pTouchedFigure = m_figures[i];
        m_nTouchedIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

// Counts only if the finger lifts on the figure it went down on. If the figures were rebuilt in
// between, clearFigures has reset the pointer and nothing happens, so the old index is not used
// either.
void OtherPlayerMainView::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    GameUnitWithStar* pFigure = m_pTouchedFigure;
    m_pTouchedFigure = nullptr;
    if (!pFigure || !pFigure->isHit(pTouch->getLocation())) return;
    const long long llNow = Singleton<Clock>::instance()->getServerUtcTimeNow();
    // Limits the voice only: a second tap within kVoiceSeconds still plays the attack, but
    // silently.
    if (llNow - m_llLastVoiceTime >= kVoiceSeconds) {
        m_llLastVoiceTime = llNow;
        playVoiceOf(m_nTouchedIndex);
    }
    if (CCArmature* pBody = pFigure->getBodyArmature()) {
        if (pBody->getAnimation()->getMovementCount() <= kUnitMovementAttack) {
            CCLog("OtherPlayerMainView: the figure has no attack movement %d", kUnitMovementAttack);
            return;
        }
        pBody->getAnimation()->playByIndex(kUnitMovementAttack, -1, -1, -1, 10000);
        pBody->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(OtherPlayerMainView::overAttackArmature));
    }
}

// nIndex must be a valid position in m_figureIds. A missing row and a row without audio both end
// as 0, which is logged and plays nothing.
void OtherPlayerMainView::playVoiceOf(int nIndex)
{
    const int nUnitId = m_figureIds[nIndex];
    int nAudio = 0;
    // The figure's own kind decides where its voice is: the sample's pet ids and king ids overlap.
    if (m_figureIsKing[nIndex]) {
        MstKingVo* pKing = MstKingTable::sharedTable() ? MstKingTable::sharedTable()->indexMstKingVoByBaseId(nUnitId) : nullptr;
        if (pKing) nAudio = pKing->getAudioId();
    } else if (PetBaseAttrVo* pRow = Singleton<PetEnlistManager>::instance()->getPetBaseVoByBaseId(nUnitId)) {
        nAudio = pRow->getAudioId();
    }
    if (nAudio == 0) {
        CCLog("OtherPlayerMainView: unit %d has no voice", nUnitId);
        return;
    }
    Sound::play(nAudio);
}

// Cocos2d reports COMPLETE for a movement that does not loop, so an attack set to loop would not
// come back to standing through here. The handler stays registered, so a stand movement without
// loop is started again whenever it finishes.
void OtherPlayerMainView::overAttackArmature(CCArmature* pArmature, MovementEventType eType, const char*)
{
    if (eType == COMPLETE && pArmature) pArmature->getAnimation()->playByIndex(kUnitMovementStand, -1, -1, -1, 10000);
}
