/*
 * Runs the arena version of the pre-fight editor: it draws the opponent's formation when the
 * formation module answers, and takes a challenge from the fight button to the battle. The button
 * sends m_llPositionId and m_nRank; backFightArena receives the answer and starts the fight, shows
 * a tip, or prompts with a new rank, and a confirmed prompt sends the challenge again. Arena
 * answers are heard only between onEnter and onExit. Touch begin and touch end share
 * m_touchBeganPoint, because an end is judged by where it started as well.
 */
#include "GameUI/SharedViews/Formation/FormatVsCompArena.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/SharedViews/Formation/FormatPlayerEnemyArea.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/SharedViews/Formation/FormationEditorShared.h"

FormatVsCompArena::FormatVsCompArena() = default;

FormatVsCompArena::~FormatVsCompArena()
{
    CC_SAFE_RELEASE(m_pPlayerEnemyArea);
}

bool FormatVsCompArena::init()
{
    if (!SiteFormatComponent::init()) return false;
    m_pBoxTiliCost->setVisible(false);
    return true;
}

void FormatVsCompArena::initFormatEnemyArea()
{
    m_pPlayerEnemyArea = FormatPlayerEnemyArea::create(m_pBoxFormationEnemy);
    // This reference belongs to the editor and is given back by the destructor, which also copes
    // with a grid that was never created.
    m_pPlayerEnemyArea->retain();
}

void FormatVsCompArena::onEnter()
{
    SiteFormatComponent::onEnter();
    formationEditorSource().listenArenaEvents(this);
}

void FormatVsCompArena::onExit()
{
    // Undoes onEnter in reverse order. The source is handed a bare pointer to this editor, so it
    // must stop before the editor leaves the screen.
    formationEditorSource().stopArenaEvents(this);
    SiteFormatComponent::onExit();
}

void FormatVsCompArena::onRespOtherFormat(const FormationProtocol::FormationInfoVO& info)
{
    showOpponent(info);
}

void FormatVsCompArena::onRespDefenseFormat(const FormationProtocol::FormationInfoVO& info)
{
    showOpponent(info);
}

void FormatVsCompArena::showOpponent(const FormationProtocol::FormationInfoVO& info)
{
    IFormationEditorSource& source = formationEditorSource();
    // The grid receives a bare pointer, so the member has to own the record for as long as the
    // grid shows it. A later answer, of either kind, replaces the record and then the grid's
    // pointer.
    m_pOpponent = source.readFormation(info);
    if (m_pPlayerEnemyArea) m_pPlayerEnemyArea->setFormationEnemyDetail(m_pOpponent.get());
    setEnemyPowerText(Utils::convertToString(source.otherFormationPower()));
}

void FormatVsCompArena::enemyAreaPlayAttackAction()
{
    // A site is played once: with 5 stored, the first call marks for site 5 and stores 0, and a
    // second call returns here. Without a grid the stored site is kept.
    if (m_nLastUpdatePos == 0 || !m_pPlayerEnemyArea) return;
    m_pPlayerEnemyArea->playAttackActionByPos(m_nLastUpdatePos);
    m_nLastUpdatePos = 0;
}

void FormatVsCompArena::enemyAreaStopAttackAction()
{
    if (m_pPlayerEnemyArea) m_pPlayerEnemyArea->stopAttackAction();
}

void FormatVsCompArena::onBtnFightClick()
{
    GameNotify::postNotification(GuideEvent::SiteFormatComponent_onBtnFightClick_ArenaChallenge, nullptr,
                                 nullptr);
    Sound::playClick();
    formationEditorSource().challengeArenaPlayer(m_llPositionId, m_nRank);
}

void FormatVsCompArena::backFightArena(const int& nCode)
{
    CCLog("Arena Format Fight!");
    if (nCode == 0) {
        formationEditorSource().startArenaFight();
        return;
    }
    // An answer equal to the rank just sent is no move on the ladder, so it is shown as a tip like
    // the negative codes.
    if (nCode < 0 || nCode == m_nRank) {
        Singleton<TipsManager>::instance()->showNetOptTip(Module_Arena, nCode, -1);
        return;
    }
    // The opponent moved on the ladder since the player looked: ask before fighting at the new rank.
    LocalString* pTexts = Singleton<LocalString>::instance();
    ArenaAlertBoard* pAlert = new ArenaAlertBoard();
    // Autorelease comes before init so that the early return on a failed init does not leak the
    // board; m_nRank then keeps its old value.
    pAlert->autorelease();
    if (!pAlert->init()) return;
    pAlert->setBtnCancelTitle(pTexts->getStringByKey("7_cancelText"));
    pAlert->setBtnOKTitle(pTexts->getStringByKey("7_confirm"));
    // A smaller number is a better rank. With m_nRank 12, an answer of 9 picks the ranking-up text
    // and 15 the ranking-down text.
    const std::string strContent = nCode < m_nRank ? pTexts->replaceString("7_ArenaRankingUp", nCode)
                                                   : pTexts->replaceString("7_ArenaRankingDown", nCode);
    pAlert->setContentText(strContent.c_str(), nullptr);
    pAlert->setDelegate(this);
    pAlert->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    // Stored only after the text was chosen, since that choice compares with the old rank. The
    // confirmation, or a later press of the fight button, then challenges at the new one.
    m_nRank = nCode;
}

void FormatVsCompArena::onArenaAlert(ArenaAlertBoard*, bool bConfirmed)
{
    if (bConfirmed) formationEditorSource().challengeArenaPlayer(m_llPositionId, m_nRank);
}

bool FormatVsCompArena::touchBeganAt(const CCPoint& point)
{
    m_touchBeganPoint = point;
    if (!FormationEditorShared::isIn(getRootUIWidget(), point)) return false;
    if (FormationEditorShared::isIn(m_pBoxFormationSelf, point)) {
        // With nothing held, the touch is claimed only if the grid reports a hit; with a unit
        // held, the whole box takes it.
        if (m_nFormatState == kSiteStateNone)
            return m_pFormationSelfArea && m_pFormationSelfArea->isHitOnAreaBegan(point);
        return true;
    }
    if (FormationEditorShared::isIn(m_pBoxFormationEnemy, point) || FormationEditorShared::isIn(m_pBoxPetTouch, point)) return true;
    // Elsewhere on the root a touch matters only while a unit is held, so that its end can still
    // act on that unit.
    return m_nFormatState != kSiteStateNone;
}

void FormatVsCompArena::touchEndedAt(const CCPoint& point)
{
    // Copied first because resetFormatState sets the member back to zero.
    const CCPoint began = m_touchBeganPoint;
    if (!FormationEditorShared::isIn(getRootUIWidget(), point)) {
        resetFormatState();
        return;
    }
    if (FormationEditorShared::isIn(m_pBoxFormationSelf, point) && FormationEditorShared::isIn(m_pBoxFormationSelf, began)) {
        if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnArea(point);
        return;
    }
    if (FormationEditorShared::isIn(m_pBoxFormationEnemy, point) && FormationEditorShared::isIn(m_pBoxFormationEnemy, began)) {
        // A tap on the enemy grid first lets go of a held unit; only with nothing held does it
        // reach the opponent's cells.
        if (m_nFormatState == kSiteStateSelected)
            resetFormatState();
        else if (m_nFormatState == kSiteStateNone && m_pPlayerEnemyArea)
            m_pPlayerEnemyArea->isHitOnArea(point);
        return;
    }
    // Drags from the pet list end through the list's own events.
    if (FormationEditorShared::isIn(m_pBoxPetTouch, began)) return;
    onTouchMoveHandleUnloadFormat();
    if (m_nTargetType == kUnitRole) resetFormatState();
}
