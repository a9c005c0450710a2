#pragma once

#include <deque>

#include "Common/Units/RandomSource.h"

// Hands out the numbers a test queued, then 0; put in for the life of the object.
class ScriptedRandom : public RandomSource
{
public:
    ScriptedRandom() : m_pPrevious(RandomSource::set(this)) {}
    ~ScriptedRandom() override { RandomSource::set(m_pPrevious); }

    void queue(std::initializer_list<double> values) { m_values.insert(m_values.end(), values); }
    double nextUnit() override
    {
        if (m_values.empty()) return 0;
        const double fValue = m_values.front();
        m_values.pop_front();
        return fValue;
    }
    std::size_t left() const { return m_values.size(); }

private:
    std::deque<double> m_values;
    RandomSource* m_pPrevious;
};
