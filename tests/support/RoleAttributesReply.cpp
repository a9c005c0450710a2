// The attributes reply of the scripted role. Apart from the other replies: it reads the login module's
// list of role keys, and the network suites' support library holds no game module.

#include "support/ActivityReplies.h"
#include "support/ScriptedReplies.h"

#include <map>
#include <vector>

#include "GameModule/GameLogin/LoginManager.h"

namespace testsupport {

Bytes roleAttributesReply(long long serverMilliseconds, int level, const std::string& roleName, int gold, int vipLevel)
{
    return roleAttributesReply(serverMilliseconds, level, roleName, gold, vipLevel, kScriptedSignInCount,
                               kScriptedSignInToday);
}

Bytes roleAttributesReply(long long serverMilliseconds, int level, const std::string& roleName, int gold, int vipLevel,
                          int signInCount, int signInToday, const std::string& guidesPassed)
{
    return roleAttributesReply(serverMilliseconds, roleName, guidesPassed,
                               {{2006, level}, {1800, gold}, {2016, vipLevel}, {1020, signInCount}, {1021, signInToday}});
}

Bytes roleAttributesReply(long long serverMilliseconds, const std::string& roleName, const std::string& guidesPassed,
                          const std::map<int, int>& values, const std::string& kingTalents)
{
    std::vector<int> ints;
    std::vector<int> longs;
    std::vector<int> texts;
    for (int key : LoginManager::getRoleValueKeys()) {
        if (key == 1005 || key == 2024 || key == 2025 || key == 2026)
            longs.push_back(key);
        else if (key == 1002 || key == 1025 || key == 1035)
            texts.push_back(key);
        else
            ints.push_back(key);
    }
    // present; int values, long values, text values (each present, key, value); owner: present, id, kind
    ReplyBody body;
    body.int8(1).count(ints.size());
    for (int key : ints) {
        int value = 10;
        if (key == 2016) value = 0;
        if (key == 2007) value = kScriptedKingPower;
        if (key == 1028) value = 1;
        if (key == 1019) value = kScriptedSignInGroup;
        if (key == 1020) value = kScriptedSignInCount;
        if (key == 1021) value = kScriptedSignInToday;
        if (key == 2020) value = 1;  // the king of MstKingConfig
        // The king's first star and quality, which the king's tables have rows for.
        if (key == 2021 || key == 1030) value = 1;
        const auto given = values.find(key);
        if (given != values.end()) value = given->second;
        body.int8(1).int32(key).int32(value);
    }
    body.count(longs.size());
    for (int key : longs) body.int8(1).int32(key).int64(key == 1005 ? kScriptedRoleId : serverMilliseconds);
    body.count(texts.size());
    for (int key : texts) {
        const std::string strText = key == 1002 ? roleName : key == 1025 ? guidesPassed : kingTalents;
        body.int8(1).int32(key).string(strText);
    }
    return body.int8(1).int64(kScriptedRoleId).int32(0).bytes();
}

}  // namespace testsupport
