/*
 * Expands the options into a list of jobs, plays them on a pool of threads and gathers what they
 * left on disk into one report. A run hands back only an exit code; its figures are read from the
 * files in its folder after all threads have joined. How a run is played is passed in as a
 * function, so Run knows nothing of processes: ChildProcess makes the function that starts this
 * program again and waits for it.
 */
#include "app/automation/BalanceRuns.h"

#include "app/automation/BalanceReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Game::App::Automation {

std::vector<BalancePlayer> BalanceRuns::Players(const BalanceOptions& options) {
    if (options.SessionsGiven) {
        return {{fmt::format("play-{:.0f}s-away-{:.0f}s", options.PlaySeconds, options.AwaySeconds),
                 options.PlaySeconds, options.AwaySeconds}};
    }
    return {{"continuous", 0, 0}, {"idle", 10 * 60, 2 * 3600}, {"check-in", 2 * 60, 30 * 60}};
}

// The player's name and the seed make the folder, so players need different names or their runs
// would share files. Seed 7 of idle lands in OUT/idle/seed-7.
std::vector<BalanceJob> BalanceRuns::Jobs(const BalanceOptions& options) {
    std::vector<BalanceJob> jobs;
    for (const BalancePlayer& player : Players(options)) {
        for (const std::uint64_t seed : options.Seeds) {
            BalanceJob job;
            job.Player = player;
            job.Seed = seed;
            job.Options.Hours = options.Hours;
            job.Options.PlaySeconds = player.PlaySeconds;
            job.Options.AwaySeconds = player.AwaySeconds;
            // Zero play seconds stands for play without breaks, so continuous gets no sessions;
            // ChildProcess leaves out --sessions by the same test.
            job.Options.SessionsGiven = player.PlaySeconds > 0;
            job.Options.OutDir =
                (std::filesystem::path(options.OutDir) / player.Name / fmt::format("seed-{}", seed)).string();
            jobs.push_back(job);
        }
    }
    return jobs;
}

int BalanceRuns::Run(const BalanceOptions& options, const RunOne& runOne, std::ostream& errors) {
    const std::vector<BalanceJob> jobs = Jobs(options);
    // Starts as failed, so a job counts as finished only once its runOne has returned 0. A thread
    // writes just the elements of the jobs it took, which needs no lock.
    std::vector<int> results(jobs.size(), 1);
    // hardware_concurrency may return 0 when it cannot tell, hence the floor of one. With 3 jobs
    // and 8 cores, 3 threads start.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers =
        std::min<std::size_t>(jobs.size(), options.Jobs > 0 ? std::size_t(options.Jobs) : cores);
    std::atomic<std::size_t> next{0};
    {
        // The threads join when this block ends, so results is complete before the report reads
        // it.
        std::vector<std::jthread> threads;
        for (std::size_t w = 0; w < workers; ++w) {
            threads.emplace_back([&] {
                // next++ gives each index to one thread, and a thread done with a short run takes
                // the next free job. Runs may finish in any order; the loop below adds them in job
                // order.
                for (std::size_t i = next++; i < jobs.size(); i = next++) {
                    std::error_code error;
                    std::filesystem::create_directories(jobs[i].Options.OutDir, error);
                    results[i] = runOne(jobs[i]);
                }
            });
        }
    }

    BalanceReport report;
    int exitCode = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const BalanceJob& job = jobs[i];
        BalanceRunRecord run;
        run.Seed = job.Seed;
        std::string error;
        if (results[i] != 0) {
            errors << fmt::format(
                "idle-warden: the {} run of seed {} failed (exit code {}; see {}/run.log)\n", job.Player.Name,
                job.Seed, results[i], job.Options.OutDir);
            exitCode = 1;
        } else if (!BalanceReport::ReadRun(job.Options.OutDir, run, error)) {
            errors << "idle-warden: " << error << "\n";
            exitCode = 1;
        } else {
            report.Add(job.Player.Name, std::move(run));
        }
    }
    if (!report.Write(options.OutDir, errors)) {
        return 1;
    }
    return exitCode;
}

BalanceRuns::RunOne BalanceRuns::ChildProcess(const AppOptions& options) {
    std::string program;
    {
        std::error_code error;
        // The link names the running binary. If it cannot be read, program stays empty and every
        // job returns 1.
        program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    }
    const std::string content = options.ContentDir;
    return [program, content](const BalanceJob& job) {
        if (program.empty()) {
            return 1;
        }
        std::vector<std::string> args = {program,   "balance",
                                         "--seed",  std::to_string(job.Seed),
                                         "--hours", fmt::format("{}", job.Options.Hours),
                                         "--out",   job.Options.OutDir};
        if (job.Options.PlaySeconds > 0) {
            args.push_back("--sessions");
            args.push_back(fmt::format("{}:{}", job.Options.PlaySeconds, job.Options.AwaySeconds));
        }
        if (!content.empty()) {
            args.push_back("--content");
            args.push_back(content);
        }
        // These pointers lead into the strings of args, which must stay unchanged until
        // posix_spawn has returned.
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        const std::string log = (std::filesystem::path(job.Options.OutDir) / "run.log").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // Must follow the opening of the log, since it copies that descriptor to put both streams
        // into run.log.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            return 1;
        }
        int status = 0;
        // A signal can interrupt the wait while the child still runs, so EINTR waits again.
        while (waitpid(pid, &status, 0) < 0) {
            if (errno != EINTR) {
                return 1;
            }
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    };
}

} // namespace Game::App::Automation
