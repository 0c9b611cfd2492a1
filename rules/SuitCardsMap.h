#pragma once
// A seat's hand grouped by suit. Enumerates in insertion order: the per-suit view puts the shortest
// suit first and the computer players break ties by walking it, so order is part of the rules.
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "rules/Card.h"

namespace rules {

class SuitCardsMap {
public:
    using Entry = std::pair<CardSuit, std::vector<Card>>;
    using const_iterator = std::vector<Entry>::const_iterator;
    using iterator = std::vector<Entry>::iterator;

    bool ContainsKey(CardSuit suit) const { return Find(suit) != nullptr; }

    const std::vector<Card>* Find(CardSuit suit) const {
        for (std::size_t i = 0; i < used; ++i)
            if (entries[i].first == suit) return &entries[i].second;
        return nullptr;
    }
    std::vector<Card>* Find(CardSuit suit) {
        for (std::size_t i = 0; i < used; ++i)
            if (entries[i].first == suit) return &entries[i].second;
        return nullptr;
    }

    // The suit's cards; an entry is appended when the suit is new.
    std::vector<Card>& operator[](CardSuit suit) {
        if (auto* cards = Find(suit)) return *cards;
        return Append(suit);
    }

    // Number of cards held in the suit, 0 when it has no entry.
    int CountOf(CardSuit suit) const {
        const auto* cards = Find(suit);
        return cards ? static_cast<int>(cards->size()) : 0;
    }

    void Add(CardSuit suit, std::vector<Card> cards) { Append(suit) = std::move(cards); }

    // A new, empty entry at the end. Storage of entries dropped by clear() is reused, so a view
    // rebuilt before every decision stops allocating once it has been built a few times.
    std::vector<Card>& Append(CardSuit suit) {
        if (used == entries.size()) {
            if (entries.empty()) entries.reserve(4);  // never more than the four suits
            entries.emplace_back(suit, std::vector<Card>{});
        } else {
            entries[used].first = suit;
            entries[used].second.clear();
        }
        return entries[used++].second;
    }

    std::vector<CardSuit> Keys() const {
        std::vector<CardSuit> keys;
        keys.reserve(used);
        for (std::size_t i = 0; i < used; ++i) keys.push_back(entries[i].first);
        return keys;
    }

    std::size_t size() const { return used; }
    bool empty() const { return used == 0; }
    void clear() { used = 0; }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.begin() + static_cast<std::ptrdiff_t>(used); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.begin() + static_cast<std::ptrdiff_t>(used); }
    const Entry& at(std::size_t position) const {
        if (position >= used) throw std::out_of_range("SuitCardsMap::at");
        return entries[position];
    }

private:
    std::vector<Entry> entries;
    std::size_t used = 0;  // entries past this are spare storage
};

}  // namespace rules
