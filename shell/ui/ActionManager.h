#pragma once
// The app-wide event hub. Raising an event with no listener does nothing; listeners stay until removed.
// The listener lists belong to the app context, so a fresh context starts with none.
#include <functional>

namespace ui {

class ActionManager {
public:
    using Listener = std::function<void()>;

    // Each Add returns an id for removing the listener again.
    static int AddVideoADRewardListener(Listener listener);
    static void RemoveVideoADRewardListener(int id);
    static void VideoADReward();  // raises onVideoADReward

    static int AddGameConstReSaveListener(Listener listener);
    static void RemoveGameConstReSaveListener(int id);
    static void GameConstReSave();  // raises onGameConstReSave
};

}  // namespace ui
