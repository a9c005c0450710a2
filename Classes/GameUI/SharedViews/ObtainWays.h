#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_OBTAINWAYS_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_OBTAINWAYS_H

#include <string>
#include <vector>

class PositionVo;

// How a soul stone or a hero can be got: the kind of an obtain-way entry of "ItemConfig" and "PetConfig".
enum EnumSoulStoneGetWay
{
    kGetWayNone = 0,
    kGetWayPosition = 1,
    kGetWayHonor = 2,
    kGetWayGoldMst = 3,
    kGetWayJade = 4,
    kGetWayTimeTroop = 5,
    kGetWayTask = 6,
    kGetWayDraw = 7,
    kGetWayDrawExchange = 8,
};

// What the obtain-way rows of the hero sheet and of the source dialog share.
namespace ObtainWays {
struct Row
{
    int nKind;
    int nPositionId;
};

// The title text key of a kind that is no stage; null for a stage or an unknown kind.
const char* titleKey(int nKind);
// The title of a kind that is no stage ("" for an unknown kind).
std::string titleOf(int nKind);
// A stage's number and its map type ("" for a type without a text).
std::string stageTitle(const PositionVo& position);
// The stage record of an id; null, logged with the table and the id for the owner, when there is none.
PositionVo* findStage(int nPositionId, const char* pszOwner);
// The rows of a get-way list: entries joined by "#", each a kind alone or "kind_id|id|..."; an entry of
// more than two "_" pieces gives one row with id 0; empty pieces are skipped at every level.
std::vector<Row> parseList(const std::string& strList);

// The screens the ways lead to: the honour exchange, the jade exchange, the draw exchange, and the gold
// monster's evil-monster list entered from a get-way (with no evil-monster screen on top).
void openHonorShop();
void openJadeShop();
void openDrawExchangeShop();
void openGoldMonsterList();
}  // namespace ObtainWays

#endif
