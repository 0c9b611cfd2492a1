/*
 * Builds the sample ads as element trees: Box places a child by its anchors, Fill and Label give
 * it an image or words, and the two Make functions assemble these into a banner or a full-screen
 * ad. No timing happens here; callers get raw element pointers, and the click handlers they pass
 * are moved onto the buttons. AdOverlay finds or makes a layer to serve as the parent, and that
 * layer's component keeps moving it behind no sibling. The full-screen close button starts
 * inactive, so a caller has to activate it before a touch can close the ad.
 */
#include "platform/ads/SimulatedAdViews.h"

#include <algorithm>

#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"

namespace platform {
namespace {

constexpr const char* kLayerName = "SimulatedAds";
const Color kAdYellow{1.0f, 0.8f, 0.1f, 1};
const Color kBannerGround{0.11f, 0.12f, 0.16f, 0.96f};
const Color kCurtain{0.04f, 0.05f, 0.08f, 0.97f};

// The size is added to the span between the anchors: with equal anchors it is the size itself,
// while anchors {0, 0} to {1, 1} with {-24, -16} leave 12 units free at each side and 8 above and
// below.
Element* Box(Element& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    Element* e = parent.CreateChild(name);
    e->SetAnchorMin(anchorMin);
    e->SetAnchorMax(anchorMax);
    e->SetAnchoredPosition(position);
    e->SetSizeDelta(size);
    return e;
}

Image* Fill(Element& e, const Color& color, const char* sprite = nullptr) {
    auto* image = e.AddComponent<Image>();
    image->SetColor(color);
    if (sprite) image->SetSprite({sprite, {}});
    return image;
}

Text* Label(Element& e, const std::string& text, float size, const Color& color) {
    auto* label = e.AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAlignment::MiddleCenter);
    label->SetOverflow(TextOverflow::Shrink);
    // Words lie on top of buttons here, so they stay out of raycasts and let the touch reach the
    // button below.
    label->SetRaycastTarget(false);
    return label;
}

// The yellow "Ad" tag real ads carry, so nobody takes the sample for part of the game.
void AdTag(Element& parent, Vec2 anchor, Vec2 position) {
    Element* tag = Box(parent, "AdTag", anchor, anchor, position, {84, 48});
    Fill(*tag, kAdYellow)->SetRaycastTarget(false);
    Element* word = Box(*tag, "AdTagText", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Label(*word, "Ad", 32, Color{0.1f, 0.1f, 0.1f, 1})->SetBold(true);
}

}  // namespace

void AdOverlayLayer::Update(const GameClock&) {
    Element& layer = GetElement();
    // The last of 4 children has index 3, and 3 + 1 equals the count, so nothing moves; at index 2
    // the layer is sent to the end.
    if (layer.Parent() && layer.SiblingIndex() + 1 != static_cast<int>(layer.Parent()->ChildCount()))
        layer.SetAsLastSibling();
}

Element& AdOverlay() {
    Element& top = CurrentScene().UICanvasRoot();
    // Looked up by name in the current scene on each call, so no pointer to an earlier scene's
    // layer is kept and a second call makes no duplicate.
    if (Element* layer = top.FindChild(kLayerName)) return *layer;
    Element* layer = top.CreateChild(kLayerName);
    layer->Stretch();
    layer->AddComponent<AdOverlayLayer>();
    return *layer;
}

Element* MakeSampleBanner(Element& layer, float heightUnits, const std::string& label, std::function<void()> onClick) {
    Element* banner = Box(layer, "SampleBanner", {0, 0}, {1, 0}, {0, heightUnits / 2}, {0, heightUnits});
    Fill(*banner, kBannerGround);
    banner->AddComponent<Button>()->OnClick().AddListener(std::move(onClick));
    Element* edge = Box(*banner, "SampleBannerEdge", {0, 1}, {1, 1}, {0, -2}, {0, 4});
    Fill(*edge, kAdYellow)->SetRaycastTarget(false);
    AdTag(*banner, {0, 0.5f}, {70, 0});
    Element* text = Box(*banner, "SampleBannerText", {0, 0}, {1, 1}, {0, 0}, {-320, -12});
    // Half the height, capped at 44: a height of 135 would give 67.5 and so gets 44, a height of
    // 60 gets 30.
    Label(*text, label, std::min(44.0f, heightUnits * 0.5f), Color::White());
    return banner;
}

FullScreenAdView MakeSampleFullScreenAd(Element& layer, const std::string& title, bool rewarded,
                                        const std::string& closeLabel, std::function<void()> onClick,
                                        std::function<void()> onClose) {
    FullScreenAdView view;
    view.root = Box(layer, rewarded ? "SampleRewardedAd" : "SampleInterstitialAd", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(*view.root, kCurtain);  // takes every touch, as a real full-screen ad does
    AdTag(*view.root, {0, 1}, {90, -60});

    Element* card = Box(*view.root, "SampleAdCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {1100, 560});
    Fill(*card, Color::White(), "Art/Interface/Panel");
    card->AddComponent<Button>()->OnClick().AddListener(std::move(onClick));
    // The title moves up by 90 to make room for the countdown: it then spans -10 to 190 and the
    // countdown -170 to -50, which leaves a gap of 40.
    Element* heading =
        Box(*card, "SampleAdTitle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, rewarded ? 90.0f : 0.0f}, {940, 200});
    Label(*heading, title, 64, Color{0.97f, 0.95f, 0.86f, 1})->SetWrap(true);
    if (rewarded) {
        Element* count = Box(*card, "SampleAdCountdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -110}, {940, 120});
        // Starts empty for the caller to fill; for an interstitial the pointer stays null.
        view.countdown = Label(*count, "", 56, kAdYellow);
    }

    view.closeButton = Box(*view.root, "SampleAdClose", {1, 1}, {1, 1}, {-150, -80}, {220, 100});
    Fill(*view.closeButton, Color::White(), "Art/Interface/Button_Neutral");
    view.closeButton->AddComponent<Button>()->OnClick().AddListener(std::move(onClose));
    Element* closeText = Box(*view.closeButton, "SampleAdCloseText", {0, 0}, {1, 1}, {0, 0}, {-24, -16});
    Label(*closeText, closeLabel, 40, Color::White());
    view.closeButton->SetActive(false);
    return view;
}

}  // namespace platform
