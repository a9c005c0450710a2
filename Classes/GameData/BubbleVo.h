#ifndef GAMEDATA_BUBBLEVO_H
#define GAMEDATA_BUBBLEVO_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "BubbleConfig": one line a figure says in a speech bubble, opening an exchange (preId 0) or
// answering another line, perhaps followed by a reply (continueId).
class BubbleVo : public cocos2d::CCObject
{
public:
    explicit BubbleVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    // The bubble type: 2 for the gold-monster seats, a panel id for panel figures.
    virtual int getType() const { return m_nType; }
    virtual int getPreId() const { return m_nPreId; }
    virtual int getContinueId() const { return m_nContinueId; }
    virtual int getTrigger() const { return m_nTrigger; }
    virtual int getParameter() const { return m_nParameter; }
    // Touch area that picks the line: 1 outside the upper area, 2 the upper area, 3 any.
    virtual int getClickArea() const { return m_nClickArea; }
    // The monster that says it, 0 for any.
    virtual int getMstId() const { return m_nMstId; }
    virtual int getCount() const { return m_nCount; }
    virtual std::string getContent() const { return m_strContent; }

private:
    int m_nId;
    int m_nType;
    int m_nPreId;
    int m_nContinueId;
    int m_nTrigger;
    int m_nParameter;
    int m_nClickArea;
    int m_nMstId;
    int m_nCount;
    TableText m_strContent;
};

// Registers the record classes of the bubble lines and of the panel figures (PanelNpcVo.h).
void registerBubbleRecordClasses();

#endif
