/*
 * Plays a story dialogue line by line. A check or show call fills m_lines with the plot rows of a
 * trigger's group and sets the index to the start. onEnter then marks the dialogue as seen and
 * calls updateDialog, which builds a fresh layer for one line and steps the index. A tap, or the
 * wait that follows the entering action, calls updateDialog again until the index passes the last
 * line and the board closes. The lines have to be loaded before each entry, because onExit empties
 * them and an empty list closes the board at once.
 */
#include "GameModule/GameDrama/View/DramaBoard.h"

#include "CCUserDefault.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreController/UIController.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleDefaultsKey.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/ActionFactory.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

const char* const kFrameLayout = "GuiderDialogue/Dialogue.ExportJson";
const char* const kLineLayout = "GuiderDialogue/GuiderDialogue.ExportJson";
const char* const kPlayerName = "{playername}";
const char* const kLeftSide = "1";
// 114 of 255 is about 45 percent black, so the scene behind stays visible at a little over half
// its brightness.
const GLubyte kDimOpacity = 114;
const float kLineWait = 10.0f;
const CCPoint kDefaultAnchor(0.5f, 0.5f);

GameModuleData* tables()
{
    return Singleton<GameModuleData>::instanceInit();
}

// The suffix becomes part of a stored user-default key. Changing one orphans the flags already
// saved under it, and dialogues a player has seen play again. An unlisted kind adds nothing and so
// shares the bare key of the role and stage.
const char* suffixOfKind(int nKind)
{
    switch (nKind) {
        case kDramaBeginPlay:
            return "_beginpaly";
        case kDramaBeforeFight:
            return "_before";
        case kDramaAfterWin:
            return "_after";
        default:
            return "";
    }
}

// "x|y"; fewer than two numbers give the centre.
CCPoint anchorOf(const std::string& strAnchor)
{
    Utils::StringDeque parts;
    Utils::split(strAnchor, "|", parts, true);
    if (parts.size() < 2) {
        CCLog("DramaBoard: anchor point '%s' is not 'x|y', the figure is centred", strAnchor.c_str());
        return kDefaultAnchor;
    }
    return CCPoint(Utils::converToFloat(parts[0]), Utils::converToFloat(parts[1]));
}

}  // namespace

DramaBoard::DramaBoard() = default;

DramaBoard::~DramaBoard()
{
    removeLineLayer();
    if (m_pDialogueFrame) m_pDialogueFrame->removeFromParentAndCleanup(true);
    // Balances the retain in onSceneLoad. The frame is kept through unloads and exits and goes
    // only with the board.
    CC_SAFE_RELEASE(m_pDialogueFrame);
}

std::string DramaBoard::seenFlagKey(long long llRoleId, int nStageId, int nKind)
{
    // Stage 12 after a win gives "_12_after", which makeRoleDefaultsKey joins with the role id.
    const std::string strSuffix = "_" + std::to_string(nStageId) + suffixOfKind(nKind);
    return makeRoleDefaultsKey(llRoleId, strSuffix.c_str());
}

bool DramaBoard::haveDialogToPlayBeforFight()
{
    return checkStageDialogue(kDramaBeforeFight);
}

bool DramaBoard::haveDialogToPlayAfterWin()
{
    return checkStageDialogue(kDramaAfterWin);
}

bool DramaBoard::checkStageDialogue(int nKind)
{
    // Kind, stage and role are stored before the tests because onEnter builds the seen key from
    // them. Even a check that returns false replaces the key of the check before.
    m_nKind = nKind;
    PositionElementVo* pElement = Singleton<MapManager>::instance()->getSelectPositonElement();
    PositionVo* pStage = pElement ? pElement->getSelectPositon() : nullptr;
    m_nStageId = pStage ? pStage->getId() : 0;
    m_llRoleId = Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    // A seen dialogue returns before any loading, so m_lines keeps what it held.
    if (CCUserDefault::sharedUserDefault()->getBoolForKey(currentSeenFlagKey().c_str(), false)) return false;
    DramagroupVo* pTrigger = findTrigger(nKind, m_nStageId);
    if (!pTrigger) return false;
    setStoryContetnByValue(pTrigger->getId(), true);
    return true;
}

DramagroupVo* DramaBoard::findTrigger(int nKind, int nValue) const
{
    CCDictionary* pRows = tables()->getTableDictionaryByName(DramagroupConfig);
    if (!pRows) {
        CCLog("DramaBoard: table %s is missing, no dialogue plays", DramagroupConfig);
        return nullptr;
    }
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        DramagroupVo* pRow = dynamic_cast<DramagroupVo*>(pElement->getObject());
        // The first match in the dictionary's iteration order wins, so kind and value should name
        // one row.
        if (pRow && pRow->getType() == nKind && pRow->getValue() == nValue) return pRow;
    }
    return nullptr;
}

void DramaBoard::showDialogueByPositionId(int nKind, int nValue)
{
    if (DramagroupVo* pTrigger = findTrigger(nKind, nValue)) setStoryContetnByValue(pTrigger->getId(), true);
}

void DramaBoard::showDialogueByIds(const std::string& strIds)
{
    Utils::StringDeque ids;
    Utils::split(strIds, "|", ids, true);
    // Nothing is cleared here, so the groups land behind any lines already loaded: "3|5" plays the
    // lines of trigger 3 and then those of trigger 5.
    for (const std::string& strId : ids) setStoryContetnByValue(Utils::converToInt(strId), false);
}

void DramaBoard::setStoryContetnByValue(int nTriggerId, bool bClear)
{
    // Clearing comes before the lookup, so an unknown trigger with bClear set leaves an empty
    // list, not the former dialogue.
    if (bClear) m_lines.clear();
    m_nLineIndex = 0;
    DramagroupVo* pTrigger = dynamic_cast<DramagroupVo*>(tables()->getRecordFromTableById(DramagroupConfig, nTriggerId));
    if (!pTrigger) return;
    CCDictionary* pLines = tables()->getTableDictionaryByName(PlotConfig);
    if (!pLines) {
        CCLog("DramaBoard: table %s is missing, trigger %d has no lines", PlotConfig, nTriggerId);
        return;
    }
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pLines, pElement)
    {
        PlotVo* pLine = dynamic_cast<PlotVo*>(pElement->getObject());
        // The list borrows the table's rows without retaining them, so the table has to outlive
        // the dialogue. Lines play in the dictionary's iteration order; nothing sorts them.
        if (pLine && pLine->getGroup() == pTrigger->getGroup()) m_lines.push_back(pLine);
    }
}

void DramaBoard::reset()
{
    removeLineLayer();
    m_lines.clear();
    m_pCurPlot = nullptr;
    m_nLineIndex = 0;
    m_llRoleId = 0;
    m_nStageId = 0;
    m_nKind = kDramaBeginPlay;
}

void DramaBoard::removeLineLayer()
{
    if (!m_pLineLayer) return;
    // Cleanup stops the wait that runs on this layer, so a replaced line cannot advance the
    // dialogue later. The pointer is then nulled, which the callbacks test.
    m_pLineLayer->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(m_pLineLayer);
}

void DramaBoard::onSceneLoad()
{
    getUIRootLayer()->addChild(CCLayerColor::create(ccc4(0, 0, 0, kDimOpacity)));
    // Made once and reused by later loads; the retain keeps it alive while it has no parent.
    if (!m_pDialogueFrame) {
        m_pDialogueFrame = CCWidgetLayer::create(kFrameLayout);
        m_pDialogueFrame->retain();
    }
    ::bindWidgets(m_pDialogueFrame->getRootUIWidget(), {{"Button_Skip", m_pSkip}});
    if (m_pSkip) {
        m_pSkip->setTouchEnabled(true);
        m_pSkip->addTouchEventListener(this, toucheventselector(DramaBoard::onSkipTouch));
    }
    UIBoard::onSceneLoad();
}

void DramaBoard::onSceneUnload()
{
    setWidgetLayer(nullptr);
    // Takes the dimming layer away too, otherwise each load would add another and darken the
    // screen further.
    getUIRootLayer()->removeAllChildrenWithCleanup(true);
    UIBoard::onSceneUnload();
}

void DramaBoard::onEnter()
{
    // Hidden until updateDialog has a line to show.
    if (m_pSkip) m_pSkip->setVisible(false);
    if (!m_bTouchRegistered) {
        // The flag pairs this with removeDelegate in onExit, so the board is registered once at a
        // time. Swallowing is on: a touch the board claims does not go on to targeted delegates
        // behind it.
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
        m_bTouchRegistered = true;
    }
    UIBoard::onEnter();
    if (m_pDialogueFrame) {
        // A node can have only one parent, so the frame leaves its old one before joining the
        // current guider node.
        m_pDialogueFrame->removeFromParentAndCleanup(false);
        if (CCNode* pGuider = Singleton<UIController>::instance()->getGuiderNode()) pGuider->addChild(m_pDialogueFrame);
    }
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    // Written on entry, not at the end, so a dialogue that is skipped halfway counts as seen.
    pDefaults->setBoolForKey(currentSeenFlagKey().c_str(), true);
    pDefaults->flush();
    // Comes after the frame is attached, since updateDialog lifts the frame above the new line
    // only when both share the guider node.
    updateDialog();
}

void DramaBoard::onExit()
{
    m_lines.clear();
    if (m_bTouchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_bTouchRegistered = false;
    }
    UIBoard::onExit();
    if (m_pDialogueFrame) m_pDialogueFrame->removeFromParentAndCleanup(false);
}

void DramaBoard::updateDialog()
{
    if (m_nLineIndex < 0 || m_nLineIndex >= static_cast<int>(m_lines.size())) {
        close();
        return;
    }
    if (m_pSkip) m_pSkip->setVisible(true);
    // Set before placeFigure, which names this line in its log.
    m_pCurPlot = m_lines[m_nLineIndex];
    removeLineLayer();
    CCWidgetLayer* pLayer = CCWidgetLayer::create(kLineLayout);
    // Held while shown: the guider node that shows it may go first (the board outlives the scene at exit).
    pLayer->retain();
    m_pLineLayer = pLayer;
    if (CCNode* pGuider = Singleton<UIController>::instance()->getGuiderNode()) {
        pGuider->addChild(pLayer);
        // The speaker's picture reaches the top right corner: the frame with the skip button stays above it.
        if (m_pDialogueFrame && m_pDialogueFrame->getParent() == pGuider) {
            m_pDialogueFrame->removeFromParentAndCleanup(false);
            pGuider->addChild(m_pDialogueFrame);
        }
    }
    Widget* pRoot = pLayer->getRootUIWidget();

    // The figure comes first because its image string also tells the side from which the action
    // enters.
    const std::string strSide = placeFigure(pLayer, m_pCurPlot->getNPCImage());
    if (Label* pName = bindWidget<Label>(pRoot, "Label_Name")) {
        const std::string strSpeaker = m_pCurPlot->getSpeaker();
        // Only a speaker field that equals the placeholder exactly is replaced; one inside a
        // longer text stays as written.
        pName->setText(strSpeaker == kPlayerName
                           ? Singleton<RoleManager>::instance()->getHero()->valueForKeyRF(RoleKey::kRoleName).getValue()
                           : strSpeaker);
    }
    const char* pszAction = strSide == kLeftSide ? "MoveFromLeft" : "MoveFromRight";
    extension::ActionObject* pAction = pLayer->getActionByName(pszAction);
    if (!pAction) CCLog("DramaBoard: %s has no action %s, the line shows at once", kLineLayout, pszAction);
    // A line replaced before its action ends must not start the wait of the line after it.
    Singleton<UIController>::instance()->palyUIAction(pAction, [this, pLayer]() {
        // pLayer is only compared here and not dereferenced, so the callback may come after that
        // layer is gone.
        if (pLayer == m_pLineLayer) delayTimeCallback();
    });
    ActionFactory::fadeInDiGui(bindWidget<Widget>(pRoot, "Image_3"));
    if (Label* pContent = bindWidget<Label>(pRoot, "Label_5"))
        pContent->setText(m_pCurPlot->getContent());
    // From here the index names the next line. With three lines it stands at 3 while the last is
    // shown, and the next call closes the board.
    ++m_nLineIndex;
}

std::string DramaBoard::placeFigure(CCWidgetLayer* pLayer, const std::string& strNpcImage)
{
    Utils::StringDeque parts;
    // "{playername}_1" splits into the player's figure and side "1", the left. The picture name
    // itself must hold no underscore, or its second part would be taken for the side.
    Utils::split(strNpcImage, "_", parts, true);
    // Without a side piece the figure enters from the right.
    const std::string strSide = parts.size() >= 2 ? parts[1] : std::string();
    ImageView* pFigure = nullptr;
    ::bindWidgets(pLayer->getRootUIWidget(), {{"shangdian", pFigure}});
    if (!pFigure) return strSide;
    if (parts.empty()) {
        CCLog("DramaBoard: line %d names no figure", m_pCurPlot ? m_pCurPlot->getId() : 0);
        pFigure->setVisible(false);
        return strSide;
    }
    std::string strFigure = parts[0];
    if (strFigure == kPlayerName) {
        // The player has no fixed picture: it comes from the current star record, and without one
        // the figure is hidden below.
        MstKingStarVo* pStar = MstKingLookup::getCurrentMstKingStarVo();
        strFigure = pStar ? pStar->getSkinPaint() : std::string();
    }
    if (strFigure.empty()) {
        CCLog("DramaBoard: the player's figure has no skin picture");
        pFigure->setVisible(false);
        return strSide;
    }
    pFigure->loadTexture((goodsPath + "npc/" + strFigure + pngExtension).c_str());
    DialogueNPCConfigVo* pPlacement =
        dynamic_cast<DialogueNPCConfigVo*>(tables()->getRecordFromTableById(DialogueNPCConfig, strFigure));
    // Without a placement row the picture keeps the anchor set in the layout.
    if (!pPlacement) return strSide;
    pFigure->setAnchorPoint(anchorOf(pPlacement->getNpcAnchorPoint()));
    // A non-zero value mirrors the picture left to right. It needs no undoing, as the next line
    // gets a new layer.
    if (pPlacement->getRotate()) pFigure->setFlipX(true);
    return strSide;
}

void DramaBoard::delayTimeCallback()
{
    if (!m_pLineLayer) return;
    // The wait runs on the line layer itself, so removing the layer or stopping its actions
    // cancels it.
    m_pLineLayer->runAction(
        CCSequence::create(CCDelayTime::create(kLineWait), CCCallFunc::create(this, callfunc_selector(DramaBoard::updateDialog)), nullptr));
}

bool DramaBoard::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    // The skip button keeps its own touches.
    return !(m_pSkip && m_pSkip->isVisible() && Utils::isHitUIWidgetTarget(m_pSkip, pTouch->getLocation()));
}

void DramaBoard::ccTouchMoved(CCTouch*, CCEvent*) {}

void DramaBoard::ccTouchEnded(CCTouch*, CCEvent*)
{
    // A tap moves on at once, even while the figure is still entering; the pending wait must not
    // fire as well.
    if (m_pLineLayer) m_pLineLayer->stopAllActions();
    Sound::playClick();
    updateDialog();
}

void DramaBoard::onSkipTouch(CCObject*, TouchEventType type)
{
    // The button reports each phase of a touch; acting on the end alone closes the board once per
    // press.
    if (type != TOUCH_EVENT_ENDED) return;
    Sound::playClick();
    close();
}

void DramaBoard::close()
{
    removeLineLayer();
    UIBoard::close();
}
