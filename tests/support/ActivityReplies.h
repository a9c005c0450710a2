#ifndef TESTS_SUPPORT_ACTIVITYREPLIES_H
#define TESTS_SUPPORT_ACTIVITYREPLIES_H

#include <map>
#include <string>

#include "support/Hex.h"

namespace testsupport {
// The scripted role's sign-in calendar: group 1 of "SignInConfig", three days signed this month, not yet
// today.
const int kScriptedSignInGroup = 1;
const int kScriptedSignInCount = 3;
const int kScriptedSignInToday = 0;

// The attributes reply of the scripted role (roleAttributesReply) with its sign-in at the count and
// today's state given, and its text of guides passed (each id followed by "_").
Bytes roleAttributesReply(long long serverMilliseconds, int level, const std::string& roleName, int gold,
                          int vipLevel, int signInCount, int signInToday, const std::string& guidesPassed = "");
// The same with the values given by key in place of the scripted ones (the role's level 2006, gold 1800,
// VIP level 2016, sign-in 1020 and 1021, ...) and the king's talents (1035, "type_level" joined by "|").
Bytes roleAttributesReply(long long serverMilliseconds, const std::string& roleName, const std::string& guidesPassed,
                          const std::map<int, int>& values, const std::string& kingTalents = "");
// The notice module's push of the feast's activity notice alone (command 101): row 7 of
// "ActivityIconConfig", its list title and its page title.
Bytes activityNoticePush(long long serverMilliseconds);
}  // namespace testsupport

#endif
