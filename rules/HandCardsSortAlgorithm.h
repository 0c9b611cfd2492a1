#pragma once
// The bubble sort the computer players rely on. Its exact behaviour (stable, stops after a pass
// without a swap) decides their tie-breaks, so it must not be swapped for std::sort.
#include <cstddef>
#include <utility>
#include <vector>

namespace rules {

class HandCardsSortAlgorithm {
public:
    // Ascending by `comparer(a, b)` (an int, positive when a goes behind b).
    template <class T, class Comparer>
    static void Sort(std::vector<T>& list, const Comparer& comparer) {
        const std::size_t n = list.size();
        if (n <= 1) return;
        for (std::size_t pass = 0; pass < n - 1; ++pass) {
            bool swapped = false;
            for (std::size_t i = 0; i + 1 < n - pass; ++i) {
                if (comparer(list[i], list[i + 1]) > 0) {
                    std::swap(list[i], list[i + 1]);
                    swapped = true;
                }
            }
            if (!swapped) return;
        }
    }
};

}  // namespace rules
