#pragma once

// The scripted world's mail (module 18): a system box (a notice, a mail with crystals and an item, a pet
// reward) and a private box (one unread mail from a friend), the recent visitors the writing board asks
// for, and every sent, read or drawn mail accepted. The mail records are written here field by field, as
// the server writes them.

#include <functional>
#include <string>
#include <vector>

#include "support/ScriptedGameServer.h"

namespace testsupport {

struct MailReward
{
    int type;
    int count;
    int id;
};

// One mail as module 18 sends it; times in milliseconds since 1970 UTC.
struct ScriptedMail
{
    explicit ScriptedMail(long long llId, long long llSenderId = 0, const std::string& strSenderName = "",
                          signed char cThemeId = 0)
        : id(llId), senderId(llSenderId), senderName(strSenderName), themeId(cThemeId)
    {
    }

    long long id;
    long long senderId;
    std::string senderName;
    signed char themeId;
    signed char state = 0;
    std::vector<MailReward> rewards;
    std::string theme = "A theme";
    std::string content = "Some words";
    // 2027-03-01 12:00 UTC, valid for a week.
    long long sent = 1803902400000LL;
    long long expires = 1803902400000LL + 7 * 24LL * 60 * 60 * 1000;
    int heroId = 0;
    int star = 0;
    int qualityIdentity = 0;
};

// A list of mails: the count, then each record.
Bytes mailListBody(const std::vector<ScriptedMail>& mails);

// The scripted boxes, sent the given milliseconds.
std::vector<ScriptedMail> scriptedSystemMails(long long sentMilliseconds);
std::vector<ScriptedMail> scriptedPrivateMails(long long sentMilliseconds);
// The scripted mail with goods, which the mail scenario draws.
const long long kScriptedGoodsMail = 900002;

void scriptMail(ScriptedGameServer& server,
                const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport
