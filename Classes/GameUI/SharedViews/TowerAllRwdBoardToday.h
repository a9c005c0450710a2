#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERALLRWDBOARDTODAY_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_TOWERALLRWDBOARDTODAY_H

#include <vector>

#include "CoreNetwork/Protocol/EquipTowerProtocol.h"
#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "UIButton.h"

class TowerRewardAutosizeNode;

// The rewards collected in the tower today, as goods and resource icons in rows of four inside a framed
// node; its close button at the frame's top right, or a tap outside the frame, closes it. Other reward
// pop-ups derive from it and reuse the cell layout.
class TowerAllRwdBoardToday : public FloatTouchBoard
{
public:
    static const int kCellsPerRow = 4;
    static constexpr float kContentWidth = 500;
    static constexpr float kMargin = 30;
    static constexpr float kCellSize = 80;

    ~TowerAllRwdBoardToday() override;
    bool init() override;

    // Rebuilds the content from the list.
    void setTowerRwdList(const std::vector<EquipTowerProtocol::RewardVO>& rewards);
    // The lower-left corner of a cell; the width is not read.
    static cocos2d::CCPoint getRwdCellPos(int nIndex, int nCount, float fWidth, float fHeight, float fMargin,
                                          float fCellSize);
    // The content's height for so many rewards.
    static float contentHeight(int nCount);

    // The goods icon of an item (kind 0) or a piece of equipment (kind 1) of that star level; null for
    // any other kind.
    static cocos2d::CCNode* goodsIcon(int nKind, int nId, int nStar, int nCount);

    TowerRewardAutosizeNode* getRewardNode() const { return m_pRewardNode; }
    cocos2d::ui::Button* getCloseButton() const { return m_pCloseButton; }

protected:
    // Lays the icons out in rows of four, a null one leaving its place empty, as the board's content.
    void showRewardIcons(const std::vector<cocos2d::CCNode*>& icons);

private:
    void onCloseButton(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    // The close button on the frame's top right corner, as the frame is sized now.
    void placeCloseButton();

    TowerRewardAutosizeNode* m_pRewardNode = nullptr;
    cocos2d::ui::Button* m_pCloseButton = nullptr;
};

#endif
