#pragma once

// What several gold-monster suites share: the server's time they start at.

namespace goldmonstertest {

// The server's time in seconds at the start of a test.
const long kServerNow = 1772668800;

}  // namespace goldmonstertest
