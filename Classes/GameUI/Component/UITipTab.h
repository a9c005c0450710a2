#ifndef GAMEUI_COMPONENT_UITIPTAB_H
#define GAMEUI_COMPONENT_UITIPTAB_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "cocos2d.h"

// One page dot: a normal and a lit sprite, both shown until the dot is told which it is.
class TogglePage : public cocos2d::CCNode
{
public:
    static TogglePage* create(const char* pszNormalFrame, const char* pszSelectedFrame);
    virtual bool init(const char* pszNormalFrame, const char* pszSelectedFrame);
    // Shows only the lit sprite, or only the normal one.
    void setSelected(bool bSelected);

    cocos2d::CCSprite* getNormalSprite() const { return m_pNormalSprite; }
    cocos2d::CCSprite* getSelectedSprite() const { return m_pSelectedSprite; }

private:
    cocos2d::CCSprite* m_pNormalSprite = nullptr;
    cocos2d::CCSprite* m_pSelectedSprite = nullptr;
};

enum TipTabAdjustMode
{
    TipTabAdjustLeft = 0,
    TipTabAdjustCenter = 1,
    TipTabAdjustRight = 2,
};

// A row of page dots, one of them lit.
class UITipTab : public CCAlignNode
{
public:
    CREATE_FUNC(UITipTab);

    // A new count rebuilds the dots, centred; the same count keeps them.
    virtual void setTotalPage(int nTotalPage);
    virtual int getCurrentPage() const { return m_nCurrentPage; }
    // Lights dot i (0-based); an index of no dot is stored and changes nothing on screen.
    virtual void setCurrentPage(int nCurrentPage);
    void adjustChild(TipTabAdjustMode mode);

    const std::vector<TogglePage*>& getPages() const { return m_vecPages; }

private:
    int m_nTotalPage = 0;
    int m_nCurrentPage = 0;
    std::vector<TogglePage*> m_vecPages;
};

#endif
