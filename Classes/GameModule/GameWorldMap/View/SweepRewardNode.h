#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_SWEEPREWARDNODE_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_SWEEPREWARDNODE_H

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/MapProtocol.h"
#include "cocos2d.h"

class Goods;

// One block of the sweep results: a title over a background with split lines at its edges and the
// reward icons of one sweep (or of the total), four to a row, popping in one after another on entry.
class SweepRewardNode : public cocos2d::CCNode
{
public:
    SweepRewardNode() = default;
    ~SweepRewardNode() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Rebuilds the icons and the background; rewards without a goods to show are logged and left out.
    void setRewardListAdvance(const std::vector<MapProtocol::RewardVO>& rewards);
    // Needs setRewardListAdvance first, which makes the label.
    void setTitle(const std::string& strTitle);
    void drawBgNode();
    void playDropListAction();
    void delayTimeNodeAction(cocos2d::CCNode* pIcon);

    // The display goods of a reward (autoreleased), by its kind: an item, an equipment piece with its
    // stars, or the item standing for a resource; null for a kind that has none or an unknown id.
    static Goods* createRewardGoods(const MapProtocol::RewardVO& reward);

    cocos2d::CCNode* getIconNode() const { return m_pIconNode; }
    cocos2d::CCNode* getBgNode() const { return m_pBgNode; }
    cocos2d::CCLabelTTF* getTitleLabel() const { return m_pTitleLabel; }
    cocos2d::CCArray* getIcons() const { return m_pIcons; }

private:
    cocos2d::CCNode* m_pIconNode = nullptr;
    cocos2d::CCNode* m_pBgNode = nullptr;
    cocos2d::CCLabelTTF* m_pTitleLabel = nullptr;
    cocos2d::CCArray* m_pIcons = nullptr;
};

#endif
