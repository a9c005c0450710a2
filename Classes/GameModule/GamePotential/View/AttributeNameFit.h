#ifndef GAMEMODULE_GAMEPOTENTIAL_VIEW_ATTRIBUTENAMEFIT_H
#define GAMEMODULE_GAMEPOTENTIAL_VIEW_ATTRIBUTENAMEFIT_H

namespace cocos2d {
class CCNode;
}

// A talent's attribute name stands left of its value on one line; a long name ("Physical defence") would
// run under the value. The name, anchored at its left, shrinks to the room up to a small gap before the
// value; a name that fits keeps its size.
void fitAttributeNameBefore(cocos2d::CCNode* pName, cocos2d::CCNode* pValue);

#endif
