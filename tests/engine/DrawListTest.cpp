/*
 * Each test builds a scene, steps one frame and reads the draw list the headless backend received,
 * so layout, fading and clipping are checked without pixels. Commands come in painting order and
 * carry the element's name, by which the tests find them. Colours, transforms and clips in a
 * command are final values, with the influence of the elements above already worked in.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Text.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/HeadlessApp.h"

using namespace platform;

namespace {

class DrawListing : public testing_support::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
    }
    // Joins the element names of the last frame's commands in painting order, so one string
    // comparison catches wrong order as well as extra or missing commands. It reflects changes to
    // the scene only after another Step.
    std::string Order() const {
        std::string names;
        for (const DrawCommand& c : backend->LastDrawList().commands)
            names += (names.empty() ? "" : ",") + std::string(c.elementName);
        return names;
    }
};

TEST_F(DrawListing, LayersBackToFrontChildrenAboveParentsInSiblingOrder) {
    Scene& scene = CurrentScene();
    // Created first but painted last: the layer decides before the order of creation does.
    scene.UICanvasRoot().CreateChild("Dialog")->AddComponent<Image>();
    Element* table = scene.GameCanvasRoot().CreateChild("Table");
    table->AddComponent<Image>();
    table->CreateChild("CardA")->AddComponent<Image>();
    table->CreateChild("CardB")->AddComponent<Image>();
    Element* hidden = table->CreateChild("Hidden");
    hidden->AddComponent<Image>();
    hidden->SetActive(false);
    scene.CanvasRoot().CreateChild("Background")->AddComponent<Image>();
    scene.SystemRoot().CreateChild("Manager")->AddComponent<Image>();  // never drawn
    backend->Step();
    EXPECT_EQ(Order(), "Background,Table,CardA,CardB,Dialog");
    // The change shows in the next frame's list, where CardA is now painted over CardB.
    table->FindChild("CardA")->SetAsLastSibling();
    backend->Step();
    EXPECT_EQ(Order(), "Background,Table,CardB,CardA,Dialog");
}

TEST_F(DrawListing, ColourCarriesTintButtonLookAndEveryFadeAbove) {
    Element* panel = CurrentScene().GameCanvasRoot().CreateChild("Panel");
    // Nested fades multiply: 0.5 here and 0.5 on Inner leave 0.25 for whatever is below both.
    panel->AddComponent<FadeGroup>()->SetAlpha(0.5f);
    Element* inner = panel->CreateChild("Inner");
    inner->AddComponent<FadeGroup>()->SetAlpha(0.5f);
    Element* btn = inner->CreateChild("Btn");
    btn->AddComponent<Image>()->SetColor({1, 0.5f, 0, 0.8f});
    btn->AddComponent<Button>()->SetInteractable(false);
    auto* label = btn->CreateChild("Label")->AddComponent<Text>();
    label->SetText("Passer");
    label->SetColor({0, 0, 0, 1});
    btn->CreateChild("EmptyLabel")->AddComponent<Text>();  // nothing to draw
    backend->Step();

    const DrawCommand* image = backend->LastDrawList().FindByName("Btn");
    ASSERT_NE(image, nullptr);
    // The disabled button tints the image on its own element, channel by channel. The two fades
    // then scale alpha alone, hence the factor 0.25 below and the unchanged red.
    const Color expected = Color(1, 0.5f, 0, 0.8f) * Button::DisabledTint;
    EXPECT_NEAR(image->color.r, expected.r, 1e-5);
    EXPECT_NEAR(image->color.a, expected.a * 0.25f, 1e-5);
    const DrawCommand* text = backend->LastDrawList().FindByName("Label");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, DrawCommand::Kind::Text);
    EXPECT_EQ(text->text, "Passer");
    // The label has alpha 1, so 0.25 is the fades alone: the button's tint does not reach its
    // children.
    EXPECT_NEAR(text->color.a, 0.25f, 1e-5);
    EXPECT_EQ(backend->LastDrawList().FindByName("EmptyLabel"), nullptr);

    // The other fade still says 0.5, but a product with 0 is 0, and the panel holds everything in
    // this scene that could be drawn.
    panel->GetComponent<FadeGroup>()->SetAlpha(0);  // fully faded: skipped altogether
    backend->Step();
    EXPECT_TRUE(backend->LastDrawList().commands.empty());
}

TEST_F(DrawListing, TransformsAndClipsAreInCanvasUnits) {
    Element* view = CurrentScene().GameCanvasRoot().CreateChild("View");
    view->SetSizeDelta({400, 300});
    view->AddComponent<ScrollArea>();
    Element* content = view->CreateChild("Content");
    content->Stretch();  // exactly the viewport, so scrolling leaves it where it is
    Element* card = content->CreateChild("Card");
    // Rotation and scale turn about the card's middle, so its centre must stay on the canvas
    // centre while the matrix carries 30 degrees and a factor of 2.
    card->SetRotation(30);
    card->SetLocalScale({2, 2, 1});
    auto* image = card->AddComponent<Image>();
    image->SetSprite({"Cards/s14", {}});
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillAmount(0.4f);
    backend->Step();
    const DrawCommand* c = backend->LastDrawList().FindByName("Card");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sprite.texture, "Cards/s14");
    EXPECT_EQ(c->fillMethod, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(c->fillAmount, 0.4f);
    EXPECT_NEAR(c->world.RotationDegrees(), 30, 1e-3);
    EXPECT_NEAR(c->world.AxisScale().x, 2, 1e-4);
    // The command's rectangle is in the element's local units; its world transform takes it to
    // canvas units.
    const Vec2 centre = c->world.Apply(c->rect.Center());
    EXPECT_NEAR(centre.x, 960, 1e-3);
    EXPECT_NEAR(centre.y, 540, 1e-3);
    EXPECT_TRUE(c->hasClip);
    // The clip comes from the ScrollArea two levels up, neither rotated nor scaled with the card.
    // Centred on (960, 540), a 400 x 300 view starts at 960 - 200 = 760 and 540 - 150 = 390.
    EXPECT_EQ(c->clip, (LayoutRect{760, 390, 400, 300}));
}

}  // namespace
