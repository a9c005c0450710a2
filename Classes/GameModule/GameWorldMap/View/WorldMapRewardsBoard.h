#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPREWARDSBOARD_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPREWARDSBOARD_H

#include <vector>

#include "GameUI/CommonUI/FloatTouchBoard.h"

class CRewardVo;
class WorldMapRewardAutosizeNode;

// The floating preview of a star chest's rewards, four to a row; a tap outside it closes it.
class WorldMapRewardsBoard : public FloatTouchBoard
{
public:
    WorldMapRewardsBoard() = default;
    ~WorldMapRewardsBoard() override;
    CREATE_FUNC(WorldMapRewardsBoard);

    bool init() override;

    // Lays the rewards out and hands them to the frame.
    void setRewardsdList(const std::vector<CRewardVo>& rewards);

    WorldMapRewardAutosizeNode* getContentNode() const { return m_pContentNode; }

    // Where reward i of n sits in a content of height fHeight; the content's height for n rewards.
    static cocos2d::CCPoint cellPosition(int nIndex, int nCount, float fHeight);
    static float contentHeight(int nCount);

private:
    WorldMapRewardAutosizeNode* m_pContentNode = nullptr;
};

#endif
