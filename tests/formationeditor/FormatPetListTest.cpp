// The editor's hero list: pages of eight heads headed by the king, the page buttons, heads kept across
// rebuilds, the selection light and the change records of the head cache.

#include "EditorWorld.h"

#include "Common/Singleton.h"
#include "GameGuider/GameGuider.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/SharedViews/Formation/FormatHeadListHelperMgr.h"
#include "GameUI/SharedViews/Formation/FormatPetHead.h"
#include "GameUI/SharedViews/Formation/FormatPetListComp.h"
#include "GameUI/SharedViews/Formation/FormatPetPage.h"
#include "GameUI/SharedViews/Formation/FormationSource.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

const char* const kState = "11_41_2#12_0_-1#13_0_-1#21_777_0#22_42_2#23_0_-1#31_0_-1#32_0_-1#33_0_-1";

class FormatPetListTest : public EditorWorld
{
protected:
    FormatPetListTest()
    {
        for (int i = 0; i < 6; ++i) addPet(41 + i, 10001 + i, 2, 500 + i);
        loadFormation(2, kState);
        m_pEditor = new SiteFormatComponent();
        m_pEditor->init();
        m_pList = m_pEditor->getPetList();
    }
    ~FormatPetListTest() override
    {
        m_pEditor->release();
        m_harness.step(20);
    }

    // Heroes 41 to 46 over and over, as many ids as asked; the pages count records, not heroes.
    static std::vector<long long> ids(int nCount)
    {
        std::vector<long long> petIds;
        for (int i = 0; i < nCount; ++i) petIds.push_back(41 + i % 6);
        return petIds;
    }
    std::vector<std::size_t> pageSizes()
    {
        std::vector<std::size_t> sizes;
        for (FormatPetPage* pPage : m_pList->getPetPages()) sizes.push_back(pPage->getHeads().size());
        return sizes;
    }
    bool previousShown() { return m_pEditor->getChildUIWidgetByName("btn_pre_page")->isVisible(); }
    bool nextShown() { return m_pEditor->getChildUIWidgetByName("btn_next_page")->isVisible(); }

    SiteFormatComponent* m_pEditor;
    FormatPetListComp* m_pList;
};

TEST_F(FormatPetListTest, PagesOfEightHeadedByTheKingWithTheirButtons)
{
    m_pList->setPetIdList(ids(15));
    EXPECT_EQ(pageSizes(), (std::vector<std::size_t>{8, 8}));
    ASSERT_EQ(m_pList->getCurPetPage(), m_pList->getPetPages()[0]);
    EXPECT_TRUE(m_pList->getPetHeadVoList().front()->getIsRole());
    EXPECT_EQ(m_pList->getPetHeadVoList().front()->getCollectCount(), kOwnKingId);
    EXPECT_TRUE(m_pList->getPetHeadVoList()[1]->getIsBattle()) << "hero 41 stands on the formation";
    EXPECT_FALSE(m_pList->getPetHeadVoList()[3]->getIsBattle()) << "hero 43 does not";
    EXPECT_FALSE(previousShown());
    EXPECT_TRUE(nextShown());

    m_pList->btnTurnPage(1);
    EXPECT_EQ(m_pList->getPageView()->getCurPageIndex(), 1);
    EXPECT_EQ(m_pList->getCurPetPage(), m_pList->getPetPages()[1]);
    EXPECT_TRUE(previousShown());
    EXPECT_FALSE(nextShown());
    EXPECT_EQ(takeEffects(""), 1);
    m_pList->btnTurnPage(1);
    EXPECT_EQ(m_pList->getPageView()->getCurPageIndex(), 1) << "no page after the last";
    EXPECT_EQ(takeEffects(""), 0);

    m_pList->setPetIdList({});
    EXPECT_EQ(pageSizes(), (std::vector<std::size_t>{1}));
    EXPECT_FALSE(previousShown());
    EXPECT_FALSE(nextShown());
}

TEST_F(FormatPetListTest, RebuildKeepsThePageShownWhileItExists)
{
    m_pList->setPetIdList(ids(20));
    ASSERT_EQ(pageSizes().size(), 3u);
    m_pList->btnTurnPage(1);
    m_pList->setPetIdList(ids(20));
    EXPECT_EQ(m_pList->getPageView()->getCurPageIndex(), 1);
    EXPECT_EQ(m_pList->getCurPetPage(), m_pList->getPetPages()[1]);

    m_pList->setPetIdList(ids(5));
    EXPECT_EQ(m_pList->getPageView()->getCurPageIndex(), 0);
    EXPECT_EQ(m_pList->getCurPetPage(), m_pList->getPetPages()[0]);
}

TEST_F(FormatPetListTest, HeadsAreKeptAcrossRebuilds)
{
    m_pEditor->updatePetList();
    FormatPetHead* pKing = m_pList->getCurPetPage()->getHeads()[0];
    FormatPetHead* pHero = m_pEditor->getHeadListCache()->getFormatPetHead(41, kUnitPet);
    ASSERT_NE(pHero, nullptr);
    EXPECT_EQ(pKing->getTargetId(), kOwnPlayerId);
    EXPECT_EQ(pKing->getTargetType(), kUnitRole);
    m_pEditor->updatePetList();
    EXPECT_EQ(m_pList->getCurPetPage()->getHeads()[0], pKing);
    EXPECT_EQ(m_pEditor->getHeadListCache()->getFormatPetHead(41, kUnitPet), pHero);
    EXPECT_EQ(pHero->getParent(), m_pList->getCurPetPage()->getGridNode());
}

TEST_F(FormatPetListTest, ChangesOfOneHeroWaitAsOneRecordUntilTheNextRefresh)
{
    m_pEditor->updatePetList();
    PetEnlistManager* pRoster = Singleton<PetEnlistManager>::instance();
    pRoster->insertPetListChanged(43, kUnitPet);
    pRoster->insertPetListChanged(43, kUnitPet);
    pRoster->insertPetListChanged(44, kUnitPet);
    EXPECT_EQ(m_pEditor->getHeadListCache()->getChangeRecords()->count(), 2u);

    FormatPetHead* pHead = m_pEditor->getHeadListCache()->getFormatPetHead(43, kUnitPet);
    pHead->getPetData()->setIsBattle(true);
    m_pEditor->updatePetList();
    EXPECT_EQ(m_pEditor->getHeadListCache()->getChangeRecords()->count(), 0u);
    EXPECT_FALSE(pHead->getPetData()->getIsBattle()) << "refilled from the roster";
    EXPECT_EQ(m_pEditor->getHeadListCache()->getFormatPetHead(43, kUnitPet), pHead);
}

// Counts the units the roster says changed.
struct UnitChangeCounter : IPetChangeRecordEvent
{
    void recordPetChangeData(long long, UnitType) override { ++nHeard; }
    int nHeard = 0;
};

TEST_F(FormatPetListTest, TheSourceHandsRosterChangesOnUntilTheListenerStops)
{
    PetEnlistManager* pRoster = Singleton<PetEnlistManager>::instance();
    IFormationSource& source = formationSource();
    UnitChangeCounter counter;
    source.stopUnitChanges(&counter);
    source.listenUnitChanges(&counter);
    source.listenUnitChanges(&counter);
    pRoster->insertPetListChanged(43, kUnitPet);
    EXPECT_EQ(counter.nHeard, 1) << "one listening however often asked";
    source.stopUnitChanges(&counter);
    pRoster->insertPetListChanged(44, kUnitPet);
    EXPECT_EQ(counter.nHeard, 1);
    EXPECT_EQ(m_pEditor->getHeadListCache()->getChangeRecords()->count(), 2u) << "the editor's cache still hears";
}

TEST_F(FormatPetListTest, SelectionLightFollowsTheEditorsUnit)
{
    m_pList->setPetIdList(ids(15));
    m_pEditor->handleSelectPetStateFromFormat(kOwnPlayerId, kUnitRole);
    FormatPetHead* pKing = m_pList->getPetPages()[0]->getHeads()[0];
    EXPECT_TRUE(pKing->isSelected());
    m_pList->btnTurnPage(1);
    for (FormatPetHead* pHead : m_pList->getCurPetPage()->getHeads()) EXPECT_FALSE(pHead->isSelected());
    m_pList->btnTurnPage(-1);
    EXPECT_TRUE(pKing->isSelected());

    m_pEditor->resetFormatState();
    EXPECT_FALSE(pKing->isSelected());
}

TEST_F(FormatPetListTest, DragFromTheListPlacesTheHeroAndAGuideAllowsOnlyTheLastHead)
{
    m_pEditor->updatePetList();
    FormatPetPage* pPage = m_pList->getCurPetPage();
    const std::vector<FormatPetHead*> heads = pPage->getHeads();
    ASSERT_GE(heads.size(), 3u);
    FormatPetHead* pFirstHero = heads[1];
    CCPoint point = pFirstHero->convertToWorldSpace(ccp(45, 45));

    Singleton<GameGuider>::instance()->setGuideState(true);
    pPage->isOnHitPetHeadDragBegan(point, point);
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateNone);
    Singleton<GameGuider>::instance()->setGuideState(false);

    pPage->isOnHitPetHeadDragBegan(point, point);
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateSelected);
    EXPECT_EQ(m_pEditor->getTargetId(), pFirstHero->getTargetId());
    EXPECT_TRUE(pFirstHero->isSelected());
    EXPECT_TRUE(m_pEditor->getSelfArea()->getDragHead()->isVisible());

    // A head without a unit never hits.
    FormatPetHead* pEmpty = FormatPetHead::create();
    EXPECT_FALSE(pEmpty->isHitOnHead(pEmpty->convertToWorldSpace(ccp(45, 45))));
}

}  // namespace
