// Starts the development stand-in for the prediction service: `assistant_server [PORT]`, 8080 by default, the port
// that the assistant's local setup talks to. It runs until it is interrupted.
#include "examples/assistant_server/AssistantServer.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include <unistd.h>

int main(int argc, char** argv)
{
    const int port = argc == 2 ? std::atoi(argv[1]) : 8080;
    if (argc > 2 || port <= 0 || port > 65535) {
        std::cerr << "usage: assistant_server [PORT]\n";
        return 2;
    }
    try {
        AssistantServer server(port);
        std::cout << "Listening on http://127.0.0.1:" << server.Port() << std::endl;
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        int received = 0;
        sigwait(&signals, &received);
    } catch (const std::exception& error) {
        std::cerr << "assistant_server: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
