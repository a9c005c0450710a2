/*
 * Keeps one process-wide list of named purge functions and runs those whose order lies in a
 * requested range, lowest first. Entries stay listed after a purge, so a later run calls them
 * again.
 */
#include "CCSingletonRegistry.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

NS_CC_BEGIN

namespace {

struct PurgeEntry
{
    std::string name;
    int order;
    void (*purge)();
};

std::vector<PurgeEntry>& registry()
{
    // Built on the first call, so registering works even from another file's static initialisers.
    static std::vector<PurgeEntry> entries;
    return entries;
}

}  // namespace

void registerSingletonPurge(const char* name, int order, void (*purge)())
{
    std::vector<PurgeEntry>& entries = registry();
    for (PurgeEntry& entry : entries) {
        if (entry.name == name) {
            entry.order = order;
            entry.purge = purge;
            return;
        }
    }
    entries.push_back(PurgeEntry{name, order, purge});
}

void purgeAllSingletons()
{
    purgeSingletonsInOrders(INT_MIN, INT_MAX);
}

void purgeSingletonsInOrders(int firstOrder, int lastOrder)
{
    // A copy: a purge may create and register another singleton.
    std::vector<PurgeEntry> entries = registry();
    // Stable, so entries of equal order run in the order their names were first registered.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PurgeEntry& a, const PurgeEntry& b) { return a.order < b.order; });
    for (const PurgeEntry& entry : entries) {
        if (entry.purge && entry.order >= firstOrder && entry.order <= lastOrder) entry.purge();
    }
}

NS_CC_END
