#pragma once

// Where the lists of the running screen stand (their content's offset), to tell whether a drag moved one.

#include <string>
#include <vector>

namespace cocos2d {
class CCArray;
namespace ui {
class Widget;
}
}  // namespace cocos2d

namespace scenario {

class ListPositions
{
public:
    ListPositions();
    ~ListPositions();
    ListPositions(const ListPositions&) = delete;
    ListPositions& operator=(const ListPositions&) = delete;

    // Notes where every shown list stands now.
    void note();
    // How far the first list inside the widget moved since the last note, in points along each axis; false
    // (why in strWhy) when the widget holds no list or the list was not shown then.
    bool movedSinceNote(cocos2d::ui::Widget* pHolder, float& fMovedX, float& fMovedY, std::string& strWhy) const;

private:
    struct Position
    {
        float x;
        float y;
    };

    // The lists noted, kept alive, and where each stood.
    cocos2d::CCArray* m_pLists;
    std::vector<Position> m_positions;
};

}  // namespace scenario
