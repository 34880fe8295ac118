#pragma once

/// Which member of the family a character is, or a thing belongs to. The names are part of stored keys.
enum class PlayerType { tAvi, brommel, mama, pApa, other, nonBluvoCharacter };
