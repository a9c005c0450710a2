#include "GameGuider/GuiderStep.h"

#include <algorithm>
#include <cmath>

#include "CCConsole.h"
#include "CCDirector.h"
#include "CCTouchDispatcher.h"
#include "UIActionObject.h"
#include "armature/CCArmature.h"
#include "armature/CCArmatureAnimation.h"
#include "armature/CCArmatureDataManager.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreController/UIController.h"
#include "CoreUI/UIBoard.h"
#include "CoreNetwork/Net.h"
#include "CoreShared/Cocos2dEx/Utils/TouchRestrictBox.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameGuider/FingerPlace.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GuideMark.h"
#include "GameGuider/GuideModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ActionFactory.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "gui/UIButton.h"
#include "gui/UIImageView.h"
#include "gui/UILabel.h"
#include "misc_nodes/CCClippingNode.h"
#include "misc_nodes/CCDrawNode.h"

using cocos2d::CCNode;
using cocos2d::CCPoint;

const char* const GuiderStep::kDialogueLayout = "GuiderDialogue/GuiderDialogue.ExportJson";
const char* const GuiderStep::kFingerArmatureFile = "GuiderAnimation/GuiderAnimation.ExportJson";
const char* const GuiderStep::kFingerArmature = "GuiderAnimation";
const char* const GuiderStep::kNpcFolder = "android/goods/npc/";
const float GuiderStep::kLetGoSeconds = 3.0f;

namespace {
// A dialogue moves in within 0.4 s; touches are locked while it plays, so a move the layout makes longer
// (or endless) is not played.
const float kLongestDialogueMove = 1.0f;
// Why a target that left its screen cannot be pressed.
const char* const kGoneFromScreen = "gone from its screen";
}  // namespace

// The tap that advances a dialogue: claimed wherever it falls, ahead of every delegate of a higher
// priority value. A node of its own, so a touch still being dispatched never holds a step that is gone.
class GuiderTapWait : public CCNode
{
public:
    explicit GuiderTapWait(GuiderStep* pStep) : m_pStep(pStep) {}
    void forgetStep() { m_pStep = nullptr; }
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }
    void ccTouchEnded(cocos2d::CCTouch*, cocos2d::CCEvent*) override
    {
        if (m_pStep) m_pStep->onDialogueTapped();
    }

private:
    GuiderStep* m_pStep;
};

// Keeps the hole, the finger and the touch restriction on the target while the step is live: a panel that
// slides in or a map that centres itself moves the target after its start event.
class GuiderTargetFollow : public CCNode
{
public:
    explicit GuiderTargetFollow(GuiderStep* pStep) : m_pStep(pStep) {}
    void forgetStep() { m_pStep = nullptr; }
    void update(float fDelta) override
    {
        if (m_pStep) m_pStep->followTarget(fDelta);
    }

private:
    GuiderStep* m_pStep;
};

namespace {

const float kPi = 3.14159265358979f;
const float kCircleRadius = 55.0f;
const int kCirclePoints = 200;
const float kStencilAway = -200.0f;
const int kDialogueTapPriority = -1;
// The finger's movement that only bobs it, pointing down: a drag moves the finger itself.
const int kFingerBobDown = 1;
const cocos2d::ccColor4F kStencilColour = {1.0f, 0.0f, 0.0f, 1.0f};

GuiderStep::FormationFinger& formationFinger()
{
    static GuiderStep::FormationFinger s_finger;
    return s_finger;
}

const std::vector<CCPoint>& circlePoints()
{
    static std::vector<CCPoint> s_points;
    if (s_points.empty()) {
        for (int i = 0; i < kCirclePoints; ++i) {
            const float fAngle = static_cast<float>(i) * 2.0f * kPi / kCirclePoints;
            s_points.push_back(CCPoint(kCircleRadius * std::cos(fAngle), kCircleRadius * std::sin(fAngle)));
        }
    }
    return s_points;
}

cocos2d::CCDrawNode* makeStencil(std::vector<CCPoint> points)
{
    cocos2d::CCDrawNode* pStencil = cocos2d::CCDrawNode::create();
    pStencil->drawPolygon(points.data(), static_cast<unsigned int>(points.size()), kStencilColour, 0.0f,
                          kStencilColour);
    return pStencil;
}

CCNode* guideLayer()
{
    return Singleton<UIController>::instance()->getGuiderNode();
}

void removeNode(CCNode* pNode)
{
    if (pNode) pNode->removeFromParentAndCleanup(true);
}

// The widget that holds the node, itself when it is one; null outside any widget.
cocos2d::ui::Widget* ownerWidget(CCNode* pNode)
{
    for (; pNode; pNode = pNode->getParent())
        if (cocos2d::ui::Widget* pWidget = dynamic_cast<cocos2d::ui::Widget*>(pNode)) return pWidget;
    return nullptr;
}

// Why a control cannot take a press: gone, it or what holds it hidden or disabled, or the button it belongs
// to taking no touch (a dead one, whatever it looks like); empty when it can.
std::string deadControl(CCNode* pControl)
{
    if (!pControl->isRunning()) return kGoneFromScreen;
    // A button shows one face at a time: its other renderers are hidden while it is pressed or greyed, and
    // it is the button's own state that counts.
    cocos2d::ui::Button* pOwnerButton = dynamic_cast<cocos2d::ui::Button*>(ownerWidget(pControl));
    for (CCNode* pNode = pOwnerButton ? pOwnerButton : pControl; pNode; pNode = pNode->getParent()) {
        if (!pNode->isVisible()) return "hidden";
        cocos2d::ui::Widget* pWidget = dynamic_cast<cocos2d::ui::Widget*>(pNode);
        if (pWidget && !pWidget->isEnabled()) return "disabled";
    }
    if (pOwnerButton && !pOwnerButton->isTouchEnabled()) return "disabled";
    return std::string();
}
// Whether a shown widget of that name in the node's tree lies under the world point.
bool showsControlAt(CCNode* pNode, const std::string& strName, const CCPoint& world)
{
    if (!pNode->isVisible()) return false;
    cocos2d::ui::Widget* pWidget = dynamic_cast<cocos2d::ui::Widget*>(pNode);
    if (pWidget && pWidget->getName() && strName == pWidget->getName() && pWidget->hitTest(world)) return true;
    cocos2d::CCArray* pChildren = pNode->getChildren();
    for (unsigned int i = 0; pChildren && i < pChildren->count(); ++i) {
        CCNode* pChild = dynamic_cast<CCNode*>(pChildren->objectAtIndex(i));
        if (pChild && showsControlAt(pChild, strName, world)) return true;
    }
    return false;
}
bool isReplyDue()
{
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::peekInstance();
    return pNet && (pNet->isTrans() || pNet->getRequestCount() > 0);
}
}  // namespace

std::string GuiderStep::unpressable(CCNode* pTarget)
{
    if (!pTarget) return "missing";
    cocos2d::ui::Widget* pOwner = ownerWidget(pTarget);
    if (!pOwner || dynamic_cast<cocos2d::ui::Button*>(pOwner)) return deadControl(pTarget);
    // A target in a widget that is no button is a marker of where the control stands (often never shown):
    // its own looks do not count, the panel it lies on does, and so does the control its screen says lies
    // under it.
    if (!pTarget->isRunning()) return kGoneFromScreen;
    if (CCNode* pPanel = pOwner->getParent()) {
        const std::string strWhy = deadControl(pPanel);
        if (!strWhy.empty()) return strWhy;
    }
    if (!GuideMark::isMarked(pTarget)) return std::string();
    CCNode* pControl = GuideMark::controlUnder(pTarget);
    if (!pControl) return "over no control";
    const std::string strWhy = deadControl(pControl);
    return strWhy.empty() ? strWhy : "over " + describeTarget(pControl) + ", which is " + strWhy;
}

bool GuiderStep::mayComeBack(const std::string& strWhy)
{
    static const std::string kDisabled = "disabled";
    const bool bDisabled = strWhy.size() >= kDisabled.size() &&
                           strWhy.compare(strWhy.size() - kDisabled.size(), kDisabled.size(), kDisabled) == 0;
    return bDisabled || strWhy == kGoneFromScreen;
}

std::string GuiderStep::whyNotPressable(cocos2d::CCObject* pObject) const
{
    CCNode* pTarget = dynamic_cast<CCNode*>(pObject);
    const std::string strWhy = unpressable(pTarget);
    if (!strWhy.empty()) return strWhy;
    if (UIBoard* pCover = boardOver(pTarget)) return "under the board " + describeBoard(pCover);
    return std::string();
}

UIBoard* GuiderStep::boardOver(CCNode* pTarget)
{
    UIBoard* pOwner = nullptr;
    for (CCNode* pNode = pTarget; pNode && !pOwner; pNode = pNode->getParent()) pOwner = dynamic_cast<UIBoard*>(pNode);
    // A target outside every board (the face layers draw above the boards) is never covered by one.
    if (!pOwner || pOwner->getEnableCount() > 0) return nullptr;
    UIController* pController = Singleton<UIController>::peekInstance();
    if (!pController) return nullptr;
    const std::vector<UIBoard*> shown = pController->getShownBoards();
    auto itOwner = std::find(shown.begin(), shown.end(), pOwner);
    // A board off the stack is closing: its target is gone from its screen, which the let-go handles.
    if (itOwner == shown.end()) return nullptr;
    if (itOwner + 1 == shown.end()) return nullptr;
    // A board above that shows the target's control again where it stands (a bar drawn over its screen's
    // own copy) takes the press the step asks for: that is no cover.
    cocos2d::ui::Widget* pControl = ownerWidget(pTarget);
    const std::string strName = pControl && pControl->getName() ? pControl->getName() : "";
    if (!strName.empty()) {
        const CCPoint centre = pTarget->convertToWorldSpace(
            CCPoint(pTarget->getContentSize().width / 2, pTarget->getContentSize().height / 2));
        for (auto it = itOwner + 1; it != shown.end(); ++it)
            if (showsControlAt(*it, strName, centre)) return nullptr;
    }
    return shown.back();
}

std::string GuiderStep::describeBoard(UIBoard* pBoard)
{
    if (!pBoard) return "(none)";
    // The board's layout: its widget layer, else the first layout hung in its layers.
    std::vector<CCNode*> level(1, pBoard);
    for (int nDepth = 0; nDepth < 4 && !level.empty(); ++nDepth) {
        std::vector<CCNode*> next;
        for (CCNode* pNode : level) {
            CCWidgetLayer* pLayer = dynamic_cast<CCWidgetLayer*>(pNode);
            if (pLayer && !pLayer->getFileName().empty()) return "of " + pLayer->getFileName();
            cocos2d::CCArray* pChildren = pNode->getChildren();
            for (unsigned int i = 0; pChildren && i < pChildren->count(); ++i)
                if (CCNode* pChild = dynamic_cast<CCNode*>(pChildren->objectAtIndex(i))) next.push_back(pChild);
        }
        level.swap(next);
    }
    return "with no layout";
}

std::string GuiderStep::describeSelf() const
{
    GuiderGroup* pGroup = Singleton<GameGuider>::instance()->getActiveGroup();
    if (pGroup && pGroup->getLiveStep() == this) return pGroup->describeStep();
    return std::string("the step of ") + (getStartName() ? getStartName() : "?");
}

std::string GuiderStep::describeTarget(CCNode* pTarget)
{
    if (!pTarget) return "no target";
    cocos2d::ui::Widget* pWidget = ownerWidget(pTarget);
    if (!pWidget) return "a node outside any widget";
    return std::string(pWidget == pTarget ? "widget \"" : "the renderer of widget \"") + pWidget->getName() +
           "\"";
}

void GuiderStep::setFormationFinger(FormationFinger finger)
{
    formationFinger() = std::move(finger);
}

GuiderStep::GuiderStep()
{
    m_pRestrictBox = TouchRestrictBox::create();
    m_pRestrictBox->retain();
    m_pTapWait = new GuiderTapWait(this);
    m_pFollow = new GuiderTargetFollow(this);
}

GuiderStep::~GuiderStep()
{
    *m_pAlive = false;
    stopWaitingForTap();
    m_pTapWait->forgetStep();
    m_pTapWait->release();
    stopFollowing();
    m_pFollow->forgetStep();
    m_pFollow->release();
    m_pRestrictBox->stop();
    m_pRestrictBox->release();
    for (auto& entry : m_layers) entry.second->release();
    CC_SAFE_RELEASE(m_pClipper);
    CC_SAFE_RELEASE(m_pDimLayer);
    CC_SAFE_RELEASE(m_pFinger);
    CC_SAFE_RELEASE(m_pTarget);
    CC_SAFE_RELEASE(m_pLaterTarget);
}

std::string GuiderStep::npcPictureFile(const std::string& strImage)
{
    Utils::StringDeque pieces;
    Utils::split(strImage, "_", pieces, true);
    if (pieces.empty()) {
        cocos2d::CCLog("GuiderStep: NPC picture text \"%s\" names no picture", strImage.c_str());
        return std::string();
    }
    const std::string& strName = pieces.front();
    if (strName.find('/') != std::string::npos || strName.find('\\') != std::string::npos ||
        strName.find("..") != std::string::npos) {
        cocos2d::CCLog("GuiderStep: NPC picture \"%s\" would leave %s, not loaded", strName.c_str(), kNpcFolder);
        return std::string();
    }
    return kNpcFolder + strName + ".png";
}

void GuiderStep::addWidgerLayer(const std::string& strLayout)
{
    if (m_layers.count(strLayout)) return;
    CCWidgetLayer* pLayer = CCAutoUILayer::create(strLayout.c_str());
    if (!pLayer || !pLayer->getRootUIWidget()) {
        cocos2d::CCLog("GuiderStep: dialogue layout %s did not load", strLayout.c_str());
        return;
    }
    pLayer->retain();
    m_layers[strLayout] = pLayer;
}

void GuiderStep::doLoad()
{
    m_bFormationSpecial = m_bFormationScripted;
    for (const DialogueSrc& dialogue : m_dialogues) addWidgerLayer(dialogue.layout);
    CCNode* pGuideLayer = guideLayer();
    if (!pGuideLayer) {
        cocos2d::CCLog("GuiderStep: the board controller has no guide layer, nothing is dimmed");
        return;
    }
    m_pDimLayer = cocos2d::CCLayerColor::create(cocos2d::ccc4(0, 0, 0, 51));
    m_pDimLayer->retain();
    if (!m_pClipper) {
        m_pClipper = cocos2d::CCClippingNode::create();
        m_pClipper->retain();
    }
    m_pClipper->setInverted(true);
    // A step unloaded while it stood aside left its clipper hidden.
    m_pClipper->setVisible(true);
    m_pClipper->addChild(m_pDimLayer);
    if (m_bShowCircle) {
        m_pStencil = makeStencil(circlePoints());
        m_pClipper->setStencil(m_pStencil);
        m_pStencil->setPosition(CCPoint(kStencilAway, kStencilAway));
        pGuideLayer->addChild(m_pClipper, 0);
    }
    cocos2d::extension::CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(
        (animationPath + kFingerArmatureFile).c_str());
    m_pFinger = cocos2d::extension::CCArmature::create(kFingerArmature);
    if (!m_pFinger) {
        cocos2d::CCLog("GuiderStep: finger armature %s did not load", kFingerArmature);
        return;
    }
    m_pFinger->retain();
    m_pFinger->setPosition(WinEnv::worldWinRect().center());
    m_pFinger->setVisible(false);
    pGuideLayer->addChild(m_pFinger, 3);
}

void GuiderStep::onTriggerStart(const char*, cocos2d::CCObject* pObject, void*)
{
    cocos2d::CCLog("GuiderStep: %s starts a step, %s ends it", getStartName(), getEndName());
    CC_SAFE_RELEASE_NULL(m_pTarget);
    m_pTarget = dynamic_cast<CCNode*>(pObject);
    if (m_pTarget)
        m_pTarget->retain();
    else
        cocos2d::CCLog("GuiderStep: start event %s carries %s: the step has no target", getStartName(),
                       pObject ? "no node" : "nothing");
    m_nDialogueIndex = 0;
    playNextDialogure();
}

void GuiderStep::postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData)
{
    CCNode* pNode = dynamic_cast<CCNode*>(pObject);
    if (getState() != kStateWaitEnd || !pNode || pNode == m_pTarget || !isSameName(pszName, getStartName()) ||
        isSameName(pszName, getEndName())) {
        GuiderTrigger::postNotification(pszName, pObject, pData);
        return;
    }
    pNode->retain();
    CC_SAFE_RELEASE(m_pLaterTarget);
    m_pLaterTarget = pNode;
    if (m_bTargetLost) playClickRestrict();
}

void GuiderStep::showWidgetLayer(CCWidgetLayer* pLayer)
{
    if (pLayer == m_pShownLayer) return;
    removeNode(m_pShownLayer);
    m_pShownLayer = pLayer;
    if (CCNode* pGuideLayer = guideLayer()) pGuideLayer->addChild(pLayer);
}

void GuiderStep::fillDialogue(CCWidgetLayer* pLayer, const DialogueSrc& dialogue)
{
    ActionFactory::fadeInDiGui(findWidget<cocos2d::ui::Widget>(pLayer->getRootUIWidget(), "Image_3"));
    GuideConfigVo* pRecord = dynamic_cast<GuideConfigVo*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(GuideConfig, dialogue.configId));
    const std::string strPicture = pRecord ? npcPictureFile(pRecord->getImage()) : std::string();
    cocos2d::ui::ImageView* pPicture =
        findWidget<cocos2d::ui::ImageView>(pLayer->getRootUIWidget(), "shangdian");
    if (pPicture) {
        pPicture->setVisible(!strPicture.empty());
        if (!strPicture.empty()) pPicture->loadTexture(strPicture.c_str());
    }
    if (auto* pText = findWidget<cocos2d::ui::Label>(pLayer->getRootUIWidget(), "Label_5"))
        pText->setText(dialogue.dialogue);
    if (auto* pName = findWidget<cocos2d::ui::Label>(pLayer->getRootUIWidget(), "Label_Name"))
        pName->setText(pRecord ? pRecord->getName() : std::string());
}

void GuiderStep::playNextDialogure()
{
    if (m_nDialogueIndex >= m_dialogues.size()) {
        ++m_nDialogueIndex;
        onDialogurePlayDone();
        return;
    }
    const DialogueSrc& dialogue = m_dialogues[m_nDialogueIndex];
    auto itLayer = m_layers.find(dialogue.layout);
    if (itLayer == m_layers.end()) {
        // Its layout did not load (logged then): the dialogue is skipped.
        ++m_nDialogueIndex;
        playNextDialogure();
        return;
    }
    CCWidgetLayer* pLayer = itLayer->second;
    cocos2d::extension::ActionObject* pAction = pLayer->getActionByName(dialogue.action.c_str());
    if (!pAction)
        cocos2d::CCLog("GuiderStep: layout %s has no action %s, the dialogue shows at once", dialogue.layout.c_str(),
                       dialogue.action.c_str());
    if (pAction && (pAction->getLoop() || !(pAction->getTotalTime() <= kLongestDialogueMove))) {
        cocos2d::CCLog("GuiderStep: action %s of layout %s lasts %g s%s, longer than a dialogue's move; the dialogue "
                       "shows at once",
                       dialogue.action.c_str(), dialogue.layout.c_str(), pAction->getTotalTime(),
                       pAction->getLoop() ? " and loops" : "");
        pAction = nullptr;
    }
    showWidgetLayer(pLayer);
    fillDialogue(pLayer, dialogue);
    ++m_nDialogueIndex;
    std::weak_ptr<bool> alive = m_pAlive;
    Singleton<UIController>::instance()->palyUIAction(pAction, [this, alive] {
        if (!alive.expired() && *alive.lock()) onDialogurePlayDone();
    });
}

void GuiderStep::onDialogurePlayDone()
{
    if (m_nDialogueIndex <= m_dialogues.size()) {
        if (m_bWaitingTap) return;
        cocos2d::CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(
            m_pTapWait, kDialogueTapPriority, true);
        m_bWaitingTap = true;
        return;
    }
    removeNode(m_pShownLayer);
    m_pShownLayer = nullptr;
    if (m_nFingerDirection != kNoFinger) playClickRestrict();
}

void GuiderStep::onDialogueTapped()
{
    // Unregistered before the next dialogue, which may wait for a tap of its own at once.
    stopWaitingForTap();
    playNextDialogure();
}

void GuiderStep::stopWaitingForTap()
{
    if (!m_bWaitingTap) return;
    cocos2d::CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(m_pTapWait);
    m_bWaitingTap = false;
}

int GuiderStep::fingerMovement(bool& bAtTarget) const
{
    bAtTarget = true;
    if (!m_bFormationSpecial || !formationFinger()) return m_nFingerDirection;
    const int nProgress = Singleton<GameGuider>::instance()->getGuiderCurrentTaskId();
    if (nProgress != 6004 && nProgress != 6011) return m_nFingerDirection;
    const int nMovement = formationFinger()(nProgress);
    if (nMovement < 0) return m_nFingerDirection;
    bAtTarget = false;
    return nMovement;
}

void GuiderStep::playClickRestrict()
{
    CCNode* pGuideLayer = guideLayer();
    if (!m_pTarget) {
        cocos2d::CCLog("GuiderStep: %s has no target node, no click restriction", getStartName());
        // Nothing to press could ever end the step.
        letGo("its start event brought no target", false);
        return;
    }
    if (!pGuideLayer || !m_pClipper) {
        cocos2d::CCLog("GuiderStep: %s has no guide layer, no click restriction", getStartName());
        return;
    }
    if (!m_pTarget->isRunning() && m_pLaterTarget && m_pLaterTarget->isRunning()) {
        cocos2d::CCLog("GuiderStep: the target of %s has left its scene, the later one is shown", getStartName());
        m_pTarget->release();
        m_pTarget = m_pLaterTarget;
        m_pLaterTarget = nullptr;
    }
    m_bTargetLost = !m_pTarget->isRunning();
    if (m_bTargetLost) {
        cocos2d::CCLog("GuiderStep: the target of %s has left its scene, no click restriction", getStartName());
        return;
    }
    m_targetRect = cocos2d::CCRect();
    m_fUnpressableTime = 0.0f;
    placeAtTarget();
    if (m_pFinger) {
        m_pFinger->setVisible(true);
        bool bAtTarget = true;
        int nMovement = fingerMovement(bAtTarget);
        // The drag the screen names is run on the unit itself; the finger only bobs as it goes.
        if (!bAtTarget && placeFingerOnDrag()) nMovement = kFingerBobDown;
        if (nMovement >= 0 && nMovement < m_pFinger->getAnimation()->getMovementCount())
            m_pFinger->getAnimation()->playByIndex(nMovement);
        else
            cocos2d::CCLog("GuiderStep: the finger has no movement %d", nMovement);
    }
    TouchRestrictBox::setRestrictHepler(true);
    m_pRestrictBox->setup();
    cocos2d::CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(m_pFollow, 0, false);
    m_bFollowing = true;
    m_bStandingAside = false;
    // A board that opened during the dialogues covers the target already.
    if (UIBoard* pCover = boardOver(m_pTarget)) standAside(pCover);
}

void GuiderStep::standAside(UIBoard* pCover)
{
    m_bStandingAside = true;
    m_fUnpressableTime = 0.0f;
    m_pRestrictBox->stop();
    if (m_pClipper) m_pClipper->setVisible(false);
    if (m_pFinger) m_pFinger->setVisible(false);
    // Whatever the guide holds of the boards' lock would keep the board over the target from its touches.
    Singleton<GameGuider>::instance()->unlock();
    cocos2d::CCLog("GuiderStep: %s stands aside: the board %s covers its target, %s; the player is free and "
                   "the finger comes back when that board goes",
                   describeSelf().c_str(), describeBoard(pCover).c_str(), describeTarget(m_pTarget).c_str());
}

void GuiderStep::comeBack()
{
    m_bStandingAside = false;
    m_fUnpressableTime = 0.0f;
    cocos2d::CCLog("GuiderStep: %s comes back: nothing covers its target now", describeSelf().c_str());
    if (m_pClipper) m_pClipper->setVisible(true);
    if (m_pFinger) m_pFinger->setVisible(true);
    m_targetRect = cocos2d::CCRect();
    placeAtTarget();
    m_pRestrictBox->setup();
}

void GuiderStep::placeAtTarget()
{
    CCNode* pGuideLayer = guideLayer();
    if (!m_pTarget || !pGuideLayer || !m_pTarget->isRunning()) return;
    const CCPoint o = m_pTarget->convertToWorldSpace(CCPoint(0, 0));
    const float w = m_pTarget->getContentSize().width * m_pTarget->getScaleX();
    const float h = m_pTarget->getContentSize().height * m_pTarget->getScaleY();
    const cocos2d::CCRect rect(o.x, o.y, w, h);
    placeFingerOnDrag();
    if (rect.equals(m_targetRect)) return;
    m_targetRect = rect;
    const CCPoint p = pGuideLayer->convertToNodeSpace(m_pTarget->convertToWorldSpaceAR(CCPoint(0, 0)));
    if (m_bShowCircle) {
        if (m_pStencil) m_pStencil->setPosition(p);
    } else {
        m_pStencil = makeStencil({o, CCPoint(o.x + w, o.y), CCPoint(o.x + w, o.y + h), CCPoint(o.x, o.y + h)});
        m_pClipper->setStencil(m_pStencil);
        if (!m_pClipper->getParent()) pGuideLayer->addChild(m_pClipper, 0);
    }
    bool bAtTarget = true;
    fingerMovement(bAtTarget);
    if (m_pFinger && bAtTarget) {
        const cocos2d::CCRect screen = WinEnv::screenWinRect().rect();
        placeFingerOnScreen(m_pFinger, p, screen);
        keepFingerOffText(m_pFinger, p, screen, pGuideLayer);
    }
    m_pRestrictBox->setRestrictRect(rect);
}

bool GuiderStep::placeFingerOnDrag()
{
    bool bAtTarget = true;
    fingerMovement(bAtTarget);
    CCNode* pParent = m_pFinger ? m_pFinger->getParent() : nullptr;
    if (bAtTarget || !pParent) return false;
    CCNode* pUnit = fingerDragSource();
    CCNode* pPlace = dynamic_cast<CCNode*>(Singleton<GameGuider>::instance()->getSpecialObject());
    if (!pUnit || !pPlace || !pUnit->isRunning() || !pPlace->isRunning()) {
        if (m_bDragging) stopFingerDrag(m_pFinger);
        m_bDragging = false;
        return false;
    }
    const CCPoint from = pParent->convertToNodeSpace(fingerNodeCentre(pUnit));
    const CCPoint to = pParent->convertToNodeSpace(fingerNodeCentre(pPlace));
    if (m_bDragging && from.equals(m_dragFrom) && to.equals(m_dragTo)) return true;
    m_dragFrom = from;
    m_dragTo = to;
    m_bDragging = true;
    runFingerDrag(m_pFinger, from, to);
    return true;
}

void GuiderStep::followTarget(float fDelta)
{
    if (UIBoard* pCover = boardOver(m_pTarget)) {
        if (!m_bStandingAside) standAside(pCover);
        return;
    }
    if (m_bStandingAside) comeBack();
    const std::string strWhy = unpressable(m_pTarget);
    if (strWhy.empty()) {
        m_fUnpressableTime = 0.0f;
        placeAtTarget();
        return;
    }
    if (m_pTarget && !m_pTarget->isRunning() && m_pLaterTarget && m_pLaterTarget->isRunning()) {
        // The screen pushed over the first one posted the target again: the restriction moves there.
        stopFollowing();
        playClickRestrict();
        return;
    }
    // A screen may switch its control on once its reply is in: the wait counts only while none is due.
    if (isReplyDue()) return;
    m_fUnpressableTime += fDelta;
    if (m_fUnpressableTime < kLetGoSeconds) return;
    // The step may be gone when this returns.
    letGo("its target, " + describeTarget(m_pTarget) + ", is " + strWhy, mayComeBack(strWhy));
}

void GuiderStep::stopFollowing()
{
    if (!m_bFollowing) return;
    cocos2d::CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(m_pFollow);
    m_bFollowing = false;
}

void GuiderStep::unload()
{
    removeNode(m_pDimLayer);
    CC_SAFE_RELEASE_NULL(m_pDimLayer);
    removeNode(m_pClipper);
    removeNode(m_pFinger);
    CC_SAFE_RELEASE_NULL(m_pFinger);
    // The shown layer first: the dictionary may hold its last count.
    removeNode(m_pShownLayer);
    m_pShownLayer = nullptr;
    for (auto& entry : m_layers) {
        removeNode(entry.second);
        entry.second->release();
    }
    m_layers.clear();
    m_pRestrictBox->stop();
    stopWaitingForTap();
    stopFollowing();
    m_bStandingAside = false;
    m_bFormationSpecial = false;
    m_bTargetLost = false;
    CC_SAFE_RELEASE_NULL(m_pTarget);
    CC_SAFE_RELEASE_NULL(m_pLaterTarget);
}
