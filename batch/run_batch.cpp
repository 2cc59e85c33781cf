// orbelo-render: the models are read, drawn and written by up to -j workers
// at once, each on a model state of its own. Output to stdout and stderr
// keeps the order of the models.

#include "batch/run_batch.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "batch/batch_options.h"
#include "batch/render_model.h"
#include "batch/scene_json.h"
#include "common/file_exists.h"
#include "viewer/settings_file.h"

namespace batch {

namespace {

struct Job {
    std::string model;
    std::string picture;  // empty: none wanted
    std::unique_ptr<LoadedModel> loaded;
    std::string scene_dump;  // the --dump-scene line, made by the worker
    bool written = false;
    bool done = false;
};

// Reports of finished models, printed in model order as soon as all before
// them are done, with the progress line kept below them on a terminal.
class Reporter {
public:
    Reporter(std::vector<Job>& jobs, const BatchOptions& options)
        : jobs_(jobs), options_(options),
          progress_(!options.quiet && jobs.size() > 1 && isatty(fileno(stderr)) != 0)
    {
    }

    void finished(std::size_t index)
    {
        const std::lock_guard lock(mutex_);
        jobs_[index].done = true;
        ++finished_;
        while (next_ < jobs_.size() && jobs_[next_].done)
            print(jobs_[next_++]);
        if (progress_)
            std::fprintf(stderr, "\r\033[Korbelo-render: %zu of %zu models", finished_, jobs_.size());
        if (progress_ && finished_ == jobs_.size())
            std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }

    bool any_failed() const { return failed_; }

private:
    void print(const Job& job)
    {
        if (progress_)
            std::fputs("\r\033[K", stderr);
        const LoadedModel& model = *job.loaded;
        if (!options_.quiet)
            for (const std::string& message : model.messages)
                std::fprintf(stderr, "%s: %s\n", job.model.c_str(), message.c_str());
        if (model.failed) {
            failed_ = true;
            std::fprintf(stderr, "orbelo-render: %s: %s\n", job.model.c_str(),
                         model.failure.empty() ? "not loaded, no picture written" : model.failure.c_str());
        } else if (!job.picture.empty() && !job.written) {
            failed_ = true;
            std::fprintf(stderr, "orbelo-render: %s: could not write %s\n", job.model.c_str(),
                         job.picture.c_str());
        }
        if (options_.dump_scene) {
            std::fprintf(stdout, "%s\n", job.scene_dump.c_str());
            std::fflush(stdout);
        }
    }

    std::vector<Job>& jobs_;
    const BatchOptions& options_;
    const bool progress_;
    std::mutex mutex_;
    std::size_t next_ = 0;
    std::size_t finished_ = 0;
    bool failed_ = false;
};

int usage_error(const std::string& message)
{
    std::fprintf(stderr, "orbelo-render: %s (see --help)\n", message.c_str());
    return exit_usage;
}

}  // namespace

int run_batch(const std::vector<std::string>& arguments)
{
    const ParsedOptions parsed = parse_options(arguments);
    if (!parsed.error.empty())
        return usage_error(parsed.error);
    const BatchOptions& options = parsed.options;
    if (options.help) {
        std::fputs(help_text().c_str(), stdout);
        return exit_rendered;
    }
    if (options.version) {
        std::printf("%s\n", version_text);
        return exit_rendered;
    }

    // Without a settings file the first-run settings, but with 3d-vision on:
    // an anaglyph is what a picture of a stereo viewer is for.
    viewer::Model settings;
    settings.option_flags.set(viewer::OptionFlag::stereo_on, true);
    if (!options.settings_file.empty() && !viewer::load_settings_file(settings, options.settings_file))
        return usage_error("cannot read the settings file \"" + options.settings_file + "\"");

    std::vector<Job> jobs(options.models.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        jobs[i].model = options.models[i];
        jobs[i].loaded = std::make_unique<LoadedModel>();
        if (!options.output_file.empty())
            jobs[i].picture = options.output_file;
        else if (!options.output_dir.empty())
            jobs[i].picture = picture_in_dir(options.output_dir, options.models[i]);
    }
    // Models of the same name in different folders would overwrite each other's picture.
    std::map<std::string, std::string> model_of_picture;
    for (const Job& job : jobs) {
        if (job.picture.empty() || !options.output_file.empty())
            continue;
        const auto [seen, added] = model_of_picture.emplace(job.picture, job.model);
        if (!added && seen->second != job.model)
            return usage_error("\"" + seen->second + "\" and \"" + job.model +
                               "\" would both be drawn to \"" + job.picture + "\"");
    }
    if (!options.output_dir.empty()) {
        // Made when missing, as the output of a batch usually is a new folder.
        std::error_code error;
        std::filesystem::create_directories(options.output_dir, error);
        if (!std::filesystem::is_directory(options.output_dir, error))
            return usage_error("cannot make the directory \"" + options.output_dir + "\"");
    }

    Reporter reporter(jobs, options);
    std::atomic<std::size_t> next{0};
    const auto work = [&]() {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            load_for_view(*job.loaded, job.model, settings, options);
            if (!job.loaded->failed && !job.picture.empty())
                job.written = write_picture(*job.loaded, job.picture, options);
            if (options.dump_scene)
                job.scene_dump =
                    scene_json(job.model, job.loaded->model, job.loaded->messages, job.loaded->failed);
            // The scene is no longer needed.
            job.loaded->model.scene = {};
            reporter.finished(i);
        }
    };
    const int workers = std::min<int>(options.jobs, static_cast<int>(jobs.size()));
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    return reporter.any_failed() ? exit_model_failed : exit_rendered;
}

}  // namespace batch
