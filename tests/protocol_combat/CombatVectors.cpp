/*
 * Joins the vector lists of the seven modules into one, built on the first call and returned by
 * reference, so the sweeps share a single copy.
 */
#include "CombatVectors.h"

const std::vector<CombatVector>& combatVectors()
{
    static const std::vector<CombatVector> all = [] {
        std::vector<CombatVector> vectors;
        for (auto make : {&fightVectors, &formationVectors, &shopVectors, &mapVectors, &equipVectors,
                          &timeDungeonVectors, &lotteryVectors}) {
            std::vector<CombatVector> part = make();
            vectors.insert(vectors.end(), part.begin(), part.end());
        }
        return vectors;
    }();
    return all;
}
