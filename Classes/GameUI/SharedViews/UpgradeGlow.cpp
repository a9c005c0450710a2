/*
 * Hangs an armature glow on a button and switches it on and off. The caller keeps what attachTo
 * returns and hands it to setPlaying, which ignores null, so a button without a glow needs no test
 * of its own.
 */
#include "GameUI/SharedViews/UpgradeGlow.h"

#include "UIWidget.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// The glow's drawn size.
const float kGlowWidth = 130.0f;
const float kGlowHeight = 60.0f;
const char* const kGlowName = "summon_button";
}  // namespace

namespace UpgradeGlow {

CCArmature* attachTo(ui::Widget* pButton)
{
    if (!pButton) return nullptr;
    if (!CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData(kGlowName)) {
        CCLog("UpgradeGlow: armature '%s' is not loaded; the button shows no glow", kGlowName);
        return nullptr;
    }
    CCArmature* pGlow = CCArmature::create(kGlowName);
    if (!pGlow) return nullptr;
    pGlow->setVisible(false);
    pButton->addNode(pGlow);
    const CCSize size = pButton->getSize();
    // Each axis is stretched on its own: a 260 x 60 button gives scales of 2 and 1.
    pGlow->setScaleX(size.width / kGlowWidth);
    pGlow->setScaleY(size.height / kGlowHeight);
    return pGlow;
}

void setPlaying(CCArmature* pGlow, bool bOn)
{
    if (!pGlow) return;
    pGlow->getAnimation()->stop();
    pGlow->setVisible(false);
    if (!bOn) return;
    pGlow->setVisible(true);
    pGlow->getAnimation()->playWithIndex(0);
}

}  // namespace UpgradeGlow
