#ifndef ENGINE_EXTENSIONS_CCTABLEVIEWCELL_H
#define ENGINE_EXTENSIONS_CCTABLEVIEWCELL_H

// One row (or column) of a table view. Its object id is its index, so the table keeps its shown cells
// sorted by index.

#include "CCNode.h"
#include "CCSortableObject.h"

NS_CC_EXT_BEGIN

class CCTableViewCell : public CCNode, public CCSortableObject
{
public:
    CCTableViewCell();
    CREATE_FUNC(CCTableViewCell)

    unsigned int getIdx() { return m_uIdx; }
    void setIdx(unsigned int uIdx) { m_uIdx = uIdx; }
    // Called when the cell leaves sight and waits for reuse.
    void reset() { m_uIdx = CC_INVALID_INDEX; }

    virtual void setObjectID(unsigned int uIdx) override { m_uIdx = uIdx; }
    virtual unsigned int getObjectID() override { return m_uIdx; }

private:
    unsigned int m_uIdx;
};

NS_CC_EXT_END

#endif
