#ifndef ENGINE_SIMPLEAUDIOENGINE_H
#define ENGINE_SIMPLEAUDIOENGINE_H

// Umbrella header of the audio engine (namespace CocosDenshion).

#include "CDSimpleAudioEngine.h"

#endif
