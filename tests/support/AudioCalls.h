#pragma once

#include <string>

// How many sound calls since the last look start with the call's name and mention the file; the engine's
// call log is emptied, so the next look sees only what came after.
int takeAudioCalls(const std::string& strCall, const std::string& strFile);
