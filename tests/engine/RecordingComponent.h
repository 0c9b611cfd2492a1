/*
 * Appends a line such as "A.Awake" to a journal for each hook the engine calls, so tests can
 * compare the order across several components.
 */
#pragma once
// A component that writes its hooks into a shared journal, to check their order.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine_test {

class RecordingComponent : public platform::Component {
public:
    RecordingComponent(std::string label, std::vector<std::string>& journal, bool updates = false)
        : label(std::move(label)), journal(journal) {
        // Off by default, so frames add no Update lines unless a test asks for them.
        ReceiveUpdates(updates);
    }

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update(const platform::GameClock&) override { journal.push_back(label + ".Update"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }

private:
    std::string label;
    // Held by reference: the journal must outlive the component, whose OnDestroy still writes to
    // it.
    std::vector<std::string>& journal;
};

}  // namespace engine_test
