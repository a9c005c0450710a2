/*
 * Builds the task reward records and answers drop lookups from them. A drop row reads its fields
 * and at once splits its filter text into a job and a king, so lookups copy ready values. A filter
 * piece that can't be read is logged and skipped, and the row keeps the rest.
 */
#include "GameModule/GameTask/TaskModel.h"

#include "GameData/TableNames.h"
#include "SharedModule/GameReward/RewardTables.h"
#include "SharedModule/GameTask/TaskConfigModel.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "SharedModule/RecordLookup.h"
#include "SharedModule/RecordText.h"

TaskDropConfigVo::TaskDropConfigVo(const RecordRow& row)
    : m_nJob(-1),
      m_nConHeroId(0)
{
    readFields(row);
    // Must follow readFields, which fills the filter text parsed here.
    updateTaskCondition();
}

void TaskDropConfigVo::updateTaskCondition()
{
    // Reset first, so a repeated call keeps nothing of an earlier filter.
    m_nJob = -1;
    m_nConHeroId = 0;
    if (m_strFilterCondition.empty()) return;

    Utils::StringDeque pieces;
    Utils::split(m_strFilterCondition, "|", pieces, true);
    for (const std::string& strPiece : pieces) {
        Utils::StringDeque parts;
        Utils::split(strPiece, "_", parts, true);
        int nType = 0;
        int nValue = 0;
        if (parts.size() < 2 || !RecordText::readInt(parts[0], nType) ||
            !RecordText::readInt(parts[1], nValue)) {
            cocos2d::CCLog("TaskDropConfig id = %d: filter piece \"%s\" is not a type and a value; ignored",
                           m_nId, strPiece.c_str());
            continue;
        }
        // "2_3|1_40" gives job 3 and king 40; other types are passed over without a log.
        if (nType == 2)
            m_nJob = nValue;
        else if (nType == 1)
            m_nConHeroId = nValue;
    }
}

void registerTaskRecordClasses()
{
    DATA_RECORD_CLASSES(LoopTaskRwdConfigVo, LoopTaskStageConfigVo, TaskDropConfigVo, TaskConfig,
                        NotableNoticeConfigVo, SignInConfigVo);
}

bool RewardTables::taskDrop(int nDropId, RewardDropRow& row)
{
    TaskDropConfigVo* pDrop = findGameRecord<TaskDropConfigVo>(TaskDropConfig, nDropId);
    // On false the caller's row is left untouched.
    if (!pDrop) return false;
    row.nRewardId = pDrop->getRewardId();
    row.strNum = pDrop->getNum();
    row.nConHeroId = pDrop->getConHeroId();
    row.nJob = pDrop->getJob();
    return true;
}
