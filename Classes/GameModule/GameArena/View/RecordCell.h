#ifndef GAMEMODULE_GAMEARENA_VIEW_RECORDCELL_H
#define GAMEMODULE_GAMEARENA_VIEW_RECORDCELL_H

namespace cocos2d {
namespace ui {
class Button;
}
}  // namespace cocos2d

// A row of the arena's fight records. For now it keeps the record's battle id and answers its replay
// button; the row's view comes with the arena's record board.
class RecordCell
{
public:
    void setFightId(long long llFightId) { m_llFightId = llFightId; }
    long long getFightId() const { return m_llFightId; }

    // Watches the recorded battle again.
    void replayCallback(cocos2d::ui::Button* pButton);

private:
    long long m_llFightId = 0;
};

#endif
