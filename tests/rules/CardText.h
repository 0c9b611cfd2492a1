#pragma once
// Cards written the short way in test tables: suit letter then rank, "hK s7 cA dT" (T is the ten).
#include <string>
#include <string_view>
#include <vector>

#include "rules/Card.h"

namespace rules_test {

rules::Card C(std::string_view text, int owner = -1);
std::vector<rules::Card> Cards(std::string_view text, int owner = -1);
std::string Text(const rules::Card& card);
std::string Text(const std::vector<rules::Card>& cards);
rules::CardSuit SuitOf(char letter);

}  // namespace rules_test
