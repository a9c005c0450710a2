#pragma once

// Deletes every singleton the login module reaches (managers, scenes, boards, the clock and the network
// controller), the login module first, so that the next test starts from fresh ones.
void destroyLoginSingletons();
