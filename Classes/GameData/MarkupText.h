#ifndef GAMEDATA_MARKUPTEXT_H
#define GAMEDATA_MARKUPTEXT_H

#include <string>

// The game's bracket markup (read by GameUI/RichText/CCSymbolParser.h), as far as text that is no markup
// needs it.
namespace MarkupText {
// Text from the server or another player (a name, a slogan, a message) as markup that shows it as it
// stands: "[" and "$(" open nothing. A backslash, which the markup cannot show, becomes U+FF3C.
// Every such text goes through here before it joins a markup text.
std::string plain(const std::string& strText);
}  // namespace MarkupText

#endif
