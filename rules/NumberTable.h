#pragma once
// A constant map from card number (7..14) to an int: the rank and point tables.
#include <array>
#include <cassert>

namespace rules {

class NumberTable {
public:
    // Values for the numbers 7, 8, 9, 10, 11, 12, 13, 14 in that order.
    constexpr explicit NumberTable(std::array<int, 8> valuesFrom7) : values(valuesFrom7) {}

    constexpr int operator[](int number) const {
        assert(number >= 7 && number <= 14 && "card number outside 7..14");
        return values[static_cast<std::size_t>(number - 7)];
    }

    constexpr int Sum() const {
        int sum = 0;
        for (int value : values) sum += value;
        return sum;
    }

    // The number whose value is `value`, or 0; rank tables are permutations of 1..8.
    constexpr int NumberWithValue(int value) const {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] == value) return static_cast<int>(i) + 7;
        return 0;
    }

private:
    std::array<int, 8> values;
};

}  // namespace rules
