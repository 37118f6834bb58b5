/*
 * Runs shell commands as child processes and collects how they ended. launch forks a shell whose
 * input and output are tied to numbered files; finish waits for that child through eventually,
 * kills it after a minute, and reads the output file back. execute does both in turn.
 */
#include "tests/programs/process.h"

#include "platform/dos.h"
#include "tests/fixture.h"

#include <chrono>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>

process launch(const std::string &command, const std::string &input)
{
    static int count;
    const std::string name = "process" + std::to_string(count++);
    writefile(name + ".in", input);
    // The exec puts the command in the shell's place, so the pid that finish waits for and kills
    // is the command's own.
    const std::string line =
        "PATH='" PROGRAM_PATH "':$PATH; exec " + command + " <" + name + ".in >" + name + ".out";
    const int pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(127);
    }
    return {pid, name + ".out"};
}

outcome finish(const process &running)
{
    int status = 0;
    if (!eventually([&] { return waitpid(running.pid, &status, WNOHANG) != 0; })) {
        kill(running.pid, SIGKILL);
        waitpid(running.pid, &status, 0);
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readfile(running.log),
            WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

outcome execute(const std::string &command, const std::string &input)
{
    return finish(launch(command, input));
}

bool eventually(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        delay(20);
    }
    return true;
}
