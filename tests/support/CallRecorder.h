#pragma once

#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

// The calls a recording listener received, in order, each with a copy of its
// value. A module's recording listener overrides every operation of its
// interface with one `record` line.
class CallRecorder
{
public:
    template <class T>
    void record(const char* operation, const T& value)
    {
        m_calls.push_back({operation, std::any(value)});
    }

    std::size_t size() const { return m_calls.size(); }
    bool empty() const { return m_calls.empty(); }
    std::vector<std::string> names() const;
    void clear() { m_calls.clear(); }

    // The value of call i, which must have that type.
    template <class T>
    const T& value(std::size_t i) const
    {
        static const T kNone{};
        if (i >= m_calls.size()) {
            ADD_FAILURE() << "no call " << i;
            return kNone;
        }
        const T* value = std::any_cast<T>(&m_calls[i].value);
        if (value == nullptr) {
            ADD_FAILURE() << "call " << i << " (" << m_calls[i].name << ") carries another type";
            return kNone;
        }
        return *value;
    }

private:
    struct Call
    {
        std::string name;
        std::any value;
    };
    std::vector<Call> m_calls;
};

// Registers a listener with its module's container for its own lifetime, with
// false as the second argument as the game's listeners do.
template <class Container, class Listener>
class ScopedRegistration
{
public:
    ScopedRegistration(Container& container, Listener* listener)
        : m_container(container), m_pListener(listener)
    {
        m_container.addNotifyInterface(m_pListener, false);
    }
    ~ScopedRegistration() { m_container.removeNotifyInterface(m_pListener); }
    ScopedRegistration(const ScopedRegistration&) = delete;
    ScopedRegistration& operator=(const ScopedRegistration&) = delete;

private:
    Container& m_container;
    Listener* m_pListener;
};

}  // namespace testsupport
