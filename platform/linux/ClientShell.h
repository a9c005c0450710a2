#ifndef PLATFORM_LINUX_CLIENTSHELL_H
#define PLATFORM_LINUX_CLIENTSHELL_H

#include "ShellOptions.h"

// The desktop shell of the client, headless: fills the hook table, creates the view at the frame
// size, launches the engine once and runs frames, delivering the lifecycle events and writing the
// screenshots asked for, until the last frame or until SIGINT or SIGTERM asks it to quit. Logs go to
// standard error. Returns the exit status: 0, or 1 when a screenshot could not be written.
int runClientShell(const ShellOptions& options);

#endif
