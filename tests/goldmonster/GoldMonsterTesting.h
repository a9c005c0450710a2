#pragma once

// What several gold-monster suites share: the server's time they start at and a recorder of the hooks
// the screens post.

#include <string>
#include <vector>

#include "GameGuider/GameNotify.h"
#include "support/PostedHooks.h"

namespace goldmonstertest {

// The server's time in seconds at the start of a test.
const long kServerNow = 1772668800;

// Each hook posted, by its name (the game world's recorder).
using testsupport::PostedHooks;

}  // namespace goldmonstertest
