#ifndef ENGINE_LABEL_CCCHARACTERKINDS_H
#define ENGINE_LABEL_CCCHARACTERKINDS_H

// How a character takes part in a line of text, whatever font draws it: most take their glyph's advance;
// combining marks take none and are drawn on the letter before them; control, format and other
// default-ignorable characters (zero-width spaces and joiners, direction marks, the byte order mark,
// variation selectors, tags) take none and draw nothing.

#include "CCPlatformMacros.h"

NS_CC_BEGIN

enum CCCharacterKind : unsigned char
{
    kCCCharacterSpacing,
    kCCCharacterMark,
    kCCCharacterInvisible,
};

CCCharacterKind ccCharacterKind(unsigned int codePoint);

NS_CC_END

#endif
