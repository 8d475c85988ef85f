/*
 * Before a frame is drawn, finds the levels its stamps lack, cuts them out of the decoded pictures
 * on several threads, and puts the results into sheets on the calling thread. Jobs start and
 * finish in order, with a limited number under way. Then the sheets in use are stamped with the
 * frame's number, by which endFrame trims the store.
 */
#include "engine/render/texture_loader.h"

#include <algorithm>
#include <future>
#include <thread>

namespace engine {
namespace {

constexpr std::size_t kMostRecentBytes = std::size_t{16} << 20;
// Less than this is not worth a thread.
constexpr float kLeastPixelsForThread = 200 * 200;
constexpr unsigned kMostThreads = 8;

}  // namespace

struct TextureLoader::Job {
    Texture* texture = nullptr;
    int level = 0;
    std::shared_ptr<const Bitmap> pixels;
    std::future<Cutout> cutout;

    void start() {
        const Size size = texture->pixelSize();
        const auto policy =
            size.width * size.height < kLeastPixelsForThread ? std::launch::deferred : std::launch::async;
        // The task holds this job's address, so the job must not move once started; the vector of
        // jobs is complete by then. A deferred task runs inside get(), on the calling thread.
        cutout = std::async(policy, [this] {
            if (!pixels) pixels = std::make_shared<Bitmap>(texture->source_());
            return cutOut(*pixels, level);
        });
    }
};

void TextureLoader::beginFrame(std::span<const Stamp> stamps) {
    std::vector<Job> jobs = jobsFor(stamps);
    // hardware_concurrency may give 0 when it does not know, which becomes 1 here.
    const std::size_t threads = std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
    std::size_t started = 0;
    // With 4 threads and 10 jobs, jobs 0 to 3 start before job 0 is awaited, and job 4 starts once
    // job 0 is finished.
    for (std::size_t finished = 0; finished < jobs.size(); ++finished) {
        while (started < std::min(finished + threads, jobs.size())) jobs[started++].start();
        finish(jobs[finished]);
    }

    ++frame_;
    for (const Stamp& stamp : stamps) {
        if (Sheet* sheet = levelOf(stamp).sheet.get()) sheet->lastDrawnFrame = frame_;
    }
}

// Each level that has a job is made blank at once, so that its other stamps do not ask for it again.
std::vector<TextureLoader::Job> TextureLoader::jobsFor(std::span<const Stamp> stamps) {
    std::vector<Job> jobs;
    for (const Stamp& stamp : stamps) {
        std::shared_ptr<TextureLevel>& level = stamp.texture->levels_[stamp.level];
        // A level without a sheet is a picture known to be blank, and is not tried again.
        if (level && (!level->sheet || level->sheet->isLoaded())) continue;
        level = std::make_shared<TextureLevel>();
        jobs.push_back({stamp.texture, stamp.level, stamp.texture->recentPixels_.lock()});
    }
    return jobs;
}

void TextureLoader::finish(Job& job) {
    Cutout cutout = job.cutout.get();
    if (!cutout.pixels.isEmpty()) {
        const SheetPlace place = sheets_.put(cutout.pixels);
        *job.texture->levels_[job.level] = {std::move(cutout.outline), place.sheet, place.toSheet * cutout.toPixels};
    }
    // A weak reference, so that the queue alone decides how long the pixels stay.
    job.texture->recentPixels_ = job.pixels;
    keepForAWhile(std::move(job.pixels));
}

void TextureLoader::keepForAWhile(std::shared_ptr<const Bitmap> pixels) {
    recentBytes_ += pixels->bytes();
    recentPixels_.push_back(std::move(pixels));
    // The oldest go first. A picture that exceeds the limit by itself is dropped at once, leaving
    // an empty queue and a total of 0.
    for (; recentBytes_ > kMostRecentBytes; recentPixels_.pop_front()) recentBytes_ -= recentPixels_.front()->bytes();
}

}  // namespace engine
