#include "OtherUser.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kuvaro {

namespace {

namespace fs = std::filesystem;

// A copy of the helper where nobody can reach it: the build tree may lie in a
// home directory that other users cannot enter. Removed at exit.
class HelperCopy {
public:
    HelperCopy() {
        std::string dir = (fs::temp_directory_path() / "kuvaro-save-helper-XXXXXX").native();
        if (::mkdtemp(dir.data()) == nullptr) return;
        dir_ = dir;
        fs::permissions(dir_, fs::perms(0755));
        std::error_code error;
        fs::copy_file(KUVARO_SAVE_HELPER, fs::path(dir_) / "results_save_helper", error);
        if (!error) path_ = (fs::path(dir_) / "results_save_helper").native();
    }
    ~HelperCopy() {
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string dir_;
    std::string path_;
};

std::optional<HelperEnd> RunAndRead(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return std::nullopt;
    // Made before the fork: the child of a process with threads (two helpers
    // may be started at once) only calls what is safe there.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    HelperEnd end;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        end.output.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    if (child < 0 || ::waitpid(child, &end.status, 0) != child) return std::nullopt;
    if (!end.output.empty() && end.output.back() == '\n') end.output.pop_back();
    return end;
}

}  // namespace

std::optional<OtherUser> Nobody() {
    const passwd* entry = ::getpwnam("nobody");
    if (entry == nullptr) return std::nullopt;
    return OtherUser{entry->pw_uid, entry->pw_gid};
}

bool HelperEnd::finished() const {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool HelperEnd::killed() const {
    // runuser reports a child ended by a signal as the shell does, 128 + its number.
    return (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
           (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL);
}

std::optional<HelperEnd> RunSaveHelperAsNobody(const std::string& dir, const HelperRun& run) {
    static const HelperCopy copy;
    const std::string& helper = copy.path();
    if (helper.empty()) return std::nullopt;
    std::vector<std::string> arguments = run.tracer;
    arguments.insert(arguments.end(), {helper, dir, "--name=" + run.rowName,
                                       "--rounds=" + std::to_string(run.rounds)});
    if (run.fileSizeLimit != 0) arguments.push_back("--limit=" + std::to_string(run.fileSizeLimit));
    // Only root can, and needs to, become another user.
    if (::geteuid() == 0) arguments.insert(arguments.begin(), {"runuser", "-u", "nobody", "--"});
    return RunAndRead(arguments);
}

std::optional<std::string> SaveAsNobody(const std::string& dir, unsigned long fileSizeLimit) {
    HelperRun run;
    run.fileSizeLimit = fileSizeLimit;
    const std::optional<HelperEnd> end = RunSaveHelperAsNobody(dir, run);
    if (!end || !end->finished()) return std::nullopt;
    return end->output;
}

}  // namespace kuvaro
