// The hero sheet's drawing: the shown unit's values, figure, stars, power and slots, its rise and talent
// state, and the team heads and obtain ways that choose what it shows.

#include <algorithm>
#include <utility>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/View/RoleAttrObTainItemCell.h"
#include "GameModule/GameBackpack/View/RoleAttributePanel.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameUI/SharedViews/EquipItemWidget.h"
#include "GameUI/SharedViews/PetPotentialComp.h"
#include "GameUI/SharedViews/UpgradeGlow.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/Component/HeadIconData.h"
#include "SharedModule/RecordLookup.h"
#include "GameModule/GameBackpack/View/RoleUpgradeStateComp.h"
#include "GameUI/SharedViews/EquipSlots.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "GameUI/Component/StarQualityComp.h"
#include "GameUI/Component/UITipTab.h"
#include "GameUI/Figure/GameUnit.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

namespace {
namespace GAME_UNITY_ID {
// The name between the sheet's page arrows, the job icon beside it.
const float kNameWidth = 280;
}  // namespace GAME_UNITY_ID
// The monster king's talents, "id_level" entries joined by "|".
const int kKingTalentsKey = 1035;
const float kObtainRowWidth = 340;
const float kObtainRowHeight = 60;
const float kJobIconGap = 20;
// Setting the figure at 114 instead of 24 moves it 90 to the right at the same height;
// setThemeHeadVo does so when it hides the equipment panel of a hero not owned.
const CCPoint kModelPlace(24, 218);
const CCPoint kModelPlaceNotOwned(114, 218);

// Asks ownRole() again on each call and keeps no pointer to it, so two reads around a change of
// unit are not served from anything stored here.
int roleInt(int nKey)
{
    return ownRole()->getIntAttribute(nKey);
}

// A std::string must not be built from a null pointer, so a key the language table gives nothing
// for becomes an empty text here.
std::string text(const char* pszKey)
{
    const char* pszText = Singleton<LocalString>::instance()->getStringByKey(pszKey);
    return pszText ? pszText : "";
}

// What the sheet shows of one unit.
struct UnitLook
{
    std::string strFigure;
    std::string strFolder;
    std::string strName;
    // Quality 1 with no plus is what a hero not owned is drawn with when the quality table has no
    // record for it.
    int nQuality = 1;
    int nPlus = 0;
    int nJob = 0;
    int nGenre = 0;
    int nLevel = 1;
    int nHp = 0;
    int nAttack = 0;
    int nDefence = 0;
    int nSpeed = 0;
    float fScale = 1.0f;
    int nStars = 0;
};
}  // namespace

// Jobs 1 and 2 have frames of their own and every other number, 0 included, takes the mage's, so a
// job never set still yields a frame name.
const char* RoleAttributePanel::jobIconFrame(int nJob)
{
    switch (nJob) {
        case 1: return "icon_warrior.png";
        case 2: return "icon_archer.png";
        default: return "icon_mage.png";
    }
}

// A genre outside 1 to 3 gives an empty key. showAttrValue tests the first character of the result
// and then writes a blank career without a language lookup, so the default must stay a string and
// not become null.
const char* RoleAttributePanel::careerTextKey(int nGenre)
{
    switch (nGenre) {
        case 1: return "0_boxer";
        case 2: return "0_archer";
        case 3: return "0_necromancer";
        default: return "";
    }
}

// Splits the way's kind from its stage ids: "3_101|102" returns 3 and fills ids with 101 and 102,
// while a plain "3" returns 3 with no ids. The list is emptied first, so nothing of the hero shown
// before survives in it.
int RoleAttributePanel::parsePetGetWay(const std::string& strText, std::vector<int>& ids)
{
    ids.clear();
    Utils::StringDeque pieces;
    Utils::split(strText, "_", pieces, true);
    // An empty text names no way at all.
    if (pieces.empty()) return kGetWayNone;
    const int nKind = Utils::converToInt(pieces[0]);
    // Stages are read from exactly two pieces; a text such as "3_101_102" has three, so it keeps
    // its kind and leaves the list empty.
    if (pieces.size() == 2) {
        Utils::StringDeque stages;
        Utils::split(pieces[1], "|", stages, true);
        for (const std::string& strStage : stages) ids.push_back(Utils::converToInt(strStage));
    }
    return nKind;
}

// Keeps the level of each "id_level" entry and drops the id, in the order of the text: "11_5|12_7"
// gives 5 and 7. The result is compared with the player's level in updateRoleUpgradeState.
std::vector<int> RoleAttributePanel::parseTalentLevels(const std::string& strTalents)
{
    std::vector<int> levels;
    Utils::StringDeque entries;
    Utils::split(strTalents, "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        // An entry without a level is left out instead of counting as level 0, which would
        // otherwise look like a talent that can be trained.
        if (parts.size() < 2) continue;
        levels.push_back(Utils::converToInt(parts[1]));
    }
    return levels;
}

// Fills one UnitLook from the source the shown id calls for, then hands it to the show functions.
// An id below 1 is a hero not owned, drawn from its table record; above that, m_bIsKing chooses
// between the player's own attributes and the enlisted hero's data. A missing source ends the
// redraw early, when the page dots and the power box have already been updated.
void RoleAttributePanel::setPlayerAttribute()
{
    if (!isBound()) return;
    m_nCurrentIndex = Singleton<FormationManager>::instance()->getTargetIndexFromIdList(m_idVec, m_llShownId, m_bIsKing);
    m_pPageDots->setCurrentPage(m_nCurrentIndex);
    // The number is put back before the source is known, because a hero not owned may have left
    // the question box showing and the two owned cases do not touch the switch.
    showPowerState(true);

    UnitLook look;
    if (m_llShownId < 1) {
        if (!m_pPetBaseVo) {
            CCLog("RoleAttributePanel: a hero not owned is shown without its record; nothing drawn");
            return;
        }
        look.strFigure = m_pPetBaseVo->getModel();
        look.strFolder = monsterSkinPath;
        look.strName = m_pPetBaseVo->getName();
        QualityUpgradeClientVo* pQuality = QualityUpgradeClientTable::indexRecord(m_pPetBaseVo->getIdentity());
        if (pQuality) {
            look.nQuality = pQuality->getQuality();
            look.nPlus = pQuality->getUpgradeCount();
        }
        look.nJob = m_pPetBaseVo->getJob();
        look.nGenre = m_pPetBaseVo->getGenre();
        look.nLevel = 1;
        look.nHp = m_pPetBaseVo->getHpMax();
        look.nAttack = m_pPetBaseVo->getMinPhysiAttack();
        look.nDefence = m_pPetBaseVo->getPhysiDefense();
        look.nSpeed = m_pPetBaseVo->getSpeed();
        // The table holds model sizes in thousandths: 1200 draws the figure at 1.2 times its size.
        look.fScale = m_pPetBaseVo->getModelSize() / 1000.0f;
        look.nStars = m_pPetBaseVo->getStarCount();
        showPowerState(false);
    } else if (m_bIsKing) {
        RoleManager* pRoles = Singleton<RoleManager>::instance();
        const int nKingId = roleInt(RoleKey::kKingId);
        look.nLevel = roleInt(RoleKey::kLevel);
        pRoles->setCurrentPlayerId(m_llShownId);
        MstKingStarVo* pStar = MstKingLookup::getCurrentMstKingStarVo();
        look.strFigure = pStar ? pStar->getModel() : std::string();
        look.strFolder = playerSkinPath;
        look.strName = ownRole()->valueForKeyRF(RoleKey::kRoleName).getValue();
        // Both the table and the record for this id may be missing. The genre then becomes 0, for
        // which careerTextKey leaves the career blank, and the other values are still shown.
        MstKingVo* pKing = MstKingTable::sharedTable() ? MstKingTable::sharedTable()->indexMstKingVoByBaseId(nKingId)
                                                       : nullptr;
        MstKingLookup::getTargetHeroCurQuality(nKingId, look.nQuality, look.nPlus);
        look.nJob = Utils::converToInt(ownRole()->valueForKeyRF(RoleKey::kJob).getValue());
        look.nGenre = pKing ? pKing->getGenre() : 0;
        look.nHp = roleInt(RoleKey::kHp);
        look.nAttack = roleInt(RoleKey::kPhysicAttack);
        look.nDefence = roleInt(RoleKey::kPhysicDefence);
        look.nSpeed = roleInt(RoleKey::kSpeed);
        look.nStars = roleInt(RoleKey::kStar);
        look.fScale = 1.0f;
    } else {
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(m_llShownId);
        if (!pPet || !pPet->pPetClientData) {
            // A push took the hero away while it was shown; the next redraw of a known unit replaces this.
            CCLog("RoleAttributePanel: hero %lld is no longer owned; the sheet keeps its drawing", m_llShownId);
            return;
        }
        // A hero's level is read from the role's attributes and not from the hero's own record,
        // unlike its health, attack, defence and speed below.
        look.nLevel = roleInt(RoleKey::kLevel);
        Singleton<RoleManager>::instance()->setCurrentPlayerId(m_llShownId);
        look.strFigure = std::to_string(pPet->pPetServerData->m_nModel);
        look.strFolder = monsterSkinPath;
        look.strName = pPet->pPetClientData->getName();
        look.nJob = pPet->pPetClientData->getJob();
        look.nGenre = pPet->pPetClientData->getGenre();
        look.fScale = pPet->pPetClientData->getModelSize() / 1000.0f;
        Singleton<PetEnlistManager>::instance()->getPetCurQuality(m_llShownId, look.nQuality, look.nPlus);
        look.nHp = pPet->getIntAttribute(RoleKey::kHp);
        look.nAttack = pPet->getIntAttribute(RoleKey::kPhysicAttack);
        look.nDefence = pPet->getIntAttribute(RoleKey::kPhysicDefence);
        look.nSpeed = pPet->getIntAttribute(RoleKey::kSpeed);
        look.nStars = pPet->pPetServerData->m_nStar;
    }
    // These must be stored before the drawing starts: setPlayerEquip below ends in showEquips,
    // which passes the job and level on to the slots. An early return above leaves the values of
    // the unit drawn before.
    m_nJob = look.nJob;
    m_nGenre = look.nGenre;
    m_nLevel = look.nLevel;

    std::string strName = look.strName;
    // A plus of 2 turns the name into "Name+2"; at 0 the name stands alone.
    if (look.nPlus >= 1) strName += "+" + std::to_string(look.nPlus);
    showName(strName, ColorUtils::getColor3BByType(look.nQuality));
    // Has to follow showName, since the icon's place is worked out from the width the label has
    // with the new name in it.
    showJobIcon(look.nJob);
    showButtonSite(look.nJob);
    showModel(look.strFigure, look.strFolder, look.fScale);
    showAttrValue(look.nGenre, look.nLevel, look.nHp, look.nAttack, look.nDefence, look.nSpeed);
    setFightValue();
    showStarCount(look.nStars, false);
    setPlayerEquip();
    // On the other hosts a redraw leaves the upgrade and talent boxes as they are; there they
    // change through setThemeHeadVo, which calls the update itself.
    if (m_eRolePanelType == kRoleAttrPanelTeam) updateRoleUpgradeState();
}

void RoleAttributePanel::showName(const std::string& strName, const ccColor3B& color)
{
    if (!m_pNameLabel) return;
    m_pNameLabel->setColor(color);
    // Another player's hero sheet shows that player's name: one line between the page arrows, with the
    // job icon beside it.
    RowLabel::showName(m_pNameLabel, strName, GAME_UNITY_ID::kNameWidth);
}

// Places the icon left of the name, taking the label's x as its centre: a label at 200 that is 100
// wide puts the icon at 200 - 50 - 20 = 130. A longer name therefore pushes it further left.
void RoleAttributePanel::showJobIcon(int nJob)
{
    if (!m_pJobIconWidget || !m_pNameLabel) return;
    const float fX = m_pNameLabel->getPositionX() - 0.5f * m_pNameLabel->getSize().width - kJobIconGap;
    m_pJobIconWidget->setPositionX(fX);
    // The icon is added as a new node each time, so without this the frames of earlier units would
    // stay beneath it.
    m_pJobIconWidget->removeAllNodes();
    if (CCSprite* pIcon = CCSprite::createWithSpriteFrameName(jobIconFrame(nJob))) m_pJobIconWidget->addNode(pIcon);
}

// The job number is part of the box name, so job 2 shows "box_playerButtom2". The boxes for jobs 1
// to 3 are registered in bindLayout, and a further job would need its box added there.
void RoleAttributePanel::showButtonSite(int nJob)
{
    if (m_pBottomSwitch) m_pBottomSwitch->switchToWidgetByName("box_playerButtom" + std::to_string(nJob));
}

// Replaces the figure with a new one that plays its attack first; overAttackArmature then puts it
// on movement 0. The old figure leaves with the widget's nodes, so m_pUnitFigure is set again at
// once and must not be kept by a caller across a redraw.
void RoleAttributePanel::showModel(const std::string& strFigure, const std::string& strFolder, float fScale)
{
    if (!m_pModelWidget) return;
    m_pModelWidget->removeAllNodes();
    m_pUnitFigure = GameUnit::create();
    m_pUnitFigure->loadSkin(strFolder, strFigure);
    m_pUnitFigure->setScale(fScale);
    m_pModelWidget->addNode(m_pUnitFigure);
    m_strFigureFolder = strFolder;
    CCArmature* pBody = m_pUnitFigure->getBodyArmature();
    if (!pBody) return;
    // Movements are numbered from 0, so with a count equal to the attack's index that movement
    // does not exist. The figure is still on the sheet at this point, but no movement is started
    // for it.
    if (pBody->getAnimation()->getMovementCount() <= kUnitMovementAttack) {
        CCLog("RoleAttributePanel: figure %s has no movement %d", strFigure.c_str(), kUnitMovementAttack);
        return;
    }
    pBody->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(RoleAttributePanel::overAttackArmature));
    pBody->getAnimation()->playWithIndex(kUnitMovementAttack, -1, 0);
}

void RoleAttributePanel::overAttackArmature(CCArmature* pArmature, MovementEventType eType, const char*)
{
    if (eType != COMPLETE || !pArmature) return;
    // The callback is taken off before movement 0 starts; otherwise the end of that movement would
    // come back here and start it again.
    pArmature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    pArmature->getAnimation()->playWithIndex(0);
}

void RoleAttributePanel::showAttrValue(int nGenre, int nLevel, int nHp, int nAttack, int nDefence, int nSpeed)
{
    if (!m_pCareerLabel) return;
    const char* pszCareer = careerTextKey(nGenre);
    // The key is empty for an unknown genre, and the label must then be cleared or it would keep
    // the career of the unit shown before.
    m_pCareerLabel->setText(*pszCareer ? text(pszCareer) : std::string());
    m_pLevelLabel->setText(std::to_string(nLevel));
    // The attributes come from the server: a value below zero is its fault, logged and shown as none.
    const std::pair<Label*, int> values[] = {
        {m_pHpLabel, nHp}, {m_pAttLabel, nAttack}, {m_pDefLabel, nDefence}, {m_pSpeedLabel, nSpeed}};
    for (const auto& value : values) {
        if (value.second < 0)
            CCLog("RoleAttributePanel: the server gives %s as %d; shown as 0", value.first->getName(), value.second);
        value.first->setText(std::to_string(std::max(value.second, 0)));
    }
}

// Takes the power from a different place for each kind of unit: the sum of ten base attributes for
// a hero not owned, the role's own attribute for the king, and the hero's own figure for an
// enlisted one. If the record is gone it returns without writing, so the last number stays.
void RoleAttributePanel::setFightValue()
{
    int nValue = 0;
    if (m_llShownId < 1) {
        if (!m_pPetBaseVo) return;
        const PetBaseAttrVo& pet = *m_pPetBaseVo;
        nValue = pet.getHpMax() + pet.getMinPhysiAttack() + pet.getMinMagicAttack() + pet.getPhysiDefense() +
                 pet.getMagicDefense() + pet.getCritical() + pet.getCriticalResist() + pet.getSpeed() +
                 pet.getBlock() + pet.getFocus();
    } else if (m_bIsKing) {
        nValue = roleInt(RoleKey::kFightCapacity);
    } else {
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(m_llShownId);
        if (!pPet) return;
        nValue = pPet->getFightCapacity();
    }
    showFightValue(nValue);
}

void RoleAttributePanel::showFightValue(int nValue)
{
    if (m_pFightHelper) m_pFightHelper->setFightCapacityValue(nValue);
}

// Builds a new row for each call because the king's stars use another class than a hero's. With
// bPlain true the king gets the ordinary row as well.
void RoleAttributePanel::showStarCount(int nStars, bool bPlain)
{
    if (!m_pBoxStarCount) return;
    // The box owns the row and m_pStarRow is a bare pointer, so it is used for the removal here
    // and then overwritten with the new row below.
    if (m_pStarRow) m_pBoxStarCount->removeNode(m_pStarRow);
    StarQualityComp* pRow = (m_bIsKing && !bPlain) ? VirtualStarQualityComp::create() : StarQualityComp::create();
    pRow->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pBoxStarCount->addNode(pRow);
    pRow->setStarCount(nStars);
    m_pStarRow = pRow;
}

void RoleAttributePanel::showPowerState(bool bNumber)
{
    if (m_pPowerSwitch) m_pPowerSwitch->switchToWidgetByName(bNumber ? "box_power_num" : "box_power_ques");
}

// Collects the worn pieces of the shown unit by type and id, since the dressed package holds those
// of more than one unit. For id 0 nothing is done and the slots keep their last pieces;
// setThemeHeadVo hides their panel in that case.
void RoleAttributePanel::setPlayerEquip()
{
    if (!isBound() || m_llShownId == 0) return;
    std::vector<EquipMo*> pieces;
    GridBackpack* pDressed = Singleton<BackpackManager>::instance()->getPackage(kPackageDressed);
    pDressed->getEquipMoForId(static_cast<signed char>(m_bIsKing ? kUnitRole : kUnitPet), m_llShownId, pieces);
    showEquips(pieces, true);
}

void RoleAttributePanel::showEquips(const std::vector<EquipMo*>& pieces, bool bMarkUsable)
{
    if (!isBound()) return;
    // The vector copies the slot pointers and not the widgets, so whatever is drawn goes straight
    // to the sheet's own slots. The job and level are those last stored by setPlayerAttribute.
    showWornEquipment(std::vector<EquipItemWidget*>(m_slots, m_slots + kSlotCount), pieces, bMarkUsable, m_nJob,
                      m_nLevel, "RoleAttributePanel");
}

// Updates two separate parts: the upgrade box, which is hidden, at its top state or normal, and
// the talent button with its glow. The first is finished before the talent switch is tested, so a
// missing switch costs the talent part alone.
void RoleAttributePanel::updateRoleUpgradeState()
{
    if (!isBound()) return;
    const UnitType eType = m_bIsKing ? kUnitRole : kUnitPet;
    if (m_llShownId < 1) {
        m_pUpgradeState->hideAllState();
    } else {
        // The target is set for the top state too, so its glow and costs are the shown unit's.
        m_pUpgradeState->setTargetId(m_llShownId);
        m_pUpgradeState->setTargetType(eType);
        if (Singleton<PetEnlistManager>::instance()->checkRoleMaxQuality(m_llShownId, eType))
            m_pUpgradeState->switchToMaxState();
        else
            m_pUpgradeState->switchToNormalState();
    }

    CCWidgetBoxSwitch* pTalentSwitch = m_pPotentialComp->getStateSwitch();
    if (!pTalentSwitch) return;
    // A hero not owned has no talents to train, so the levels of the unit before are dropped and
    // the empty box replaces the button.
    if (m_llShownId < 1) {
        m_talentLevels.clear();
        pTalentSwitch->switchToWidgetByName(PetPotentialComp::kEmptyBox);
        return;
    }
    std::string strTalents;
    if (m_bIsKing) {
        strTalents = ownRole()->valueForKeyRF(kKingTalentsKey).getValue();
    } else if (PetElementVo* pPet =
                   Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(m_llShownId)) {
        strTalents = pPet->pPetServerData->m_strTalents;
    }
    m_talentLevels = parseTalentLevels(strTalents);
    const int nLevel = roleInt(RoleKey::kLevel);
    // One talent below the player's level is enough: levels 5 and 7 glow for a player at 7, while
    // 7 and 7 do not. With no talents at all the result is false. The glow also needs the talent
    // system to be open.
    const bool bCanTrain = std::any_of(m_talentLevels.begin(), m_talentLevels.end(),
                                       [nLevel](int nTalent) { return nTalent < nLevel; });
    const bool bOpen = ConditionRule::isSystemOpenById(SystemId::kTalent);
    UpgradeGlow::setPlaying(m_pPotentialComp->getGlowArmature(), bOpen && bCanTrain);
    pTalentSwitch->switchToWidgetByName(PetPotentialComp::kButtonBox);
}

// Changes the id, the king flag and the role manager's flag together, since the redraw chooses its
// source by the first two. It draws nothing itself, so the sheet keeps its old contents until
// setPlayerAttribute runs.
void RoleAttributePanel::setHeroTargetId()
{
    m_llShownId = static_cast<int>(ownRole()->getLongAttribute(RoleKey::kPlayerId));
    m_bIsKing = true;
    Singleton<RoleManager>::instance()->setIsRole(true);
}

// Switches the sheet to the unit behind a team head. The places and boxes are first set as for an
// owned unit, and then changed again if the id is 0, so going from a hero not owned back to an
// owned one restores the slots and the figure's place.
void RoleAttributePanel::setThemeHeadVo(TeamHeadsVo* pHead)
{
    if (!pHead || !isBound()) return;
    m_pOptionSwitch->switchToWidgetByName("Box_blank");
    m_pHeadVo = pHead;
    m_llShownId = pHead->getId();
    m_pEquipPanel->setVisible(true);
    m_pModelPanel->setPosition(kModelPlace);
    if (pHead->getIsRole()) {
        m_bIsKing = true;
        Singleton<RoleManager>::instance()->setIsRole(true);
        m_pUpgradeState->setTargetId(m_llShownId);
        m_pUpgradeState->setTargetType(kUnitRole);
        m_pUpgradeState->switchToNormalState();
    } else {
        m_bIsKing = false;
        Singleton<RoleManager>::instance()->setIsRole(false);
        // Looked up before the ownership test because both the level tip below and
        // setPlayerAttribute draw a hero not owned from this record. When it is missing, the
        // needed level counts as 0.
        m_pPetBaseVo = Singleton<PetEnlistManager>::instance()->getPetBaseVoByBaseId(pHead->getBaseId());
        if (m_llShownId == 0) {
            m_pEquipPanel->setVisible(false);
            m_pModelPanel->setPosition(kModelPlaceNotOwned);
            const int nNeeded = m_pPetBaseVo ? m_pPetBaseVo->getLevel() : 0;
            m_pGetLevelLabel->setText(Singleton<LocalString>::instance()->replaceString("18_getPetLevelTip", nNeeded));
            // Red marks a level not yet reached: with 30 needed, a player at 29 sees red and one
            // at 30 the light colour.
            m_pGetLevelLabel->setColor(roleInt(RoleKey::kLevel) < nNeeded ? gRedColor : gLightColor);
            m_pOptionSwitch->switchToWidgetByName("Box_Table_get");
            // Set together with the hidden slots of a hero not owned; onClose releases it.
            m_bEquipTapLock = true;
            // A hero the table lacks shows the way "none".
            PetBaseAttrVo* pRecord = findGameRecord<PetBaseAttrVo>(PetConfig, pHead->getBaseId());
            m_nObtainWayType = pRecord ? parsePetGetWay(pRecord->getPositionId(), m_obtainIds) : kGetWayNone;
            if (!pRecord) m_obtainIds.clear();
            // The table asks this sheet for its count and rows, so the kind and the ids must both
            // be in place before it reloads.
            m_pObtainTable->reloadData(true);
        }
    }
    setPlayerAttribute();
    setPlayerEquip();
    m_pPageDots->setVisible(false);
    updateRoleUpgradeState();
    Singleton<BackpackManager>::instance()->setCurPetServerId(static_cast<int>(m_llShownId));
}

CCSize RoleAttributePanel::tableCellSizeForIndex(CCTableViewEx*, unsigned int)
{
    return CCSize(kObtainRowWidth, kObtainRowHeight);
}

// The stage kind has one row for each id, so three stages make three rows and an empty list makes
// none. Any other kind needs a single row that names the way.
unsigned int RoleAttributePanel::numberOfCellsInTableView(CCTableViewEx*)
{
    return m_nObtainWayType == kGetWayPosition ? static_cast<unsigned int>(m_obtainIds.size()) : 1u;
}

CCTableViewCell* RoleAttributePanel::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    RoleAttrObTainItemCell* pCell = dynamic_cast<RoleAttrObTainItemCell*>(pTable->dequeueCell());
    if (!pCell) pCell = RoleAttrObTainItemCell::create(nullptr);
    // A row taken from the queue still carries its former stage, so the id is written each time,
    // with 0 where there is none. It goes before the kind because setGetWayType reads it to choose
    // the title and button.
    pCell->setPositionId(nIndex < m_obtainIds.size() ? m_obtainIds[nIndex] : 0);
    pCell->setGetWayType(m_nObtainWayType);
    return pCell;
}
