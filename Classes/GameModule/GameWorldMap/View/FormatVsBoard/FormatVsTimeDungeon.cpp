/*
 * Splits the start of a dungeon fight in two: the button sends a request with the stage id, and
 * backTimeDungeonFight() starts the battle later. That event arrives only while the editor is on
 * stage, as it registers in onEnter() and unregisters in onExit().
 */
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatVsTimeDungeon.h"

#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/MonsterFormatText.h"
#include "UIWidget.h"

void FormatVsTimeDungeon::onEnter()
{
    Singleton<TimeDungeonManager>::instance()->m_timeDungeonEvents.addNotifyInterface(this, true);
    SiteFormatComponent::onEnter();
}

void FormatVsTimeDungeon::onExit()
{
    Singleton<TimeDungeonManager>::instance()->m_timeDungeonEvents.removeNotifyInterface(this);
    SiteFormatComponent::onExit();
    if (m_pBoxTiliCost) m_pBoxTiliCost->setVisible(true);
}

void FormatVsTimeDungeon::setFormatDetailStr(const std::string& strFormat)
{
    MonsterFormatText::showOnEditor(this, strFormat);
}

void FormatVsTimeDungeon::onBtnFightClick()
{
    Sound::playClick();
    // The id must have been set by then; it is 0 until setTimeDungeonId() is called.
    Singleton<TimeDungeonManager>::instance()->reqSendFight(m_nTimeDungeonId);
}

void FormatVsTimeDungeon::backTimeDungeonFight()
{
    Singleton<PlayFightMode>::instance()->startFight(FightManager::FightTypeTimeDungeon);
}
