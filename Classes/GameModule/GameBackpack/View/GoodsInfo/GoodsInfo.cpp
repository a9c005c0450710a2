/*
 * Shows the card of one goods in a pop-up, on one of five pages held by a page group. openWithPage
 * keeps the goods and the page number, may turn the equipment page into a comparison with the worn
 * piece, and pushes the board; onOpen then fills the box of that page. While the scene is loaded
 * the board is registered in GoodsCardLinks, through which the cards reach its checks, its
 * comparison figures and the package calls. onClose drops the goods and the comparison, so the
 * next request starts afresh.
 */
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"

#include <string>

#include "CCConsole.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameCache/GUIFileCache.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfoCmpBox.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfoEquipBox.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfoItemBox.h"
#include "GameModule/GameBackpack/View/SellItemTipBoard.h"
#include "GameModule/GameBackpack/View/SellValueGoodsTipsBoard.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "GoodsInfoNode/GoodsInfoComponent.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kSheet = "GoodsInfoNode/GoodsInfoNode0.plist";
// A piece of this tree fits every pet, and a role only of that job.
const int kEveryTree = 0;
const int kPetTree = 4;
// Quality must be above this to count as valuable: 3 does not, 4 does.
const int kValuableQuality = 3;
const signed char kRoleUnit = 0;
const signed char kPetUnit = 2;

// Null both for null goods and for goods whose record is not an equipment record, so callers need
// only one test.
EquipVo* equipVoOf(Goods* pGoods)
{
    return pGoods ? dynamic_cast<EquipVo*>(pGoods->getGoodsVo()) : nullptr;
}

// Retaining before releasing keeps the object alive when the slot already holds the same goods and
// is its last owner. Passing null just lets the held goods go.
void holdGoods(Goods*& pSlot, Goods* pGoods)
{
    CC_SAFE_RETAIN(pGoods);
    CC_SAFE_RELEASE(pSlot);
    pSlot = pGoods;
}

// The layer keeps the page as its child and the returned pointer is only borrowed. The tag is the
// page number that showPage is later called with.
template <class Page>
Page* placePage(CCNode* pLayer, PageGroup& group, int nTag)
{
    Page* pPage = Page::create();
    pPage->setPosition(WinEnv::originWinRect().center());
    pLayer->addChild(pPage);
    group.addPages(pPage, nTag);
    return pPage;
}

}  // namespace

GoodsInfoBoard::GoodsInfoBoard()
{
    m_pageGroup.setDelegate(this);
    m_pageGroup.setUIBoard(this);
}

// The links are cleared only if they still point here, so a board that registered later keeps its
// place. The delegate goes before the pages, so that the group cannot call back into a board being
// destroyed.
GoodsInfoBoard::~GoodsInfoBoard()
{
    if (GoodsCardLinks::infoBoard() == this) GoodsCardLinks::setInfoBoard(nullptr);
    if (GoodsCardLinks::backpack() == &m_backpackCalls) GoodsCardLinks::setBackpack(nullptr);
    m_pageGroup.setDelegate(nullptr);
    m_pageGroup.removeAllPages();
    CC_SAFE_RELEASE(m_pGoods);
}

bool GoodsInfoBoard::init()
{
    initPanel();
    return true;
}

void GoodsInfoBoard::initShowStyle()
{
    setShowStyle(false, false, false);
}

void GoodsInfoBoard::onSceneLoad()
{
    Singleton<GuiFileCache>::instance()->loadResouces(GAME_UNITY_ID::kLayout);
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile((uiPath + kSheet).c_str());
    init();
    initPageGroup();
    // The cards ask this board, and reach the packages through it, while it is loaded.
    GoodsCardLinks::setInfoBoard(this);
    GoodsCardLinks::setBackpack(&m_backpackCalls);
    UIBoard::onSceneLoad();
}

void GoodsInfoBoard::initPageGroup()
{
    CCNode* pRoot = getUIRootLayer();
    m_pItemBox = placePage<GoodsInfoItemBox>(pRoot, m_pageGroup, kPageItem);
    m_pEquipBox = placePage<GoodsInfoEquipBox>(pRoot, m_pageGroup, kPageEquip);
    m_pCmpBox = placePage<GoodsInfoCmpBox>(pRoot, m_pageGroup, kPageCompare);
    m_pItemBoxForChat = placePage<GoodsInfoItemBoxForChat>(pRoot, m_pageGroup, kPageItemCard);
    m_pEquipBoxForChat = placePage<GoodsInfoEquipBoxForChat>(pRoot, m_pageGroup, kPageEquipCard);
}

// Undoes onSceneLoad. The box pointers are borrowed from the root layer, so they are nulled once
// its children are removed.
void GoodsInfoBoard::onSceneUnload()
{
    if (GoodsCardLinks::infoBoard() == this) GoodsCardLinks::setInfoBoard(nullptr);
    if (GoodsCardLinks::backpack() == &m_backpackCalls) GoodsCardLinks::setBackpack(nullptr);
    m_pageGroup.removeAllPages();
    getUIRootLayer()->removeAllChildrenWithCleanup(true);
    m_pItemBox = nullptr;
    m_pEquipBox = nullptr;
    m_pCmpBox = nullptr;
    m_pItemBoxForChat = nullptr;
    m_pEquipBoxForChat = nullptr;
    holdGoods(m_pGoods, nullptr);
    m_pCmpGoods = nullptr;
    UIBoard::onSceneUnload();
}

void GoodsInfoBoard::openWithPage(int nPage, Goods* pGoods, Goods*)
{
    if (!pGoods || !pGoods->getGoodsVo()) {
        CCLog("GoodsInfoBoard: page %d asked without goods; nothing opens", nPage);
        return;
    }
    // The range check relies on the item page having the lowest number and the equipment card page
    // the highest.
    if (nPage < kPageItem || nPage > kPageEquipCard) {
        CCLog("GoodsInfoBoard: no page %d", nPage);
        return;
    }
    if (nPage == m_nPage && checkSameGoodsBaseId(pGoods)) return;
    m_nPage = nPage;
    holdGoods(m_pGoods, pGoods);
    // Reads the goods held just above and may change m_nPage to the comparison. It has to come
    // before the push, because onOpen picks the box to fill by m_nPage.
    openCmpPage();
    pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
    CCLog("---------------------------GoodsInfo Board open with page : %d", nPage);
}

// Compares kind and base id, not the object: two separate copies of one item count as the same.
// Goods that are neither items nor equipment never match, nor does a base id of 0 or less.
bool GoodsInfoBoard::checkSameGoodsBaseId(Goods* pGoods) const
{
    if (!m_pGoods || !pGoods) return false;
    GoodsVo* pHeld = m_pGoods->getGoodsVo();
    GoodsVo* pAsked = pGoods->getGoodsVo();
    if (!pHeld || !pAsked || pHeld->getGoodsType() != pAsked->getGoodsType()) return false;
    if (pHeld->getGoodsType() != kGoodsTypeItem && pHeld->getGoodsType() != kGoodsTypeEquip) return false;
    const int nHeld = static_cast<int>(pHeld->getBaseId());
    return nHeld > 0 && nHeld == static_cast<int>(pAsked->getBaseId());
}

// Turns a request for the equipment page into a comparison when the current unit wears something
// in the same slot. With the slot empty the page stays as asked.
void GoodsInfoBoard::openCmpPage()
{
    if (m_nPage != kPageEquip) return;
    EquipMo* pPiece = dynamic_cast<EquipMo*>(m_pGoods);
    // A worn piece is shown alone.
    if (!pPiece || pPiece->getDeressingId() > 0) return;
    EquipMo* pWorn = getEquipMoWithSameType(pPiece);
    RoleManager* pRole = Singleton<RoleManager>::instance();
    if (!pWorn) {
        pRole->setPreEquipId(0);
        return;
    }
    // The role store is told which piece the unit wears in this slot; the branch above stores 0
    // for an empty one.
    pRole->setPreEquipId(pWorn->getId());
    m_nPage = kPageCompare;
    storeCmpDataMap();
}

// The slot comes from the equip type of the goods' record, the wearer from the role store: unit
// kind 0 with the hero's player id, or kind 2 with the current player id for a pet. A missing hero
// is looked up as id 0.
EquipMo* GoodsInfoBoard::getEquipMoWithSameType(Goods* pGoods) const
{
    EquipVo* pVo = equipVoOf(pGoods);
    GridBackpack* pWornPackage = Singleton<BackpackManager>::instance()->getPackage(kPackageDressed);
    if (!pVo || !pWornPackage) return nullptr;
    RoleManager* pRole = Singleton<RoleManager>::instance();
    if (pRole->getIsRole()) {
        const long long llRoleId = pRole->getHero() ? pRole->getHero()->getIntAttribute(RoleKey::kPlayerId) : 0;
        return pWornPackage->getEquipMoByIdAndType(kRoleUnit, llRoleId, pVo->getEquipType());
    }
    return pWornPackage->getEquipMoByIdAndType(kPetUnit, pRole->getCurrentPlayerId(), pVo->getEquipType());
}

// The record's text lists attributes separated by "|", each with its parts separated by "_". Only
// the key is read from it: "1_20|3_5" gives the keys 1 and 3, whose values are then asked of the
// worn piece instead of being taken as 20 and 5. An entry with fewer than two parts is skipped.
void GoodsInfoBoard::storeCmpDataMap()
{
    // Cleared first, so that a return for want of a worn piece or its record leaves no figures
    // from an earlier comparison.
    forgetComparison();
    EquipMo* pWorn = getEquipMoWithSameType(m_pGoods);
    m_pCmpGoods = pWorn;
    EquipVo* pVo = equipVoOf(pWorn);
    if (!pVo) return;
    Utils::StringDeque pieces;
    Utils::split(pVo->getAttributeStr(), "|", pieces, true);
    for (const std::string& strPiece : pieces) {
        Utils::StringDeque parts;
        Utils::split(strPiece, "_", parts, true);
        if (parts.size() < 2) continue;
        const int nKey = Utils::converToInt(parts[0]);
        m_cmpAttrs[nKey] = pWorn->getStrenAttrOnlyByKey(nKey);
    }
    m_nCmpPower = pWorn->getFightCapacity();
}

void GoodsInfoBoard::forgetComparison()
{
    m_cmpAttrs.clear();
    m_nCmpPower = 0;
    m_pCmpGoods = nullptr;
}

// How much the shown piece's value exceeds the worn one's: 45 against 30 gives 15, and 20 against
// 30 gives -10. An attribute the worn piece lacks counts as 0 there, so 45 gives 45. Without a
// comparison the result is 0.
int GoodsInfoBoard::getBaseAttrOffsetByAttrkey(int nKey, int nValue)
{
    if (!m_pCmpGoods) return 0;
    auto found = m_cmpAttrs.find(nKey);
    return nValue - (found == m_cmpAttrs.end() ? 0 : found->second);
}

// Relies on openWithPage having set the page and the goods. The boxes are tested because they are
// null while the scene is not loaded.
void GoodsInfoBoard::onOpen()
{
    TipPanel::onOpen();
    m_pageGroup.showPage(m_nPage);
    switch (m_nPage) {
        case kPageItem:
            if (m_pItemBox) m_pItemBox->setGoodsInfo(m_pGoods);
            break;
        case kPageEquip:
            if (m_pEquipBox) m_pEquipBox->setGoodsInfo(m_pGoods);
            break;
        case kPageCompare:
            if (m_pCmpBox) m_pCmpBox->setGoodsInfo(m_pGoods, m_pCmpGoods);
            break;
        case kPageItemCard:
            if (m_pItemBoxForChat) m_pItemBoxForChat->setGoodsInfo(m_pGoods);
            break;
        case kPageEquipCard:
            if (m_pEquipBoxForChat) m_pEquipBoxForChat->setGoodsInfo(m_pGoods);
            break;
        default:
            break;
    }
}

// The worn piece is only borrowed, so it is forgotten here and not released. With no goods held,
// checkSameGoodsBaseId fails, and asking for the same card again opens it.
void GoodsInfoBoard::onClose()
{
    forgetComparison();
    m_nPage = 0;
    holdGoods(m_pGoods, nullptr);
    // A close that did not come from the page group (the controller closing every board) leaves the page
    // shown: the group lets it go, and gives the board its touches back, without calling back.
    if (!m_bClosingPage) {
        m_pageGroup.setDelegate(nullptr);
        m_pageGroup.showPage(-1);
        m_pageGroup.setDelegate(this);
    }
    TipPanel::onClose();
}

void GoodsInfoBoard::closePage()
{
    m_pageGroup.closePage();
}

// The flag tells onClose that the group started this close, so the group is not asked to drop its
// page again. It is reset afterwards, or a later close from elsewhere would leave the page shown.
void GoodsInfoBoard::onPageGroupClose(PageGroup*)
{
    m_bClosingPage = true;
    close();
    m_bClosingPage = false;
}

void GoodsInfoBoard::onClickSellItem()
{
    SellItemTipBoard::create()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

// The goods are set before the push, so that the tips board already has them when it opens.
void GoodsInfoBoard::onOpenValueTips(Goods* pGoods)
{
    SellValueGoodsTipsBoard* pBoard = new SellValueGoodsTipsBoard();
    pBoard->init();
    pBoard->autorelease();
    pBoard->setSellGoods(pGoods);
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

bool GoodsInfoBoard::checkEquipMoDressed(EquipMo* pEquip)
{
    return pEquip && pEquip->getDeressingId() > 0;
}

// A piece without an equipment record gives false, the same answer as one that can still be
// strengthened.
bool GoodsInfoBoard::checkEquipMoStarLevelMax(EquipMo* pEquip)
{
    EquipVo* pVo = equipVoOf(pEquip);
    return pVo && pEquip->getStarLevel() >= pVo->getStrengtheMaxLevel();
}

// The hero's level decides, even when the current unit is a pet, and a level equal to the piece's
// is enough.
bool GoodsInfoBoard::checkEquipMoByLevel(EquipMo* pEquip)
{
    EquipVo* pVo = equipVoOf(pEquip);
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    return pVo && pHero && pHero->getIntAttribute(RoleKey::kLevel) >= pVo->getLevel();
}

// A piece of tree 2 fits a unit whose job is 2 and no other. Tree 0 is accepted before any unit is
// looked up, and tree 4 is accepted for a pet before the roster is asked.
bool GoodsInfoBoard::checkEquipMoByVocation(EquipMo* pEquip)
{
    EquipVo* pVo = equipVoOf(pEquip);
    if (!pVo) return false;
    const int nTree = pVo->getTree();
    if (nTree == kEveryTree) return true;
    RoleManager* pRole = Singleton<RoleManager>::instance();
    if (pRole->getIsRole()) return pRole->getHero() && pRole->getHero()->getIntAttribute(RoleKey::kJob) == nTree;
    if (nTree == kPetTree) return true;
    // A pet the roster does not hold has no job: the piece does not fit it.
    PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(
        pRole->getCurrentPlayerId());
    PetBaseAttrVo* pBase = pPet ? pPet->pPetClientData : nullptr;
    return pBase && pBase->getJob() == nTree;
}

// An expiry time below 1 means the goods never expire. Otherwise the expiry moment itself is
// already too late: with 1000, a server time of 999 passes and 1000 does not.
bool GoodsInfoBoard::checkGoodsNotOutofDate(Goods* pGoods)
{
    if (!pGoods) return false;
    return pGoods->getExpireTime() < 1 || Singleton<Clock>::instance()->getServerUtcTimeNow() < pGoods->getExpireTime();
}

bool GoodsInfoBoard::checkGoodsIsValue(Goods* pGoods)
{
    return pGoods && pGoods->getGoodsVo() && pGoods->getGoodsVo()->getQuality() > kValuableQuality;
}
