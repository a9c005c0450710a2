#ifndef GAMEMODULE_GAMERANKING_VIEW_RANKINGELEMENT_H
#define GAMEMODULE_GAMERANKING_VIEW_RANKINGELEMENT_H

#include <string>
#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameUI/CocoStudioUI/TouchControlCell.h"
#include "cocos-fwd.h"

class HeadExt;
class RankElementVo;
class TouchBox;

// The layout of a ranking row. The layer takes no touches itself: the shared touch box routes them.
class RankingWidgetLayer : public TouchBoxWidgetLayer
{
public:
    static RankingWidgetLayer* create(const char* pszFile, cocos2d::CCObject* pTarget, SEL_InitButtonEvent selector);
    void layoutUI() override;
};

// The rows of the ranking table: the ranks shown, ascending; the table fills from the bottom, so index i
// of n rows shows rank n - i and the top row rank 1.
class RankingListDataSource : public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* pTable) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                           unsigned int nIndex) override;

    // The rank a row index shows.
    int rankAt(unsigned int nIndex) const;

    TouchBox* m_pTouchBox = nullptr;
    std::vector<int> m_ranks;
};

// One ranking row: the crown or digits of its rank, the monster-king head, the name with or without the
// VIP badge, the values of the tab, the finish time of the evil-monster tabs and the reward of the rank.
// The row holds a reference to the record it shows; a rank without a record is drawn blank and taps on it
// do nothing. A head tap on another player's row opens that player's profile.
class ArenaRankingCell : public TouchControlCell
{
public:
    static const char* const kLayoutFile;

    ArenaRankingCell() = default;
    ~ArenaRankingCell() override;
    // Null when the layout lacks one of the row's widgets.
    static ArenaRankingCell* create(TouchBox* pTouchBox);
    void initContentChildren() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton);

    // Holds the record (null: a blank row).
    void setElement(RankElementVo* pElement);
    // Fills the row for the tab at the rank.
    void showRank(int nTab, int nRank);
    void displayZhanLi();
    void displayArena();
    void displayDamage();
    void displayTaotalLv();
    void setCrownHat(int nRank);
    void setRankNum(int nRank);
    void createHeadUI();
    void setRewardData(int nTab, int nRank);
    void setShowRewardOneOrTwo(const std::vector<int>& types, const std::vector<int>& counts);
    void setRewardIcon(int nType, int nCount);
    void setRewardIconTwo(int nType, int nCount);
    // Opens the row's player's profile unless it is the player's own row.
    void headBtnClick();

    bool isBound() const { return m_bBound; }
    RankElementVo* getElement() const { return m_pElement; }
    HeadExt* getHead() const { return m_pHeadNode; }
    cocos2d::ui::Widget* widget(const char* pszName) const;
    // "finish_date" and "finish_time" of a finish time in milliseconds, in local time.
    static std::string finishDate(long long llMilliseconds);
    static std::string finishTime(long long llMilliseconds);

private:
    bool bindWidgets();
    void showNameBlock();
    void showFinish();
    void showBlank(int nRank);
    void lightIfOwn();
    // A value shows exactly when its caption does.
    void showValuesWithCaptions();
    static void putRewardIcon(cocos2d::ui::Widget* pHolder, int nType);

    bool m_bBound = false;
    RankElementVo* m_pElement = nullptr;
    HeadExt* m_pHeadNode = nullptr;
    cocos2d::ui::Label* m_pVipName = nullptr;
    cocos2d::ui::Label* m_pOnlyName = nullptr;
    cocos2d::ui::LabelAtlas* m_pRankNum = nullptr;
    cocos2d::ui::Widget* m_pRankImg = nullptr;
    cocos2d::ui::Widget* m_pRankSecond = nullptr;
    cocos2d::ui::Widget* m_pRankThird = nullptr;
    cocos2d::ui::Widget* m_pVipImg = nullptr;
    cocos2d::ui::LabelAtlas* m_pVipNum = nullptr;
    cocos2d::ui::Widget* m_pTotalText = nullptr;
    cocos2d::ui::Label* m_pTotalLv = nullptr;
    cocos2d::ui::Widget* m_pDamageText = nullptr;
    cocos2d::ui::Label* m_pDamageNum = nullptr;
    cocos2d::ui::Widget* m_pPlayerLvImg = nullptr;
    cocos2d::ui::Label* m_pPlayerLv = nullptr;
    cocos2d::ui::Label* m_pZhanli = nullptr;
    cocos2d::ui::Widget* m_pReward = nullptr;
    cocos2d::ui::Widget* m_pHead = nullptr;
    cocos2d::ui::Widget* m_pFinishText = nullptr;
    cocos2d::ui::Label* m_pFinishDate = nullptr;
    cocos2d::ui::Label* m_pFinishTime = nullptr;
    cocos2d::ui::Widget* m_pRewardImage = nullptr;
    cocos2d::ui::Widget* m_pRewardImage_Two = nullptr;
    cocos2d::ui::Label* m_pRewarNum = nullptr;
    cocos2d::ui::Label* m_pRewardNum_Two = nullptr;
    cocos2d::ui::Widget* m_pLightMyself = nullptr;
};

// Whether the id is the player's own (compared whole).
bool isOwnPlayer(long long llPlayerId);

#endif
