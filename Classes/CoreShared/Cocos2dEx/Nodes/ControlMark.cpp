#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"

#include <unordered_map>

#include "CCNode.h"

namespace {

// By the nodes' ids, which are never given twice: a node gone leaves an id no other node can take.
std::unordered_map<unsigned int, ControlPress>& markedIds()
{
    static std::unordered_map<unsigned int, ControlPress> s_ids;
    return s_ids;
}

}  // namespace

void markAsControl(cocos2d::CCNode* pNode, bool bControl, ControlPress press)
{
    if (!pNode) return;
    if (bControl)
        markedIds()[pNode->m_uID] = press;
    else
        markedIds().erase(pNode->m_uID);
}

bool isMarkedControl(const cocos2d::CCNode* pNode)
{
    return pNode && markedIds().count(pNode->m_uID) > 0;
}

ControlPress markedPress(const cocos2d::CCNode* pNode)
{
    if (!pNode) return ControlPress::kTap;
    auto found = markedIds().find(pNode->m_uID);
    return found == markedIds().end() ? ControlPress::kTap : found->second;
}
