/*
 * Lays out the progress panel from its exported UI and updates it as the update advances. init
 * binds the widgets and then calls buildBar, which moves the fill image into a clipping node;
 * setPercent later changes only that node's width, so the image is uncovered rather than
 * stretched. Widgets may be missing, and the methods then skip what they cannot show.
 */
#include "GameUpdate/View/DownloadBoard.h"

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCClippedNode.h"
#include "GameScene/SceneBackground.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUpdate/UpdateManager.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

bool DownloadBoard::init()
{
    if (!CCNode::init()) return false;
    CCAutoUILayer* pLayer = CCAutoUILayer::create("UpdateDownloadUI/UpdateDownloadUI_1.ExportJson");
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    // The board goes on without any of them: each use checks its widget.
    bindWidgetTable(pRoot);
    if (m_pBgPanel) {
        if (CCNode* pBackground = createSceneBackground("loading/loading.plist", "loading", ".png")) {
            pBackground->setPosition(WinEnv::screenWinRect().center());
            m_pBgPanel->addNode(pBackground, -1);
        }
    }
    if (m_pDownloadSize) m_pDownloadSize->setText("");
    buildBar();
    m_fPackSize = Singleton<UpdateManager>::instance()->getPackSize();
    return true;
}

void DownloadBoard::buildBar()
{
    const float fScreenWidth = WinEnv::screenWinRect().rightBottom().x;
    if (m_pPercentBg) m_pPercentBg->setSize(CCSizeMake(fScreenWidth, 40));
    if (!m_pPercentImg || !m_pPercentImg->getParent()) return;
    m_pPercentImg->setSize(CCSizeMake(fScreenWidth - 12, 30));
    const CCSize fill = m_pPercentImg->getSize();

    // The fill sits in a clipping node that widens from the left edge.
    m_pClipNode = CCClippedNode::create();
    Widget* pParent = dynamic_cast<Widget*>(m_pPercentImg->getParent());
    // A Widget accepts only widgets through addChild, so a plain node has to go in through
    // addNode.
    if (pParent)
        pParent->addNode(m_pClipNode);
    else
        m_pPercentImg->getParent()->addChild(m_pClipNode);
    // With the anchor on the left edge, a change of width moves only the right edge.
    m_pClipNode->setAnchorPoint(ccp(0, 0.5f));
    m_pClipNode->setContentSize(fill);
    m_pClipNode->setPosition(m_pPercentImg->getPosition());
    // Removal drops the old parent's reference, perhaps the last one; the extra retain keeps the
    // image alive until the clip node holds it.
    m_pPercentImg->retain();
    m_pPercentImg->removeFromParentAndCleanup(false);
    m_pClipNode->addChild(m_pPercentImg);
    m_pPercentImg->release();
    m_pPercentImg->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pPercentImg->setPosition(ccp(fill.width / 2, fill.height / 2));
}

void DownloadBoard::setPercent(int nPercent)
{
    if (nPercent < 0) return;
    if (m_pPercentLabel) m_pPercentLabel->setStringValue(std::to_string(nPercent));
    if (m_pClipNode && m_pPercentImg) {
        const CCSize fill = m_pPercentImg->getSize();
        // The image keeps its full size, so it is the base for each step: a fill 948 wide at 25
        // percent shows 237.
        m_pClipNode->setContentSize(CCSizeMake(fill.width * nPercent / 100, m_pClipNode->getContentSize().height));
    }
}

void DownloadBoard::setDownloadCount(double dBytesSoFar, double dTotalBytes)
{
    if (dBytesSoFar < 0 || dTotalBytes <= 0 || !m_pDownloadSize) return;
    // Both counts are cut to whole kilobytes: 1536 of 10240 bytes reads 1/10KB.
    m_pDownloadSize->setText(std::to_string(static_cast<int>(dBytesSoFar / 1024)) + "/" +
                             std::to_string(static_cast<int>(dTotalBytes / 1024)) + "KB");
}

void DownloadBoard::showDownloading(bool bDownloading)
{
    if (m_pDownloadLabel) m_pDownloadLabel->setVisible(bDownloading);
    if (m_pDownloadSize) m_pDownloadSize->setVisible(bDownloading);
    if (m_pUncompressLabel) m_pUncompressLabel->setVisible(!bDownloading);
}
