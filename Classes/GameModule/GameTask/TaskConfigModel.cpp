#include "GameModule/GameTask/TaskConfigModel.h"
