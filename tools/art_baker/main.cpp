// Bakes every SVG of the content into the PNG pictures and indexes that the game loads. docs/content.md has the
// conventions that the drawings follow.

#include "drawing.h"
#include "output_folder.h"
#include "picture.h"

#include "engine/core/top_level.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <list>
#include <map>
#include <thread>

namespace art {
namespace {

namespace fs = std::filesystem;

/// A drawing that has to be baked, and the index entries of its groups as they come in.
struct Job {
    std::string stem;
    // Taken from the same text that was parsed, so Finish records what was really baked even if
    // the file changes meanwhile.
    std::string fingerprint;
    Drawing drawing;
    fs::path folder;
    // One for each group, in the order of the groups; null until that group's picture is baked.
    std::vector<nlohmann::ordered_json> entries;
};

void Report(const std::string& message) {
    fmt::print(stderr, "art_baker: {}\n", message);
}

// Output goes by stem alone, so `a/ship.svg` and `b/ship.svg` would bake into the same folder. The
// second one found throws, which ends the run before any drawing is baked or removed.
std::map<std::string, fs::path> FindDrawings(const fs::path& content) {
    std::map<std::string, fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        if (const auto [first, isNew] = files.emplace(entry.path().stem().string(), entry.path()); !isNew) {
            throw std::runtime_error(fmt::format("{} and {} have the same name; each drawing needs its own",
                                                 first->second.string(), entry.path().string()));
        }
    }
    return files;
}

/// Shares the groups of all jobs among the cores. A group that fails is reported, and its entry stays null.
void BakeGroups(std::list<Job>& jobs) {
    std::vector<std::pair<Job*, std::size_t>> tasks;
    for (Job& job : jobs) {
        // Sized before the workers start: a task then writes only its own element, which needs no
        // lock, and the vector never reallocates under them.
        job.entries.resize(job.drawing.groups.size());
        for (std::size_t index = 0; index < job.entries.size(); ++index) {
            tasks.emplace_back(&job, index);
        }
    }

    std::atomic<std::size_t> nextTask = 0;
    const auto work = [&] {
        // The atomic increment hands each index to one worker. With 3 tasks and 2 workers,
        // whichever is free first takes task 2, and both stop on drawing 3 or more.
        for (std::size_t task = nextTask++; task < tasks.size(); task = nextTask++) {
            const auto [job, index] = tasks[task];
            const Group& group = job->drawing.groups[index];
            try {
                job->entries[index] = BakePicture(job->drawing, group, job->folder);
            } catch (const std::exception& error) {
                Report(fmt::format("{}: {}", group.where, error.what()));
            }
        }
    };
    // Declared last, so the threads are joined first on leaving, while `tasks` and `nextTask`
    // still exist; the call returns only when they have finished.
    std::vector<std::jthread> workers(std::min<std::size_t>(tasks.size(), std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread(work);
    }
}

bool Bake(const fs::path& content, const OutputFolder& output) {
    bool succeeded = true;
    std::set<std::string> stems;
    std::list<Job> jobs;
    for (const auto& [stem, file] : FindDrawings(content)) {
        // Noted before anything can fail, so that RemoveAllBut spares the old output of a drawing
        // that is now broken.
        stems.insert(stem);
        try {
            const std::string text = ReadFile(file);
            const std::string fingerprint = Fingerprint(text);
            if (!output.IsCurrent(stem, fingerprint) && !output.RestoreFromCache(stem, fingerprint)) {
                // Braces evaluate left to right: ParseDrawing throws before Begin has emptied the
                // folder, so a drawing with a mistake keeps its old pictures.
                jobs.push_back({stem, fingerprint, ParseDrawing(file.string(), text), output.Begin(stem), {}});
            }
        } catch (const std::exception& error) {
            Report(error.what());
            succeeded = false;
        }
    }
    output.RemoveAllBut(stems);

    BakeGroups(jobs);
    for (const Job& job : jobs) {
        // One failed group leaves the whole drawing without an index. Begin removed the old one,
        // so IsCurrent is false on the next run.
        if (std::ranges::any_of(job.entries, &nlohmann::ordered_json::is_null)) {
            succeeded = false;
            continue;
        }
        output.Finish(job.stem, job.fingerprint, nlohmann::ordered_json{{"pictures", job.entries}}.dump() + "\n");
    }
    if (succeeded && !jobs.empty()) {
        fmt::print("Baked {} of {} drawings\n", jobs.size(), stems.size());
    }
    return succeeded;
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    return engine::RunProgram("art_baker", 1, [&] {
        if (argc != 3) {
            throw std::runtime_error("usage: art_baker CONTENT_DIR OUT_DIR (BLUVO_ART_CACHE may name a shared cache)");
        }
        const char* cache = std::getenv("BLUVO_ART_CACHE");
        return art::Bake(argv[1], art::OutputFolder(argv[2], cache != nullptr ? cache : "")) ? 0 : 1;
    });
}
