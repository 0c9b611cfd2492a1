#pragma once
// A scored deal's result for the human's side. The rules decide it, the experience award and the
// losing streak follow it and the analytics report it, so it sits where all of them may reach it.
namespace platform {

enum class TurnMatchResult { LOSE = 0, WIN = 1, HANGING = 2 };

}  // namespace platform
