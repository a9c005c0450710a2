#ifndef GAMEUI_BUBBLE_IBUBBLE_H
#define GAMEUI_BUBBLE_IBUBBLE_H

// Bubble types: 2 the gold-monster seats; panel figures use their panel id.
typedef int BubbleTypeEnum;
const BubbleTypeEnum kBubbleTypeGoldMonster = 2;

// Where a figure was touched: 1 outside its upper area, 2 in it; lines of area 3 answer either.
enum ClickBubbleArea
{
    kClickBubbleAreaLower = 1,
    kClickBubbleAreaUpper = 2,
    kClickBubbleAreaAny = 3,
};

// A view that says the lines of one bubble type, for one monster or for any.
class IBubble
{
public:
    virtual ~IBubble() {}
    // Shows the line of that id; 0 hides the bubble.
    virtual void showBubble(int nId) = 0;
    virtual void setType(BubbleTypeEnum eType) = 0;
    virtual BubbleTypeEnum getType() = 0;
    virtual void setMstId(int nMstId) = 0;
    virtual int getMstId() = 0;
};

#endif
