#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Runs `tasks` independent tasks in `jobs` worker processes (forked from this one, so each has
// its own copy of every static) and returns each task's text in task order, whichever worker ran
// it. Worker w runs tasks w, w + jobs, w + 2 jobs, ... in that order, then `finish` (its clean-up:
// a worker ends without running this process's exit handlers). With one job, or where processes
// cannot be forked, everything runs here in task order. An empty result and a line in `error`
// when a worker fails.
std::vector<std::string> RunInWorkerProcesses(int jobs, int tasks,
                                              const std::function<std::string(int task)>& run,
                                              const std::function<void()>& finish,
                                              std::string* error);

// The processors this machine offers (at least 1): the default number of jobs.
int ProcessorCount();

}  // namespace engine
