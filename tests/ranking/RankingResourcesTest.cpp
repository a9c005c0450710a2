// What the rankings window reads ships under Resources/: both layouts bind (a view or row that lacks a
// widget is not made), the sheet, the title, the texts and the sounds, and the arena's reward bands.

#include "RankingWorld.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameModule/GameRanking/RankingModel.h"
#include "GameModule/GameRanking/View/RankingElement.h"
#include "GameModule/GameRanking/View/RankingMainView.h"
#include "SharedModule/RecordLookup.h"
#include "cocos2d.h"

USING_NS_CC;

namespace {

using RankingResourcesTest = RankingWorld;

TEST_F(RankingResourcesTest, LayoutsSheetTitleTextsAndSoundsAreShipped)
{
    EXPECT_NE(RankingMainView::create(), nullptr);
    EXPECT_NE(ArenaRankingCell::create(nullptr), nullptr);
    for (const char* pszFrame : {"tab_select.png", "tab_default.png", "crown_1.png", "rank_light.png"})
        EXPECT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(pszFrame), nullptr) << pszFrame;
    CCFileUtils* pFiles = CCFileUtils::sharedFileUtils();
    EXPECT_TRUE(pFiles->isFileExist(pFiles->fullPathForFilename((uiPath + "Common/RankingListTitle.png").c_str())));
    LocalString* pTexts = Singleton<LocalString>::instance();
    for (const char* pszKey : {"7_rank", "7_rank_2", "RankingListTitle"})
        EXPECT_STRNE(pTexts->getStringByKey(pszKey), pszKey) << pszKey;
    for (int nSound : {107, 117}) EXPECT_NE(findGameRecord(AudioConfig, nSound), nullptr) << nSound;
}

TEST_F(RankingResourcesTest, TheArenaBandsCoverEveryRank)
{
    for (int nRank : {1, 3, 4, 10, 11, 5000}) EXPECT_NE(rankRewardOf(2, nRank), nullptr) << nRank;
    EXPECT_EQ(rankRewardOf(1, 1), nullptr);
    EXPECT_EQ(rankRewardOf(3, 1), nullptr);
    EXPECT_EQ(rankRewardOf(4, 1), nullptr);
}

}  // namespace
