#ifndef GAMEUI_INPUTUI_KEYBOARDKEYS_H
#define GAMEUI_INPUTUI_KEYBOARDKEYS_H

// The keys of a computer's keyboard, for the text box that has the keyboard. What is typed goes through
// the engine's input method as a phone's keyboard gives it, so each box keeps its own limits (lengths,
// emoji, the masked words of what it sends). Nothing happens while no box has the keyboard.

#include <functional>
#include <string>

namespace cocos2d {
class CCIMEDelegate;
}

// A board's OK for its text box: while the box has the keyboard, Enter does what the OK does. A member of
// the board, so it goes with it.
class EnterKey
{
public:
    EnterKey();
    ~EnterKey();
    EnterKey(const EnterKey&) = delete;
    EnterKey& operator=(const EnterKey&) = delete;

    // pField: the box's keyboard field (CCTextFieldTTF); fnOk: what the box's OK button does.
    void bind(cocos2d::CCIMEDelegate* pField, std::function<void()> fnOk);

private:
    friend struct KeyboardKeys;

    cocos2d::CCIMEDelegate* m_pField = nullptr;
    std::function<void()> m_fnOk;
};

struct KeyboardKeys
{
    // A box has the keyboard.
    static bool isOpen();
    // Text typed or composed by an input method: as the phone's keyboard gives it, in one piece.
    static void type(const std::string& strText);
    // Pasted text: character by character, as if typed, so a box's length limit holds for every one of
    // them; line breaks and tabs become spaces, other control characters go, and no more than
    // kMaxPastedChars characters are taken.
    static void paste(const std::string& strText);
    // Backspace: the character before the end goes.
    static void backspace();
    // Enter: the box's OK when its board bound one (EnterKey), else the phone's return key.
    static void enter();
    // Escape: the keyboard closes.
    static void escape();

    static const int kMaxPastedChars = 1000;
};

#endif
