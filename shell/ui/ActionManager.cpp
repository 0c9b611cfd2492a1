#include "shell/ui/ActionManager.h"

#include <algorithm>
#include <vector>

#include "platform/core/Singleton.h"

namespace ui {
namespace {

class ListenerList {
public:
    int Add(ActionManager::Listener listener) {
        entries.push_back({nextId, std::move(listener)});
        return nextId++;
    }
    void Remove(int id) {
        entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                      entries.end());
    }
    void Raise() const {
        // A listener may unsubscribe itself while running: walk a copy.
        const std::vector<Entry> snapshot = entries;
        for (const Entry& entry : snapshot)
            if (entry.listener) entry.listener();
    }

private:
    struct Entry {
        int id;
        ActionManager::Listener listener;
    };
    std::vector<Entry> entries;
    int nextId = 1;
};

struct Events : platform::Singleton<Events> {
    ListenerList onVideoADReward;
    ListenerList onGameConstReSave;
};

}  // namespace

int ActionManager::AddVideoADRewardListener(Listener listener) {
    return Events::GetInstance().onVideoADReward.Add(std::move(listener));
}
void ActionManager::RemoveVideoADRewardListener(int id) { Events::GetInstance().onVideoADReward.Remove(id); }
void ActionManager::VideoADReward() { Events::GetInstance().onVideoADReward.Raise(); }

int ActionManager::AddGameConstReSaveListener(Listener listener) {
    return Events::GetInstance().onGameConstReSave.Add(std::move(listener));
}
void ActionManager::RemoveGameConstReSaveListener(int id) { Events::GetInstance().onGameConstReSave.Remove(id); }
void ActionManager::GameConstReSave() { Events::GetInstance().onGameConstReSave.Raise(); }

}  // namespace ui
