#include "Common/Units/RandomSource.h"

namespace {
RandomSource* deviceSource()
{
    static SeededRandomSource s_source(std::random_device{}());
    return &s_source;
}

RandomSource*& currentSource()
{
    static RandomSource* s_pSource = nullptr;
    return s_pSource;
}
}  // namespace

double SeededRandomSource::nextUnit()
{
    // 53 random bits, so every double below 1 the mantissa can hold may come out and 1 never does.
    const std::uint64_t nHigh = m_engine() >> 5;
    const std::uint64_t nLow = m_engine() >> 6;
    return static_cast<double>((nHigh << 26) | nLow) / 9007199254740992.0;
}

RandomSource* RandomSource::get()
{
    RandomSource* pSource = currentSource();
    return pSource ? pSource : deviceSource();
}

RandomSource* RandomSource::set(RandomSource* pSource)
{
    RandomSource* pPrevious = get();
    currentSource() = pSource;
    return pPrevious;
}
