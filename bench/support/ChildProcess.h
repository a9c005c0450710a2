#pragma once

#include <cstddef>
#include <functional>

// Peak resident memory is per process: a measure that reads it runs in a child process of its own.
namespace bench {

// Runs measure in a forked child, which fills the nSize bytes of a plain result that come back into pResult;
// false when the child failed or wrote no whole result.
bool runApart(void* pResult, std::size_t nSize, const std::function<void(void*)>& measure);

template <class Result>
bool runApart(Result& result, const std::function<Result()>& measure)
{
    return runApart(&result, sizeof result, [&measure](void* pOut) { *static_cast<Result*>(pOut) = measure(); });
}

}  // namespace bench
