#include "GameGuider/GameGuider.h"

#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "GameData/DataRowRecord.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleDefaultsKey.h"
#include "GameModule/GameRole/RoleManager.h"

void GameGuider::startGuider()
{
    if (m_bStarted) return;
    m_bStarted = true;
    m_nStartStep = readStoredStep();
}

int GameGuider::readStoredStep()
{
    const long long llPlayerId =
        Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    const std::string strKey = makeRoleDefaultsKey(llPlayerId, kGuiderStepKeySuffix);
    return cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey(strKey.c_str(), kFirstStep);
}

namespace {

const char* const kTrackStepKey = "trackStep";

// The begin text of the step's row; null, logged, when the step is done already or has no row.
bool trackedStepText(int nStep, std::string& strText)
{
    if (cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey(kTrackStepKey, 0) >= nStep)
        return false;
    DataRowRecord* pRow = dynamic_cast<DataRowRecord*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(GuideGroupConfig, nStep));
    if (!pRow) return false;
    strText = pRow->getStringField("beginDesc");
    return true;
}

}  // namespace

void GameGuider::trackBeginStep(int nStep)
{
    std::string strText;
    if (trackedStepText(nStep, strText)) Singleton<DataAnalysisManager>::instance()->trackTaskBegin(strText);
}

void GameGuider::trackEndStep(int nStep)
{
    std::string strText;
    if (!trackedStepText(nStep, strText)) return;
    Singleton<DataAnalysisManager>::instance()->trackTaskCompleted(strText);
    cocos2d::CCUserDefault::sharedUserDefault()->setIntegerForKey(kTrackStepKey, nStep);
}
