#include "GameModule/GamePotential/Potential.h"

#include "Common/Common.h"
#include "GameModule/GamePotential/View/PotentialMainView.h"

USING_NS_CC;

namespace {
const char* const kModuleTitle = "PotentialTitle";
}  // namespace

Potential::Potential() = default;

Potential::~Potential()
{
    CC_SAFE_RELEASE(m_pMainView);
}

void Potential::onSceneLoad()
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (uiPath + "Potential/Potential" + "0" + plistExtension).c_str());
    FramePanel::onSceneLoad();
}

void Potential::onOpen()
{
    FramePanel::onOpen();
    openMainView();
    displayModuleName();
}

void Potential::openMainView()
{
    if (!m_pMainView) {
        m_pMainView = PotentialMainView::create();
        if (!m_pMainView) return;
        m_pMainView->retain();
    }
    setWidgetLayer(m_pMainView);
}

void Potential::onClose()
{
    FramePanel::onClose();
    setWidgetLayer(nullptr);
}

void Potential::onSceneUnload()
{
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pMainView);
    FramePanel::onSceneUnload();
}

void Potential::doEnable()
{
    FramePanel::doEnable();
    if (m_pMainView) m_pMainView->setTouchEnable(true);
}

void Potential::doDisable()
{
    if (m_pMainView) m_pMainView->setTouchEnable(false);
    FramePanel::doDisable();
}

const char* Potential::getModeuleName()
{
    return kModuleTitle;
}
