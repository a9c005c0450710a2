#ifndef GAMEMODULE_GAMECHAT_VIEW_CHATLINEQUEUE_H
#define GAMEMODULE_GAMECHAT_VIEW_CHATLINEQUEUE_H

#include <cstddef>
#include <deque>
#include <functional>

#include "GameModule/GameChat/ChatManager.h"

// Received lines on their way to the chat window's views. Reading a line's text and laying it out costs
// about its length, which another client can stretch to tens of kilobytes, so a frame lays out lines
// up to a budget and leaves the rest to the next frames, oldest first. A view shows only its newest
// lines: of the lines that wait for one view, the oldest go when more wait than it keeps.
class ChatLineQueue
{
public:
    // What a frame lays out, in bytes of line text, each line counted kLineCost more for its layout;
    // a frame always lays out at least one line.
    static const std::size_t kFrameBudget = 128 * 1024;
    static const std::size_t kLineCost = 4 * 1024;

    using LayOut = std::function<void(const ChatProtocol::ChatInfo&, ChatMode)>;

    // Queues a line for the view of its mode (private lines have a view of their own; the others share
    // the world view).
    void push(const ChatProtocol::ChatInfo& info, ChatMode eMode);
    // A line that has just come: laid out at once when none waits and the budget of frame nFrame allows,
    // without a copy; otherwise queued.
    void take(const ChatProtocol::ChatInfo& info, ChatMode eMode, unsigned int nFrame, const LayOut& layOut);
    // Lays out the lines that the budget of frame nFrame still allows, oldest first; a frame's budget
    // is spent across the calls made during it.
    void layOut(unsigned int nFrame, const LayOut& layOut);
    bool empty() const { return m_lines.empty(); }
    std::size_t size() const { return m_lines.size(); }
    void clear();

private:
    struct Waiting
    {
        ChatProtocol::ChatInfo info;
        ChatMode eMode;
    };
    static bool sameView(ChatMode eOne, ChatMode eOther);
    static std::size_t costOf(const ChatProtocol::ChatInfo& info) { return info.content.size() + kLineCost; }
    // Starts the budget of a new frame; whether a line of that cost fits in what is left of it.
    bool fits(unsigned int nFrame, std::size_t nCost);

    std::deque<Waiting> m_lines;
    unsigned int m_nFrame = 0;
    std::size_t m_nSpent = 0;
};

#endif
