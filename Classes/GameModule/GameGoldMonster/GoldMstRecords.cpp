#include "GameModule/GameGoldMonster/GoldMstRecords.h"
