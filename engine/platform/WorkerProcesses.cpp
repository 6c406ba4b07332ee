/*
 * Spreads tasks over forked children and collects their texts through temporary files. The parent
 * forks the workers, waits for all it started, and only then reads each file back into task order.
 * One failure anywhere discards the whole result, so a caller never gets a partial one.
 */
#include "engine/platform/WorkerProcesses.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/wait.h>
#include <unistd.h>
#define SZ_HAS_FORK 1
#endif

namespace engine {
namespace {

std::vector<std::string> RunHere(int tasks, const std::function<std::string(int)>& run,
                                 const std::function<void()>& finish) {
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(tasks));
    for (int i = 0; i < tasks; ++i)
        out.push_back(run(i));
    if (finish)
        finish();
    return out;
}

#ifdef SZ_HAS_FORK
// A worker's answers: "TASK LENGTH\n" then LENGTH bytes, for each task it ran.
void WorkerMain(int worker, int jobs, int tasks, const std::function<std::string(int)>& run,
                const std::function<void()>& finish, std::FILE* out) {
    // With 3 jobs and 8 tasks, worker 1 runs tasks 1, 4 and 7.
    for (int i = worker; i < tasks; i += jobs) {
        const std::string text = run(i);
        std::fprintf(out, "%d %zu\n", i, text.size());
        std::fwrite(text.data(), 1, text.size(), out);
    }
    if (finish)
        finish();
    // _exit writes out no stdio buffers, so the streams are flushed by hand. If the answers cannot
    // be flushed, exit status 1 tells the parent that this worker failed.
    const bool ok = std::fflush(out) == 0;
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(ok ? 0 : 1);
}

bool ReadAnswers(std::FILE* in, std::vector<std::string>& out, std::vector<bool>& done) {
    // The file position is shared across the fork and stands at the end of what the child wrote.
    std::rewind(in);
    int task = 0;
    size_t length = 0;
    while (std::fscanf(in, "%d %zu", &task, &length) == 2) {
        // Takes exactly one newline. Whitespace in the scanf format would also swallow blanks that
        // begin the answer itself.
        if (std::fgetc(in) != '\n' || task < 0 || static_cast<size_t>(task) >= out.size())
            return false;
        std::string text(length, '\0');
        if (std::fread(text.data(), 1, length, in) != length)
            return false;
        out[static_cast<size_t>(task)] = std::move(text);
        // Kept apart from the text, since an empty text is a valid answer.
        done[static_cast<size_t>(task)] = true;
    }
    return true;
}
#endif

}  // namespace

int ProcessorCount() {
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::vector<std::string> RunInWorkerProcesses(int jobs, int tasks,
                                              const std::function<std::string(int)>& run,
                                              const std::function<void()>& finish,
                                              std::string* error) {
    // No more workers than tasks: 8 jobs for 3 tasks become 3. The inner max keeps the upper bound
    // at 1 for no tasks, as clamp needs bounds in order.
    jobs = std::clamp(jobs, 1, std::max(tasks, 1));
#ifdef SZ_HAS_FORK
    if (jobs == 1)
        return RunHere(tasks, run, finish);
    // Each worker writes to an unnamed file of its own, read once it has ended.
    std::vector<std::FILE*> files;
    std::vector<pid_t> workers;
    // Text still buffered at the fork would be copied into every child and printed again by its
    // flush.
    std::fflush(stdout);
    std::fflush(stderr);
    bool failed = false;
    for (int w = 0; w < jobs && !failed; ++w) {
        std::FILE* file = std::tmpfile();
        if (!file) {
            failed = true;
            break;
        }
        const pid_t pid = fork();
        // The child does not come back from WorkerMain, so the lines below run in the parent
        // alone.
        if (pid == 0)
            WorkerMain(w, jobs, tasks, run, finish, file);
        if (pid < 0) {
            std::fclose(file);
            failed = true;
            break;
        }
        files.push_back(file);
        workers.push_back(pid);
    }
    // Also reached after a failed fork, so the workers already started are still waited for.
    for (pid_t pid : workers) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            failed = true;
    }
    std::vector<std::string> out(static_cast<size_t>(tasks));
    std::vector<bool> done(static_cast<size_t>(tasks), false);
    for (std::FILE* file : files) {
        if (!ReadAnswers(file, out, done))
            failed = true;
        std::fclose(file);
    }
    if (failed || std::find(done.begin(), done.end(), false) != done.end()) {
        if (error)
            *error = "a worker process failed";
        return {};
    }
    return out;
#else
    (void)error;
    return RunHere(tasks, run, finish);
#endif
}

}  // namespace engine
