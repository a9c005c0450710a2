/*
 * Holds one notice and answers when it may play and when it is finished. An element gets its
 * content either by copying a server notice or by filling the placeholders of a template with a
 * player event's parameters. The time checks then compare those fields with the server clock,
 * which counts seconds, while start and end are in milliseconds.
 */
#include "SharedModule/GameMainUI/NoticeElement.h"

#include <algorithm>
#include <vector>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameData/MarkupText.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "SharedModule/RecordLookup.h"

namespace {

// Indexed by quality minus 1, so the order is quality 1 to 5.
const char* const kQualityPrefixes[] = {
    "[c:0xd9d9d9 s:24 ]", "[c:0x6cbf43 s:24 ]", "[c:0x3399cc s:24 ]", "[c:0xe545e5 s:24 ]", "[c:0xf2b230 s:24 ]",
};
const char* const kMarkupEnd = "[#:b]";

long long serverSecondsNow()
{
    return Singleton<Clock>::instance()->getServerUtcTimeNow();
}

// Where the template's "{...}" placeholders stand, as (open, close) positions; "\{" is no placeholder.
std::vector<std::pair<std::size_t, std::size_t>> findPlaceholders(const std::string& strText)
{
    // For "a{0}b{1}" the result is (1,3) and (5,7); an opening brace without a closing one ends
    // the search.
    std::vector<std::pair<std::size_t, std::size_t>> places;
    std::size_t nFrom = 0;
    while (true) {
        const std::size_t nOpen = strText.find('{', nFrom);
        if (nOpen == std::string::npos) break;
        if (nOpen >= 1 && strText[nOpen - 1] == '\\') {
            nFrom = nOpen + 1;
            continue;
        }
        const std::size_t nClose = strText.find('}', nOpen + 1);
        if (nClose == std::string::npos) break;
        places.push_back(std::make_pair(nOpen, nClose));
        nFrom = nClose + 1;
    }
    return places;
}

}  // namespace

NoticeElement* NoticeElement::create()
{
    return createKept(new NoticeElement());
}

bool NoticeElement::init()
{
    return true;
}

void NoticeElement::fillFromNotice(const NoticeProtocol::NoticeVO& notice)
{
    m_nReadable = 1;
    m_llEndTime = notice.endTime;
    m_llNoticeId = notice.noticeId;
    m_nIntervalTime = notice.intervalTime;
    m_strMessage = notice.message;
    m_nPriority = notice.priority;
    m_llStartTime = notice.startTime;
    m_strTitle = notice.title;
    m_nNoticeType = notice.noticeType;
}

bool NoticeElement::parsePlayerEventNotice(int nId, const NoticeProtocol::PlayerEventNoticeVO& event)
{
    NotableNoticeConfigVo* pTemplate = findGameRecord<NotableNoticeConfigVo>(NotableNoticeConfig, event.notableId);
    // Tested before a field is written, so a rejected element keeps its defaults.
    if (!pTemplate) {
        cocos2d::CCLog("%s id = %d: no template; the player event is dropped", NotableNoticeConfig, event.notableId);
        return false;
    }
    m_nReadable = 1;
    m_llNoticeId = nId;
    m_nNoticeType = kNoticeLight;
    m_nPriority = pTemplate->getPriority();
    std::string strMessage = pTemplate->getContents();
    // The text between the braces is not read: parameters go by position, so in "{1} beats {0}"
    // the first parameter lands on "{1}".
    const auto places = findPlaceholders(strMessage);
    // Last to first, so earlier positions stay valid; placeholders beyond the parameters stay as written.
    for (std::size_t i = std::min(places.size(), event.params.size()); i-- > 0;) {
        std::string strParam;
        parseParamString(strParam, event.params[i]);
        // The + 1 takes in the closing brace: (1,3) replaces three characters.
        strMessage.replace(places[i].first, places[i].second - places[i].first + 1, strParam);
    }
    m_strMessage = strMessage;
    return true;
}

void NoticeElement::parseParamString(std::string& strOut, const std::string& strParam)
{
    Utils::StringDeque pieces;
    Utils::split(strParam, "#", pieces, true);
    if (pieces.size() != 2) {
        strOut = MarkupText::plain(strParam);
        return;
    }
    // Clamping keeps the table index within 0 to 4: quality 7 is shown as 5, and 0 as 1.
    const int nQuality = std::max(1, std::min(5, Utils::converToInt(pieces[0])));
    strOut = std::string(kQualityPrefixes[nQuality - 1]) + MarkupText::plain(pieces[1]) + kMarkupEnd;
}

bool NoticeElement::checkActivityNoticeAvailable() const
{
    const long long llNow = serverSecondsNow();
    // Both ends count, and the division drops the milliseconds: an end of 10999 still holds during
    // second 10.
    return m_llStartTime / 1000 <= llNow && llNow <= m_llEndTime / 1000;
}

bool NoticeElement::checkNoticeAvailable() const
{
    return m_llLastPlayTime == 0 || serverSecondsNow() - m_llLastPlayTime >= m_nIntervalTime;
}

bool NoticeElement::checkNoticeOutOfDate() const
{
    if (m_nNoticeType != kNoticeLight) return true;
    // Player events leave the interval at 0, so they end here after one play.
    if (m_nIntervalTime < 1) return true;
    return serverSecondsNow() >= m_llEndTime / 1000;
}
