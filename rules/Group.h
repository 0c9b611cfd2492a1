#pragma once
// The two pairs at the table. Even seats (the human at 0 and the partner at 2) are US.
#include <cstdint>
#include <ostream>
#include <string_view>

namespace rules {

enum class Group : std::int32_t { THEM = 0, US = 1 };

constexpr Group GroupOfSeat(int seat) { return seat % 2 == 0 ? Group::US : Group::THEM; }
constexpr bool IsUsSeat(int seat) { return seat % 2 == 0; }
constexpr int PartnerSeatOf(int seat) { return (seat + 2) % 4; }
constexpr int NextSeatOf(int seat) { return (seat + 1) % 4; }
constexpr Group OtherGroup(Group group) { return group == Group::US ? Group::THEM : Group::US; }

constexpr std::string_view GroupName(Group group) { return group == Group::US ? "US" : "THEM"; }

inline std::ostream& operator<<(std::ostream& out, Group group) { return out << GroupName(group); }

}  // namespace rules
