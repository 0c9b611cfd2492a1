/*
 * Builds and tears down the four seats, and gives the computer seats their avatars and names.
 * Avatars have to be settled before InitAiName runs, because DrawName picks the male or female
 * list from aiHeadToken. A stored avatar text is reused when it parses; otherwise a fresh draw is
 * made and handed to the save hook. AIList holds plain pointers into objects the seats own, so it
 * is filled and emptied together with playerInfos.
 */
#include "rules/PlayerController.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"

namespace rules {
namespace {

// "5;12;3" -> the three avatars of seats 1..3; false for anything else.
bool ParseAvatars(const std::string& text, std::array<int, 3>& avatars) {
    std::size_t start = 0;
    // For "5;12;3" the fields are the ranges 0..1, 2..4 and 5..6; the last one ends at the text's
    // end because no further separator is found.
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        auto [next, error] = std::from_chars(first, last, avatars[i]);
        // Requiring next == last rejects a field such as "5x", and an empty field fails in
        // from_chars itself.
        if (error != std::errc() || next != last || avatars[i] < 0) return false;
        // Text that runs out early, such as "5;12", must stop here: start would otherwise move
        // past the end and the next pass would form pointers outside the text.
        if (end == text.size() && i + 1 < avatars.size()) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void PlayerController::CreatePlayers() {
    // Seats are created together, so seat 0 stands for all four. A repeated call keeps the
    // existing objects, and with them the pointers in AIList and the partner links.
    if (playerInfos[0]) return;
    AIList.clear();
    for (int seat = 0; seat < 4; ++seat) {
        playerInfos[static_cast<std::size_t>(seat)] = std::make_unique<PlayerInfo>(seat);
        AIList.push_back(&playerInfos[static_cast<std::size_t>(seat)]->mySimpleAI());
    }
    // Partners are linked only after the loop: seat 0's partner is seat 2, which does not exist
    // yet when seat 0 is made.
    SetAIPartner();
}

void PlayerController::SetAIPartner() {
    for (SimpleAI* ai : AIList) ai->SetPartner();
}

void PlayerController::ClearPlayers() {
    if (forgetAiAvatars) forgetAiAvatars();
    // The pointers go before the seats that own their targets, so AIList never holds dangling
    // entries.
    AIList.clear();
    for (auto& seat : playerInfos) seat.reset();
}

PlayerInfo* PlayerController::GetPlayer(int seat) {
    if (seat < 0 || seat > 3) return nullptr;
    return playerInfos[static_cast<std::size_t>(seat)].get();
}

int PlayerController::HumanAvatar() const {
    return humanAvatarSource ? humanAvatarSource() : 0;
}

std::string PlayerController::HumanName() const {
    if (humanNameSource) return humanNameSource();
    return "You";
}

void PlayerController::InitAiHeadTokenIndex(platform::RandomSource& random) {
    const std::string stored = loadAiAvatars ? loadAiAvatars() : std::string();
    if (stored.empty()) {
        RandomAiHeadTokenIndex(random);
        return;
    }
    // Parsing into a local array keeps aiHeadToken untouched when a later field turns out to be
    // bad.
    std::array<int, 3> avatars{};
    if (!ParseAvatars(stored, avatars)) {
        platform::LogWarning("Stored computer avatars \"" + stored + "\" are unreadable; drawing new ones");
        RandomAiHeadTokenIndex(random);
        return;
    }
    aiHeadToken[0] = HumanAvatar();
    for (std::size_t i = 0; i < avatars.size(); ++i) aiHeadToken[i + 1] = avatars[i];
}

void PlayerController::RandomAiHeadTokenIndex(platform::RandomSource& random) {
    aiHeadToken[0] = HumanAvatar();
    // Draws without replacement from a copy, so the configured list survives for the next game. It
    // needs at least three entries, because permutation[0] to permutation[2] are read below.
    std::vector<int> remaining = aiHeadIndexList;
    std::vector<int> permutation;
    // The list is drained completely although three values are used, so the default twelve entries
    // cost twelve draws. Stopping earlier would shift what later users of the same random source
    // get.
    while (!remaining.empty()) {
        const int value = remaining[static_cast<std::size_t>(random.Range(0, static_cast<int>(remaining.size())))];
        permutation.push_back(value);
        remaining.erase(std::find(remaining.begin(), remaining.end(), value));
    }
    std::ostringstream stored;
    for (std::size_t i = 1; i < aiHeadToken.size(); ++i) {
        aiHeadToken[i] = permutation[i - 1];
        // Writes the same semicolon form that ParseAvatars reads back.
        stored << (i > 1 ? ";" : "") << aiHeadToken[i];
    }
    if (saveAiAvatars) saveAiAvatars(stored.str());
}

void PlayerController::InitAiName(platform::RandomSource& random) {
    for (int seat = 0; seat < 4; ++seat) {
        const auto index = static_cast<std::size_t>(seat);
        // Seat 0 draws too, which uses up a random number, and is then overwritten. The human's
        // name is in place before seats 1 to 3 draw, so none of them picks it from a list.
        aiName[index] = DrawName(seat, random);
        if (seat == 0) aiName[index] = HumanName();
        if (PlayerInfo* info = GetPlayer(seat)) info->playerName = aiName[index];
    }
}

std::string PlayerController::DrawName(int seat, platform::RandomSource& random) {
    if (Male.empty() || Female.empty()) ReadNameFiles();
    const auto index = static_cast<std::size_t>(seat);
    const std::vector<std::string>& names = aiHeadToken[index] < kFirstFemaleAvatar ? Male : Female;
    // Looks at all four entries, including names left from an earlier game, so a redraw also
    // avoids the seat's own old name while others are free.
    const auto isTaken = [&](const std::string& name) {
        return std::find(aiName.begin(), aiName.end(), name) != aiName.end();
    };
    if (names.empty()) {
        // No list for this language: a plain seat name keeps the table readable. Seat 0 is renamed
        // after the human at once, so only the computer seats are worth a log line.
        if (seat != 0)
            platform::LogError("No computer player names loaded; Player" + std::to_string(seat) + " gets a seat name");
        return "Player " + std::to_string(seat);
    }
    const int count = static_cast<int>(names.size());
    int position = random.Range(0, count);
    // Walks on from the drawn position and wraps: with three names and a draw of 2 it tries 2, 0,
    // 1. After a full round, position is back at the drawn name, which the numbering below relies
    // on.
    for (int tried = 0; tried < count; ++tried, position = (position + 1) % count) {
        if (!isTaken(names[static_cast<std::size_t>(position)])) return names[static_cast<std::size_t>(position)];
    }
    // Every name is taken (a list shorter than the table): number the drawn one so names stay apart.
    platform::LogWarning("Every computer player name is taken; numbering one");
    std::string name = names[static_cast<std::size_t>(position)];
    // A taken "Ann" becomes "Ann 2", then "Ann 3", until the name is unused.
    for (int suffix = 2; isTaken(name); ++suffix) name = names[static_cast<std::size_t>(position)] + " " + std::to_string(suffix);
    return name;
}

void PlayerController::ReadNameFiles() {
    if (!nameFilesLoader) {
        platform::LogWarning("No name file loader is connected; the computer player name lists stay as they are");
        return;
    }
    nameFilesLoader(*this);
}

void PlayerController::SetNameLists(std::vector<std::string> male, std::vector<std::string> female) {
    Male = std::move(male);
    Female = std::move(female);
}

void PlayerController::ClearHandCards() {
    for (auto& seat : playerInfos)
        if (seat) seat->handCards.clear();
}

}  // namespace rules
