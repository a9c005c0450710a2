#ifndef GAMEMODULE_GAMESHOP_VIEW_SHOPVIEWCONSTANTS_H
#define GAMEMODULE_GAMESHOP_VIEW_SHOPVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace ShopViewConstants {

const int kOpenAudio = 114;

}  // namespace ShopViewConstants

#endif
