#ifndef GAMEUI_BUBBLE_BUBBLEMANAGER_H
#define GAMEUI_BUBBLE_BUBBLEMANAGER_H

#include <list>
#include <map>
#include <vector>

#include "CCObject.h"
#include "GameUI/Bubble/IBubble.h"

class BubbleVo;

// Lets the registered bubble views talk: every 7 seconds one view of each type says a random opening
// line, or the views that were answered say their replies. The tick runs while any view is registered.
class BubbleManager : public cocos2d::CCObject
{
public:
    typedef std::vector<BubbleVo*> BubbleList;

    BubbleManager();
    ~BubbleManager() override;

    void registerBubble(IBubble* pBubble);
    void unRegisterBubble(IBubble* pBubble);
    // The line of that id, or null (logged by the registry).
    BubbleVo* getBubbleVoById(int nId);
    // A random opening line of the type for a touch on that area (lines of area 3 answer any touch);
    // null, logged, when the type has none.
    BubbleVo* getBubbleByClickArea(BubbleTypeEnum eType, ClickBubbleArea eArea);
    void updateBubble(float fDelta);

    bool isScheduled() const { return m_bScheduled; }
    // The opening lines of a type in table order; empty for a type without lines.
    const BubbleList& getHeads(BubbleTypeEnum eType);

private:
    void initData();
    void checkOpenBubble();
    void updateType(BubbleTypeEnum eType, const std::list<IBubble*>& views);
    // A line of the list that the predicate accepts, each equally likely; null when none does.
    template <class Fits>
    static BubbleVo* pickLine(const BubbleList& lines, Fits fits);

    std::map<BubbleTypeEnum, std::list<IBubble*> > m_mapViews;
    std::map<BubbleTypeEnum, BubbleList> m_mapHeads;
    std::map<BubbleTypeEnum, std::map<int, BubbleVo*> > m_mapRecords;
    std::map<BubbleTypeEnum, std::map<IBubble*, BubbleVo*> > m_mapPending;
    bool m_bScheduled;
};

#endif
