/*
 * Starts the server and client programs as child processes joined to the benchmark by pipes, and
 * builds the client's login arguments. The server's constructor blocks until it has read the two
 * lines that announce the address and the version document, then leaves the output to a draining
 * thread; the destructor asks the server to quit, reaps it and joins that thread. The address and
 * document go into loginArguments, and its result into startClient.
 */
#include "support/GameServerProcess.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace bench {

// A failure does not throw: each early return leaves the address or the document empty, so callers
// have to check isUp().
GameServerProcess::GameServerProcess(const std::string& program, const std::string& version)
{
    int out[2];
    int in[2];
    if (pipe(out) != 0) return;
    if (pipe(in) != 0) {
        close(out[0]);
        close(out[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    // The child must not keep the parent's ends: with a copy of in[1] open in the server itself,
    // its standard input would never reach end of file.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    std::vector<std::string> args = {program, "0", "--version-document", version};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    const bool started = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    if (!started) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, reading m_pOutput reaches end of file once
    // the server exits, which is what ends the drain thread.
    close(out[1]);
    close(in[0]);
    m_nInput = in[1];
    m_pOutput = fdopen(out[0], "r");
    if (!started || !m_pOutput) return;
    // "scripted game server on 127.0.0.1:PORT", then "version document at URL".
    char line[512];
    if (!std::fgets(line, sizeof(line), m_pOutput)) return;
    const char* colon = std::strrchr(line, ':');
    m_strAddress = colon ? "127.0.0.1:" + std::to_string(std::atoi(colon + 1)) : "";
    if (!std::fgets(line, sizeof(line), m_pOutput)) return;
    const char* at = std::strstr(line, " at ");
    m_strDocument = at ? std::string(at + 4) : "";
    while (!m_strDocument.empty() && (m_strDocument.back() == '\n' || m_strDocument.back() == '\r'))
        m_strDocument.pop_back();
    // The rest (a line per request) is read and dropped, so the server never waits on a full pipe.
    m_drain = std::thread([this]() {
        char rest[512];
        while (std::fgets(rest, sizeof(rest), m_pOutput)) {
        }
    });
}

GameServerProcess::~GameServerProcess()
{
    if (m_nInput >= 0) {
        // A server that never started or has ended closed its end: the write must not end the bench.
        const char quit[] = "quit\n";
        bool bAsked = false;
        if (m_pid > 0) {
            // The SIGPIPE of a failed write goes to the writing thread, so blocking it in this
            // thread is enough for write to return -1 instead.
            sigset_t pipeSignal;
            sigset_t before;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
            bAsked = write(m_nInput, quit, sizeof(quit) - 1) >= 0;
            const timespec none = {0, 0};
            // Takes the pending signal away while it is still blocked; restoring the mask would
            // otherwise deliver it. The zero timeout keeps this from waiting.
            if (!bAsked) sigtimedwait(&pipeSignal, nullptr, &none);
            pthread_sigmask(SIG_SETMASK, &before, nullptr);
        }
        if (!bAsked && m_pid > 0) kill(m_pid, SIGTERM);
        close(m_nInput);
    }
    // The order matters: the server's exit ends its output, which lets the drain loop finish, and
    // the stream is closed last because that thread reads from it.
    if (m_pid > 0) waitpid(m_pid, nullptr, 0);
    if (m_drain.joinable()) m_drain.join();
    if (m_pOutput) std::fclose(m_pOutput);
}

std::vector<std::string> loginArguments(const std::string& program, const std::string& address,
                                        const std::string& document, const std::string& writable,
                                        unsigned int frames)
{
    return {program,
            "--resources",
            GAME_RESOURCE_ROOT,
            "--writable",
            writable,
            "--server",
            address,
            "--setting",
            "OuterServerListUrl=" + document,
            "--tap",
            std::to_string(kLoginTapFrame) + ":480,540",
            "--frames",
            std::to_string(frames)};
}

// On success the caller has to close the stream and wait for pid; on null there is no child left
// to wait for.
FILE* startClient(const std::vector<std::string>& arguments, bool withLog, pid_t& pid)
{
    std::vector<std::string> args = arguments;
    std::vector<char*> argv;
    // argv points into the strings of args, as envp does into those of environment, so neither
    // vector may change between here and the spawn.
    for (std::string& arg : args) argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    std::vector<std::string> environment = {"GAME_ACCOUNT_TOKEN=bench-account"};
    for (char** p = environ; *p; ++p) environment.push_back(*p);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(&entry[0]);
    envp.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (withLog) {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid = -1;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    FILE* pOutput = started ? fdopen(out[0], "r") : nullptr;
    // fdopen takes over the descriptor only when it succeeds. Otherwise it is closed here, and a
    // child that did start is stopped and reaped.
    if (!pOutput) {
        close(out[0]);
        if (started) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    return pOutput;
}

}  // namespace bench
