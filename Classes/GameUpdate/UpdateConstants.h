#ifndef GAMEUPDATE_UPDATECONSTANTS_H
#define GAMEUPDATE_UPDATECONSTANTS_H

// The values several of the sources of this folder share.
namespace UpdateConstants {

const char* const kCurrentVersionKey = "current-version-code";

}  // namespace UpdateConstants

#endif
