/*
 * Turns an entry id into the icon and titles the activity list shows. ofId sends the two fixed
 * negative ids to rows of ActivityIconConfig and any other id to the notice manager, whose notice
 * ofNotice splits at "$$". An entry that cannot be found comes back with empty strings.
 */
#include "GameModule/GameActivity/ActivityEntry.h"

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "GameModule/GameActivity/ActivityModel.h"
#include "SharedModule/GameMainUI/NoticeElement.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/RecordLookup.h"
#include "SharedModule/RecordText.h"

const char* const ActivityEntry::kDefaultImage = "item/sw1";

namespace {
const int kSignInRow = 1;
const int kActivityRow = 3;

ActivityEntry ofIconRow(int nRowId)
{
    ActivityEntry entry;
    if (ActivityIconConfigVo* pRow = findGameRecord<ActivityIconConfigVo>(ActivityIconConfig, nRowId)) {
        entry.strImage = pRow->getImage();
        entry.strTitle = pRow->getTitle();
        entry.strPageTitle = entry.strTitle;
    }
    return entry;
}
}  // namespace

ActivityEntry ActivityEntry::ofId(long long llEntryId)
{
    if (llEntryId == kSignInEntry) return ofIconRow(kSignInRow);
    if (llEntryId == kActivityEntry) return ofIconRow(kActivityRow);
    return ofNotice(Singleton<NoticeManager>::instance()->getNoticeEleById(llEntryId));
}

ActivityEntry ActivityEntry::ofNotice(const NoticeElement* pNotice)
{
    ActivityEntry entry;
    if (!pNotice) return entry;
    const std::string strTitle = pNotice->getTitle();
    Utils::StringDeque parts;
    Utils::split(strTitle, "$$", parts, true);
    entry.strImage = kDefaultImage;
    // The default icon is set before this return, so a notice without title parts still has a
    // picture.
    if (parts.empty()) return entry;
    // With two parts the last is also parts[1], so list and page share one title.
    entry.strPageTitle = parts.back();
    if (parts.size() == 1) {
        entry.strTitle = parts.front();
        return entry;
    }
    entry.strTitle = parts[1];
    int nRowId = 0;
    // A first part that does not read as a number skips the table lookup and ends in the same
    // logged fallback as an unknown row.
    ActivityIconConfigVo* pRow = RecordText::readInt(parts.front(), nRowId)
                                     ? findGameRecord<ActivityIconConfigVo>(ActivityIconConfig, nRowId)
                                     : nullptr;
    if (pRow)
        entry.strImage = pRow->getImage();
    else
        cocos2d::CCLog("Notice %lld: title \"%s\" names no %s row; the default icon is shown", pNotice->getNoticeId(),
                       strTitle.c_str(), ActivityIconConfig);
    return entry;
}
