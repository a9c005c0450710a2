/*
 * Reads role attributes by integer key, with the caller's default handed on to the KeyValue
 * conversion, and fills level records from the named columns of a table row. The record class has
 * to be registered through registerRoleRecordClasses.
 */
#include "GameModule/GameRole/RoleDataModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

RoleDataEntry::RoleDataEntry() : DataEntry(""), m_llOwnerId(0), m_nOwnerValue(0) {}

RoleDataEntry::~RoleDataEntry() {}

// The result of valueForKey goes on unchecked; the default is left to KeyValue::intValue to apply.
int RoleDataEntry::getIntAttribute(int nKey, int nDefault) const
{
    return KeyValue::intValue(valueForKey(nKey), nDefault);
}

long long RoleDataEntry::getLongAttribute(int nKey, long long llDefault) const
{
    return KeyValue::longlongValue(valueForKey(nKey), llDefault);
}

UpgradeConfigVo::UpgradeConfigVo(const RecordRow& row)
    : m_nLevel(RecordField::readInt(row, "level")),
      m_nExp(RecordField::readInt(row, "exp")),
      m_nFriendSize(RecordField::readInt(row, "friendSize")),
      m_nConsValueUpperLimit(RecordField::readInt(row, "consValueUpperLimit")),
      m_nAddConsValue(RecordField::readInt(row, "addConsValue")),
      m_nExchangeLuckyStoneLimit(RecordField::readInt(row, "exchangeLuckyStoneLimit"))
{
}

void registerRoleRecordClasses()
{
    DATA_RECORD_CLASSES(UpgradeConfigVo);
}
