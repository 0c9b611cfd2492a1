#pragma once
// The seat registry: the four seats, and the computer players' avatars and names.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"

namespace platform {
class RandomSource;
}
#include "rules/PlayerInfo.h"
#include "rules/SimpleAI.h"

namespace rules {

class PlayerController : public platform::Singleton<PlayerController> {
public:
    static constexpr const char* kAiHeadTokenIndexKey = "AiHeadTokenIndexKey_0";
    static constexpr int kFirstFemaleAvatar = 9;  // avatars below are male

    std::array<std::unique_ptr<PlayerInfo>, 4> playerInfos;  // seat s at index s; empty before CreatePlayers
    std::vector<SimpleAI*> AIList;                           // seat order
    std::array<std::string, 4> aiName;                       // index 0 is the human's name
    std::array<int, 4> aiHeadToken{};                        // index 0 is the human's avatar
    std::vector<int> aiHeadIndexList{2, 6, 5, 4, 13, 10, 3, 4, 12, 11, 9, 8};
    std::vector<std::string> Male;    // names for male avatars, current language
    std::vector<std::string> Female;  // names for female avatars, current language

    // Hooks the layers above plug in. The name loader fills Male and Female for the current language
    // (it reads files, which the rules never do); the next two give the human's avatar and name; the
    // last three keep the computer players' avatars under kAiHeadTokenIndexKey ("5;12;3").
    // Without them: no loader means no new lists, avatar 0, the name "You", avatars drawn every game.
    std::function<void(PlayerController&)> nameFilesLoader;
    std::function<int()> humanAvatarSource;
    std::function<std::string()> humanNameSource;
    std::function<std::string()> loadAiAvatars;
    std::function<void(const std::string&)> saveAiAvatars;
    std::function<void()> forgetAiAvatars;

    void CreatePlayers();
    void SetAIPartner();
    // The seats go, and the computer players' avatars are forgotten with them.
    void ClearPlayers();
    // The stored avatars of the computer players, or new ones drawn from `random` and stored.
    void InitAiHeadTokenIndex(platform::RandomSource& random);
    void RandomAiHeadTokenIndex(platform::RandomSource& random);
    // Names for the computer players, drawn from `random` among the lists of their avatars' kind.
    void InitAiName(platform::RandomSource& random);
    void ReadNameFiles();
    void ClearHandCards();

    // Replaces the name lists (what the loader calls).
    void SetNameLists(std::vector<std::string> male, std::vector<std::string> female);

    // The seat, or nullptr when the players do not exist or the index is outside 0..3.
    PlayerInfo* GetPlayer(int seat);

private:
    int HumanAvatar() const;
    std::string HumanName() const;
    std::string DrawName(int seat, platform::RandomSource& random);
};

}  // namespace rules
