#pragma once

#include "Common/Notify.h"
#include "support/CallRecorder.h"

namespace testsupport {

// Base of a module's recording listener, registered with the module's list
// while it lives. It records into itself, or into a recorder that listeners of
// several modules share so that a call reaching the wrong module shows. The
// module's listener overrides every operation of its interface with one
// RECORD_OPERATION line.
template <class Interface>
class RecordingListener : public Interface, public CallRecorder
{
public:
    explicit RecordingListener(NotifyContainer<Interface>& container) : m_registration(container, this) {}
    RecordingListener(NotifyContainer<Interface>& container, CallRecorder& shared)
        : m_pShared(&shared), m_registration(container, this)
    {
    }

    CallRecorder& calls() { return m_pShared != nullptr ? *m_pShared : *this; }

private:
    CallRecorder* m_pShared = nullptr;
    ScopedRegistration<NotifyContainer<Interface>, Interface> m_registration;
};

}  // namespace testsupport

// One operation of a recording listener: records its value under its own name.
#define RECORD_OPERATION(operation, Type)      \
    void operation(const Type& value) override \
    {                                          \
        calls().record(#operation, value);     \
    }
