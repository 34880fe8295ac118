// The kinds in which the stored game state is told. The store holds their numbers.
#pragma once

/// The values are ages. A task plays its simpler variant for `TwoYears`, and the fuller one for anything else.
enum class GameDifficulty { TwoYears = 2, FiveYears = 5 };

enum class AgeCategory { TWO_PLUS, FIVE_PLUS };

constexpr AgeCategory AgeCategoryOf(GameDifficulty difficulty) {
    return difficulty == GameDifficulty::TwoYears ? AgeCategory::TWO_PLUS : AgeCategory::FIVE_PLUS;
}

enum class TimeOfDay { Morning, Day, Evening, Night };

/// The planets of the space games.
enum class PlanetType { Earth, Mars, Red = 3, Bluvo, Islands, Flowers, Bumpy, Stones, MarsBlue, BumpyBlue };
