/*
 * Adds typed reads by integer key to the role's attribute record, and registers the row class of
 * the role levels with the record factory.
 */
#include "SharedModule/GameRole/RoleDataModel.h"

#include "GameData/DataRecordFactory.h"

RoleDataEntry::RoleDataEntry() : DataEntry(""), m_llOwnerId(0), m_nOwnerValue(0) {}

RoleDataEntry::~RoleDataEntry() {}

int RoleDataEntry::getIntAttribute(int nKey, int nDefault) const
{
    return KeyValue::intValue(valueForKey(nKey), nDefault);
}

long long RoleDataEntry::getLongAttribute(int nKey, long long llDefault) const
{
    return KeyValue::longlongValue(valueForKey(nKey), llDefault);
}

void registerRoleRecordClasses()
{
    DATA_RECORD_CLASSES(UpgradeConfigVo);
}
