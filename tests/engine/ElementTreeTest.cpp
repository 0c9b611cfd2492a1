/*
 * The element tree is tested on its own, without scene or engine loop: active flags, sibling
 * order, lookup, destruction and reparenting. Trees start from CreateRoot, whose result the test
 * owns, while CreateChild returns plain pointers into the tree that are good as long as their
 * element lives. No frame ends here, so destroyed elements wait in the shared DestroyedObjects
 * store until a test flushes it.
 */
#include <gtest/gtest.h>

#include "platform/engine/DestroyedObjects.h"
#include "platform/engine/Element.h"
#include "tests/engine/RecordingComponent.h"
#include "tests/support/FreshApp.h"

using namespace platform;
using engine_test::RecordingComponent;

namespace {

class ElementTree : public testing_support::FreshApp {
protected:
    std::unique_ptr<Element> root = Element::CreateRoot("Root");
};

// Lists the direct children in sibling order, as in "B,C,D,A"; grandchildren are left out.
std::string ChildNames(const Element& e) {
    std::string names;
    for (std::size_t i = 0; i < e.ChildCount(); ++i) names += (i ? "," : "") + e.Child(i)->Name();
    return names;
}

TEST_F(ElementTree, ActiveInHierarchyFollowsEveryAncestor) {
    // Own flags from the root down, then whether the leaf counts as active. One inactive element
    // anywhere on the way is enough to switch it off.
    struct Case {
        bool rootActive, panelActive, leafActive, expectedLeaf;
    };
    const Case cases[] = {
        {true, true, true, true},   {false, true, true, false},  {true, false, true, false},
        {true, true, false, false}, {false, false, true, false},
    };
    for (const Case& c : cases) {
        // A new tree for each row, so no flags carry over from the row before.
        auto tree = Element::CreateRoot("Root");
        Element* panel = tree->CreateChild("Panel");
        Element* leaf = panel->CreateChild("Leaf");
        leaf->SetActive(c.leafActive);
        panel->SetActive(c.panelActive);
        tree->SetActive(c.rootActive);
        EXPECT_EQ(leaf->ActiveInHierarchy(), c.expectedLeaf)
            << "root " << c.rootActive << " panel " << c.panelActive << " leaf " << c.leafActive;
        // The leaf's own flag is untouched by its ancestors: in the second row it stays true while
        // the hierarchy says inactive.
        EXPECT_EQ(leaf->ActiveSelf(), c.leafActive);
    }
}

TEST_F(ElementTree, ReactivatingAParentRestoresChildrenThatWereActive) {
    Element* panel = root->CreateChild("Panel");
    Element* shown = panel->CreateChild("Shown");
    Element* hidden = panel->CreateChild("Hidden");
    hidden->SetActive(false);
    // Switching the panel off and on must not write to the children's own flags, or Shown would
    // stay off or Hidden come back.
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_TRUE(shown->ActiveInHierarchy());
    EXPECT_FALSE(hidden->ActiveInHierarchy());
}

TEST_F(ElementTree, SiblingOrderMovesAndClamps) {
    for (const char* n : {"A", "B", "C", "D"}) root->CreateChild(n);
    root->FindChild("A")->SetAsLastSibling();
    EXPECT_EQ(ChildNames(*root), "B,C,D,A");
    root->FindChild("D")->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(*root), "D,B,C,A");
    // The index is the place after the move: C is taken out of D,B,C,A and put in at 1, giving
    // D,C,B,A.
    root->FindChild("C")->SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(*root), "D,C,B,A");
    // Beyond the end means last, so 99 acts as 3 with four children.
    root->FindChild("D")->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(*root), "C,B,A,D");
    EXPECT_EQ(root->FindChild("A")->SiblingIndex(), 2);
}

TEST_F(ElementTree, FindsByNameAndPath) {
    Element* panel = root->CreateChild("Panel");
    Element* btn = panel->CreateChild("TakeBtn#");
    Element* label = btn->CreateChild("Label");
    // Paths start at the children of the element asked, so "Root" is left out here, while Path()
    // below includes it.
    EXPECT_EQ(root->Find("Panel/TakeBtn#/Label"), label);
    // Empty parts between slashes are skipped, so leading and doubled slashes do no harm.
    EXPECT_EQ(root->Find("/Panel//TakeBtn#"), btn);
    EXPECT_EQ(root->Find(""), root.get());
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->FindChild("TakeBtn#"), nullptr);  // not a direct child
    // Searches by name at any depth, unlike FindChild; Label is three levels down.
    EXPECT_EQ(root->FindDescendant("Label"), label);
    EXPECT_EQ(label->Path(), "Root/Panel/TakeBtn#/Label");
}

TEST_F(ElementTree, DestroyEndsLifetimesRunsHooksAndFreesAtFlush) {
    std::vector<std::string> journal;
    auto root = Element::CreateRoot("Root");  // after the journal, which its hooks write to
    Element* panel = root->CreateChild("Panel");
    Element* child = panel->CreateChild("Child");
    panel->AddComponent<RecordingComponent>("panel", journal);
    child->AddComponent<RecordingComponent>("child", journal);
    // Taken before the destruction, since a watch is how a holder learns that its pointer has gone
    // stale.
    const LifeWatch panelWatch = panel->Watch(), childWatch = child->Watch();
    journal.clear();

    // Before this returns, both watches expire, the panel leaves its parent and the hooks run, the
    // panel's own before its child's.
    panel->Destroy();
    EXPECT_TRUE(Expired(panelWatch));
    EXPECT_TRUE(Expired(childWatch));
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"panel.OnDisable", "panel.OnDestroy", "child.OnDisable", "child.OnDestroy"}));
    // Still readable until the end of the frame, for handlers that are walking it.
    EXPECT_TRUE(panel->IsDestroyed());
    EXPECT_FALSE(DestroyedObjects::GetInstance().Empty());
    // Frees the memory, so panel and child must not be touched after this.
    DestroyedObjects::GetInstance().Flush();
    EXPECT_TRUE(DestroyedObjects::GetInstance().Empty());
}

TEST_F(ElementTree, ReparentingKeepsWorldPlacementWhenAsked) {
    root->SetSizeDelta({1000, 1000});
    Element* hand = root->CreateChild("Hand");
    hand->SetAnchoredPosition({-200, -300});
    hand->SetRotation(30);
    hand->SetLocalScale({2, 2, 1});
    Element* card = hand->CreateChild("Card");
    card->SetAnchoredPosition({50, 10});
    card->SetRotation(-10);
    Element* table = root->CreateChild("Table");
    table->SetAnchoredPosition({100, 100});

    const Vec2 before = card->WorldPosition();
    const float rotationBefore = card->WorldRotation();
    // With true the local values are recomputed against the new parent. The hand's scale of 2
    // moves into the card, and its local rotation becomes 30 - 10 = 20 because the table is not
    // turned.
    card->SetParent(*table, true);
    EXPECT_EQ(card->Parent(), table);
    EXPECT_NEAR(card->WorldPosition().x, before.x, 1e-3);
    EXPECT_NEAR(card->WorldPosition().y, before.y, 1e-3);
    EXPECT_NEAR(card->WorldRotation(), rotationBefore, 1e-3);
    EXPECT_NEAR(card->LocalScale().x, 2, 1e-4);

    // Without keeping the world placement the local values stay as they were.
    Element* other = root->CreateChild("Other");
    const Vec2 local = card->AnchoredPosition();
    card->SetParent(*other);
    // Compared exactly because nothing is recomputed; the card jumps on the canvas, as Other lies
    // elsewhere than Table.
    EXPECT_EQ(card->AnchoredPosition(), local);
    EXPECT_EQ(table->ChildCount(), 0u);
    EXPECT_EQ(other->Child(0), card);
}

}  // namespace
