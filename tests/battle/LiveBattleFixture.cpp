/*
 * Runs a whole live battle for a test by playing the server's part. The constructor prepares the
 * role, the selected stage and the sound and story flags, and the destructor ends the battle
 * before the world goes. Requests of the client land in the recording sink, where lastRequest
 * finds them and reply answers them, while pushRound delivers rounds that nobody asked for. The
 * usual order is enterStageBattle, then a choice by tapSkill, replyChoice and pushRound, with
 * frames run in between.
 */
#include "LiveBattleFixture.h"

#include <typeinfo>

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "CoreUI/UIFace.h"
#include "GameCache/ArmatureCache.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameDrama/View/DramaBoard.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameFight/View/ResultBoard.h"
#include "GameModule/GameFight/View/SkillButton.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameScene/TouchModel.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "SimpleAudioEngine.h"
#include "support/GameWorld.h"
#include "support/StageBattle.h"

USING_NS_CC;
using testsupport::Bytes;

LiveBattleFixture::LiveBattleFixture(bool bRecordRequests) : m_world(true)
{
    // Without recording the pointer stays null: the two request queries below allow for that, but
    // sink() and everything that replies need it set.
    if (bRecordRequests) m_pSink.reset(new testsupport::RecordingRequestSink());
    Singleton<GameNotify>::instance()->addNotifyInterface(&m_notes);
    // The scripted role: level 20, king 10101 at quality step 1, arena rank 120, in a battle.
    testsupport::updateOwnAttributes(
        {{2020, 10101}, {1030, 1}, {2006, 20}, {1005, 10002}, {1026, 120}, {2002, 1}});
    // Logged in at this level: no system is new since.
    Singleton<LoginManager>::instance()->setFirstLoginLevel(20);
    Singleton<SoundManager>::instance()->setTurnOnMusic(true);
    Singleton<SoundManager>::instance()->setTurnOnEffect(true);
    MapManager* pMap = Singleton<MapManager>::instance();
    PositionElementVo* pStage = PositionElementVo::create();
    pStage->setSelectPositon(pMap->getPositionById(testsupport::kStageBattleStage));
    // Automatic choice is refused on a map stage with two stars, so the stage gets three.
    pStage->m_nStar = 3;
    pMap->setSelectPositonElement(pStage);
    pMap->setSelectPositon(pStage->getSelectPositon());
    // The mode is a singleton, so its flag is set outright to let each test begin with manual
    // choice.
    mode()->setAutoMode(false);
    // The arena page of a result board comes to the module's listener.
    Singleton<ArenaManager>::instance()->startRun();
    // The sample stage's stories count as seen; the story tests clear the flags.
    setStoriesSeen(true);
}

void LiveBattleFixture::setStoriesSeen(bool bSeen)
{
    for (int nKind : {kDramaBeforeFight, kDramaAfterWin}) {
        // The key joins the role, the stage and the kind of story. 10002 is the number that the
        // constructor gives the role as attribute 1005.
        const std::string strKey = DramaBoard::seenFlagKey(10002, static_cast<int>(testsupport::kStageBattleStage), nKind);
        CCUserDefault::sharedUserDefault()->setBoolForKey(strKey.c_str(), bSeen);
    }
}

LiveBattleFixture::~LiveBattleFixture()
{
    // The notes are taken off first, so the battle ended below can no longer notify them.
    Singleton<GameNotify>::instance()->removeNotifyInterface(&m_notes);
    // A battle left running ends here, telling nobody, before its scenes go.
    manager()->existFight();
    // A countdown stopped with seconds left completes on the next frame, and its scheduler lets go of it
    // on the frame after: both hold the mode until then.
    m_world.runFrames(2);
}

PlayFightMode* LiveBattleFixture::mode()
{
    return Singleton<PlayFightMode>::instance();
}

SkillOptBar* LiveBattleFixture::skillBar()
{
    return Singleton<UIFight>::instance()->getSkillOptBar();
}

int LiveBattleFixture::runUntil(const std::function<bool()>& condition, int nMax)
{
    // Both paths return the frame count, or -1 on a timeout. The traced one has to add the test
    // failure itself.
    if (!m_pTrace) return m_world.runUntil(condition, nMax);
    const int nFrames = m_pTrace->runUntil(harness(), condition, nMax);
    if (nFrames < 0) ADD_FAILURE() << "condition not met within " << nMax << " traced frames";
    return nFrames;
}

void LiveBattleFixture::runFrames(int nFrames)
{
    // Frames go one at a time, so that a trace set by the test records each of them.
    for (int i = 0; i < nFrames; ++i) {
        if (m_pTrace)
            m_pTrace->step(harness());
        else
            m_world.runFrames(1);
    }
}

int LiveBattleFixture::lastRequest(int nModule, int nMethod) const
{
    if (!m_pSink) return -1;
    const std::vector<testsupport::RecordedRequest>& requests = sink().requests();
    // Searched from the back, so the newest match wins: with the same request at 0 and 4 the
    // result is 4. The cast to int makes an empty list start at -1 and skip the loop.
    for (int i = static_cast<int>(requests.size()) - 1; i >= 0; --i)
        if (requests[i].module == nModule && requests[i].method == nMethod) return i;
    return -1;
}

int LiveBattleFixture::countRequests(int nModule, int nMethod) const
{
    int nCount = 0;
    if (!m_pSink) return 0;
    // Each comparison adds 1 when both numbers match and 0 otherwise.
    for (const testsupport::RecordedRequest& request : sink().requests())
        nCount += request.module == nModule && request.method == nMethod;
    return nCount;
}

void LiveBattleFixture::reply(int nModule, int nMethod, const Bytes& body)
{
    const int nIndex = lastRequest(nModule, nMethod);
    // A fatal assertion leaves only this method. The calling test runs on unless it checks for the
    // failure itself.
    ASSERT_GE(nIndex, 0) << "no request " << nModule << "." << nMethod;
    // The command byte comes before the body, and the method number has to fit in that one byte.
    Bytes message{static_cast<unsigned char>(nMethod)};
    message.insert(message.end(), body.begin(), body.end());
    sink().deliverReply(static_cast<size_t>(nIndex), message);
}

void LiveBattleFixture::startFight(FightManager::FightType eType)
{
    mode()->startFight(eType);
    // Waits on the recorded start request, so this works only with the recording sink.
    runUntil([this]() { return lastRequest(Module_Fight, 3) >= 0; }, 200);
}

void LiveBattleFixture::replyStart(const Bytes& body)
{
    reply(Module_Fight, 3, body);
}

void LiveBattleFixture::enterStageBattle()
{
    startFight(FightManager::FightTypeMapStage);
    replyStart(testsupport::stageBattleStartBody());
    // In automatic mode the choice goes out as the window opens.
    runUntil([this]() { return mode()->isWaitSelect() || countRequests(Module_Fight, 4) > 0; });
}

void LiveBattleFixture::replyChoice(int nCode)
{
    // The result code as one varint: 0, or 2 for the refusal the tests use.
    reply(Module_Fight, 4, Bytes{static_cast<unsigned char>(nCode)});
}

void LiveBattleFixture::pushRound(int nRound, int nEndMark)
{
    // A push answers no request, so it carries its own command byte and needs no index into the
    // recorded ones.
    Bytes message{static_cast<unsigned char>(testsupport::kPushFightEvent)};
    const Bytes body = testsupport::stageBattleRoundBody(nRound, nEndMark);
    message.insert(message.end(), body.begin(), body.end());
    testsupport::RecordingRequestSink::deliverPush(Module_Fight, message);
}

void LiveBattleFixture::tapSkill(int nSkillId)
{
    SkillOptBar* pBar = skillBar();
    ASSERT_NE(pBar, nullptr);
    SkillButton* pButton = pBar->getSkillButton(nSkillId);
    ASSERT_NE(pButton, nullptr) << "no button of skill " << nSkillId;
    ASSERT_NE(pBar->getDelegate(), nullptr);
    // The delegate is called directly, so touch handling and any check made there are passed by.
    pBar->getDelegate()->onSkillButtonSelected(pButton);
}

ResultBoard* LiveBattleFixture::resultBoard()
{
    // The controller may not exist yet, which counts as no board shown.
    UIController* pCtrl = Singleton<UIController>::peekInstance();
    if (!pCtrl) return nullptr;
    // The first result board in the controller's order is returned. Boards of other types fail the
    // cast and are passed over.
    for (UIBoard* pBoard : pCtrl->getShownBoards())
        if (ResultBoard* pResult = dynamic_cast<ResultBoard*>(pBoard)) return pResult;
    return nullptr;
}

bool LiveBattleFixture::isOnScene(const char* pszSceneClass)
{
    IGameScene* pScene = Singleton<GameController>::instance()->getRunScene();
    // Compilers decorate the type name differently, so the class name is searched for inside it. A
    // longer class name that contains the text matches as well.
    return pScene && std::string(typeid(*pScene).name()).find(pszSceneClass) != std::string::npos;
}
