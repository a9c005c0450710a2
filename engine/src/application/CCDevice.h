#ifndef ENGINE_APPLICATION_CCDEVICE_H
#define ENGINE_APPLICATION_CCDEVICE_H

// CCDevice lives beside the application.
#include "CCApplication.h"

#endif
