#ifndef GAMEMODULE_GAMEBATTELSPACE_CONDITIONMODEL_H
#define GAMEMODULE_GAMEBATTELSPACE_CONDITIONMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "ConditionConfig": when a game system opens for the player.
class ConditionVo : public cocos2d::CCObject
{
public:
    explicit ConditionVo(const RecordRow& row) { readFields(row); }

    // The lower bound of the level range; 999 (never) when the level text gives no number.
    int getMinLevel() const;
    // The level range, both bounds included. A text with one part has no upper bound. False (logged)
    // when the text gives no usable bounds.
    bool getLevelRange(int& nLower, int& nUpper) const;

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strModule, Module, "module"),
                  // True: level range and VIP level must both be met; false: either is enough.
                  (bool, m_bType, Type, "type"),
                  // Lower and upper level joined by "_".
                  (TableText, m_strLevel, Level, "level"),
                  (int, m_nVipLevel, VipLevel, "vipLevel"),
                  (int, m_nImage, Image, "image"),
                  // 1 or more: announced by the new-system board when it opens.
                  (int, m_nOrder, Order, "order"),
                  // The arena guide's level window on record 12: lower and upper level joined by "_".
                  (std::string, m_strGuider, Guider, "guider"),
                  // Order and index of the system's button on the module button bar; 0 for none.
                  (int, m_nPosOrder, PosOrder, "posOrder"),
                  (int, m_nPosIndex, PosIndex, "posIndex"))
    virtual void setGuider(const std::string& strGuider) { m_strGuider = strGuider; }
};

// The "ConditionConfig" ids of the systems that several features ask about.
namespace SystemId {
enum
{
    kTalent = 46,
    kLoopTask = 48,
};
}  // namespace SystemId

// The opening rules that the login checks, the battle hub, the new-system board and the module button
// bar apply to ConditionVo rows.
namespace ConditionRule {
bool isSystemOpen(const ConditionVo& condition, int nLevel, int nVipLevel);
// The same for the role's level (2006) and VIP level (2016); false (logged) for an id without a row.
bool isSystemOpenById(int nConditionId);
// Announced by the new-system board on reaching this level.
bool isNewSystemAtLevel(const ConditionVo& condition, int nLevel);
// Whether the row names a button of the module button bar: a level text with both bounds, a button
// index and an order.
bool namesBarButton(const ConditionVo& condition);
// Whether the module button bar shows the row's button at this level (upper bound and VIP level are
// not consulted there).
bool showsBarButton(const ConditionVo& condition, int nLevel);
}  // namespace ConditionRule

// Registers the record classes of the unlock conditions with the record factory.
void registerBattlespaceRecordClasses();

#endif
