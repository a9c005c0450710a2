#ifndef TESTS_DATA_SAMPLEWORLDRULES_H
#define TESTS_DATA_SAMPLEWORLDRULES_H

#include <vector>

#include "GameData/RecordField.h"

// The column rules of the shipped tables that no record class of the build states yet. A record class
// that reads a column states its kind itself; a rule here for such a column is reported as a second copy,
// so each rule exists once and moves into its class when the class is built.
struct ColumnKindRule
{
    const char* m_pszTable;
    const char* m_pszColumn;
    RecordField::Kind m_kind;
};

// How a column names rows of another table.
enum ReferenceShape
{
    // One id: an integer, or text holding one decimal id.
    kRefId,
    // Like kRefId, where 0 and -1 stand for none.
    kRefOptionalId,
    // Ids separated by "|", "_" or ",".
    kRefIdList,
    // Entries separated by "|", parts by "_"; the first part is an id, the second a count above 0.
    kRefCostList,
    // Entries separated by "|", of a money kind (2 gold, 3 crystal) and an amount above 0.
    kRefMoneyList,
    // Entries separated by "|", of a resource kind shown by an item row (Rewards) and an amount above 0.
    kRefResourceList,
    // Entries separated by "|", each a grid site (11 to 33, row and column 1 to 3) and a monster id.
    kRefFormation,
    // A reward row: a reward kind in m_pszAuxColumn and this column's detail ("id" or "id_extra").
    kRefRewardRow,
    // A lottery reward: kind 0 item, 1 equipment or 14 hero in m_pszAuxColumn, this column a bare id.
    kRefLotteryReward,
    // Sign-in rewards: entries separated by "|"; kind, id and count, or kind and count.
    kRefSignInRewards,
    // Entries separated by "|", of a goods type (0 item, 1 equipment) and its id.
    kRefGoodsList,
    // A stage id when the moment in m_pszAuxColumn is before a stage fight (3) or after a win (4); the
    // other moments carry values of their own.
    kRefStageTrigger,
};

struct ReferenceRule
{
    const char* m_pszTable;
    const char* m_pszColumn;
    ReferenceShape m_shape;
    // The table the ids name; for reward shapes the kinds say the table.
    const char* m_pszTarget;
    // The kind column of the reward shapes.
    const char* m_pszAuxColumn;
};

const std::vector<ColumnKindRule>& getSampleWorldKindRules();
const std::vector<ReferenceRule>& getSampleWorldReferenceRules();

#endif
