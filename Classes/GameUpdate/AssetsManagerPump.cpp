/*
 * Carries messages from the worker thread to the main thread: post() appends to a locked list, and
 * the scheduler's per-frame update() takes the next entry and hands it to the manager.
 */
#include "CCDirector.h"
#include "CCScheduler.h"
#include "GameUpdate/AssetsManager.h"

AssetsManager::Helper::Helper(AssetsManager* pManager) : m_pManager(pManager)
{
    schedule();
}

AssetsManager::Helper::~Helper() = default;

void AssetsManager::Helper::schedule()
{
    cocos2d::CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(this, 0, false);
}

void AssetsManager::Helper::post(const Message& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back(message);
}

bool AssetsManager::Helper::takeNext(Message& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_messages.empty()) return false;
    message = m_messages.front();
    m_messages.pop_front();
    // Of queued progress reports of one step only the newest matters.
    if (message.kind == Message::kProgress) {
        // Merging stops at the first message of another step or kind, so the order holds: 10%,
        // 20%, 30%, kDownloaded gives 30% this frame and kDownloaded the next.
        while (!m_messages.empty() && m_messages.front().kind == Message::kProgress &&
               m_messages.front().step == message.step) {
            message = m_messages.front();
            m_messages.pop_front();
        }
    }
    return true;
}

void AssetsManager::Helper::update(float)
{
    Message message;
    if (m_pManager && takeNext(message)) m_pManager->handle(message);
}
