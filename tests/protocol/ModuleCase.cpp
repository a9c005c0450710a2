/*
 * Collects the module cases that registration objects add during static initialization and hands
 * them to the suites as one sorted list. The list is built at the first call of moduleCases() and
 * then kept, so registration must be finished by then. EveryModuleListening takes its listeners
 * from that list and thus keeps the same order.
 */
#include "ModuleCase.h"

#include <algorithm>

namespace protocoltest {

namespace {

std::vector<ModuleCase (*)()>& registeredMakers()
{
    // A local static exists from its first use, so registrations in other source files can run in
    // whatever order.
    static std::vector<ModuleCase (*)()> makers;
    return makers;
}

}  // namespace

ModuleCaseRegistration::ModuleCaseRegistration(ModuleCase (*make)())
{
    registeredMakers().push_back(make);
}

const std::vector<ModuleCase>& moduleCases()
{
    static const std::vector<ModuleCase> cases = [] {
        std::vector<ModuleCase> made;
        for (ModuleCase (*make)() : registeredMakers()) {
            made.push_back(make());
        }
        // Registration order across source files is not fixed; sorting makes it repeatable.
        std::sort(made.begin(), made.end(),
                  [](const ModuleCase& a, const ModuleCase& b) { return a.module.id < b.module.id; });
        return made;
    }();
    return cases;
}

EveryModuleListening::EveryModuleListening()
{
    for (const ModuleCase& module : moduleCases()) {
        m_listeners.emplace_back(module.module.id, module.listen());
    }
}

const CallRecorder& EveryModuleListening::of(int moduleId) const
{
    for (const auto& listener : m_listeners) {
        if (listener.first == moduleId) return *listener.second;
    }
    // Records a failure without stopping, then returns an empty recorder so that the reference
    // stays valid.
    ADD_FAILURE() << "module " << moduleId << " has no module case";
    static const CallRecorder kNone;
    return kNone;
}

std::size_t EveryModuleListening::totalCalls() const
{
    std::size_t total = 0;
    for (const auto& listener : m_listeners) total += listener.second->size();
    return total;
}

std::vector<std::string> EveryModuleListening::names() const
{
    std::vector<std::string> names;
    for (const auto& listener : m_listeners) {
        for (const std::string& name : listener.second->names()) names.push_back(name);
    }
    return names;
}

DecodeVector resultVector(int command, const char* operation, ReplyRequest request)
{
    // The operation doubles as the vector's name.
    return {operation, Bytes{static_cast<unsigned char>(command), 0x07}, operation, expectValue(7),
            std::move(request)};
}

}  // namespace protocoltest
