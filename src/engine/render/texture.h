#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/render/bitmap.h"

struct SDL_Texture;

namespace engine {

/// Pixels for drawing. They reach the graphics device when first drawn, so a run that draws nothing loads nothing.
class Texture {
public:
    static std::shared_ptr<Texture> FromFile(std::string file, int width, int height, bool opaque);
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    /// Something for a `Painter` to draw into.
    static std::shared_ptr<Texture> Target(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Replaces the pixels of a texture that was made from a bitmap.
    void Update(Bitmap bitmap);
    /// Gives the device's memory back; a later drawing loads the pixels again.
    void Unload() { _levels = {}; }

    /// A texture, and how many of its pixels will fall on one of the screen.
    struct Use {
        Texture* texture;
        float density;
    };
    /// Decodes the files of those not yet loaded, on all cores.
    static void Preload(std::span<const Use> uses);

private:
    friend class Painter;
    enum class Source { File, Memory, Target };
    /// Each level is half the last. Sampling a level at most twice the size shown keeps thin lines from crawling.
    static constexpr int LevelCount = 4;

    struct Release {
        void operator()(SDL_Texture* texture) const;
        int session;
    };

    Texture(Source source, int width, int height) : _source(source), _width(width), _height(height) {}

    int LevelFor(float density) const;
    std::optional<Bitmap> Decode(int level) const;
    void Upload(int level, const std::optional<Bitmap>& bitmap);
    SDL_Texture* Device(float density);

    Source _source;
    int _width;
    int _height;
    bool _opaque = false;
    bool _stale = false;
    std::string _file;
    Bitmap _bitmap;
    std::array<std::unique_ptr<SDL_Texture, Release>, LevelCount> _levels;
};

}  // namespace engine
