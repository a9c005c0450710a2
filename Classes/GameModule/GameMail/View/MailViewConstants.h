#ifndef GAMEMODULE_GAMEMAIL_VIEW_MAILVIEWCONSTANTS_H
#define GAMEMODULE_GAMEMAIL_VIEW_MAILVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace MailViewConstants {

const int kFontSize = 20;

}  // namespace MailViewConstants

#endif
