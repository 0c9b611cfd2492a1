/*
 * Carries two independent events without arguments from whoever raises them to their listeners,
 * through lists in one shared object.
 */
#include "shell/ui/ActionManager.h"

#include "platform/core/Listeners.h"
#include "platform/core/Singleton.h"

namespace ui {
namespace {

// Each event has its own list, so an id is meaningful only to the Remove method of the event it
// was added to.
struct Events : platform::Singleton<Events> {
    platform::Listeners<> onVideoADReward;
    platform::Listeners<> onGameConstReSave;
};

}  // namespace

// The callback stays stored until its id is removed, so whatever it captures by reference must
// live that long.
int ActionManager::AddVideoADRewardListener(Listener listener) {
    return Events::GetInstance().onVideoADReward.AddListener(std::move(listener));
}
void ActionManager::RemoveVideoADRewardListener(int id) {
    Events::GetInstance().onVideoADReward.RemoveListener(id);
}
void ActionManager::VideoADReward() {
    Events::GetInstance().onVideoADReward.Invoke();
}

int ActionManager::AddGameConstReSaveListener(Listener listener) {
    return Events::GetInstance().onGameConstReSave.AddListener(std::move(listener));
}
void ActionManager::RemoveGameConstReSaveListener(int id) {
    Events::GetInstance().onGameConstReSave.RemoveListener(id);
}
void ActionManager::GameConstReSave() {
    Events::GetInstance().onGameConstReSave.Invoke();
}

}  // namespace ui
