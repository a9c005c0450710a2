#pragma once

#include <string>
#include <vector>

#include "support/Settings.h"

using testsupport::setSetting;
using testsupport::setting;

// The lines of the analytics event file so far.
std::vector<std::string> analyticsLines();
