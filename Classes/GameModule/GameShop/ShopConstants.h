#ifndef GAMEMODULE_GAMESHOP_SHOPCONSTANTS_H
#define GAMEMODULE_GAMESHOP_SHOPCONSTANTS_H

// The values several of the sources of this folder share.
namespace ShopConstants {

// The shop module's own answer to a purchase of goods that are no longer on offer.
const int kListChangedCode = -10010;

}  // namespace ShopConstants

#endif
