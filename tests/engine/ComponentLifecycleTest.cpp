#include <gtest/gtest.h>

#include "platform/engine/Element.h"
#include "tests/engine/RecordingComponent.h"
#include "tests/support/FreshApp.h"

using namespace platform;
using engine_test::RecordingComponent;
using Journal = std::vector<std::string>;

namespace {

class ComponentLifecycle : public testing_support::FreshApp {
protected:
    Journal journal;  // before the tree: the tree's destroy hooks still write to it
    GameClock clock;
    std::unique_ptr<Element> root = Element::CreateRoot("Root");
};

TEST_F(ComponentLifecycle, HooksRunInOrderThroughAWholeLife) {
    Element* e = root->CreateChild("E");
    auto* c = e->AddComponent<RecordingComponent>("c", journal, true);
    // The element is already active, so both hooks run inside AddComponent; Start waits for the
    // first frame.
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable"}));

    Element::RunFrameUpdates(*root, clock);
    Element::RunFrameUpdates(*root, clock);
    e->SetActive(false);
    Element::RunFrameUpdates(*root, clock);  // inactive: nothing
    e->SetActive(true);
    // Toggling the component adds another OnDisable and OnEnable pair, but neither Awake nor Start
    // is repeated.
    c->SetEnabled(false);
    c->SetEnabled(true);
    e->Destroy();
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.Update", "c.OnDisable", "c.OnEnable",
                                "c.OnDisable", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(ComponentLifecycle, AwakeWaitsForTheFirstActivation) {
    Element* hidden = root->CreateChild("Hidden");
    // Must come before the component is added: Inner's own flag stays on, and the inactive parent
    // alone holds Awake back.
    hidden->SetActive(false);
    Element* inner = hidden->CreateChild("Inner");
    inner->AddComponent<RecordingComponent>("inner", journal);
    EXPECT_TRUE(journal.empty());
    hidden->SetActive(true);
    EXPECT_EQ(journal, (Journal{"inner.Awake", "inner.OnEnable"}));
}

TEST_F(ComponentLifecycle, NeverActivatedComponentsAreDestroyedSilently) {
    Element* hidden = root->CreateChild("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<RecordingComponent>("h", journal);
    // Without an Awake there is nothing to undo, so OnDisable and OnDestroy stay silent too.
    hidden->Destroy();
    EXPECT_TRUE(journal.empty());
}

TEST_F(ComponentLifecycle, ParentsAreNotifiedBeforeChildrenAndStartPrecedesFirstUpdate) {
    Element* parent = root->CreateChild("Parent");
    parent->SetActive(false);
    parent->AddComponent<RecordingComponent>("parent", journal, true);
    parent->CreateChild("Child")->AddComponent<RecordingComponent>("child", journal, true);
    parent->SetActive(true);
    // Start is not a separate pass over the tree: the parent gets Start and Update before the
    // child gets its Start.
    Element::RunFrameUpdates(*root, clock);
    EXPECT_EQ(journal, (Journal{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable", "parent.Start",
                                "parent.Update", "child.Start", "child.Update"}));
}

// A component that destroys its element during its update; the walk must carry on safely.
class SelfDestroying : public Component {
public:
    SelfDestroying() { ReceiveUpdates(true); }
    // The component is still executing here, which works because a destroyed element keeps its
    // memory until DestroyedObjects is flushed.
    void Update(const GameClock&) override { GetElement().Destroy(); }
};

TEST_F(ComponentLifecycle, AnUpdateMayDestroyItsOwnElementAndSiblings) {
    root->CreateChild("Doomed")->AddComponent<SelfDestroying>();
    root->CreateChild("Next")->AddComponent<RecordingComponent>("next", journal, true);
    // Drops next.Awake and next.OnEnable, leaving just what the frame writes.
    journal.clear();
    Element::RunFrameUpdates(*root, clock);
    // Doomed leaves the child list in the middle of the walk, so Next slides from index 1 to 0 and
    // must still get its update.
    EXPECT_EQ(root->ChildCount(), 1u);
    EXPECT_EQ(journal, (Journal{"next.Start", "next.Update"}));
}

TEST_F(ComponentLifecycle, GetComponentFindsByTypeUpAndDownTheTree) {
    Element* panel = root->CreateChild("Panel");
    auto* c = panel->AddComponent<RecordingComponent>("c", journal);
    Element* leaf = panel->CreateChild("Leaf");
    EXPECT_EQ(panel->GetComponent<RecordingComponent>(), c);
    EXPECT_EQ(leaf->GetComponent<RecordingComponent>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<RecordingComponent>(), c);
    EXPECT_EQ(root->GetComponentInChildren<RecordingComponent>(), c);
    panel->DestroyComponent(*c);
    EXPECT_EQ(panel->GetComponent<RecordingComponent>(), nullptr);
}

// Adds an updating component to another element during its own update.
class Planter : public Component {
public:
    Planter(Element& target, Journal& journal) : target(target), journal(journal) { ReceiveUpdates(true); }
    void Update(const GameClock&) override {
        if (!planted) target.AddComponent<RecordingComponent>("planted", journal, true);
        planted = true;
    }

private:
    Element& target;
    Journal& journal;
    bool planted = false;
};

// Asks for updates only once told to, as a screen does when its animation starts.
class LateListener : public RecordingComponent {
public:
    using RecordingComponent::RecordingComponent;
    void Listen(bool on) { ReceiveUpdates(on); }
};

// The frame walk skips subtrees with nothing to run; what it skips must follow every move, late
// opt-in and plant, or a component silently stops getting its frames.
TEST_F(ComponentLifecycle, TheFrameWalkFollowsUpdatersThroughMovesAndLateOptIns) {
    Element* quiet = root->CreateChild("Quiet");
    Element* busy = root->CreateChild("Busy");
    Element* deep = busy->CreateChild("Deep");
    deep->AddComponent<RecordingComponent>("deep", journal, true);
    auto* late = quiet->AddComponent<LateListener>("late", journal);
    Element::RunFrameUpdates(*root, clock);  // both Start; only deep asks for updates
    journal.clear();

    deep->SetParent(*quiet);
    late->Listen(true);
    Element::RunFrameUpdates(*root, clock);
    EXPECT_EQ(journal, (Journal{"late.Update", "deep.Update"}));

    journal.clear();
    late->Listen(false);
    std::unique_ptr<Element> detached = Element::CreateRoot("Detached");
    Element* holder = detached->CreateChild("Holder");
    holder->AddComponent<RecordingComponent>("held", journal, true);
    busy->Adopt(std::move(detached));
    journal.clear();
    Element::RunFrameUpdates(*root, clock);
    EXPECT_EQ(journal, (Journal{"deep.Update", "held.Start", "held.Update"}));

    // A later sibling that had nothing to run when the frame began is still reached in that frame.
    journal.clear();
    Element* empty = root->CreateChild("Empty");
    quiet->AddComponent<Planter>(*empty, journal);
    Element::RunFrameUpdates(*root, clock);
    EXPECT_EQ(journal, (Journal{"planted.Awake", "planted.OnEnable", "deep.Update", "held.Update", "planted.Start",
                                "planted.Update"}));

    quiet->Destroy();
    busy->SetActive(false);
    EXPECT_EQ(root->FrameNeedsInSubtree(), 1);  // only the planted one is left running
    empty->Destroy();
    EXPECT_EQ(root->FrameNeedsInSubtree(), 0);
}

}  // namespace
