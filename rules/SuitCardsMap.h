#pragma once
// A seat's hand grouped by suit. Enumerates in insertion order: the per-suit view puts the shortest
// suit first and the computer players break ties by walking it, so order is part of the rules.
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
        for (const auto& entry : entries)
            if (entry.first == suit) return &entry.second;
        return nullptr;
    }
    std::vector<Card>* Find(CardSuit suit) {
        for (auto& entry : entries)
            if (entry.first == suit) return &entry.second;
        return nullptr;
    }

    // The suit's cards; an entry is appended when the suit is new.
    std::vector<Card>& operator[](CardSuit suit) {
        if (auto* cards = Find(suit)) return *cards;
        entries.emplace_back(suit, std::vector<Card>{});
        return entries.back().second;
    }

    // Number of cards held in the suit, 0 when it has no entry.
    int CountOf(CardSuit suit) const {
        const auto* cards = Find(suit);
        return cards ? static_cast<int>(cards->size()) : 0;
    }

    void Add(CardSuit suit, std::vector<Card> cards) {
        if (entries.empty()) entries.reserve(4);  // never more than the four suits
        entries.emplace_back(suit, std::move(cards));
    }

    std::vector<CardSuit> Keys() const {
        std::vector<CardSuit> keys;
        keys.reserve(entries.size());
        for (const auto& entry : entries) keys.push_back(entry.first);
        return keys;
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const Entry& at(std::size_t position) const { return entries.at(position); }

private:
    std::vector<Entry> entries;
};

}  // namespace rules
