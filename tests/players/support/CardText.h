#pragma once
// Cards written the short way in test tables: suit letter then rank, "hK s7 cA dT" (T is the ten).
#include <string>
#include <string_view>
#include <vector>

#include "rules/Card.h"

namespace players_test {

rules::Card C(std::string_view text);
std::vector<rules::Card> Cards(std::string_view text);
std::string Text(const rules::Card& card);
std::string Text(const std::vector<rules::Card>& cards);

}  // namespace players_test
