#include "SharedModule/GameTask/TaskConfigModel.h"
