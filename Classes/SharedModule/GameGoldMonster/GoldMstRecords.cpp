#include "SharedModule/GameGoldMonster/GoldMstRecords.h"
