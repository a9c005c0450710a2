/*
 * Draws hit points as stacked coloured layers and animates the change between two updates.
 * Attaching wraps six layout images in clipping boxes; from then on an image's user data is the
 * link by which fills and running actions find the box. updateBossHP picks either one plain bar or
 * the layered drawing, and for a hit it first drains the emptied layers, then moves the bars of
 * the layer the hit ends in. These steps share the last hit points, the layer count and the
 * current percent, so their order matters: a fill at once also sets where the next animation
 * starts.
 */
#include "GameModule/GameFight/View/UnitBloodProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/Common.h"
#include "CoreShared/Cocos2dEx/Nodes/CCClippedNode.h"
#include "GameModule/GameFight/View/FightViewConstants.h"
#include "GameUI/SharedViews/HpLayerValue.h"
#include "GameModule/GameFight/View/HudWidgets.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// The order is the colour cycle: the layer count modulo the number of colours indexes this table,
// and the name becomes part of a texture file name.
const char* const kColorNames[FightViewConstants::kColorCount] = {"red", "orange", "yellow", "green",
                                                                  "sky", "blue",   "purple"};
// These two must match the table above; purple stands last, so it is the colour beneath index 0
// when the cycle wraps.
const int kRed = 0;
const int kPurple = 6;
// A drained trailing bar keeps a sliver.
const float kDrainedPercent = 1.0f;

std::string colorImage(int nColor)
{
    return uiPath + "FightUI/progress_" + kColorNames[nColor] + pngExtension;
}

// A NaN fails both comparisons and is rejected like a value out of range, which leaves the bar as
// it stands.
bool fillable(float fPercent)
{
    return fPercent >= 0 && fPercent <= 100;
}

// The time grows up to a distance of 62.5 percent and then shrinks again, so a full sweep is
// quicker than half of one: with divisor 10, 50 percent takes (2.5 - 1) / 10 = 0.15 s and 100
// percent (5 - 4) / 10 = 0.1 s.
float fillTime(float fFrom, float fTo, float fDivisor)
{
    const float t = std::fabs(fFrom - fTo) / 100.0f;
    return (5 * t - 4 * t * t) / fDivisor;
}

}  // namespace

// Shared by all bars, but it differs from 0 only inside one updateBossHP call, which clears it
// before another bar can create actions.
int UnitBloodProgress::s_nActionCount = 0;

UILoadingBarBox::UILoadingBarBox(Widget* pImage, UnitBloodProgress* pOwner)
    : m_pClippedNode(CCClippedNode::create()), m_pImage(pImage), m_pOwner(pOwner), m_fullSize(pImage->getSize()),
      m_bTowardsRight(pImage->getTag() == 1)
{
    // The anchor is the edge that stays put when fill narrows the content size: the right one for
    // a bar that empties towards the right, else the left.
    m_pClippedNode->setAnchorPoint(ccp(m_bTowardsRight ? 1.0f : 0.0f, 0.5f));
    m_pClippedNode->setContentSize(m_fullSize);
    m_pClippedNode->setPosition(pImage->getPosition());
    // The clip takes over the image's position, z-order and tag. The image is retained during the
    // move because the parent may hold its last reference, and it is removed without cleanup so
    // that its actions are kept.
    if (Widget* pParent = dynamic_cast<Widget*>(pImage->getParent())) {
        pParent->addNode(m_pClippedNode, pImage->getZOrder(), pImage->getTag());
        pImage->retain();
        pImage->removeFromParentAndCleanup(false);
        m_pClippedNode->addChild(pImage);
        pImage->release();
    }
    // From here on the image's position is relative to the clip, so the old position had to be
    // copied to the clip before this. fill counts on the centred anchor.
    pImage->setAnchorPoint(ccp(0.5f, 0.5f));
    pImage->setPosition(ccp(m_fullSize.width / 2, m_fullSize.height / 2));
    // UILoadingBarFromTo gets only the image as its target and reaches the box through this
    // pointer.
    pImage->setUserData(this);
}

// With a full width of 200, 25 percent gives a clip 50 wide. Emptying towards the right puts the
// image centre at 50 - 100 = -50, so the image spans -150 to 50 and its right edge meets that of
// the clip.
void UILoadingBarBox::fill(float fPercent)
{
    const float fWidth = m_fullSize.width * fPercent / 100.0f;
    m_pClippedNode->setContentSize(CCSizeMake(fWidth, m_fullSize.height));
    // The image stays where it was drawn: a clip that empties towards the right keeps its right edge.
    const float fCentreX = m_bTowardsRight ? fWidth - m_fullSize.width / 2 : m_fullSize.width / 2;
    m_pImage->setPosition(ccp(fCentreX, m_fullSize.height / 2));
}

// The target percent comes before the starting one, here and in initWithDuration.
UILoadingBarFromTo* UILoadingBarFromTo::create(float fDuration, float fToPercent, float fFromPercent)
{
    UILoadingBarFromTo* pAction = new UILoadingBarFromTo();
    pAction->initWithDuration(fDuration, fToPercent, fFromPercent);
    pAction->autorelease();
    return pAction;
}

bool UILoadingBarFromTo::initWithDuration(float fDuration, float fToPercent, float fFromPercent)
{
    if (!CCActionInterval::initWithDuration(fDuration)) return false;
    m_fTo = fToPercent;
    m_fFrom = fFromPercent;
    return true;
}

void UILoadingBarFromTo::update(float t)
{
    const float fPercent = m_fFrom + t * (m_fTo - m_fFrom);
    if (!fillable(fPercent) || !m_pTarget) return;
    UILoadingBarBox* pBox = static_cast<UILoadingBarBox*>(m_pTarget->getUserData());
    if (!pBox) return;
    // Recording the percent at each step lets a fill that interrupts this one start from where it
    // had got to.
    pBox->getOwner()->setCurrentPercent(fPercent);
    pBox->fill(fPercent);
}

// Swaps the two ends: a fill from 60 to 20 comes back as one from 20 to 60 of the same length.
CCActionInterval* UILoadingBarFromTo::reverse()
{
    return create(m_fDuration, m_fFrom, m_fTo);
}

// The copy carries the settings but not the progress, and is not autoreleased: the caller owns the
// reference.
CCObject* UILoadingBarFromTo::copyWithZone(CCZone*)
{
    UILoadingBarFromTo* pCopy = new UILoadingBarFromTo();
    pCopy->initWithDuration(m_fDuration, m_fTo, m_fFrom);
    return pCopy;
}

UnitBloodProgress::UnitBloodProgress() = default;

// Gives up the reference each box got from new in attachToWidget. The user data is cleared and the
// actions stopped first, so no later step can reach a freed box. The images are dereferenced here
// and must still exist.
UnitBloodProgress::~UnitBloodProgress()
{
    for (ImageView* pImage : {m_pBloodProgress1, m_pBloodProgress2, m_pBloodProgress22, m_pBloodProgress3,
                              m_pBloodProgress4, m_pBloodProgress44}) {
        if (!pImage || !pImage->getUserData()) continue;
        UILoadingBarBox* pBox = static_cast<UILoadingBarBox*>(pImage->getUserData());
        pImage->setUserData(nullptr);
        pImage->stopAllActions();
        pBox->release();
    }
}

UnitBloodProgress* UnitBloodProgress::attachWidget(Widget* pWidget)
{
    if (!pWidget) {
        CCLog("pRootWidget '%s' is NULL!", "UnitBloodProgress");
        return nullptr;
    }
    UnitBloodProgress* pBar = new UnitBloodProgress();
    pBar->init();
    pBar->autorelease();
    pBar->attachToWidget(pWidget);
    return pBar;
}

// Apart from the count label, a missing widget makes updateBossHP record its values and draw
// nothing.
void UnitBloodProgress::attachToWidget(Widget* pWidget)
{
    CCWidgetLayer::attachToWidget(pWidget);
    // The count is optional: without it nothing shows how many layers are left.
    m_pLbBlood = bindWidget<LabelAtlas>(pWidget, "lb_blood");
    m_pBloodProgress1 = findHudWidget<ImageView>(pWidget, "progress_1", "m_pBloodProgress1");
    m_pBloodProgress22 = findHudWidget<ImageView>(pWidget, "progress_2_back", "m_pBloodProgress22");
    m_pBloodProgress2 = findHudWidget<ImageView>(pWidget, "progress_2", "m_pBloodProgress2");
    m_pBloodProgress3 = findHudWidget<ImageView>(pWidget, "progress_3", "m_pBloodProgress3");
    m_pBloodProgress44 = findHudWidget<ImageView>(pWidget, "progress_4_back", "m_pBloodProgress44");
    m_pBloodProgress4 = findHudWidget<ImageView>(pWidget, "progress_4", "m_pBloodProgress4");
    m_pMultiplySign = findHudWidget<Widget>(pWidget, "multiply", "multiplySign");
    for (ImageView* pImage : {m_pBloodProgress1, m_pBloodProgress22, m_pBloodProgress2, m_pBloodProgress3,
                              m_pBloodProgress44, m_pBloodProgress4}) {
        // The box belongs to the bar from here on; it is released when the bar goes.
        if (pImage) new UILoadingBarBox(pImage, this);
    }
    // The layer value is read once per attachment and divides the hit points in all the layer
    // arithmetic below.
    m_fHpPerLayer = readHpLayerValue("UnitBloodProgress");
}

ImageView* UnitBloodProgress::getImage(const char* pszName) const
{
    const std::string strName = pszName;
    if (strName == "progress_1") return m_pBloodProgress1;
    if (strName == "progress_2_back") return m_pBloodProgress22;
    if (strName == "progress_2") return m_pBloodProgress2;
    if (strName == "progress_3") return m_pBloodProgress3;
    if (strName == "progress_4_back") return m_pBloodProgress44;
    if (strName == "progress_4") return m_pBloodProgress4;
    return nullptr;
}

// Null for an unknown name, for an image the layout lacks and for an image without a box.
UILoadingBarBox* UnitBloodProgress::getBox(const char* pszName) const
{
    ImageView* pImage = getImage(pszName);
    return pImage ? static_cast<UILoadingBarBox*>(pImage->getUserData()) : nullptr;
}

float UnitBloodProgress::fillDuration(float fFrom, float fTo)
{
    return fillTime(fFrom, fTo, 10.0f);
}

float UnitBloodProgress::slowFillDuration(float fFrom, float fTo)
{
    return fillTime(fFrom, fTo, 3.0f);
}

int UnitBloodProgress::layersOf(float fHp) const
{
    return hpLayerCount(fHp, m_fHpPerLayer);
}

// The member layer count must already belong to fHp. With 1000 per layer and a count of 2, 2300
// gives 300, while 2000 leaves 0 and is returned as a full 1000.
float UnitBloodProgress::topOfLayers(float fHp) const
{
    const float fTop = fHp - m_nLayerCount * m_fHpPerLayer;
    // Exactly on a boundary the top layer is a full one.
    return fTop == 0 && fHp > m_fHpPerLayer ? m_fHpPerLayer : fTop;
}

void UnitBloodProgress::updateBossHP(float fHp, float fMaxHp, bool bAnimate)
{
    m_fHp = fHp;
    m_fMaxHp = fMaxHp;
    m_bAnimated = bAnimate;
    ++m_nUpdates;
    if (!m_pBloodProgress1 || !m_pBloodProgress2 || !m_pBloodProgress22 || !m_pBloodProgress3 ||
        !m_pBloodProgress4 || !m_pBloodProgress44 || !m_pMultiplySign) {
        return;
    }
    // A maximum below one layer needs no stack: the count, the multiply sign and the bars for
    // emptied layers go away and one bar shows the share of the maximum.
    if (m_fHpPerLayer > fMaxHp) {
        if (m_pLbBlood) m_pLbBlood->setVisible(false);
        m_pMultiplySign->setVisible(false);
        m_pBloodProgress4->setVisible(false);
        m_pBloodProgress44->setVisible(false);
        HPColorSimple(fHp, fMaxHp, bAnimate, m_fLastHp < fHp);
        return;
    }

    if (fHp > m_fHpPerLayer) m_pBloodProgress1->setVisible(true);
    // The last hit points start at -1, so a first value of 0 or more gets past this check.
    if (fHp == m_fLastHp) return;
    if (m_pLbBlood) m_pLbBlood->setVisible(true);
    m_pMultiplySign->setVisible(true);
    fillNow(m_pBloodProgress4, kDrainedPercent);
    fillNow(m_pBloodProgress44, kDrainedPercent);
    m_pBloodProgress4->setVisible(false);
    m_pBloodProgress44->setVisible(false);

    if (fHp == fMaxHp) {
        m_fLastHp = fHp;
        HPColorControl(fHp, bAnimate, true);
    } else if (fHp <= 0) {
        HPColorControl(0, bAnimate, false);
    } else if (fHp < fMaxHp) {
        // On the first update the last value of -1 makes this negative for a living unit, so its
        // bar is drawn as a rise and no layer drains.
        float fDamage = m_fLastHp - fHp;
        if (fDamage < 0) {
            m_fLastHp = fHp;
            HPColorControl(fHp, bAnimate, true);
        } else if (fDamage > 0) {
            drainEmptiedLayers(fDamage, bAnimate);
            // After a drain the colour index belongs to the boundary the last hit points were
            // moved to, so it must be read after drainEmptiedLayers.
            setHPColor(m_nColorIndex, 4);
            const float fTop = topOfLayers(m_fLastHp);
            // Puts both trailing bars at the level before the rest of the hit. This also replaces
            // the current percent that the fills of the emptied-layer bars left behind, and
            // playAction and playAction22 start from it.
            fillNow(m_pBloodProgress2, fTop / m_fHpPerLayer * 100);
            fillNow(m_pBloodProgress22, fTop / m_fHpPerLayer * 100);
            m_fLastHp = fHp;
            HPColorControl(fHp, bAnimate, false);
            // The delays are already built into the actions, so the count can be cleared at once.
            s_nActionCount = 0;
        }
    }
}

void UnitBloodProgress::drainEmptiedLayers(float fDamage, bool bAnimate)
{
    // Set before topOfLayers, which reads it. Both members also stay valid for the caller when the
    // hit empties no layer and the function returns early.
    m_nLayerCount = layersOf(m_fLastHp);
    m_nColorIndex = m_nLayerCount % FightViewConstants::kColorCount;
    const float fTop = topOfLayers(m_fLastHp);
    if (!(fDamage > fTop && fTop != 0)) return;
    // The hit empties the top layer, then whole layers while more than a layer of damage is left and
    // more than one layer stands; the last layer it empties is the one the trailing bars drain.
    const long long llWhole = fTop >= m_fHpPerLayer ? m_nLayerCount - 1LL : m_nLayerCount;
    // Example with 1000 per layer: a hit of 2700 at 4500, with a count of 4 and a top of 500, has
    // 2200 left. llMore is min(3, ceil(2.2) - 1) = 2, so three layers empty and the last hit
    // points become (4 - 2) * 1000 = 2000. With exactly 2000 left, llMore is 1 and the final layer
    // is left to the ordinary trailing bars.
    const double dLeft = static_cast<double>(fDamage) - fTop;
    long long llMore = 0;
    if (llWhole >= 2 && dLeft > m_fHpPerLayer)
        llMore = std::min(llWhole - 1, static_cast<long long>(std::ceil(dLeft / m_fHpPerLayer)) - 1);
    const long long llPasses = 1 + llMore;
    // When several layers empty, the one shown is a whole layer; a single emptied layer drains
    // from the height it had.
    const float fDrained = llMore > 0 ? m_fHpPerLayer : fTop;
    m_fLastHp = static_cast<float>((llWhole - llMore) * static_cast<double>(m_fHpPerLayer));
    m_nLayerCount = layersOf(m_fLastHp);
    m_nColorIndex = m_nLayerCount % FightViewConstants::kColorCount;

    m_pBloodProgress4->setVisible(true);
    m_pBloodProgress44->setVisible(true);
    fillNow(m_pBloodProgress4, fDrained / m_fHpPerLayer * 100);
    fillNow(m_pBloodProgress44, fDrained / m_fHpPerLayer * 100);
    // Only the last emptied layer drains on screen, after the ones before it; past the layers the
    // colours tell apart, more waiting shows nothing new.
    const int nShown = static_cast<int>(std::min<long long>(llPasses, FightViewConstants::kColorCount));
    // The drain waits for the layers before it. The count then goes up by one, so the bars of the
    // layer below wait for the drained layer as well: three layers give factors 2 and 3.
    s_nActionCount = nShown - 1;
    if (bAnimate) {
        playAction2(kDrainedPercent);
        playAction44(kDrainedPercent);
    } else {
        fillNow(m_pBloodProgress4, kDrainedPercent);
        fillNow(m_pBloodProgress44, kDrainedPercent);
    }
    s_nActionCount = nShown;
}

// The count label is one more than the layer count because the top layer counts too: at 1000 per
// layer and a count of 2, 2300 shows 30 percent and the number 3.
void UnitBloodProgress::HPColorControl(float fHp, bool bAnimate, bool bRising)
{
    m_nLayerCount = layersOf(fHp);
    m_nColorIndex = m_nLayerCount % FightViewConstants::kColorCount;
    const float fPercent = (fHp - m_nLayerCount * m_fHpPerLayer) / m_fHpPerLayer * 100;

    // On the last layer nothing lies beneath, so the lower bar and the count are hidden and the
    // rest turns red.
    if (fHp < m_fHpPerLayer) {
        if (m_pLbBlood) m_pLbBlood->setVisible(false);
        m_pMultiplySign->setVisible(false);
        m_pBloodProgress1->setVisible(false);
        setHPColor(kRed, 1);
        setHPColor(kRed, 3);
        setHPColor(kRed, 2);
    } else {
        // The bar beneath takes the previous colour of the cycle: a count of 7 gives index 0, red
        // on top of purple.
        setHPColor(m_nColorIndex == 0 ? kPurple : m_nColorIndex - 1, 1);
        setHPColor(m_nColorIndex, 3);
        setHPColor(m_nColorIndex, 2);
    }

    // The front bar grows smoothly only when its own percent goes up. A rise into a new layer, say
    // from 90 to 20 percent, or a first draw with the last percent still -1, is set at once.
    if (bRising && m_fLastPercent >= 0 && m_fLastPercent < fPercent)
        playBarAction(fPercent, false);
    else if (fillable(fPercent))
        fillNow(m_pBloodProgress3, fPercent);

    if (bAnimate) {
        playAction(fPercent);
        playAction22(fPercent);
    } else if (fillable(fPercent)) {
        fillNow(m_pBloodProgress2, fPercent);
        fillNow(m_pBloodProgress22, fPercent);
    }

    if (m_pLbBlood) {
        m_pLbBlood->setStringValue(std::to_string(m_nLayerCount + 1));
        m_fLastPercent = fPercent;
    }
}

void UnitBloodProgress::HPColorSimple(float fHp, float fMaxHp, bool bAnimate, bool bRising)
{
    m_pBloodProgress1->setVisible(false);
    m_pBloodProgress2->setVisible(true);
    m_pBloodProgress22->setVisible(true);
    // A unit without a maximum shows an empty bar.
    const float fPercent = fMaxHp > 0 ? fHp / fMaxHp * 100 : 0;
    setHPColor(kRed, 1);
    setHPColor(kRed, 3);

    // A rise of the percent is animated whatever bAnimate says; the flag decides only for the
    // other changes.
    if (bRising && m_fLastPercent >= 0 && m_fLastPercent < fPercent) {
        playActionSimple(fPercent);
        playAction22(fPercent);
        playBarAction(fPercent, false);
        m_fLastPercent = fPercent;
        return;
    }
    if (fillable(fPercent)) fillNow(m_pBloodProgress3, fPercent);
    if (bAnimate) {
        playActionSimple(fPercent);
        playAction22(fPercent);
    } else if (fillable(fPercent)) {
        fillNow(m_pBloodProgress2, fPercent);
        fillNow(m_pBloodProgress22, fPercent);
    }
}

// Targets 2 and 4 stand for the back bars of their pairs; the front ones keep the texture of the
// layout.
void UnitBloodProgress::setHPColor(int nColor, int nTarget)
{
    ImageView* pImage = nullptr;
    switch (nTarget) {
        case 1: pImage = m_pBloodProgress1; break;
        case 2: pImage = m_pBloodProgress22; break;
        case 3: pImage = m_pBloodProgress3; break;
        case 4: pImage = m_pBloodProgress44; break;
        default: return;
    }
    pImage->loadTexture(colorImage(nColor).c_str());
}

void UnitBloodProgress::fillNow(ImageView* pImage, float fPercent)
{
    if (pImage != m_pBloodProgress3 && pImage != m_pBloodProgress1) m_fCurrentPercent = fPercent;
    if (UILoadingBarBox* pBox = static_cast<UILoadingBarBox*>(pImage->getUserData())) pBox->fill(fPercent);
}

// Stopping the old actions first keeps two fills from writing the same clip. The callback runs
// after the delay and before the fill, so bars change visibility just when their own movement
// begins.
void UnitBloodProgress::runFill(ImageView* pImage, float fDelay, SEL_CallFunc call, float fDuration, float fPercent)
{
    pImage->stopAllActions();
    CCArray* pSteps = CCArray::create();
    if (fDelay > 0) pSteps->addObject(CCDelayTime::create(fDelay));
    if (call) pSteps->addObject(CCCallFunc::create(this, call));
    // The start percent is fixed now, not when the delay ends, so bars started in one update share
    // it even though running fills keep changing the member.
    pSteps->addObject(UILoadingBarFromTo::create(fDuration, fPercent, m_fCurrentPercent));
    pImage->runAction(CCSequence::create(pSteps));
}

// No callback here: HPColorSimple has already made the trailing bars visible.
void UnitBloodProgress::playActionSimple(float fPercent)
{
    runFill(m_pBloodProgress2, 0, nullptr, fillDuration(m_fCurrentPercent, fPercent), fPercent);
}

void UnitBloodProgress::playAction(float fPercent)
{
    const float fDuration = fillDuration(m_fCurrentPercent, fPercent);
    runFill(m_pBloodProgress2, s_nActionCount * fDuration, callfunc_selector(UnitBloodProgress::resumeProgress2),
            fDuration, fPercent);
}

// Moves in step with playAction, whose callback shows this bar too, so it needs none of its own.
void UnitBloodProgress::playAction22(float fPercent)
{
    const float fDuration = fillDuration(m_fCurrentPercent, fPercent);
    runFill(m_pBloodProgress22, s_nActionCount * fDuration, nullptr, fDuration, fPercent);
}

void UnitBloodProgress::playAction2(float fPercent)
{
    const float fDuration = fillDuration(m_fCurrentPercent, fPercent);
    runFill(m_pBloodProgress4, s_nActionCount * fDuration, callfunc_selector(UnitBloodProgress::hideProgress2),
            fDuration, fPercent);
}

// Runs from the same start as playAction2 but takes ten thirds of the time, so it lags behind as a
// trail: from 100 to 1 percent about 0.34 s against 0.10 s.
void UnitBloodProgress::playAction44(float fPercent)
{
    const float fDuration = slowFillDuration(m_fCurrentPercent, fPercent);
    runFill(m_pBloodProgress44, s_nActionCount * fDuration, callfunc_selector(UnitBloodProgress::hideProgress2),
            fDuration, fPercent);
}

// Starts from the last drawn percent rather than the current one, which follows the trailing bars.
void UnitBloodProgress::playBarAction(float fPercent, bool bAlsoBelow)
{
    const float fDuration = fillDuration(m_fLastPercent, fPercent);
    m_pBloodProgress3->stopAllActions();
    m_pBloodProgress3->runAction(UILoadingBarFromTo::create(fDuration, fPercent, m_fLastPercent));
    if (!bAlsoBelow) return;
    m_pBloodProgress1->stopAllActions();
    m_pBloodProgress1->runAction(UILoadingBarFromTo::create(fDuration, fPercent, m_fLastPercent));
}

// Run by playAction after its delay: the bars of the remaining layer replace those of the emptied
// one.
void UnitBloodProgress::resumeProgress2()
{
    m_pBloodProgress2->setVisible(true);
    m_pBloodProgress22->setVisible(true);
    m_pBloodProgress4->setVisible(false);
    m_pBloodProgress44->setVisible(false);
}

// The reverse switch, run when the drain of an emptied layer begins.
void UnitBloodProgress::hideProgress2()
{
    m_pBloodProgress2->setVisible(false);
    m_pBloodProgress22->setVisible(false);
    m_pBloodProgress4->setVisible(true);
    m_pBloodProgress44->setVisible(true);
}
