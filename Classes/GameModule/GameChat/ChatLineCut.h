#ifndef GAMEMODULE_GAMECHAT_CHATLINECUT_H
#define GAMEMODULE_GAMECHAT_CHATLINECUT_H

#include <string>

class CCSymbolEditor;

// What the chat panel lays out of a received line. Another client can send any payload the check value
// accepts, so a line is cut to a little more than a sender's own limit before its layout: its cost is
// then bounded whatever it held.
namespace ChatLineCut {

// Twice the 60 characters a sender may type, so masked words and goods names fit; an emoticon counts one.
const int kShownChars = 120;
const int kShownLines = 3;
// Each name in a line's head.
const int kShownNameChars = 24;

// What a cut removed.
struct Cut
{
    int nChars = 0;
    int nLineFeeds = 0;
    int nSymbols = 0;
    // Heads the payload held past its front: the client builds a line's one head from the server's record.
    int nHeads = 0;
    // Emoticons by an index the client has no picture of, shown as plain text.
    int nUnknownEmoticons = 0;

    bool any() const { return nChars > 0 || nLineFeeds > 0 || nSymbols > 0 || nHeads > 0 || nUnknownEmoticons > 0; }
    // "N characters, N line feeds, N symbols, N heads, N unknown emoticons", for the log line.
    std::string describe() const;
};

// What an emoticon the client has no picture of shows: plain text, no file looked up.
extern const char* const kUnknownEmoticonText;

// Deletes every head the payload holds, wherever it stands, and cuts the other symbols to kShownChars
// characters and kShownLines lines; the symbols past the cut are deleted and the line ends with an
// ellipsis. Each kept emoticon is checked against the emoticons the client has before any picture is
// looked up: an unknown one becomes kUnknownEmoticonText, which counts its own characters.
void cutLine(CCSymbolEditor& editor, Cut& cut);

// The name on one line (control characters as spaces), its first kShownNameChars characters, the last
// an ellipsis when it was longer; what was left out counts into the cut.
std::string cutName(const std::string& strName, Cut& cut);

}  // namespace ChatLineCut

#endif
