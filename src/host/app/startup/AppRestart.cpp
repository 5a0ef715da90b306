#include "host/app/startup/AppRestart.h"

#include "hostlib/session/application/IHostApplication.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace app_restart {

namespace {

int gNoted = 0;
bool gPending = false;

} // namespace

Restarter::Restarter(bool offscreen, std::function<bool()> closeDocuments, std::function<void()> quit)
{
    SetApplicationRestarter([offscreen, closeDocuments = std::move(closeDocuments), quit = std::move(quit)] {
        if (offscreen) {
            ++gNoted;
            return true;
        }
        // Documents are closed first, so that a user who keeps one keeps the program running as it is.
        if (gPending || !closeDocuments())
            return false;
        gPending = true;
        quit();
        return true;
    });
}

Restarter::~Restarter()
{
    SetApplicationRestarter(nullptr);
}

int NotedRestarts()
{
    return gNoted;
}

bool IsRestartPending()
{
    return gPending;
}

std::vector<std::string> RestartArguments(const std::vector<std::string>& arguments)
{
    std::vector<std::string> kept;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // What follows is documents only.
        if (argument == "--") {
            kept.insert(kept.end(), arguments.begin() + std::ptrdiff_t(index), arguments.end());
            break;
        }
        // The size chosen is the new start's, and a driver's script is played once, as a script is run once.
        if (argument == "--scale" || argument == "--drive" || argument == "--script") {
            ++index;
            continue;
        }
        if (argument.starts_with("--scale=") || argument.starts_with("--drive=") || argument.starts_with("--script="))
            continue;
        kept.push_back(argument);
    }
    return kept;
}

int ExecAgain(std::string name, const std::vector<std::string>& arguments)
{
    // The program that runs now, wherever it was found.
    const char* program = "/proc/self/exe";
    std::vector<char*> argv;
    argv.push_back(name.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::cerr << "tessary: restarted to apply the new interface size" << std::endl;
    execv(program, argv.data());
    std::cerr << "tessary: cannot start again: " << std::strerror(errno) << std::endl;
    return 1;
}

} // namespace app_restart
