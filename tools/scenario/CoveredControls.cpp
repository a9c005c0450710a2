#include "CoveredControls.h"

namespace scenario {

namespace {

const CoveredControl kCovered[] = {
    {"*", "*", "the guide's touch restriction",
     "while the guide points at a control, it keeps every touch elsewhere from the screen"},
    {"*", "*", "InputFrame/InputFrame",
     "while the keyboard is up, the typing bar lies over the top of the screen and takes its touches"},
    {"EquipCtrl/EquipCtrlMainView", "tab_bg", "EquipCtrl/EquipCtrlMainView",
     "the ground of the tabs: the tabs lie on it and take the taps at its middle"},
    {"Shop/ExchangeBuyBoard", "img_input_bg", "Shop/ExchangeBuyBoard",
     "the ground of the count box: the text box on it takes the tap and brings the keyboard"},
    {"login2/CreateRole2", "img_input_bg", "login2/CreateRole2",
     "the plate of the name box: the text box on it takes the tap at its middle, the plate the taps at its rim; "
     "both bring the keyboard"},
    {"EquipCtrl/EquipCtrlRuleRemark", "box_content", "EquipCtrl/EquipCtrlRuleRemark",
     "the ground of the rules: the scrolling text on it takes the touch"},
    {"Activity/WeekLoginMainView", "WeekLoginRwdPanel", "",
     "the reward panel takes taps on its goods only; its middle lies between them"},
};

const IdleControl kIdle[] = {
    // Waiting for a state the worlds do not reach.
    {"Map/FormationInfoPanelAlter", "btn_pre_page_mstking", "the king pager turns only while another page lies that way"},
    {"Map/FormationInfoPanelAlter", "btn_next_page_mstking", "the king pager turns only while another page lies that way"},
    {"ArenaFormat/FormatCompDepense", "btn_pre_page_mstking", "the king pager turns only while another page lies that way"},
    {"ArenaFormat/FormatCompDepense", "btn_next_page_mstking", "the king pager turns only while another page lies that way"},
    {"Task/TaskContent", "btn_left_0", "the task pager turns only while another page lies that way"},
    {"Task/TaskContent", "btn_right_0", "the task pager turns only while another page lies that way"},
    {"MstKing/MstKingMainView", "ButtonRight", "the star arrow moves only while a higher star is within reach"},
    {"MstKing/MstKingMainView", "MstKingSkinComponent", "a star's head beyond the next star shows nothing yet"},
    {"BackPackBoard/SellItem", "btn_add", "the count is at its most already"},
    {"BackPackBoard/SellItem", "btn_max", "the count is at its most already"},
    {"BackPackBoard/UseItemGroupBoard", "btn_more", "the count is at its most already"},
    {"BackPackBoard/UseItemGroupBoard", "btn_max", "the count is at its most already"},
    {"Shop/ExchangeBuyBoard", "btn_max", "the count is at its most already"},
    {"Chat/ChatBoard.json", "btn_send", "an empty line is not sent"},
    {"Chat/ChatBoard.json", "btn_del", "an empty line has nothing to delete"},
    {"Chat/ChatBoard.json", "CCTextInputBox", "the keyboard is up for the box already"},
    {"Arena/ArenaSlogan", "CCTextInputBox", "the keyboard is up for the box already"},
    {"Mail/MailMainView", "btnRefresh", "a box listed today asks nothing new and shows what it holds"},
    {"*", "PanelNpcView", "the figure's line for the half touched is shown already, or the table has none"},
    {"Map", "CCMenuItemImage",
     "the world map's page arrows wait while the map or its hero moves (the guide's last steps walk the hero)"},
    // Waiting for a service the desktop has not.
    {"ClientSetConfig/ClientConfigItem", "btn_accountCenter",
     "the desktop's account service has no account centre and says so in the log; a phone's channel shows its own"},
};

const IdleControl kInert[] = {
    {"Team/NewTeamItem", "icon_btn", "a hero row's head: the row takes the press and opens the hero"},
    {"Friend/FriendMainItem", "btn_head_main", "the player's own row: its head has no profile to open"},
};

bool matches(const char* pszPattern, const std::string& strName)
{
    return std::string(pszPattern) == "*" || strName == pszPattern;
}

}  // namespace

const CoveredControl* coveredOnPurpose(const std::string& strBoard, const std::string& strControl,
                                       const std::string& strCover)
{
    for (const CoveredControl& covered : kCovered) {
        if (matches(covered.board, strBoard) && matches(covered.control, strControl) && strCover == covered.cover)
            return &covered;
    }
    return nullptr;
}

const IdleControl* idleOnPurpose(const std::string& strBoard, const std::string& strControl)
{
    for (const IdleControl& idle : kIdle) {
        if (matches(idle.board, strBoard) && matches(idle.control, strControl)) return &idle;
    }
    return nullptr;
}

const IdleControl* inertOnPurpose(const std::string& strBoard, const std::string& strControl)
{
    for (const IdleControl& inert : kInert) {
        if (matches(inert.board, strBoard) && matches(inert.control, strControl)) return &inert;
    }
    return nullptr;
}

}  // namespace scenario
