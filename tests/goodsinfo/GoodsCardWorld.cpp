/*
 * Sets up the scene in which the goods card tests run and answers the calls the cards make to the
 * rest of the game. The world's constructor starts the game world, loads the card layout and
 * points the GoodsCardLinks at one recording host; its destructor takes the links away again.
 * Questions to the host return fields a test sets beforehand, while calls that act are appended as
 * text to a single list, which keeps their order across all the interfaces. The static makers
 * supply goods for the cards, and visibleTexts reads back what a card shows.
 */
#include "GoodsCardWorld.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameCache/GUIFileCache.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "TestPaths.h"
#include "UILabel.h"
#include "UIWidget.h"
#include "support/GameWorld.h"

USING_NS_CC;

bool RecordingCardHost::checkGoodsIsValue(Goods*)
{
    return valuable;
}

void RecordingCardHost::onOpenValueTips(Goods* pGoods)
{
    // A null goods is written as -1, so the call still shows up in the log and the test can fail
    // on the text.
    calls.push_back("onOpenValueTips:" + std::to_string(pGoods ? pGoods->getId() : -1));
}

void RecordingCardHost::onClickSellItem()
{
    calls.push_back("onClickSellItem");
}

void RecordingCardHost::closePage()
{
    calls.push_back("closePage");
}

bool RecordingCardHost::checkEquipMoByLevel(EquipMo*)
{
    return levelFits;
}

bool RecordingCardHost::checkEquipMoByVocation(EquipMo*)
{
    // The flag is only ever raised here, so once asked it stays true for the life of the host.
    vocationAsked = true;
    return vocationFits;
}

bool RecordingCardHost::checkEquipMoDressed(EquipMo* pEquip)
{
    // Answered from the piece and not from a field: a wearer id above 0 means worn, and a null
    // piece counts as not worn.
    return pEquip && pEquip->getDeressingId() > 0;
}

bool RecordingCardHost::checkEquipMoStarLevelMax(EquipMo*)
{
    return starMax;
}

bool RecordingCardHost::checkGoodsNotOutofDate(Goods*)
{
    return notOutOfDate;
}

int RecordingCardHost::getCmpPower()
{
    return cmpPower;
}

int RecordingCardHost::getBaseAttrOffsetByAttrkey(int nKey, int nValue)
{
    // The first entry with the key wins. With the pair {5, 30} a value of 42 under key 5 gives 12,
    // and a key without an entry gives 0, the same as an equal value.
    for (const auto& compared : comparedValues) {
        if (compared.first == nKey) return nValue - compared.second;
    }
    return 0;
}

void RecordingCardHost::reqDressEquip(long long llUnitId, long long llPieceId, long long llReplacedId)
{
    calls.push_back("reqDressEquip:" + std::to_string(llUnitId) + "," + std::to_string(llPieceId) + "," +
                    std::to_string(llReplacedId));
}

void RecordingCardHost::reqUndressEquip(long long llPieceId)
{
    calls.push_back("reqUndressEquip:" + std::to_string(llPieceId));
}

void RecordingCardHost::useItem(int nPackageType, int nGridIndex, int nCount)
{
    calls.push_back("useItem:" + std::to_string(nPackageType) + "," + std::to_string(nGridIndex) + "," +
                    std::to_string(nCount));
}

void RecordingCardHost::pickGoods(int nPackageType, int nGridIndex)
{
    calls.push_back("pickGoods:" + std::to_string(nPackageType) + "," + std::to_string(nGridIndex));
}

void RecordingCardHost::sellGoods(int nPackageType, Goods* pGoods, int nCount)
{
    calls.push_back("sellGoods:" + std::to_string(nPackageType) + "," +
                    std::to_string(pGoods ? pGoods->getId() : -1) + "," + std::to_string(nCount));
}

void RecordingCardHost::openUseItemGroupBoard()
{
    calls.push_back("openUseItemGroupBoard");
}

void RecordingCardHost::openEquipCtrl(EquipMo* pEquip, int nEnterType)
{
    calls.push_back("openEquipCtrl:" + std::to_string(pEquip ? pEquip->getId() : -1) + "," +
                    std::to_string(nEnterType));
}

int RecordingCardHost::getEquipUpgradeOffsetValue(int, int, int nFromStar, int nToStar)
{
    // A target star of 0 gives no offset instead of a negative one. With upgradePerStar 4, going
    // from 1 to 3 gives 8, and from 1 to 0 gives 0.
    return nToStar == 0 ? 0 : upgradePerStar * (nToStar - nFromStar);
}

int RecordingCardHost::getEquipRefineOffsetValue(int, int nFromLevel, int nToLevel)
{
    // Same rule as for the stars: with refinePerLevel 5, level 0 to 2 gives 10 and any target of 0
    // gives 0.
    return nToLevel == 0 ? 0 : refinePerLevel * (nToLevel - nFromLevel);
}

bool RecordingCardHost::checkSoulStonePetSummoned(int nStoneId)
{
    return std::find(summonedStones.begin(), summonedStones.end(), nStoneId) != summonedStones.end();
}

GoodsCardWorld::GoodsCardWorld(cocos2d::testing::Harness& harness)
{
    testsupport::WorldOptions options;
    options.resourceRoot = GAME_RESOURCE_ROOT;
    options.tables = testsupport::WorldTables::kShipped;
    for (const char* pszSheet : {"Common/Common1.plist", "Common/Widgets0.plist", "GoodsInfoNode/GoodsInfoNode0.plist"})
        options.sheets.push_back(uiPath + pszSheet);
    testsupport::startGameWorld(harness, options);
    Singleton<GuiFileCache>::instance()->loadResouces("GoodsInfoNode/GoodsInfoComponent.ExportJson");
    GoodsCardLinks::setInfoBoard(&m_host);
    GoodsCardLinks::setBackpack(&m_host);
    GoodsCardLinks::setEquip(&m_host);
    GoodsCardLinks::setPetEnlist(&m_host);
    // Whatever start-up logged is dropped, so a test that searches the log finds only messages
    // from its own steps.
    harness.captureLog().clear();
    CCScene* pScene = CCScene::create();
    // The world keeps a plain pointer; the scene owns the node. It is valid only as long as that
    // scene lives.
    m_pRoot = TouchRouteNode::create();
    pScene->addChild(m_pRoot);
    harness.runScene(pScene);
}

GoodsCardWorld::~GoodsCardWorld()
{
    // The links point at m_host, a member of this object, so they must be cleared before it is
    // destroyed or a later card would call a dead host.
    GoodsCardLinks::setInfoBoard(nullptr);
    GoodsCardLinks::setBackpack(nullptr);
    GoodsCardLinks::setEquip(nullptr);
    GoodsCardLinks::setPetEnlist(nullptr);
}

ItemMo* GoodsCardWorld::item(int nBaseId, int nCount, int nExpire)
{
    ItemMo* pItem = ItemMo::create(nBaseId);
    pItem->setCount(nCount);
    pItem->setExpireTime(nExpire);
    return pItem;
}

EquipMo* GoodsCardWorld::equip(int nBaseId, int nStar, int nRefine)
{
    EquipMo* pEquip = EquipMo::create(nBaseId);
    pEquip->setCount(1);
    // The star level is stored as a signed char, so nStar has to stay within -128 to 127.
    pEquip->setStarLevel(static_cast<signed char>(nStar));
    pEquip->setRefineLevel(nRefine);
    return pEquip;
}

namespace {

void collectTexts(CCNode* pNode, std::vector<std::string>& texts)
{
    // A hidden node ends the walk for its whole subtree, even if nodes below it are marked
    // visible.
    if (!pNode->isVisible()) return;
    if (auto* pLabel = dynamic_cast<ui::Label*>(pNode)) {
        texts.push_back(pLabel->getStringValue());
    } else if (auto* pTtf = dynamic_cast<CCLabelTTF*>(pNode)) {
        // A widget label's own renderer is reported through the widget.
        if (!dynamic_cast<ui::Label*>(pNode->getParent())) texts.push_back(pTtf->getString());
    }
    // CCARRAY_FOREACH accepts the null array of a node without children, so leaves need no check
    // of their own.
    CCObject* pChild = nullptr;
    CCARRAY_FOREACH(pNode->getChildren(), pChild) { collectTexts(static_cast<CCNode*>(pChild), texts); }
}

}  // namespace

std::vector<std::string> visibleTexts(CCNode* pNode)
{
    std::vector<std::string> texts;
    // Visibility is judged from pNode downwards, so hidden parents above it do not matter. A null
    // node gives an empty list.
    if (pNode) collectTexts(pNode, texts);
    return texts;
}
