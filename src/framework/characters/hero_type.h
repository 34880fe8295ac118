#pragma once

namespace Torvane {

/// Which character a `Hero` is. Scenes do not look up an `Other` by its type.
enum class HeroType {
    BluvoTavi,
    BluvoBrommel,
    BluvoMama,
    BluvoPapa,
    DogSon,
    PigSon,
    GiraffeMama,
    GiraffeDaughter,
    GiraffeSon,
    RacoonSon,
    RacoonPapa,
    Dragon,
    Other,
};

}  // namespace Torvane
