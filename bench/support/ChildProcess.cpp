/*
 * Forks a child that computes a result and passes its raw bytes back to the parent through a pipe.
 */
#include "support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace bench {

bool runApart(void* pResult, std::size_t nSize, const std::function<void(void*)>& measure)
{
    int channel[2];
    if (::pipe(channel) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::vector<char> measured(nSize);
        measure(measured.data());
        // The child leaves through _exit, so it neither runs the atexit handlers nor flushes the
        // stdio buffers it copied from the parent.
        const bool written = ::write(channel[1], measured.data(), nSize) == static_cast<ssize_t>(nSize);
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    // With the parent's write end closed, a child that dies before writing gives end of file here
    // and not an endless wait.
    const bool read = child > 0 && ::read(channel[0], pResult, nSize) == static_cast<ssize_t>(nSize);
    ::close(channel[0]);
    int status = 0;
    const bool exited = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                        WEXITSTATUS(status) == 0;
    return read && exited;
}

}  // namespace bench
