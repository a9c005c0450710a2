#include "GameUI/RichText/CCLinker.h"

#include "Common/Units/NodeShown.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CCLinker::CCLinker() : m_pLinkNodes(CCArray::create()), m_pDelegate(NULL)
{
    m_pLinkNodes->retain();
}

CCLinker::~CCLinker()
{
    // Nodes that outlive their linker must not point at it.
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pLinkNodes, pObject)
    {
        static_cast<CCLinkNode*>(pObject)->forgetLinker(this);
    }
    m_pLinkNodes->release();
}

void CCLinker::checkLinkNode(const CCPoint& worldPoint)
{
    if (!m_pDelegate) return;
    // The delegate may open boards or drop records, which changes the list under the walk.
    retain();
    CCArray* pSnapshot = CCArray::createWithArray(m_pLinkNodes);
    pSnapshot->retain();
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pSnapshot, pObject)
    {
        CCLinkNode* pNode = static_cast<CCLinkNode*>(pObject);
        if (pNode->getLinker() != this || !isNodeShownOnScreen(pNode) || !pNode->isHit(worldPoint)) continue;
        if (m_pDelegate) m_pDelegate->onLinkNodeHitd(pNode);
    }
    pSnapshot->release();
    release();
}

void CCLinker::addLinkNode(CCLinkNode* pNode)
{
    if (pNode && !m_pLinkNodes->containsObject(pNode)) m_pLinkNodes->addObject(pNode);
}

void CCLinker::removeLinkNode(CCLinkNode* pNode)
{
    m_pLinkNodes->removeObject(pNode);
}
