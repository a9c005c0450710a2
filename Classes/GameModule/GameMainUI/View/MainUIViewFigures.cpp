// The home screen's hero figures: the monster king in the first box and the heroes of the user formation
// in the next four, each with its name in its quality's colour and its stars; a tap plays the attack and,
// at most every two seconds of server time, the voice.

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/SharedViews/GameUnitWithStar.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Figure/GameUnit.h"
#include "UILayout.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

// Server time of the last voice, in the unit getServerUtcTimeNow returns. As a static member it
// outlives a single view, so building the home screen again does not cut the pause short. The
// starting 0 lets the first tap through.
long long MainUIView::g_lastPlayEffectTime = 0;

namespace {

const char* const kHaloArmature = "interface_halo";
const float kKingScale = 1.1f;
const int kVoiceSeconds = 2;

// The name with its quality rise, as "Name+2".
std::string nameWithRise(const std::string& strName, int nRise)
{
    // A rise of 0 or less leaves the bare name without a plus sign.
    return nRise >= 1 ? Utils::jointString(strName + "+", nRise) : strName;
}

}  // namespace

// Gathers the boxes in the order of their number, since addTouchDelegate relies on the index:
// entry 0 is the king's and the entries from 1 on go to the heroes. A missing box fails the call,
// while the base with its halo is optional and a missing armature is only logged.
bool MainUIView::initBoxModelList()
{
    // Emptied first, so that a second call does not append the same boxes again.
    m_modelBoxes.clear();
    Widget* pRoot = getRootUIWidget();
    for (int i = 0; i < kModelBoxes; ++i) {
        const std::string strName = Utils::jointString("box_model", i + 1);
        Layout* pBox = nullptr;
        ::bindWidgets(pRoot, {{strName.c_str(), pBox}});
        if (!pBox) return false;
        m_modelBoxes.push_back(pBox);
    }
    ::bindWidgets(pRoot, {{"model_base", m_pModelBase}});
    if (m_pModelBase) {
        if (CCArmature* pHalo = CCArmature::create(kHaloArmature)) {
            pHalo->getAnimation()->playWithIndex(0);
            m_pModelBase->addNode(pHalo);
        } else {
            CCLog("MainUIView: armature %s is missing", kHaloArmature);
        }
    }
    return true;
}

// Takes the figures out of their boxes and forgets every pointer to them in the same step. The hit
// nodes are children of the figures and go with them, and with m_pTouchedFigure null a touch that
// began before the rebuild plays nothing when it ends. m_figureIds is left to addTouchDelegate,
// which empties it before filling it again.
void MainUIView::clearFigures()
{
    for (Layout* pBox : m_modelBoxes) pBox->removeAllNodes();
    m_figures.clear();
    m_figureHits.clear();
    m_pTouchedFigure = nullptr;
}

// Builds the figures from the nine sites of the user formation. m_figures, m_figureHits and
// m_figureIds each gain one entry per placed figure, so one index fits all three; a site that is
// skipped must be skipped before the first of these pushes.
void MainUIView::addTouchDelegate()
{
    MainUIPanel* pPanel = Singleton<MainUIPanel>::instanceInit();
    if (!m_figures.empty()) {
        // Standing figures are kept until the panel reports a changed list. With no figures up,
        // the build runs whatever the flag says.
        if (!pPanel->getModelListChanged()) return;
        clearFigures();
    }
    m_figureIds.clear();
    FormationManager* pFormation = Singleton<FormationManager>::instance();
    FormationElementVo* pElement = pFormation->getFormationDetailById(pFormation->getUserFormationId());
    DataEntry* pSites = pElement ? pElement->getFormationDetail() : nullptr;
    RoleDataEntry* pHero = ownRole();
    const long long llPlayerId = pHero->getLongAttribute(RoleKey::kPlayerId);
    PetEnlistManager* pPets = Singleton<PetEnlistManager>::instance();
    // Box 0 is reserved for the king, so heroes start at 1 even when no king is placed.
    size_t nPetBox = 1;
    for (int i = 0; pSites && i < 9; ++i) {
        // Turns the running index into a two-digit site key, row first and column second, both
        // from 1: i = 0 gives 0 + 0 + 11 = 11, i = 4 gives 1 + 10 + 11 = 22 and i = 8 gives 2 + 20
        // + 11 = 33.
        const int nSite = (i % 3) + (i / 3) * 10 + 11;
        const long long llTarget = pSites->valueForKeyRF(nSite).longlongValue(0);
        if (llTarget < 1) continue;
        // A matching id alone does not make the king: the site's type entry, such as
        // "targetType22", must be 0 too. Otherwise the id is looked up among the heroes.
        const bool bKing =
            llTarget == llPlayerId && pSites->valueForKeyRF(Utils::jointString("targetType", nSite)).intValue(0) == 0;
        Layout* pBox = nullptr;
        GameUnitWithStar* pFigure = nullptr;
        std::string strName;
        int nQuality = 0;
        int nRise = 0;
        int nStars = 0;
        if (bKing) {
            MstKingStarVo* pStar = MstKingLookup::getCurrentMstKingStarVo();
            if (!pStar) {
                CCLog("MainUIView: the current monster king has no star row; site %d is left empty", nSite);
                continue;
            }
            pFigure = GameUnitWithStar::create();
            pFigure->loadSkin(playerSkinPath, Utils::convertToString(Utils::converToInt(pStar->getModel())));
            pFigure->setScale(kKingScale);
            strName = pHero->valueForKeyRF(RoleKey::kRoleName).stringValue("");
            MstKingLookup::getTargetHeroCurQuality(pHero->getIntAttribute(RoleKey::kKingId), nQuality, nRise);
            nStars = pHero->getIntAttribute(RoleKey::kStar);
            pBox = m_modelBoxes[0];
            // The king is recorded under the player's id and a hero under the id of its base row,
            // not under the site's target id. ccTouchEnded tells the two apart by this and finds
            // the voice with it.
            m_figureIds.push_back(llPlayerId);
        } else {
            PetElementVo* pPet = pPets->getPetElementVoByTargetIdFromServer(llTarget);
            if (!pPet || !pPet->pPetClientData) {
                CCLog("MainUIView: site %d holds hero %lld, which the player does not own; it is skipped", nSite,
                      llTarget);
                continue;
            }
            // The boxes hold the king and four heroes.
            if (nPetBox >= m_modelBoxes.size()) {
                CCLog("MainUIView: no box left for the hero of site %d", nSite);
                continue;
            }
            PetBaseAttrVo* pRow = pPet->pPetClientData;
            pFigure = GameUnitWithStar::create();
            pFigure->loadSkin(monsterSkinPath, Utils::convertToString(pPet->pPetServerData->m_nModel));
            // The size is kept in thousandths: 1200 gives a scale of 1.2.
            pFigure->setScale(pRow->getModelSize() / 1000.0f);
            strName = pRow->getName();
            pPets->getPetCurQuality(llTarget, nQuality, nRise);
            nStars = pPet->pPetServerData->m_nStar;
            // The box number moves on only here, after all the checks, so a skipped hero leaves no
            // empty box between two others.
            pBox = m_modelBoxes[nPetBox++];
            m_figureIds.push_back(pRow->getId());
        }
        pFigure->setGameUnitName(nameWithRise(strName, nRise), ColorUtils::getColor3BByType(nQuality));
        pFigure->setTargetStarCount(nStars);
        pFigure->adjustTitleBgPosition();
        pBox->addNode(pFigure);
        m_figures.push_back(pFigure);
        // A tap on the figure plays its attack: its hit box, as a node, is the control the player sees.
        CCNode* pHit = CCNode::create();
        const CCRect hitBox = pFigure->getUnitRect();
        // A plain node has its anchor at the lower left corner, so the origin of the hit box can
        // serve directly as its position.
        pHit->setPosition(hitBox.origin);
        pHit->setContentSize(hitBox.size);
        pFigure->addChild(pHit);
        m_figureHits.push_back(pHit);
    }
    // Reset after a first build as well; otherwise the next call would tear down and rebuild
    // figures that are still current.
    pPanel->setModelListChanged(false);
    markFigures();
}

// Hands the present touch switch to the hit nodes. The marks do not follow m_bTouchEnable by
// themselves, so this has to run again after the switch or the figures change.
void MainUIView::markFigures()
{
    for (CCNode* pHit : m_figureHits) markAsControl(pHit, m_bTouchEnable);
}

// Claims the touch when it lands on a figure; where two overlap, the one built first wins.
// cocos2d-x sends the end of a touch only to a delegate that claimed it, so returning false also
// keeps ccTouchEnded from running.
bool MainUIView::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    if (!m_bTouchEnable) return false;
    m_pTouchedFigure = nullptr;
    m_nTouchedIndex = 0;
    const CCPoint location = pTouch->getLocation();
    for (size_t i = 0; i < m_figures.size(); ++i) {
        if (!m_figures[i]->isHit(location)) continue;
        m_pTouchedFigure = m_figures[i];
        m_nTouchedIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

void MainUIView::ccTouchMoved(CCTouch*, CCEvent*) {}

// The attack plays only if the finger lifts over the figure it went down on. The linker check at
// the end runs for every claimed touch, even one that slid off.
void MainUIView::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    const CCPoint location = pTouch->getLocation();
    if (m_pTouchedFigure && m_pTouchedFigure->isHit(location)) {
        const long long llNow = Singleton<Clock>::instance()->getServerUtcTimeNow();
        // Only the voice is held back, not the attack: after a voice at second 100, a tap at 101
        // is silent and one at 102 speaks. The time is stored before the audio id is looked up, so
        // a figure without a row starts the pause too.
        if (llNow - g_lastPlayEffectTime >= kVoiceSeconds) {
            g_lastPlayEffectTime = llNow;
            const long long llId = m_figureIds[m_nTouchedIndex];
            int nAudio = 0;
            if (llId != ownRole()->getLongAttribute(RoleKey::kPlayerId)) {
                if (PetBaseAttrVo* pRow =
                        Singleton<PetEnlistManager>::instance()->getPetBaseVoByBaseId(static_cast<int>(llId)))
                    nAudio = pRow->getAudioId();
            } else if (MstKingVo* pKing =
                           MstKingTable::sharedTable()->indexMstKingVoByBaseId(ownRole()->getIntAttribute(RoleKey::kKingId))) {
                nAudio = pKing->getAudioId();
            }
            Sound::play(nAudio);
        }
        if (CCArmature* pBody = m_pTouchedFigure->getBodyArmature()) {
            pBody->getAnimation()->playByIndex(kUnitMovementAttack);
            pBody->getAnimation()->setMovementEventCallFunc(
                this, movementEvent_selector(MainUIView::overAttackArmature));
        }
    }
    if (CCLinker* pLinker = Singleton<MainUIPanel>::instanceInit()->getLinker()) pLinker->checkLinkNode(location);
}

void MainUIView::overAttackArmature(CCArmature* pArmature, MovementEventType eType, const char*)
{
    // COMPLETE marks the end of a movement that does not loop, so the figure goes back to standing
    // once the attack is over; the start and loop events are ignored.
    if (eType == COMPLETE && pArmature) pArmature->getAnimation()->playByIndex(kUnitMovementStand);
}
