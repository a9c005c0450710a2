#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_EVILMONSTERBADGE_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_EVILMONSTERBADGE_H

#include "cocos2d.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

namespace GoldMstProtocol {
struct EvilMstsShow;
}

// The number of live evil monsters on a button that leads to them: the "new" picture with the count at
// its centre. The home screen and the world map carry one each; where it sits is theirs to say.
class EvilMonsterBadge : public cocos2d::CCSprite
{
public:
    static EvilMonsterBadge* create() { return createKept(new EvilMonsterBadge()); }
    bool init() override;

    // Counts the list's live monsters by the server's clock and shows the count, from two on (a single
    // monster needs no number); returns the count.
    int showLiveCount(const GoldMstProtocol::EvilMstsShow& monsters);
    cocos2d::CCLabelTTF* getCountLabel() const { return m_pCountLabel; }

private:
    cocos2d::CCLabelTTF* m_pCountLabel = nullptr;
};

#endif
