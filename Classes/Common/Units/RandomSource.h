#ifndef COMMON_UNITS_RANDOMSOURCE_H
#define COMMON_UNITS_RANDOMSOURCE_H

#include <cstdint>
#include <random>

// Where the game takes its random numbers from. The process starts with one seeded from the device;
// tests put in a seeded or scripted one so a run can be repeated. Main thread only.
class RandomSource
{
public:
    virtual ~RandomSource() {}
    // A number in [0, 1).
    virtual double nextUnit() = 0;

    static RandomSource* get();
    // Puts a source in (not owned) and returns the one it replaces; null puts the device-seeded one back.
    static RandomSource* set(RandomSource* pSource);
};

// The same numbers for the same seed, on every machine.
class SeededRandomSource : public RandomSource
{
public:
    explicit SeededRandomSource(std::uint32_t nSeed) : m_engine(nSeed) {}
    double nextUnit() override;

private:
    std::mt19937 m_engine;
};

#endif
