/*
 * Rebuilds its content on each opening from the values its setters stored, so type, target and the
 * rest must be set before onOpen() reads them. makeEditor() picks the editor class by type, then
 * fillTarget() fills it. Arena and friend fights send a request, and the formation arrives later
 * through the onResp methods. Gold-monster and dungeon fights are filled at once from the stored
 * values and the stage's record.
 */
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatAlterTipBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreUI/UIBoard.h"
#include "GameData/TableNames.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameUI/SharedViews/Formation/FormatVsCompArena.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatVsCompFriend.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatVsGoldMst.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatVsTimeDungeon.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

FormatAlterTipBoard::FormatAlterTipBoard() = default;

FormatAlterTipBoard::~FormatAlterTipBoard() = default;

// Fails when either container is missing from the layout, as onOpen() has nowhere to put the bar
// and the editor then. The number widgets are optional.
bool FormatAlterTipBoard::init()
{
    if (!CCNode::init()) return false;
    initPanel();
    return m_pBoxResChallenge && m_pBoxContentParent;
}

void FormatAlterTipBoard::initShowStyle()
{
    setShowStyle(true, false, false);
}

void FormatAlterTipBoard::initPanel()
{
    TipPanel::initPanel();
    m_pLayer = CCAutoUILayer::create(("Map/ChallengeSite" + ejExtension).c_str(), this,
                                     initbuttoneventselector(FormatAlterTipBoard::initButtonEvents));
    m_pLayer->retain();
    setWidgetLayer(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    // Fills the widget pointers, so it must come before the loop below and before init() checks
    // the two containers.
    bindWidgetTable(pRoot);
    // The shared layout numbers map stages; other fights have no number.
    for (Widget* pNumber : {m_pLabelNumChapter, m_pLabelNumSite, m_pImgNumStick})
        if (pNumber) pNumber->setVisible(false);
}

void FormatAlterTipBoard::open()
{
    pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

// The layer is created with this handler, but the board hooks up no buttons of its own.
void FormatAlterTipBoard::initButtonEvents(CCWidgetLayer*) {}

void FormatAlterTipBoard::onUIButton(Button*) {}

void FormatAlterTipBoard::onOpen()
{
    TipPanel::onOpen();
    if (!m_pBoxResChallenge || !m_pBoxContentParent) return;
    m_pBoxResChallenge->removeAllNodes();
    m_pBoxContentParent->removeAllNodes();
    // Battle energy is shown for gold-monster fights and stamina for dungeon fights; the other
    // types get neither.
    const bool bGold = m_nFormatType == kFormatAlterGoldMst;
    const bool bStamina = m_nFormatType == kFormatAlterTimeDungeon;
    m_pResBar = GameResBar::create(ResBarBoxes().battleEnergy(bGold).stamina(bStamina).gold().crystal());
    m_pBoxResChallenge->addNode(m_pResBar);
    // The board holds its own reference to the editor. The one from the last opening is given up
    // here, after the container has let go of it, and the pointer is replaced right away.
    CC_SAFE_RELEASE(m_pEditor);
    m_pEditor = makeEditor();
    m_pEditor->retain();
    m_pBoxContentParent->addNode(m_pEditor);
    // A target of 0 means there is no opponent: the editor is still shown, but nothing is
    // requested or filled in.
    if (m_llTargetId != 0) fillTarget();
    m_pEditor->setPositionId(m_llTargetId);
    m_pEditor->setRank(m_nRank);
}

SiteFormatComponent* FormatAlterTipBoard::makeEditor()
{
    switch (m_nFormatType) {
        case kFormatAlterArena: return FormatVsCompArena::create();
        case kFormatAlterFriend: return FormatVsCompFriend::create();
        case kFormatAlterGoldMst: return FormatVsGoldMst::create();
        case kFormatAlterTimeDungeon: return FormatVsTimeDungeon::create();
        // Any other type gets the plain editor. It is returned autoreleased, so the caller has to
        // retain it, as onOpen() does.
        default: {
            SiteFormatComponent* pEditor = new SiteFormatComponent();
            pEditor->init();
            pEditor->autorelease();
            return pEditor;
        }
    }
}

// The casts below are unchecked. They hold because makeEditor() chose the editor's class from the
// same m_nFormatType just before, so a new type needs matching cases in both switches.
void FormatAlterTipBoard::fillTarget()
{
    FormationManager* pFormations = Singleton<FormationManager>::instance();
    switch (m_nFormatType) {
        case kFormatAlterArena: pFormations->reqSendGuardFormation(m_llTargetId); break;
        case kFormatAlterFriend: pFormations->reqSendCurrFormation(m_llTargetId); break;
        // A monster with base id 305 gives the text "22_305", a single "site_monster" entry.
        case kFormatAlterGoldMst: {
            FormatVsGoldMst* pEditor = static_cast<FormatVsGoldMst*>(m_pEditor);
            // The evil monster stands alone on the centre site.
            pEditor->setFormatDetailStr("22_" + std::to_string(m_nMstBaseId));
            pEditor->setDamageRate(m_nDamageRate);
            pEditor->setFightEvilMstVo(m_evilMst);
            break;
        }
        case kFormatAlterTimeDungeon: fillDungeonStage(static_cast<FormatVsTimeDungeon*>(m_pEditor)); break;
        default: break;
    }
}

void FormatAlterTipBoard::fillDungeonStage(FormatVsTimeDungeon* pEditor)
{
    // For dungeon fights the target id is the stage id. It reaches the editor before the lookup,
    // because the fight request is sent with it.
    const int nStageId = static_cast<int>(m_llTargetId);
    pEditor->setTimeDungeonId(nStageId);
    TimeDungeonCustomConfigVo* pStage = findGameRecord<TimeDungeonCustomConfigVo>(TimeDungeonCustomConfig, nStageId);
    if (!pStage) {
        // An unknown stage shows no enemy rather than someone else's.
        CCLog("FormatAlterTipBoard: %s has no stage %d; the enemy grid stays empty", TimeDungeonCustomConfig, nStageId);
        pEditor->setFormatDetailStr("");
        return;
    }
    // A cost of 0 keeps the box visible and shows "0"; only negative costs hide it. The editor's
    // onExit() makes the box visible again.
    pEditor->setFormatDetailStr(pStage->getMonsterFormat());
    // A cost of -1 or less means the stage costs no stamina at all.
    if (pStage->getExpendConsValue() <= -1)
        pEditor->getStaminaBox()->setVisible(false);
    else
        pEditor->setStaminaCostText(Utils::convertToString(pStage->getExpendConsValue()));
}

// Replies are dropped for types that asked for none. The friend editor derives from the arena
// editor, so one cast serves both.
void FormatAlterTipBoard::onRespOtherFormat(const FormationProtocol::FormationInfoVO& info)
{
    if (m_nFormatType != kFormatAlterArena && m_nFormatType != kFormatAlterFriend) return;
    FormatVsCompArena* pEditor = dynamic_cast<FormatVsCompArena*>(m_pEditor);
    CCAssert(pEditor, "pFormatArena");
    if (pEditor) pEditor->onRespOtherFormat(info);
}

// Only the arena editor takes a defence formation, so a friend fight ignores this event.
void FormatAlterTipBoard::onRespDefenseFormat(const FormationProtocol::FormationInfoVO& info)
{
    if (m_nFormatType != kFormatAlterArena) return;
    FormatVsCompArena* pEditor = dynamic_cast<FormatVsCompArena*>(m_pEditor);
    CCAssert(pEditor, "pFormatArena");
    if (pEditor) pEditor->onRespDefenseFormat(info);
}
