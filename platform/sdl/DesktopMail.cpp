/*
 * Hands a mail to the desktop's mail program as a separate process. The arguments are built first,
 * then the program is spawned with its own signal state and standard input, and a detached thread
 * waits for it to end. In a browser build only the argument list is real: starting logs a warning
 * and answers false.
 */
#include "platform/sdl/DesktopMail.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

// POSIX leaves this declaration to the program. It is passed on so the child inherits the game's
// environment.
extern char** environ;
#endif

namespace platform {

std::vector<std::string> DesktopMailArguments(const std::filesystem::path& attachment,
                                              const std::vector<std::string>& recipients, std::string_view title,
                                              std::string_view text) {
    std::vector<std::string> arguments = {"--subject",       std::string(title), "--body",
                                          std::string(text), "--attach",         attachment.string()};
    // Recipients follow as bare operands with no option before them; with none, the list ends
    // after the three option and value pairs.
    arguments.insert(arguments.end(), recipients.begin(), recipients.end());
    return arguments;
}

#ifdef __EMSCRIPTEN__

bool StartDesktopMail(const std::filesystem::path&, const std::vector<std::string>&, std::string_view,
                      std::string_view) {
    LogWarning("No mail program can be started in the browser; the support mail is not sent");
    return false;
}

#else

namespace {

// Closes what the game holds open (the preference database, sound and window handles) in the child,
// gives it an empty input and the default signal handlers.
struct SpawnSetup {
    posix_spawn_file_actions_t files{};
    posix_spawnattr_t attributes{};

    SpawnSetup() {
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        // Descriptors 0 to 2 stay, so the child's output still goes where the game's does. The
        // call exists from glibc 2.34 on.
        posix_spawn_file_actions_addclosefrom_np(&files, 3);
#endif
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        // A blocked or ignored signal stays so across exec, so both the mask and the dispositions
        // have to be reset explicitly.
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGCHLD}) sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        // Without these flags the mask and the default set stored above would be ignored.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

bool StartDesktopMail(const std::filesystem::path& attachment, const std::vector<std::string>& recipients,
                      std::string_view title, std::string_view text) {
    std::vector<std::string> arguments = DesktopMailArguments(attachment, recipients, title, text);
    arguments.insert(arguments.begin(), kDesktopMailProgram);
    std::vector<char*> argv;
    // argv points into the strings themselves, so the vector must not change or go away before the
    // spawn returns.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    pid_t child = 0;
    const int failed = posix_spawnp(&child, kDesktopMailProgram, &setup.files, &setup.attributes, argv.data(), environ);
    // posix_spawnp returns the error number instead of setting errno.
    if (failed != 0) {
        LogWarning(fmt::format("Cannot start the mail program {}: {}", kDesktopMailProgram, std::strerror(failed)));
        return false;
    }
    // The mail program may stay open as long as the player writes; a waiter reaps it when it ends,
    // so the frame never waits and no finished child is left behind.
    std::thread([child] {
        // The child id is captured by value because this thread outlives the call. A wait
        // interrupted by a signal is simply repeated.
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    LogInfo(fmt::format("Support mail handed to {}", kDesktopMailProgram));
    return true;
}

#endif

}  // namespace platform
