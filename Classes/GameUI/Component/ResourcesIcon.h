#ifndef GAMEUI_COMPONENT_RESOURCESICON_H
#define GAMEUI_COMPONENT_RESOURCESICON_H

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "cocos2d.h"

// The picture of a resource reward (gold, crystal, experience, honour, ...) by its wire reward kind, with
// a count that shrinks to the picture's width. No frame.
class ResourcesIcon : public cocos2d::CCNode
{
public:
    ResourcesIcon() : m_pImage(nullptr), m_pCountLabel(nullptr) {}
    static ResourcesIcon* create(int nRewardType);
    static ResourcesIcon* create(FightProtocol::RewardVO* pReward);

    virtual bool init(FightProtocol::RewardVO* pReward);
    // A kind without a picture of its own shows an empty one (logged).
    void setIcon(int nRewardType);
    void setCorlorRightLabelContent(const char* pszText, cocos2d::ccColor3B color);

    // The picture of a kind; "" for a kind without one.
    static const char* imageOfKind(int nRewardType);

    cocos2d::CCSprite* getImage() const { return m_pImage; }
    cocos2d::CCLabelAtlas* getCountLabel() const { return m_pCountLabel; }

private:
    cocos2d::CCSprite* m_pImage;
    cocos2d::CCLabelAtlas* m_pCountLabel;
};

#endif
