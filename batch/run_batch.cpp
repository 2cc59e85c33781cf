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

#include "batch/batch_messages.h"
#include "batch/batch_options.h"
#include "batch/picture_file.h"
#include "batch/render_model.h"
#include "batch/scene_json.h"
#include "common/command_line.h"
#include "common/file_exists.h"
#include "viewer/settings_file.h"

namespace batch {

namespace {

struct Job {
    std::string model;
    std::string picture;  // empty: none wanted
    std::unique_ptr<LoadedModel> loaded;
    std::string scene_dump;   // the --dump-scene line, made by the worker
    std::string not_written;  // why the picture could not be written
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
            std::fprintf(stderr, "\r\033[K%s", msg::progress(finished_, jobs_.size()).c_str());
        if (progress_ && finished_ == jobs_.size())
            std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }

    bool any_failed() const { return failed_; }

private:
    static void say(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

    // As the saved views are applied: a view whose line begins with the keyword.
    static bool has_saved_view(const std::vector<std::string>& views, const std::string& keyword)
    {
        return std::any_of(views.begin(), views.end(),
                           [&](const std::string& view) { return view.starts_with(keyword); });
    }

    void print(const Job& job)
    {
        if (progress_)
            std::fputs("\r\033[K", stderr);
        const LoadedModel& model = *job.loaded;
        if (!options_.quiet)
            for (const std::string& message : model.messages)
                say(msg::reader_message(job.model, message));
        if (model.failed) {
            failed_ = true;
            say(!model.missing.empty() ? msg::no_such_model(job.model, model.missing)
                                       : msg::not_loaded(job.model, !model.messages.empty()));
        } else if (!job.not_written.empty()) {
            failed_ = true;
            say(msg::not_written(job.model, job.picture, job.not_written));
        }
        if (!model.failed && !options_.quiet && options_.view_keyword &&
            !has_saved_view(model.model.saved_views, *options_.view_keyword))
            say(msg::no_saved_view(job.model, *options_.view_keyword));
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
    std::fprintf(stderr, "%s\n", msg::usage_line(message).c_str());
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
        std::printf("%s\n", common::version_line(msg::program).c_str());
        return exit_rendered;
    }

    // Without a settings file the first-run settings, but with 3d-vision on:
    // an anaglyph is what a picture of a stereo viewer is for.
    viewer::Model settings;
    settings.option_flags.set(viewer::OptionFlag::stereo_on, true);
    if (!options.settings_file.empty()) {
        const std::string reason = common::unreadable_file_reason(options.settings_file);
        if (!reason.empty() || !viewer::load_settings_file(settings, options.settings_file))
            return usage_error(msg::settings_unreadable(options.settings_file, reason));
    }

    std::vector<Job> jobs(options.models.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        jobs[i].model = options.models[i];
        jobs[i].loaded = std::make_unique<LoadedModel>();
        if (!options.output_file.empty())
            jobs[i].picture = options.output_file;
        else if (!options.output_dir.empty())
            jobs[i].picture = picture_in_dir(options.output_dir, options.models[i], options.convert);
    }
    // Models of the same name in different folders would overwrite each other's picture.
    // A model named twice is drawn once: two workers would write its picture at once.
    std::map<std::string, std::string> model_of_picture;
    for (Job& job : jobs) {
        if (job.picture.empty() || !options.output_file.empty())
            continue;
        const auto [seen, added] = model_of_picture.emplace(job.picture, job.model);
        if (!added && seen->second != job.model)
            return usage_error(msg::same_picture(seen->second, job.model, job.picture));
        if (!added)
            job.picture.clear();
    }
    if (!options.output_dir.empty()) {
        // Made when missing, as the output of a batch usually is a new folder.
        std::error_code error;
        std::filesystem::create_directories(options.output_dir, error);
        std::error_code probe;
        if (!std::filesystem::is_directory(options.output_dir, probe))
            return usage_error(msg::directory_not_made(
                options.output_dir,
                error ? error.message() : std::make_error_code(std::errc::not_a_directory).message()));
    }

    Reporter reporter(jobs, options);
    std::atomic<std::size_t> next{0};
    const auto work = [&]() {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            load_for_view(*job.loaded, job.model, settings, options);
            if (!job.loaded->failed && !job.picture.empty())
                job.not_written = options.convert ? write_3dl_file(job.loaded->model, job.picture)
                                                  : write_picture(job.loaded->model, job.picture, options);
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
