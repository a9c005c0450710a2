#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"

#include <unordered_set>

#include "CCNode.h"

namespace {

// By the nodes' ids, which are never given twice: a node gone leaves an id no other node can take.
std::unordered_set<unsigned int>& markedIds()
{
    static std::unordered_set<unsigned int> s_ids;
    return s_ids;
}

}  // namespace

void markAsControl(cocos2d::CCNode* pNode, bool bControl)
{
    if (!pNode) return;
    if (bControl)
        markedIds().insert(pNode->m_uID);
    else
        markedIds().erase(pNode->m_uID);
}

bool isMarkedControl(const cocos2d::CCNode* pNode)
{
    return pNode && markedIds().count(pNode->m_uID) > 0;
}
