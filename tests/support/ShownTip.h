#ifndef TESTS_SUPPORT_SHOWNTIP_H
#define TESTS_SUPPORT_SHOWNTIP_H

#include <string>

namespace testsupport {
// The text of the floating tip the board controller shows; "" when none is on show.
std::string shownTipText();
}  // namespace testsupport

#endif
