/*
 * Keeps the source of a texture's pixels and makes SDL textures from it on demand. `Device` picks
 * a level, and creates and fills that slot of `_levels` if it is empty. `Preload` fills the same
 * slots ahead of time, decoding on worker threads but calling SDL only from the thread that called
 * it. `Unload` empties the slots, after which `Device` starts over from the file or from the
 * bitmap kept in memory.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/window.h"

namespace engine {

void Texture::Release::operator()(SDL_Texture* texture) const {
    // Closing the window has freed all of its textures.
    if (Window::Session() == session) SDL_DestroyTexture(texture);
}

std::shared_ptr<Texture> Texture::FromFile(std::string file, int width, int height, bool opaque) {
    std::shared_ptr<Texture> texture(new Texture(Source::File, width, height));
    texture->_file = std::move(file);
    texture->_opaque = opaque;
    return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
    std::shared_ptr<Texture> texture(new Texture(Source::Memory, bitmap.width, bitmap.height));
    texture->_bitmap = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::Target(int width, int height) {
    return std::shared_ptr<Texture>(new Texture(Source::Target, width, height));
}

void Texture::Update(Bitmap bitmap) {
    // A device texture cannot change its size, so the old one must go; at equal size it stays and
    // `Device` refills it.
    if (bitmap.width != _width || bitmap.height != _height) Unload();
    _width = bitmap.width;
    _height = bitmap.height;
    _bitmap = std::move(bitmap);
    _stale = true;
}

int Texture::LevelFor(float density) const {
    if (_source != Source::File || !(density > 2)) return 0;
    // A density of 5 gives log2 2.3 and so level 2, a quarter of the size, at 1.25 pixels to one
    // on screen. The cap comes before the cast, so an infinite density also ends at the last
    // level.
    return static_cast<int>(std::min<float>(std::log2(density), LevelCount - 1));
}

std::optional<Bitmap> Texture::Decode(int level) const {
    auto bitmap = Bitmap::Load(_file);
    for (; bitmap && level > 0; --level) bitmap = bitmap->Halved();
    return bitmap;
}

void Texture::Upload(int level, const std::optional<Bitmap>& bitmap) {
    if (!bitmap) {
        Log::Error("The picture {} cannot be read", _file);
        // A single pixel fills the slot, so that the error is not logged again at each draw.
        return Upload(level, Bitmap(1, 1));
    }
    _levels[level] = {SDL_CreateTexture(Window::Device(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        bitmap->width, bitmap->height),
                      Release{Window::Session()}};
    SDL_UpdateTexture(_levels[level].get(), nullptr, bitmap->rgba.data(), bitmap->width * 4);
}

SDL_Texture* Texture::Device(float density) {
    const int level = LevelFor(density);
    auto& loaded = _levels[level];
    if (_source == Source::File) {
        if (!loaded) Upload(level, Decode(level));
    } else if (!loaded) {
        const auto access = _source == Source::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
        loaded = {SDL_CreateTexture(Window::Device(), SDL_PIXELFORMAT_RGBA32, access, _width, _height),
                  Release{Window::Session()}};
        // A fresh texture has no pixels yet, so a bitmap must be sent even if it was sent before
        // an `Unload`.
        _stale = _source == Source::Memory;
    }
    if (std::exchange(_stale, false)) SDL_UpdateTexture(loaded.get(), nullptr, _bitmap.rgba.data(), _width * 4);
    return loaded.get();
}

void Texture::Preload(std::span<const Use> uses) {
    struct Job {
        Texture* texture;
        int level;
        std::optional<Bitmap> bitmap;
    };
    std::vector<Job> jobs;
    for (const auto& [texture, density] : uses) {
        const Job job{texture, texture->LevelFor(density)};
        const auto same = [&](const Job& other) { return other.texture == job.texture && other.level == job.level; };
        if (texture->_source != Source::File || texture->_levels[job.level]) continue;
        if (std::none_of(jobs.begin(), jobs.end(), same)) jobs.push_back(job);
    }
    const auto area = [](const Job& job) { return job.texture->_width * job.texture->_height; };
    // The largest go first, lest one long decode be left to run alone at the end.
    std::stable_sort(jobs.begin(), jobs.end(), [&](const Job& a, const Job& b) { return area(a) > area(b); });

    // This thread uploads each picture as soon as it is decoded, while the others go on. The first error of a worker
    // is carried here and thrown again, and the other workers take no more jobs. Where no worker can be started, this
    // thread decodes them itself, one at a time.
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::condition_variable arrived;
    // Pointers into `jobs`, which must not grow from here on.
    std::vector<Job*> decoded;
    std::exception_ptr failure;
    const auto decodeNext = [&] {
        const std::size_t i = next++;
        if (i >= jobs.size() || stopping) return false;
        jobs[i].bitmap = jobs[i].texture->Decode(jobs[i].level);
        const std::scoped_lock lock(mutex);
        decoded.push_back(&jobs[i]);
        arrived.notify_one();
        return true;
    };
    const auto work = [&] {
        try {
            while (decodeNext()) {
            }
        } catch (...) {
            stopping = true;
            const std::scoped_lock lock(mutex);
            if (!failure) failure = std::current_exception();
            arrived.notify_one();
        }
    };
    // Declared after all that the workers use: its destructor joins them before the mutex and the
    // jobs go, also when an error is thrown.
    std::vector<std::jthread> workers;
    try {
        // One core is left to this thread: 8 cores and 20 jobs give 7 workers. An unknown core
        // count reads as 0 and still allows one.
        const std::size_t count =
            std::min<std::size_t>(jobs.size(), std::max(std::thread::hardware_concurrency(), 2u) - 1);
        workers.reserve(count);
        while (workers.size() < count) workers.emplace_back(work);
    } catch (const std::system_error&) {
        // No room for another thread: those started, or this one alone, do the work.
    } catch (const std::bad_alloc&) {
        // The same, where even the record of a thread could not be made.
    }
    try {
        for (std::size_t uploaded = 0; uploaded < jobs.size();) {
            // With no worker to fill `decoded`, the wait below would never end.
            if (workers.empty()) decodeNext();
            std::unique_lock lock(mutex);
            arrived.wait(lock, [&] { return !decoded.empty() || failure; });
            if (failure) std::rethrow_exception(failure);
            // The whole batch is taken at once and the lock released, so that workers can deliver
            // during the uploads.
            const auto ready = std::exchange(decoded, {});
            lock.unlock();
            for (Job* job : ready) job->texture->Upload(job->level, std::exchange(job->bitmap, std::nullopt));
            uploaded += ready.size();
        }
    } catch (...) {
        // Makes the joining on the way out wait only for decodes already begun.
        stopping = true;
        throw;
    }
}

}  // namespace engine
