/*
 * Carries the equipment rules and server calls behind the views: star upgrade, smelting, transfer,
 * refining, selling, gems and forging. A request method names the method that takes its reply, and
 * a reply is turned into tips and calls on the listeners in m_equipEvents. The smelt list, the
 * piece being upgraded and the two transfer sides are shared state, and each piece held there is
 * retained. startRun comes first: it registers the gem listener and reads the smelt qualities, the
 * smelt limit and the top refine level from the tables. stopRun unregisters and empties the
 * selection.
 */
#include "GameModule/GameEquip/EquipManager.h"

#include <algorithm>
#include <cmath>

#include "CCConsole.h"
#include "CCDictionary.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameLuaExport/FormulaModel.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameEquip/EquipModel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace EquipProtocol {
// The module's listener of what the server sends unasked: the gem results, which no request here asks for.
class EquipMgrEventSkin : public IMsgEvent
{
public:
    void msgSendOpenHole(const int& nResult) override
    {
        Singleton<EquipManager>::instance()->repsEquipOpenHole(nResult);
    }
    void msgSendInlay(const int& nResult) override
    {
        Singleton<EquipManager>::instance()->repsInlayJewel(nResult);
    }
    void msgSendRemoveGem(const int& nResult) override
    {
        Singleton<EquipManager>::instance()->repsRemoveJewel(nResult);
    }
};
}  // namespace EquipProtocol

namespace {

// One object for the whole program, so that adding and removing it pass the same address.
EquipProtocol::EquipMgrEventSkin s_eventSkin;

const int kForgeSound = 112;
const int kUpgradeSound = 119;
const int kLevelTooLow = -22;
// What the views are told of a reply whose record the server left out.
const int kRefused = -1;
const int kSmeltCountFormula = 10028;
// These tip ids share one number space with the server results, since showTip sends both to the
// same module's tips.
const int kTipUpgraded = 1;
const int kTipHoleOpened = 3;
const int kTipGemSet = 4;
const int kTipGemRemoved = 5;
const int kTipSmeltShort = 10004;
const int kPayGold = 1;
const int kPayCrystal = 2;

void showTip(int nResult)
{
    Singleton<TipsManager>::instance()->showNetOptTip(EquipManager::kEquipModule, nResult, -1);
}

namespace GAME_UNITY_ID {
// Accepts null and answers null, so callers test the record alone.
const GoodsVo* recordOf(const Goods* pGoods)
{
    return pGoods ? pGoods->getGoodsVo() : nullptr;
}

int levelOf(const EquipMo* pPiece)
{
    const GoodsVo* pVo = recordOf(pPiece);
    return pVo ? pVo->getLevel() : 0;
}
}  // namespace GAME_UNITY_ID

// Ids are compared as well as pointers, because two objects can stand for the same piece. Two
// nulls are not the same piece.
bool samePiece(const EquipMo* pFirst, const EquipMo* pSecond)
{
    return pFirst && pSecond && (pFirst == pSecond || pFirst->getId() == pSecond->getId());
}

GridBackpack* package(int nPackageType)
{
    return Singleton<BackpackManager>::instance()->getPackage(nPackageType);
}

// The pointers are borrowed from the package; whoever keeps a piece beyond the call has to retain
// it.
std::vector<EquipMo*> piecesOf(int nPackageType)
{
    std::vector<EquipMo*> pieces;
    GridBackpack* pPackage = package(nPackageType);
    if (!pPackage) return pieces;
    std::vector<Goods*> goods;
    pPackage->getGoodsByType(kGoodsTypeEquip, goods);
    for (Goods* pGoods : goods)
        if (EquipMo* pPiece = dynamic_cast<EquipMo*>(pGoods)) pieces.push_back(pPiece);
    return pieces;
}

// The sum of the silver of stars 1 to nStar at the level; false (logged) when a star's rule is missing.
bool silverUpToStar(int nLevel, int nStar, int& nSum)
{
    nSum = 0;
    EquipUpgradeTable* pRules = EquipUpgradeTable::sharedTable();
    // Star 3 adds the prices of rows 1, 2 and 3; star 0 adds nothing and succeeds. After a false
    // return nSum holds only a part of the sum and must not be used.
    for (int nStep = 1; nStep <= nStar; ++nStep) {
        EquipUpgradeVo* pRule = pRules ? pRules->indexRecord(nLevel, nStep) : nullptr;
        if (!pRule) {
            cocos2d::CCLog("Table %s has no row of level %d and star %d; the transfer has no price",
                           StarRuleConfig, nLevel, nStep);
            return false;
        }
        nSum += pRule->getSilverPrice();
    }
    return true;
}

// A star that rose gives the piece what the upgrade tab showed beside each value: the piece's attribute
// values rise by it, so the tab, the goods card and the comparison show what the star gives before the
// server sends the piece again.
void addNextStarGains(EquipMo* pPiece)
{
    EquipVo* pVo = dynamic_cast<EquipVo*>(pPiece->getGoodsVo());
    float fStep = 0.0f;
    // Reads the star the piece has now, so this has to run before the star is raised; afterwards
    // it would add the gain of the star beyond.
    if (!pVo || !EquipManager::nextStarStep(pVo->getLevel(), pPiece->getStarLevel(), fStep)) return;
    for (const auto& attribute : pVo->getAttributes())
        pPiece->addToAttrValue(attribute.first, EquipManager::stepGain(attribute.second, fStep, true));
}

// The value at a step: never below the step number.
float valueAtStep(float fScaled, int nStep)
{
    // 12.7 at step 3 gives 12, while 0.4 at step 2 is lifted to 2, so small bases still grow with
    // the step.
    return std::max(std::floor(fScaled), static_cast<float>(nStep));
}

}  // namespace

// Puts the cheapest pieces first: lower level, then lower quality, then table order. Pieces
// without a record go last and count as equal among themselves, which keeps the ordering valid for
// the sort.
bool sortSmeltAutoSelect(const Goods* pFirst, const Goods* pSecond)
{
    const GoodsVo* pA = GAME_UNITY_ID::recordOf(pFirst);
    const GoodsVo* pB = GAME_UNITY_ID::recordOf(pSecond);
    if (!pA || !pB) return pA && !pB;
    if (pA->getLevel() != pB->getLevel()) return pA->getLevel() < pB->getLevel();
    if (pA->getQuality() != pB->getQuality()) return pA->getQuality() < pB->getQuality();
    return pA->getOrder() < pB->getOrder();
}

// A smelt limit or top refine level of 0 means that the table has not been read yet.
EquipManager::EquipManager()
    : m_pEquipMoUpgrade(nullptr),
      m_nSmeltCountLimit(0),
      m_pEquipToUp(nullptr),
      m_pEquipToDown(nullptr),
      m_nTransferState(kTransferChooseSource),
      m_nStrenStoneCount(0),
      m_bBlessResetTips(true),
      m_bUpgradeWithCrystal(false),
      m_nMaxRefineLevel(0),
      m_bRunning(false)
{
}

EquipManager::~EquipManager()
{
    // Repeats the unregistering of stopRun for a manager destroyed while still running.
    if (m_bRunning) EquipProtocol::msgContainer().removeNotifyInterface(&s_eventSkin);
    // Cleared only when the link still points here, so another manager's link is left alone.
    if (GoodsCardLinks::equip() == this) GoodsCardLinks::setEquip(nullptr);
    clearSmeltList();
    hold(m_pEquipMoUpgrade, nullptr);
    hold(m_pEquipToUp, nullptr);
    hold(m_pEquipToDown, nullptr);
}

// Swaps a held piece for another, or empties the slot when given null. The new piece is retained
// before the old one is released, in case the old one was what kept it alive.
void EquipManager::hold(EquipMo*& pSlot, EquipMo* pPiece)
{
    if (pSlot == pPiece) return;
    CC_SAFE_RETAIN(pPiece);
    CC_SAFE_RELEASE(pSlot);
    pSlot = pPiece;
}

void EquipManager::startRun()
{
    if (!m_bRunning) EquipProtocol::msgContainer().addNotifyInterface(&s_eventSkin);
    m_bRunning = true;
    GoodsCardLinks::setEquip(this);
    hold(m_pEquipMoUpgrade, nullptr);
    hold(m_pEquipToUp, nullptr);
    hold(m_pEquipToDown, nullptr);
    // Zeroed because initEquipLevelAndQualityList returns early on any other value; this makes a
    // restart read the table again.
    m_nSmeltCountLimit = 0;
    m_nTransferState = kTransferChooseSource;
    initConQualityList();
    initEquipLevelAndQualityList();
    m_nStrenStoneCount = 0;
    m_strStrenStoneName.clear();
    initMaxRefineLevel();
}

void EquipManager::stopRun()
{
    if (m_bRunning) EquipProtocol::msgContainer().removeNotifyInterface(&s_eventSkin);
    m_bRunning = false;
    if (GoodsCardLinks::equip() == this) GoodsCardLinks::setEquip(nullptr);
    // Gives back the references of the selection. The upgrade and transfer slots keep theirs until
    // the next startRun or the destructor.
    clearSmeltList();
    m_smeltQualities.clear();
}

void EquipManager::initConQualityList()
{
    m_smeltQualities.clear();
    cocos2d::CCDictionary* pRows =
        Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(EquipSmeltRateConfig);
    // Without the table no quality is allowed, and the automatic selection then picks nothing.
    if (!pRows) return;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        EquipSmeltRateVo* pRow = dynamic_cast<EquipSmeltRateVo*>(pElement->getObject());
        if (!pRow) continue;
        // Several rows can share a quality; each is kept once.
        if (std::find(m_smeltQualities.begin(), m_smeltQualities.end(), pRow->getQuality()) ==
            m_smeltQualities.end())
            m_smeltQualities.push_back(pRow->getQuality());
    }
}

void EquipManager::initEquipLevelAndQualityList()
{
    if (m_nSmeltCountLimit != 0) return;
    FormulaTable* pFormulas = FormulaTable::sharedTable();
    FormulaVo* pFormula = pFormulas ? pFormulas->indexFormulaVoByBaseId(kSmeltCountFormula) : nullptr;
    // The designers write the count as a bare number.
    const int nLimit = pFormula ? Utils::converToInt(pFormula->getExpression()) : 0;
    // Clamped to between 1 and kSmeltSlots. A missing formula counts as 0 and so becomes 1, which
    // also triggers the log below.
    m_nSmeltCountLimit = std::min(std::max(nLimit, 1), kSmeltSlots);
    if (m_nSmeltCountLimit != nLimit)
        cocos2d::CCLog("Table %s: formula %d gives %d pieces a smelt, but the smelt takes 1 to %d; %d it is",
                       FormulaConfig, kSmeltCountFormula, nLimit, kSmeltSlots, m_nSmeltCountLimit);
}

void EquipManager::initMaxRefineLevel()
{
    // Unlike the smelt limit, this is not reset by startRun: once found, the highest level stays.
    if (m_nMaxRefineLevel >= 1) return;
    cocos2d::CCDictionary* pRows =
        Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(EquipRefineConfig);
    if (!pRows) return;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        if (EquipRefineCostVo* pRow = dynamic_cast<EquipRefineCostVo*>(pElement->getObject()))
            m_nMaxRefineLevel = std::max(m_nMaxRefineLevel, pRow->getRefineLevel());
    }
}

// For listener slots without arguments. Those that take a value are called through a lambda of
// their own.
void EquipManager::notify(void (IUpdateEquipData::*pSlot)())
{
    m_equipEvents.notifyInterface([pSlot](IUpdateEquipData* pListener) { (pListener->*pSlot)(); });
}

// The reply changes the piece in m_pEquipMoUpgrade and not one looked up by this id, so both must
// name the same piece. The second argument is not used.
void EquipManager::reqEquipUpgrade(long long llEquipId, long long)
{
    EquipProtocol::SendStrongEquip request;
    request.equipId = llEquipId;
    request.payMode = m_bUpgradeWithCrystal ? kPayCrystal : kPayGold;
    request.send(protocol::replyTo(&EquipManager::respEquipUpgrade));
}

void EquipManager::respEquipUpgrade(const EquipProtocol::StrongResultVO& reply)
{
    if (reply.present == 0) {
        // No record is no success: the piece stays, and the views stop waiting as on a refusal.
        cocos2d::CCLog("EquipManager: the upgrade reply holds no record; taken as a refusal");
        // The reply is const, so a copy carries the refusal. Listeners get a reference that is
        // valid only during the call.
        EquipProtocol::StrongResultVO refused = reply;
        refused.result = kRefused;
        m_equipEvents.notifyInterface(
            [&refused](IUpdateEquipData* pListener) { pListener->backUpgradeNew(refused); });
        return;
    }
    Sound::play(kUpgradeSound);
    if (m_pEquipMoUpgrade) {
        if (reply.starUp == 1) {
            // Has to come before setStarLevel, since the gain is worked out from the star the
            // piece still has.
            addNextStarGains(m_pEquipMoUpgrade);
            m_pEquipMoUpgrade->setStarLevel(static_cast<signed char>(m_pEquipMoUpgrade->getStarLevel() + 1));
            // The blessing gathered for the old star is used up; the new star starts from zero.
            m_pEquipMoUpgrade->setBlessValue(0);
            // Recalculated last, when the new values and star are in place.
            m_pEquipMoUpgrade->calcSellPrice();
        } else {
            m_pEquipMoUpgrade->setBlessValue(reply.blessValue);
        }
    }
    // Sent after the piece has changed, so views that read it again show the new star and
    // blessing.
    m_equipEvents.notifyInterface(
        [&reply](IUpdateEquipData* pListener) { pListener->backUpgradeNew(reply); });
    showTip(reply.result);
    if (reply.result != 0) return;
    // The stone count and name are reported once per successful upgrade and then cleared, so the
    // next reply does not count them again. A refusal leaves them standing.
    if (m_nStrenStoneCount >= 1) {
        Singleton<DataAnalysisManager>::instance()->trackUseItem(m_strStrenStoneName, m_nStrenStoneCount);
        m_nStrenStoneCount = 0;
        m_strStrenStoneName.clear();
    }
    showTip(kTipUpgraded);
}

bool EquipManager::checkHasBlessValueInUpgradeList() const
{
    // Looks at worn pieces as well as those in the main package.
    for (int nPackage : {kPackageDressed, kPackageMain})
        for (EquipMo* pPiece : piecesOf(nPackage))
            if (pPiece->getBlessValue() >= 1) return true;
    return false;
}

// Gives the growth of the coefficient from this star to the next: with 0.25 at star 2 and 0.5 at
// star 3 the step from star 2 is 0.25. On false the step is 0.
bool EquipManager::nextStarStep(int nLevel, int nStar, float& fStep)
{
    fStep = 0.0f;
    EquipUpgradeTable* pRules = EquipUpgradeTable::sharedTable();
    EquipUpgradeVo* pNext = pRules ? pRules->indexRecord(nLevel, nStar + 1) : nullptr;
    if (!pNext) {
        cocos2d::CCLog("Table %s has no row of level %d and star %d; the star adds nothing", StarRuleConfig,
                       nLevel, nStar + 1);
        return false;
    }
    // Star 0 has no row: the piece's value there is its base, with nothing of a star in it.
    EquipUpgradeVo* pCurrent = pRules->indexRecord(nLevel, nStar);
    fStep = pNext->getIncreaseCoefficient() - (pCurrent ? pCurrent->getIncreaseCoefficient() : 0.0f);
    return true;
}

int EquipManager::stepGain(int nBase, float fStep, bool bAtLeastOne)
{
    // Rounds to the nearest whole number: 50 at a step of 0.25 is 12.5 and gives 13. 3 at a step
    // of 0.1 rounds to 0, which bAtLeastOne lifts to 1.
    const int nGain = static_cast<int>(std::floor(static_cast<float>(nBase) * fStep + 0.5f));
    return bAtLeastOne ? std::max(nGain, 1) : nGain;
}

int EquipManager::getEquipUpgradeOffsetValue(int nBase, int nLevel, int nCurStar, int nTargetStar)
{
    if (nTargetStar == 0) return 0;
    EquipUpgradeTable* pRules = EquipUpgradeTable::sharedTable();
    EquipUpgradeVo* pTarget = pRules ? pRules->indexRecord(nLevel, nTargetStar) : nullptr;
    if (!pTarget) {
        cocos2d::CCLog("Table %s has no row of level %d and star %d; the star adds nothing", StarRuleConfig,
                       nLevel, nTargetStar);
        return 0;
    }
    // A piece's current star has no row at star 0: it adds nothing there.
    EquipUpgradeVo* pCurrent = pRules->indexRecord(nLevel, nCurStar);
    // The current side keeps its fraction while the target is rounded down and held at the star
    // number or more. Base 3 going from 0.25 to 0.5 at star 2 gives 2 less 0.75, cut to 1.
    const float fCurrent = pCurrent ? static_cast<float>(nBase) * pCurrent->getIncreaseCoefficient() : 0.0f;
    const float fTarget =
        valueAtStep(static_cast<float>(nBase) * pTarget->getIncreaseCoefficient(), nTargetStar);
    return static_cast<int>(fTarget - fCurrent);
}

// Works like the star version, but both sides go through valueAtStep. Base 10 with coefficients
// 0.25 at level 1 and 0.5 at level 2 gives 5 less 2, so 3.
int EquipManager::getEquipRefineOffsetValue(int nBase, int nCurLevel, int nTargetLevel)
{
    if (nTargetLevel == 0) return 0;
    EquipRefineCostTable* pRules = EquipRefineCostTable::sharedTable();
    EquipRefineCostVo* pTarget = pRules ? pRules->indexRecord(nTargetLevel) : nullptr;
    if (!pTarget) {
        cocos2d::CCLog("Table %s has no row of refine level %d; the refine adds nothing", EquipRefineConfig,
                       nTargetLevel);
        return 0;
    }
    EquipRefineCostVo* pCurrent = pRules->indexRecord(nCurLevel);
    // At level 0 without a row this is 0, so the whole target value counts as gain.
    const float fCurrent = valueAtStep(
        pCurrent ? static_cast<float>(nBase) * pCurrent->getIncreaseCoefficient() : 0.0f, nCurLevel);
    const float fTarget =
        valueAtStep(static_cast<float>(nBase) * pTarget->getIncreaseCoefficient(), nTargetLevel);
    return static_cast<int>(fTarget - fCurrent);
}

void EquipManager::clearSmeltList()
{
    std::vector<EquipMo*> held;
    // The member is emptied before the releases, so it holds no pointer to a piece that a release
    // destroys.
    held.swap(m_smeltList);
    for (EquipMo* pPiece : held) pPiece->release();
}

// Replaces the selection with the cheapest pieces of the allowed qualities, up to the limit. With
// a limit of 5 and only three suitable pieces, those three are taken and the tip says that the
// smelt is short.
void EquipManager::autoSelectSmeltEquip()
{
    clearSmeltList();
    std::vector<EquipMo*> pieces = piecesOf(kPackageMain);
    std::stable_sort(pieces.begin(), pieces.end(), sortSmeltAutoSelect);
    // A negative limit is raised to 0 first; cast to an unsigned type it would become a huge
    // number.
    const std::size_t nLimit =
        std::min(static_cast<std::size_t>(std::max(m_nSmeltCountLimit, 0)), pieces.size());
    for (EquipMo* pPiece : pieces) {
        if (m_smeltList.size() >= nLimit) break;
        const int nQuality = GAME_UNITY_ID::recordOf(pPiece) ? GAME_UNITY_ID::recordOf(pPiece)->getQuality() : 0;
        // A piece of another quality is passed over without using up a place. A piece without a
        // record counts as quality 0.
        if (std::find(m_smeltQualities.begin(), m_smeltQualities.end(), nQuality) == m_smeltQualities.end())
            continue;
        pPiece->retain();
        m_smeltList.push_back(pPiece);
    }
    notify(&IUpdateEquipData::updateSmeltMainView);
    if (getSmeltListNum() < m_nSmeltCountLimit) showTip(kTipSmeltShort);
}

void EquipManager::addOneSmeltEquip(EquipMo* pPiece)
{
    // A null piece, one already selected or a full list is ignored without a tip. The allowed
    // qualities are not tested here, only in the automatic selection.
    if (!pPiece || checkEquipMoInSmeltList(pPiece) || getSmeltListNum() >= m_nSmeltCountLimit) return;
    pPiece->retain();
    m_smeltList.push_back(pPiece);
    m_equipEvents.notifyInterface(
        [pPiece](IUpdateEquipData* pListener) { pListener->alterNewEquip(pPiece); });
}

// Finds the held piece by id, so the caller may pass another object for the same piece. Null or an
// unselected piece changes nothing and tells no one.
void EquipManager::removeOneSmeltEquip(EquipMo* pPiece)
{
    auto found = std::find_if(m_smeltList.begin(), m_smeltList.end(), [pPiece](EquipMo* pHeld) {
        return pPiece && pHeld->getId() == pPiece->getId();
    });
    if (found == m_smeltList.end()) return;
    EquipMo* pHeld = *found;
    // Erased before the listeners are called, so one that asks checkEquipMoInSmeltList already
    // finds the piece gone.
    m_smeltList.erase(found);
    m_equipEvents.notifyInterface(
        [pPiece](IUpdateEquipData* pListener) { pListener->alterNewEquip(pPiece); });
    // After the listeners: the piece they were told of may live only through the selection.
    pHeld->release();
}

bool EquipManager::checkEquipMoInSmeltList(EquipMo* pPiece) const
{
    return pPiece && std::any_of(m_smeltList.begin(), m_smeltList.end(),
                                 [pPiece](EquipMo* pHeld) { return pHeld->getId() == pPiece->getId(); });
}

bool EquipManager::checkEquipMoSameLevelAndQualityWithSelectList(EquipMo* pPiece) const
{
    // Neither level nor quality is compared: a selected piece passes because it can be taken out
    // again, any other while there is room.
    return checkEquipMoInSmeltList(pPiece) || getSmeltListNum() < m_nSmeltCountLimit;
}

void EquipManager::resetSmeltState()
{
    clearSmeltList();
    notify(&IUpdateEquipData::updateSmeltMainView);
}

void EquipManager::getSmeltSelectList(std::vector<EquipMo*>& out) const
{
    // A plain copy of the pointers; the references stay with the selection, so the copy is good
    // only while the pieces are held.
    out = m_smeltList;
}

void EquipManager::getSmeltSelectEquipIdList(std::vector<long long>& out) const
{
    out.clear();
    for (EquipMo* pPiece : m_smeltList) out.push_back(pPiece->getId());
}

void EquipManager::getSmeltEquipListFilter(std::vector<EquipMo*>& out) const
{
    std::vector<EquipMo*> pieces = piecesOf(kPackageMain);
    std::stable_sort(pieces.begin(), pieces.end(), sortSmeltAutoSelect);
    // Appends to what out already holds, while the two getters above replace it.
    out.insert(out.end(), pieces.begin(), pieces.end());
}

bool EquipManager::checkSmeltEquipListBlessValue() const
{
    return std::any_of(m_smeltList.begin(), m_smeltList.end(),
                       [](EquipMo* pPiece) { return pPiece->getBlessValue() > 0; });
}

void EquipManager::reqSendSmelt(const std::vector<long long>& ids)
{
    EquipProtocol::SendSmelt request;
    request.equipIds = ids;
    request.send(protocol::replyTo(&EquipManager::respSendSmelt));
}

void EquipManager::respSendSmelt(const EquipProtocol::SmeltVO& reply)
{
    if (reply.present == 0) {
        cocos2d::CCLog("EquipManager: the smelt reply holds no record; taken as a refusal");
        return;
    }
    showTip(reply.result);
    if (reply.result != 0) return;
    // Reads the selection, so it runs before the listeners, one of which may clear it. The
    // retained references keep the names readable even when the pieces have left the package.
    smeltEquipListDataAnalysis();
    m_equipEvents.notifyInterface([&reply](IUpdateEquipData* pListener) { pListener->backSendSmelt(reply); });
}

void EquipManager::smeltEquipListDataAnalysis() const
{
    DataAnalysisManager* pAnalysis = Singleton<DataAnalysisManager>::instance();
    for (EquipMo* pPiece : m_smeltList)
        if (const GoodsVo* pVo = GAME_UNITY_ID::recordOf(pPiece)) pAnalysis->trackUseItem(pVo->getName(), 1);
}

bool EquipManager::checkEquipMoTransferSelectable(EquipMo* pPiece) const
{
    // transferRefusal also answers null for a null piece, so the piece has to be tested first.
    return pPiece && !transferRefusal(pPiece);
}

// Returns the text key of the reason a piece cannot take the side now being chosen, or null when
// it can. The order of the tests decides which reason is shown when several apply.
const char* EquipManager::transferRefusal(EquipMo* pPiece) const
{
    if (!pPiece) return nullptr;
    const bool bSource = m_nTransferState == kTransferChooseSource;
    // While the source is chosen the other side is the receiver, and the reverse after that;
    // either may still be empty.
    EquipMo* pOther = bSource ? m_pEquipToUp : m_pEquipToDown;
    if (!bSource) {
        const EquipVo* pVo = dynamic_cast<const EquipVo*>(GAME_UNITY_ID::recordOf(pPiece));
        // A receiver at its top star is refused even before a source is there to compare with.
        if (pVo && pPiece->getStarLevel() >= pVo->getStrengtheMaxLevel())
            return "20_equipCtrlTransferTopStar";
    }
    if (samePiece(pPiece, pOther)) return "20_equipCtrlTransferOtherSide";
    // With the other side empty, a source only needs some star or refine level to give, and a
    // receiver passes.
    if (!pOther)
        return bSource && pPiece->getStarLevel() <= 0 && pPiece->getRefineLevel() <= 0
                   ? "20_equipCtrlTransferNothingToGive"
                   : nullptr;
    EquipMo* pSource = bSource ? pPiece : pOther;
    EquipMo* pReceiver = bSource ? pOther : pPiece;
    // Stars may move to a piece of the same or a higher level: one of level 40 cannot give to one
    // of level 30.
    if (GAME_UNITY_ID::levelOf(pReceiver) < GAME_UNITY_ID::levelOf(pSource))
        return "20_equipCtrlTransferLevelAbove";
    // One gain is enough. A source with star 5 and refine 0 may give to a receiver with star 3 and
    // refine 2, since the star rises.
    if (pReceiver->getStarLevel() >= pSource->getStarLevel() &&
        pReceiver->getRefineLevel() >= pSource->getRefineLevel())
        return "20_equipCtrlTransferNoGain";
    return nullptr;
}

bool EquipManager::checkEquipMoTransferSelected(EquipMo* pPiece) const
{
    // Compares with the side now being chosen, the opposite of the slot that transferRefusal
    // compares with.
    return samePiece(pPiece, m_nTransferState == kTransferChooseSource ? m_pEquipToDown : m_pEquipToUp);
}

int EquipManager::getTransferSelectCount() const
{
    return (m_nTransferState == kTransferChooseSource ? m_pEquipToDown : m_pEquipToUp) ? 1 : 0;
}

// The price is what the source's stars would cost at the receiver's level less what they cost at
// the source's. If two stars cost 150 and 250 there but 100 and 200 here, that is 400 less 300, so
// 100.
std::optional<int> EquipManager::countTransferCost() const
{
    if (!m_pEquipToUp || !m_pEquipToDown) return 0;
    const int nStar = m_pEquipToDown->getStarLevel();
    // Without a rise in stars nothing is charged, even when the refine level moves.
    if (nStar <= m_pEquipToUp->getStarLevel()) return 0;
    int nAtReceiver = 0;
    int nAtSource = 0;
    if (!silverUpToStar(GAME_UNITY_ID::levelOf(m_pEquipToUp), nStar, nAtReceiver) ||
        !silverUpToStar(GAME_UNITY_ID::levelOf(m_pEquipToDown), nStar, nAtSource))
        return std::nullopt;
    return nAtReceiver - nAtSource;
}

void EquipManager::resetTransferState()
{
    hold(m_pEquipToUp, nullptr);
    hold(m_pEquipToDown, nullptr);
    m_nTransferState = kTransferChooseSource;
}

void EquipManager::reqTransferEquip(long long llSourceId, long long llReceiverId)
{
    EquipProtocol::SendTransferStar request;
    request.equipToDownId = llSourceId;
    request.equipToUpId = llReceiverId;
    request.send(protocol::replyTo(&EquipManager::respTransferEquip));
}

void EquipManager::respTransferEquip(const EquipProtocol::EquipTransferVO& reply)
{
    if (reply.present == 0) {
        cocos2d::CCLog("EquipManager: the transfer reply holds no record; taken as a refusal");
        // Listeners hear of a refused transfer as well, so a waiting view can go on.
        m_equipEvents.notifyInterface([](IUpdateEquipData* pListener) { pListener->backTransfer(kRefused); });
        return;
    }
    const int nResult = reply.result;
    m_equipEvents.notifyInterface(
        [nResult](IUpdateEquipData* pListener) { pListener->backTransfer(nResult); });
    showTip(nResult);
}

void EquipManager::reqRefineEquip(long long llEquipId)
{
    EquipProtocol::SendRefineEquip request;
    request.equipId = llEquipId;
    request.send(protocol::replyTo(&EquipManager::respRefineEquip));
}

void EquipManager::respRefineEquip(const int& nResult)
{
    showTip(nResult);
    // A refused refine shows its tip only; backRefine is called on success alone.
    if (nResult != 0) return;
    m_equipEvents.notifyInterface([](IUpdateEquipData* pListener) { pListener->backRefine(0); });
}

void EquipManager::reqSellEquip(const std::vector<Goods*>& goods)
{
    EquipProtocol::SendSellEquips request;
    for (Goods* pGoods : goods) {
        const GoodsVo* pVo = GAME_UNITY_ID::recordOf(pGoods);
        // Goods of other types, and those without a record, are left out of the request.
        if (pVo && pVo->getGoodsType() == kGoodsTypeEquip) request.equipIds.push_back(pGoods->getId());
    }
    // The answer goes to the backpack manager, so no listener here is called for a sale.
    request.send(protocol::replyTo(&BackpackManager::respSellGoods));
}

// Answers 1 when the recipe can be made now and 0 otherwise, with null or a tab below
// kSynthesisTab giving 0. The first cost that falls short ends the check.
int EquipManager::checkSynthesis(ExchangeVo* pRecipe)
{
    if (!pRecipe || pRecipe->getChangeTab() < kSynthesisTab) return 0;
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    GridBackpack* pMain = package(kPackageMain);
    for (const ExChangeCostStruct& cost : pRecipe->getCostList()) {
        if (cost.nResourceType == ExchangeVo::kResourceGold) {
            if (Singleton<RoleManager>::instance()->getGoldNum() < cost.nCount) return 0;
        } else if (cost.nResourceType == 0) {
            // Only the main package counts; items elsewhere do not pay for a recipe.
            if (!pMain || pMain->getGoodsNumBaseId(kGoodsTypeItem, cost.nItemId) < cost.nCount) return 0;
            if (!pRole || pRole->getIntAttribute(RoleKey::kLevel) < pRecipe->getMinLevel()) return 0;
        }
    }
    return 1;
}

bool EquipManager::checkForge()
{
    bool bCanForge = false;
    for (ExchangeVo* pRecipe : ExchangeVo::allRecipes()) {
        if (checkSynthesis(pRecipe) == 1) {
            bCanForge = true;
            break;
        }
    }
    // Set in both cases, so the mark also goes out when the last affordable recipe is gone.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipForge, bCanForge);
    return bCanForge;
}

void EquipManager::reqSendForge(int nRecipeId)
{
    ItemProtocol::SendExchange request;
    request.exchangeId = nRecipeId;
    request.count = 1;
    // The recipe id travels with the reply handler, because respForge needs it to look up the
    // level the recipe asks for.
    request.send(protocol::replyTo(&EquipManager::respForge, nRecipeId));
}

void EquipManager::respForge(int nRecipeId, int nResult)
{
    if (nResult == kLevelTooLow) {
        // The level the recipe asked for, of the recipe that was sent.
        int nMinLevel = 0;
        for (ExchangeVo* pRecipe : ExchangeVo::allRecipes())
            if (pRecipe->getId() == nRecipeId) nMinLevel = pRecipe->getMinLevel();
        // This result has its own tip with the level filled in, so it returns before the plain
        // tip. An unknown recipe would show 0.
        Singleton<TipsManager>::instance()->showNetOptTipWithRegex(0, kLevelTooLow, {nMinLevel});
        return;
    }
    showTip(nResult);
    if (nResult != 0) return;
    Sound::play(kForgeSound);
    notify(&IUpdateEquipData::backForge);
}

// Common end of the three gem replies. A success shows two tips, the one of result 0 and then its
// own, and calls the given slot; a refusal shows one and leaves the listeners alone.
void EquipManager::gemReply(int nResult, int nSuccessTip, void (IUpdateEquipData::*pSlot)())
{
    showTip(nResult);
    if (nResult != 0) return;
    showTip(nSuccessTip);
    notify(pSlot);
}

void EquipManager::repsInlayJewel(const int& nResult)
{
    gemReply(nResult, kTipGemSet, &IUpdateEquipData::jewelInfo);
}

void EquipManager::repsRemoveJewel(const int& nResult)
{
    gemReply(nResult, kTipGemRemoved, &IUpdateEquipData::jewelInfo);
}

void EquipManager::repsEquipOpenHole(const int& nResult)
{
    gemReply(nResult, kTipHoleOpened, &IUpdateEquipData::backEquipTrepanning);
}

void EquipManager::reportHomeDots(MainUITipManager&)
{
    // The manager passed in is not used, as checkForge reaches the same kind of object through its
    // singleton.
    checkForge();
}
