/*
 * Holds received chat lines until a frame's budget allows their layout. One queue serves both
 * views, so lines leave it in their order of arrival. take and layOut spend from the same budget,
 * which fits resets when the frame number changes.
 */
#include "GameModule/GameChat/View/ChatLineQueue.h"

#include "GameUI/RichText/CCSymbolView.h"

bool ChatLineQueue::sameView(ChatMode eOne, ChatMode eOther)
{
    return (eOne == kChatPrivate) == (eOther == kChatPrivate);
}

void ChatLineQueue::push(const ChatProtocol::ChatInfo& info, ChatMode eMode)
{
    std::size_t nForView = 0;
    for (const Waiting& line : m_lines) nForView += sameView(line.eMode, eMode);
    if (nForView >= CCSymbolView::kMaxRecords) {
        for (auto it = m_lines.begin(); it != m_lines.end(); ++it) {
            if (sameView(it->eMode, eMode)) {
                m_lines.erase(it);
                break;
            }
        }
    }
    m_lines.push_back(Waiting{info, eMode});
}

void ChatLineQueue::take(const ChatProtocol::ChatInfo& info, ChatMode eMode, unsigned int nFrame, const LayOut& layOut)
{
    if (!m_lines.empty() || !fits(nFrame, costOf(info))) {
        push(info, eMode);
        return;
    }
    m_nSpent += costOf(info);
    layOut(info, eMode);
}

bool ChatLineQueue::fits(unsigned int nFrame, std::size_t nCost)
{
    if (nFrame != m_nFrame) {
        m_nFrame = nFrame;
        m_nSpent = 0;
    }
    // The first line of a frame passes at any cost, or one larger than the budget would block the
    // queue for good. With 100 KB spent, a line of 24 KB still fits: 100 + 24 + 4 = 128.
    return m_nSpent == 0 || m_nSpent + nCost <= kFrameBudget;
}

void ChatLineQueue::layOut(unsigned int nFrame, const LayOut& layOut)
{
    while (!m_lines.empty()) {
        const std::size_t nCost = costOf(m_lines.front().info);
        if (!fits(nFrame, nCost)) return;
        m_nSpent += nCost;
        // Taken off the queue before the callback runs, so the callback may change the queue.
        const Waiting line = std::move(m_lines.front());
        m_lines.pop_front();
        layOut(line.info, line.eMode);
    }
}

void ChatLineQueue::clear()
{
    m_lines.clear();
}
