#ifndef TESTS_SUPPORT_SHOWNTIP_H
#define TESTS_SUPPORT_SHOWNTIP_H

#include <string>

namespace testsupport {
// The text of the floating tip the board controller shows; "" when none is on show.
std::string shownTipText();
// The same, and the tip is taken off, so the next call sees only a tip shown after this one.
std::string takeShownTip();
}  // namespace testsupport

#endif
