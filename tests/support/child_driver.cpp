/*
 * Runs a program as a child process and talks to it over three pipes. Send writes commands to its
 * stdin, and Answer takes one line of JSON from its stdout. Whatever arrives on stderr gathers in
 * the log along the way. Finish or Kill reaps the child and sets pid to -1, so the destructor
 * kills only one that is still running.
 */
#include "support/child_driver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace quenzel::test {
namespace {

// Ends at end of file or on an error, which includes a non-blocking pipe that is empty for now.
void Drain(int fd, std::string& into) {
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) into.append(buffer, got);
}

}  // namespace

ChildDriver::ChildDriver(const std::vector<std::string>& arguments, rlim_t fileLimit) {
    int in[2], out[2], err[2];
    if (pipe(in) || pipe(out) || pipe(err)) throw std::runtime_error("No pipes for the driver");
    pid = fork();
    if (pid < 0) throw std::runtime_error("The driver cannot be started");
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        // A child that kept in[1] would never see its own input end.
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        // It goes with the test, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // An ignored signal stays ignored across execv, so a write past the limit fails with an
        // error instead of killing the child.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileLimit, fileLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::vector<char*> argv{const_cast<char*>(QUENZEL_DRIVE)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(QUENZEL_DRIVE, argv.data());
        _exit(127);
    }
    // While the parent held these write ends, poll would never report a hangup.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    input = in[1];
    output = out[0];
    errors = err[0];
    // Drain reads until nothing is left, and would block here otherwise.
    fcntl(output, F_SETFL, O_NONBLOCK);
    fcntl(errors, F_SETFL, O_NONBLOCK);
}

ChildDriver::~ChildDriver() {
    if (pid > 0) Kill();
    for (const int fd : {input, output, errors}) {
        if (fd >= 0) close(fd);
    }
}

void ChildDriver::Send(std::string_view lines) {
    while (!lines.empty()) {
        const ssize_t written = write(input, lines.data(), lines.size());
        if (written <= 0) throw std::runtime_error("The driver takes no more commands");
        lines.remove_prefix(written);
    }
}

std::optional<Json> ChildDriver::Answer(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Bytes after the newline stay for the next call: "{}\n{" yields "{}" and keeps "{".
        if (const auto end = pending.find('\n'); end != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return ParseJson(line, "The driver's answer");
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd watched[] = {{output, POLLIN, 0}, {errors, POLLIN, 0}};
        poll(watched, 2, static_cast<int>(left.count()));
        Drain(errors, log);
        const std::size_t before = pending.size();
        Drain(output, pending);
        // A hangup counts only once nothing new came, as the last read may have brought a whole
        // line.
        if (pending.size() == before && (watched[0].revents & POLLHUP)) return std::nullopt;
    }
}

void ChildDriver::Kill() {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

int ChildDriver::Finish() {
    // End of input is what tells the child to stop.
    close(std::exchange(input, -1));
    // It may have more to say than a pipe holds.
    for (bool open = true; open;) {
        pollfd watched[] = {{output, POLLIN, 0}, {errors, POLLIN, 0}};
        poll(watched, 2, -1);
        Drain(output, pending);
        Drain(errors, log);
        open = !(watched[0].revents & POLLHUP) || !(watched[1].revents & POLLHUP);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    // A child ended by a signal gives -1, and one whose execv failed gives 127.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string& ChildDriver::Log() {
    Drain(errors, log);
    return log;
}

}  // namespace quenzel::test
