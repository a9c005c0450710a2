#pragma once

#include <cstddef>

// Callers name the module by these ids.
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"

// Hands a received message that no reply handler took (every push, and every
// reply whose request had no callback) to the decoder of its module. `data` is
// the message from its command byte on, `length` its size; the caller keeps
// the buffer. The decoder reads the command from the message itself, so the
// `command` argument only names the message in the log of a dropped one.
// A module without a decoder drops the message with a log line. False when
// the message was dropped.
bool DoMessage(int moduleId, unsigned char command, const char* data, std::size_t length);
