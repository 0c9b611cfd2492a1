/*
 * Builds four root elements and searches, updates and clears the trees below them. Both searches
 * visit the roots in the order canvas, gameCanvas, uiCanvas, systems, whereas updates run systems
 * first. The scene owns the roots for its whole life; ClearLayers empties the three layers but
 * keeps their roots.
 */
#include "platform/engine/Scene.h"

namespace platform {
namespace {

Element* FindTagIn(Element& e, std::string_view tag) {
    if (e.Tag() == tag) return &e;
    for (std::size_t i = 0; i < e.ChildCount(); ++i)
        if (Element* found = FindTagIn(*e.Child(i), tag)) return found;
    return nullptr;
}

}  // namespace

Scene::Scene()
    : systems(MakeRoot("Systems")),
      canvas(MakeRoot("Canvas")),
      gameCanvas(MakeRoot("GameCanvas")),
      uiCanvas(MakeRoot("UICanvas")) {
    systems->SetTag("");
}

Scene::~Scene() {
    // Front layers go first, as they were made on top of the ones behind.
    uiCanvas.reset();
    gameCanvas.reset();
    canvas.reset();
    systems.reset();
}

std::unique_ptr<Element> Scene::MakeRoot(const char* name) {
    auto root = Element::CreateRoot(name);
    root->SetTag(name);
    root->SetAnchors({0, 0}, {0, 0});
    root->SetSizeDelta({CanvasScaler::ReferenceWidth, CanvasScaler::ReferenceHeight});
    root->SetAnchoredPosition({CanvasScaler::ReferenceWidth / 2, CanvasScaler::ReferenceHeight / 2});
    return root;
}

Element* Scene::FindWithTag(std::string_view tag) const {
    for (Element* root : {canvas.get(), gameCanvas.get(), uiCanvas.get(), systems.get()})
        if (root->Tag() == tag) return root;
    for (Element* root : {canvas.get(), gameCanvas.get(), uiCanvas.get(), systems.get()})
        if (Element* found = FindTagIn(*root, tag)) return found;
    return nullptr;
}

Element* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // "UICanvas/SettingsModule/CloseBtn#" splits into "UICanvas" and "SettingsModule/CloseBtn#";
    // without a slash, first is the whole path and rest is empty.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // The first root whose name matches decides the result: if its tree lacks the rest, the other
    // roots are not tried.
    for (Element* root : {canvas.get(), gameCanvas.get(), uiCanvas.get(), systems.get()})
        if (root->Name() == first) return root->Find(rest);
    return nullptr;
}

void Scene::RunFrameUpdates(const GameClock& clock) {
    Element::RunFrameUpdates(*systems, clock);
    Element::RunFrameUpdates(*canvas, clock);
    Element::RunFrameUpdates(*gameCanvas, clock);
    Element::RunFrameUpdates(*uiCanvas, clock);
}

void Scene::ClearLayers() {
    // Takes the last child each time and reads the count anew, so the loop ends only because
    // Destroy removes the child from its parent at once.
    for (Element* root : Layers())
        while (root->ChildCount() > 0) root->Child(root->ChildCount() - 1)->Destroy();
}

}  // namespace platform
