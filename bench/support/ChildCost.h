#pragma once

// What a program run as a child process costs, for the benchmarks that time whole processes.

#include <string>
#include <vector>

namespace bench {

// What one run of a command cost: CPU seconds (user + system) and page faults. On a virtual machine a
// fault can cost tens of microseconds, so the faults of a run (each page a process touches first)
// explain much of its time.
struct RunCost
{
    double seconds;
    double faults;
};

// One run of the command (argument 0 the program), its output dropped and the environment plus the
// given "NAME=VALUE" entries; negative seconds when it failed. Spawned without copying this process's
// memory map, so the child's time is its own.
RunCost costOf(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

}  // namespace bench
