// Running the built programs in the current folder.
#pragma once

#include <functional>
#include <string>

struct process {
    int pid;
    std::string log; // the file that takes its console output
};

struct outcome {
    int status; // -1 if it was killed, or had to be
    std::string console;
    int signal; // what killed it; 0 if nothing did
};

// Starts a shell command; the programs and tools are on its path. It never outlives the test.
process launch(const std::string &command, const std::string &input = "");

outcome finish(const process &running);
outcome execute(const std::string &command, const std::string &input = "");

// Polls until the condition holds; false after a minute.
bool eventually(const std::function<bool()> &condition);
