/*
 * Keeps a single renderer node under the widget: a character map label, or an empty node while
 * there is no usable map. init installs the empty node, setProperty builds a new label and swaps
 * it in through replaceRenderer, and setStringValue changes the text of the label already there.
 * The size code measures whichever node is in place.
 */
#include "UILabelAtlas.h"

#include "CCLabelAtlas.h"
#include "UIImageRenderer.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace ui {

LabelAtlas::LabelAtlas() : m_pRenderer(NULL) {}

LabelAtlas::~LabelAtlas()
{
    CC_SAFE_RELEASE(m_pRenderer);
}

LabelAtlas* LabelAtlas::create()
{
    LabelAtlas* pLabel = new LabelAtlas();
    return ccAutoreleaseOrDelete(pLabel, pLabel->init());
}

bool LabelAtlas::init()
{
    replaceRenderer(CCNode::create());
    return Widget::init();
}

std::string LabelAtlas::getDescription() const
{
    return "LabelAtlas";
}

// Needs a new, non-null node: the old one is released before the new one is retained.
void LabelAtlas::replaceRenderer(CCNode* pRenderer)
{
    if (m_pRenderer) {
        removeRendererNode(m_pRenderer);
        m_pRenderer->release();
    }
    m_pRenderer = pRenderer;
    m_pRenderer->retain();
    addRendererNode(m_pRenderer);
}

void LabelAtlas::setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startCharMap)
{
    m_strStringValue = stringValue;
    m_strCharMapFile = charMapFile;
    // The cast keeps bytes above 127 positive: 0xB0 gives 176 instead of a negative number that
    // wraps to a huge one.
    const unsigned int startChar = startCharMap.empty() ? 0 : static_cast<unsigned char>(startCharMap[0]);
    CCLabelAtlas* pAtlas = NULL;
    // Checked before the casts to unsigned, where -1 would become an enormous cell.
    if (itemWidth > 0 && itemHeight > 0 && !charMapFile.empty()) {
        pAtlas =
            CCLabelAtlas::create(stringValue.c_str(), charMapFile.c_str(), static_cast<unsigned>(itemWidth),
                                 static_cast<unsigned>(itemHeight), startChar);
    }
    if (pAtlas) {
        replaceRenderer(pAtlas);
    } else {
        CCLOG("LabelAtlas: cannot use char map '%s' (%d x %d)", charMapFile.c_str(), itemWidth, itemHeight);
        replaceRenderer(CCNode::create());
    }
    refreshRenderers();
}

void LabelAtlas::setStringValue(const std::string& value)
{
    m_strStringValue = value;
    // The cast yields NULL for the empty node, so the text is then stored without being drawn.
    if (CCLabelAtlas* pAtlas = dynamic_cast<CCLabelAtlas*>(m_pRenderer)) pAtlas->setString(value.c_str());
    updateSize();
}

CCSize LabelAtlas::getVirtualRendererSize() const
{
    return m_pRenderer ? m_pRenderer->getContentSize() : CCSizeZero;
}

void LabelAtlas::onSizeChanged()
{
    Widget::onSizeChanged();
    if (!m_pRenderer) return;
    fitRendererToWidget(m_pRenderer, m_pRenderer->getContentSize(), m_size, m_bIgnoreSize);
}

}  // namespace ui

NS_CC_END
