#ifndef GAMEMODULE_GAMEACTIVITY_ACTIVITYENTRY_H
#define GAMEMODULE_GAMEACTIVITY_ACTIVITYENTRY_H

#include <string>

class NoticeElement;

// What an entry of the activity centre's list shows: its icon (a picture under the goods folder, without
// extension), its title in the list and its title over the notice page.
struct ActivityEntry
{
    // The entry id of the sign-in entry; any other id is a notice's.
    static constexpr long long kSignInEntry = -2;
    // An entry id of the activity row "3"; the list never adds it itself.
    static constexpr long long kActivityEntry = -1;
    // The icon of a notice whose title names no activity.
    static const char* const kDefaultImage;

    std::string strImage;
    std::string strTitle;
    std::string strPageTitle;

    // The entry of that id. A notice's title is the server's: "icon$$title" takes the icon of the
    // "ActivityIconConfig" row the first part names, "icon$$list title$$page title" gives the page a title
    // of its own; a title without "$$", or whose first part names no row (logged), shows the default icon.
    // A notice the notice manager no longer holds shows nothing.
    static ActivityEntry ofId(long long llEntryId);
    static ActivityEntry ofNotice(const NoticeElement* pNotice);
};

#endif
