#pragma once
// A scored deal's result for the human's side. Decided by the rank manager; the analytics report it,
// so it sits at the lower of the two layers.
namespace services {

enum class TurnMatchResult { LOSE = 0, WIN = 1, HANGING = 2 };

}  // namespace services
