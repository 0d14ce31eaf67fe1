#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

// What a shell command printed (standard output, and standard error where it redirects it) and its exit
// status (-1 when it did not exit by itself).
struct Cli {
    int status;
    std::string out;
};

inline Cli RunCommand(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The simulator's command line run with `args`, both of its streams read.
inline Cli RunCli(const std::string& args) {
    return RunCommand(std::string(REELHOUSE_SIM_BINARY) + " " + args + " 2>&1");
}
