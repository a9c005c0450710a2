// The features behind the shared widgets' sources.

#include <vector>

#include "GameUI/SharedViews/InterActTimeTip.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameUI/SharedViews/AcquirePetAniBoard.h"
#include "GameUI/Component/GoodsPackages.h"
#include "GameUI/Component/HeadHpBars.h"
#include "GameUI/Component/ResBarSource.h"
#include "GameUI/Component/UnitRecords.h"

namespace {

// Answers the widgets' questions about the backpack. It stores nothing and asks the manager anew
// each time, so a change of the current package shows in the next answer. A missing package counts
// as an empty one: 0, null or false instead of a failure.
class BackpackPackages : public IGoodsPackages
{
public:
    int currentPackageType() const override { return backpack()->getCurrentPackgetType(); }

    int currentGridCount() const override
    {
        GridBackpack* pPackage = backpack()->getCurrentPackage();
        return pPackage ? pPackage->getGridCount() : 0;
    }

    // The caller has to expect null, which is the answer when no package is current.
    GoodsGrid* currentGrid(int nGridIndex) const override
    {
        GridBackpack* pPackage = backpack()->getCurrentPackage();
        return pPackage ? pPackage->getGridByIndex(nGridIndex) : nullptr;
    }

    Goods* currentGoods(int nGridIndex) const override
    {
        GridBackpack* pPackage = backpack()->getCurrentPackage();
        return pPackage ? pPackage->getGoodsByGridIndex(nGridIndex) : nullptr;
    }

    // Counts in the main package whichever package is current, unlike the methods above.
    int mainPackageCount(int nGoodsType, int nBaseId) const override
    {
        GridBackpack* pMain = backpack()->getPackage(kPackageMain);
        return pMain ? pMain->getGoodsNumBaseId(nGoodsType, nBaseId) : 0;
    }

    // Collects the matching pieces in a list that is thrown away afterwards, as one match is
    // enough for a yes. The pieces still belong to the backpack.
    bool mainPackageHoldsEquipment(int nEquipType, int nJob, int nLevel) const override
    {
        GridBackpack* pMain = backpack()->getPackage(kPackageMain);
        if (!pMain) return false;
        std::vector<Goods*> pieces;
        pMain->getEquipTypeInBackpack(nEquipType, pieces, nJob, nLevel);
        return !pieces.empty();
    }

private:
    static BackpackManager* backpack() { return Singleton<BackpackManager>::instance(); }
};

// Links the resource bars to the role's attributes, the purchases and the goods card. Each
// listener added by watchAttributes must be taken out by unwatchAttributes before it is destroyed,
// because the role manager is given a bare pointer.
class FeatureResBarSource : public IResBarSource
{
public:
    void watchAttributes(IUpdateAttribute* pListener) override
    {
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(pListener);
    }

    void unwatchAttributes(IUpdateAttribute* pListener) override
    {
        // No role manager means no list to leave. This happens when a bar goes away at exit after
        // the manager, which must not be created again for it.
        if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
            pRole->m_attributeEvents.removeNotifyInterface(pListener);
    }

    void requestBuyCount(int nBuyType) override { Singleton<LoginManager>::instance()->reqSendGetNowBuyCount(nBuyType); }

    void openCharge() override
    {
        ChargePanel* pCharge = Singleton<ChargePanel>::instanceInit();
        // A panel that is already open is closed first, so the push below starts from a closed
        // board.
        if (pCharge->isOpened()) pCharge->close();
        pCharge->pushUIBoard(Push::kKeepBelow, NULL, Push::kShowLoading, Push::kLoadNextFrame);
    }

    void openGoodsCard(int nGoodsId, int nCount) override
    {
        ItemMo* pGoods = ItemMo::create(nGoodsId);
        // Without an item for this id no card opens, and the caller is not told.
        if (!pGoods) return;
        // The count has to be on the item before the card opens with it.
        pGoods->setCount(nCount);
        Singleton<GoodsInfoBoard>::instance()->openWithPage(GoodsInfoBoard::kPageItemCard, pGoods, nullptr);
    }

    cocos2d::CCNode* createRecoverTip(int nAttributeKey) override { return InterActTimeTip::create(nAttributeKey); }

    void regenerate(int nValueKey, int nTimeKey, int nPeriod) override
    {
        Singleton<LoginManager>::instance()->updateCountDownCallback(nValueKey, nTimeKey, nPeriod);
    }
};

// Gives the widgets hero data from two places: the configuration tables for stars and icons, and
// the enlist manager for filling a head's data. An empty optional means that there is no such hero
// record, which differs from an empty icon name or a star count of 0.
class TeamUnitRecords : public IUnitRecords
{
public:
    int topNormalStar() const override { return PetStarConfigTable::maxStarNormal(); }

    std::optional<std::string> heroHeadIcon(int nBaseId) const override
    {
        PetBaseAttrVo* pHero = PetBaseAttrTable::indexRecord(nBaseId);
        if (!pHero) return std::nullopt;
        return pHero->getHeadIcon();
    }

    std::optional<int> heroStarsOfStone(int nStoneId) const override
    {
        // The key is the id of the hero's stone, not of the hero. The stars come from the base
        // record and say nothing about a hero the player has raised.
        PetBaseAttrVo* pHero = PetBaseAttrTable::getPetBaseAttrVoByStoneId(nStoneId);
        if (!pHero) return std::nullopt;
        return pHero->getStarCount();
    }

    void fillHeroHead(HeadIconData* pData, int nBaseId) const override
    {
        Singleton<PetEnlistManager>::instance()->changePetHeadDataByBase(pData, nBaseId);
    }

    void fillOtherPlayerHead(HeadIconData* pData, long long llTargetId, UnitType type) const override
    {
        Singleton<PetEnlistManager>::instance()->changeViewOtherPetHeadData(pData, llTargetId, type, 0);
    }
};

// Lends the battle's hp bar to the shared widgets. They get a bar from create, place it through
// node and update it with show, passing the same pointer each time.
class BattleHeadHpBars : public IHeadHpBars
{
public:
    ValueProgress* create() override
    {
        return ValueProgress::create("progress_right.png", "progress_right.png", "progress_right.png", 1.0f, true);
    }

    // The conversion to a node needs the full class, which is included here. Code that just knows
    // the bar's name could not make it.
    cocos2d::CCNode* node(ValueProgress* pBar) override { return pBar; }

    void show(ValueProgress* pBar, float fHp, float fMaxHp, float fPercent) override
    {
        // The percent is not worked out here from the two values, so the caller must pass one that
        // fits them.
        pBar->setHp(fHp);
        pBar->setMaxHp(fMaxHp);
        pBar->setPercent(fPercent, false);
    }
};

}  // namespace

// The sources are never destroyed: widgets owned by singletons that end at exit, after the statics of
// this file, still call them from their destructors.
IGoodsPackages& goodsPackages()
{
    // Made at the first call, and later calls return the same object. The other sources below work
    // the same way.
    static BackpackPackages* s_pPackages = new BackpackPackages();
    return *s_pPackages;
}

IResBarSource& resBarSource()
{
    static FeatureResBarSource* s_pSource = new FeatureResBarSource();
    return *s_pSource;
}

IUnitRecords& unitRecords()
{
    static TeamUnitRecords* s_pRecords = new TeamUnitRecords();
    return *s_pRecords;
}

// Peeking avoids building the whole team window merely to find that it has no guide to show.
void continueTeamGuideAfterAcquire()
{
    // Opened from the world map before any team window, there is no guide to point at.
    if (Team* pTeam = Singleton<Team>::peekInstance()) pTeam->showGuide();
}

IHeadHpBars& headHpBars()
{
    static BattleHeadHpBars* s_pBars = new BattleHeadHpBars();
    return *s_pBars;
}
