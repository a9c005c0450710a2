#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMONST_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMONST_H

#include "GameUI/CommonUI/FramePanel.h"

// The gold-monster tower. Its monster lists and fights come with the tower feature; until then it opens
// as an empty module window that remembers how it was asked to open.
class GoldMonst : public FramePanel
{
public:
    using UIBoard::pushUIBoard;
    virtual void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc)
    {
        UIBoard::pushUIBoard(bHideBelow, pCallFunc, true, true);
    }
    // Whether to open on the evil-monster list, and from which entrance (2: the screen of that list is
    // not opened on top).
    void forceMonstList(bool bForce, int nEntrance)
    {
        m_bForceMonstList = bForce;
        m_nEntrance = nEntrance;
    }
    // The view to open on; 1 the evil-monster list.
    void setOpenType(int nType) { m_nOpenType = nType; }
    // Opens the screen of an evil monster (whole 64-bit id) over the view it was chosen from (0 the tower,
    // 1 the list), which its return button goes back to.
    void openVariation(long long llEvilMstId, int nPreviousView)
    {
        m_llVariationEvilMstId = llEvilMstId;
        m_nPreviousView = nPreviousView;
    }

    bool getForceMonstList() const { return m_bForceMonstList; }
    int getEntrance() const { return m_nEntrance; }
    int getOpenType() const { return m_nOpenType; }
    long long getVariationEvilMstId() const { return m_llVariationEvilMstId; }
    int getPreviousView() const { return m_nPreviousView; }

private:
    bool m_bForceMonstList = false;
    int m_nEntrance = 0;
    int m_nOpenType = 0;
    long long m_llVariationEvilMstId = 0;
    int m_nPreviousView = 0;
};

#endif
