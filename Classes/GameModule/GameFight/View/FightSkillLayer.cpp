/*
 * Fills the battle's info panel with the head, name, skills and hit points of one unit. init loads
 * the layout and builds a skill bar and two head views, one per side. setInfoNode then finds the
 * unit's base id and type, from the player's own data for side 0 and from the battle's data
 * otherwise, fills one head through the shared m_pHeadData and hands both values to the skill bar.
 * Hit points take a separate way: setHPProgress reads them from the site's status bar.
 */
#include "GameModule/GameFight/View/FightSkillLayer.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameFight/View/SkillDescBar.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormatPetDataVo.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const FightSkillLayer::kLayoutFile = "fight/fight_result/FightFormatInfoNode.ExportJson";

namespace {

// The head methods cast such type numbers straight to UnitType, so these values have to match that
// enum.
const int kOwnKingType = 0;
const int kEnemyKingType = 1;
const int kPetType = 2;
const int kMonsterType = 4;

namespace GAME_UNITY_ID {
bool isKingType(int nType)
{
    return nType == kOwnKingType || nType == kEnemyKingType;
}
}  // namespace GAME_UNITY_ID

int currentKingId()
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->getIntAttribute(RoleKey::kKingId) : 0;
}

// The hero's table record of an owned hero, or null (the roster logs nothing for an unknown id).
PetBaseAttrVo* ownedPetRecord(long long llServerId)
{
    PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(llServerId);
    return pPet ? pPet->pPetClientData : nullptr;
}

}  // namespace

// The unit type starts at -1 because 0 already means the player's own king.
FightSkillLayer::FightSkillLayer()
    : m_llBaseId(0),
      m_nUnitType(-1),
      m_pBg(nullptr),
      m_pHeadIcon(nullptr),
      m_pRedProgress(nullptr),
      m_pRedAtlalb(nullptr),
      m_pName(nullptr),
      m_pSkillBar(nullptr),
      m_pHeadNode(nullptr),
      m_pOwnHead(nullptr),
      m_pEnemyHead(nullptr),
      m_pHeadData(nullptr),
      m_pShownSite(nullptr),
      m_llUnitId(0),
      m_nSiteType(0)
{
}

FightSkillLayer::~FightSkillLayer()
{
    CC_SAFE_RELEASE(m_pHeadData);
}

bool FightSkillLayer::init()
{
    if (!initWidgetLayer(kLayoutFile, this, nullptr) || !getRootUIWidget()) {
        CCLog("FightSkillLayer: layout %s did not load; the panel stays empty", kLayoutFile);
        return false;
    }
    if (!bindWidgets()) return false;

    m_pSkillBar = SkillDescBar::create();
    m_pSkillBar->setPosition(CCPointZero);
    // A widget takes plain cocos nodes through addNode; its addChild accepts widgets only.
    m_pBg->addNode(m_pSkillBar);

    m_pHeadNode = CCNode::create();
    m_pOwnHead = HeadCompFormat::create();
    m_pEnemyHead = HeadCompFormatEnemy::create();
    m_pOwnHead->setVisible(false);
    m_pEnemyHead->setVisible(false);
    m_pHeadNode->addChild(m_pOwnHead);
    m_pHeadNode->addChild(m_pEnemyHead);
    m_pHeadIcon->addNode(m_pHeadNode);

    // The head data is not a child of any node here, so it needs its own retain to outlive the
    // autorelease pool. The destructor gives it back.
    m_pHeadData = HeadIconData::create();
    m_pHeadData->retain();
    return true;
}

bool FightSkillLayer::bindWidgets()
{
    Widget* pRoot = getRootUIWidget();
    // The leading :: picks the free function, which this method's own name would otherwise hide.
    // The strings have to match the widget names in the layout file.
    return ::bindWidgets(pRoot, {{"img_bg", m_pBg},
                                 {"panel_head", m_pHeadIcon},
                                 {"lb_name", m_pName},
                                 {"atl_red", m_pRedAtlalb},
                                 {"img_progress_red", m_pRedProgress}});
}

void FightSkillLayer::setHPProgress(FightSite* pSite)
{
    m_pShownSite = pSite;
    UnitStatusBar* pBar = pSite ? pSite->getUnitStatusBar() : nullptr;
    ValueProgress* pHp = pBar ? pBar->getHPProgress() : nullptr;
    if (!pHp || !m_pRedAtlalb || !m_pRedProgress) return;
    const float fHp = pHp->getHp();
    const float fMaxHp = pHp->getMaxHp();
    // The casts drop the fraction, where to_string on a float would print six decimals: 250.5 of
    // 1000 reads 250/1000, while the bar scales to 0.2505.
    m_pRedAtlalb->setStringValue(std::to_string(static_cast<long long>(fHp)) + "/" +
                                 std::to_string(static_cast<long long>(fMaxHp)));
    // A unit without a maximum shows an empty bar rather than a scale of nothing over nothing.
    m_pRedProgress->setScaleX(fMaxHp > 0 ? fHp / fMaxHp : 0.0f);
}

void FightSkillLayer::setInfoNode(HeroUnit* pUnit, int nSiteType)
{
    if (!pUnit) return;
    m_llUnitId = pUnit->getId();
    m_nSiteType = nSiteType;
    // For a monster the panel only hides, though its id and side are already recorded above.
    if (pUnit->getType() == kMonsterType) {
        setVisible(false);
        return;
    }
    // init creates the skill bar before this head, so a null here means that the layout failed and
    // there is no skill bar to fill either.
    if (!m_pOwnHead) return;
    m_pOwnHead->setVisible(false);
    m_pEnemyHead->setVisible(false);

    if (nSiteType != 0) {
        // The other side is described by the battle's own record, because ownedPetRecord finds
        // only the player's heroes.
        FormatPetDataVo* pData = Singleton<FightManager>::instance()->getDataByTagetId(pUnit->getId());
        if (!pData) return;
        m_llBaseId = pData->getBaseId();
        m_nUnitType = pData->getTargetType();
        setEnemyHeadIcon(pData);
    } else if (GAME_UNITY_ID::isKingType(pUnit->getType())) {
        // A king's skills go by the role's king id, which is 0 while there is no role data; the
        // head still gets the unit's own id.
        m_llBaseId = currentKingId();
        m_nUnitType = pUnit->getType();
        setHeadIcon(pUnit->getId(), pUnit->getType());
    } else if (pUnit->getType() == kPetType) {
        // A hero's unit id is its server id in the roster, while the skills go by the id of its
        // table record. A hero the roster does not know gets 0.
        PetBaseAttrVo* pRecord = ownedPetRecord(pUnit->getId());
        m_llBaseId = pRecord ? pRecord->getId() : 0;
        m_nUnitType = kPetType;
        setHeadIcon(pUnit->getId(), kPetType);
    }
    showSkills();
}

// The head data must be filled before showName, which reads the upgrade count and quality from it.
// When the role or hero record is not found, the head is still shown, with an empty name.
void FightSkillLayer::setHeadIcon(long long llTargetId, int nUnitType)
{
    if (!m_pOwnHead) return;
    PetEnlistManager* pRoster = Singleton<PetEnlistManager>::instance();
    std::string strName;
    if (GAME_UNITY_ID::isKingType(nUnitType)) {
        RoleDataEntry* pRole = ownRole();
        const KeyValue* pName = pRole ? pRole->valueForKey(RoleKey::kRoleName) : nullptr;
        if (pName) strName = pName->getValue();
        pRoster->changePetHeadData(m_pHeadData, llTargetId, static_cast<UnitType>(nUnitType), 0);
    } else if (nUnitType == kPetType) {
        PetBaseAttrVo* pRecord = ownedPetRecord(llTargetId);
        if (pRecord) strName = pRecord->getName();
        pRoster->changePetHeadData(m_pHeadData, llTargetId, kUnitPet, 0);
        if (pRecord) m_pHeadData->setGenre(pRecord->getGenre());
    } else {
        return;
    }
    m_pHeadData->setCanUpgrade(false);
    m_pOwnHead->setHeadDetail(m_pHeadData);
    m_pOwnHead->setAnchorPoint(CCPointZero);
    showName(strName);
    m_pOwnHead->setVisible(true);
}

void FightSkillLayer::setEnemyHeadIcon(FormatPetDataVo* pData)
{
    if (!pData || !m_pEnemyHead) return;
    PetEnlistManager* pRoster = Singleton<PetEnlistManager>::instance();
    const int nTargetType = pData->getTargetType();
    std::string strName;
    // Names are looked up by base id, since the target id belongs to another side's unit: kings in
    // the king table, heroes in the roster's base records.
    if (GAME_UNITY_ID::isKingType(nTargetType)) {
        MstKingTable* pTable = MstKingTable::sharedTable();
        MstKingVo* pKing = pTable ? pTable->indexMstKingVoByBaseId(pData->getBaseId()) : nullptr;
        if (pKing) strName = pKing->getName();
    } else if (nTargetType == kPetType) {
        PetBaseAttrVo* pRecord = pRoster->getPetBaseVoByBaseId(pData->getBaseId());
        if (pRecord) strName = pRecord->getName();
    } else {
        return;
    }
    const UnitType type = static_cast<UnitType>(nTargetType);
    if (Singleton<FightManager>::instance()->getFightType() == FightManager::FightTypeEquipTower)
        pRoster->changeTowerEnemyHeadData(m_pHeadData, pData->getTargetId(), type, pData->getBaseId());
    else
        pRoster->changeOtherPetHeadData(m_pHeadData, pData->getTargetId(), type, pData->getBaseId());
    m_pEnemyHead->setVisible(true);
    m_pEnemyHead->setHeadDetail(m_pHeadData);
    m_pEnemyHead->setAnchorPoint(CCPointZero);
    showName(strName);
}

void FightSkillLayer::showName(const std::string& strName)
{
    m_pName->setText(SkillShortTipBoard::nameWithUpgrade(strName, m_pHeadData->getUpgradeCount()));
    m_pName->setColor(ColorUtils::getColor3BByType(m_pHeadData->getQuality()));
}

void FightSkillLayer::showSkills()
{
    // The bar takes an int, so base ids have to fit one although the member is wider.
    m_pSkillBar->setDetial(static_cast<int>(m_llBaseId), m_nUnitType);
}
