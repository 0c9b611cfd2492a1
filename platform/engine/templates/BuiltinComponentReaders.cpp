// Template fields of the engine's own component kinds. Every field is optional.
#include <algorithm>

#include "platform/engine/Element.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Dropdown.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/InputField.h"
#include "platform/engine/components/ParticleEmitter.h"
#include "platform/engine/components/PointerListener.h"
#include "platform/engine/components/RawImage.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Scrollbar.h"
#include "platform/engine/components/Slider.h"
#include "platform/engine/components/Switch.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/components/Toggle.h"
#include "platform/engine/components/ToggleGroup.h"
#include "platform/engine/templates/ComponentReaders.h"

namespace platform {
namespace {

// Setters run only when the field was read, here and in the readers below, so a field left out
// keeps the component's own default and the local's starting value is never applied.
void ReadComponentBase(Component& c, const JsonFields& f) {
    bool enabled = true;
    if (f.Read("enabled", enabled)) c.SetEnabled(enabled);
}

// Shared by the readers of Image, RawImage and Text. The separate "alpha" is applied after
// "color", so it has the last word when a template gives both.
void ReadGraphic(Graphic& g, const JsonFields& f) {
    ReadComponentBase(g, f);
    Color color = g.GetColor();
    if (f.Read("color", color)) g.SetColor(color);
    float alpha = 0;
    if (f.Read("alpha", alpha)) g.SetAlpha(alpha);
    bool raycast = true;
    if (f.Read("raycastTarget", raycast)) g.SetRaycastTarget(raycast);
}

// A sprite is a texture path, or {"texture": path, "rect": [x, y, w, h]} for part of a sheet.
void ReadSprite(const JsonFields& f, Image& image) {
    // Raw hands back the untyped value, because the field has two accepted shapes and the type has
    // to be looked at before reading.
    const nlohmann::json* v = f.Raw("sprite");
    if (!v) return;
    if (v->is_string()) {
        image.SetSprite({v->get<std::string>(), {}});
        return;
    }
    if (v->is_object()) {
        // The inner object reports under the same place as the outer one, so a complaint about it
        // still leads to this component.
        JsonFields inner(*v, f.Where());
        Sprite sprite;
        LayoutRect rect;
        if (inner.Read("texture", sprite.texture) && inner.Read("rect", rect))
            sprite.rect = {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                           static_cast<int>(rect.height)};
        // The sprite is set with or without a "rect"; when there is none it keeps the default
        // rect, just as in the plain string form. Given numbers are cut to whole pixels, so 10.9
        // becomes 10.
        image.SetSprite(sprite);
        return;
    }
    f.Complain("sprite", "should be a texture path or {\"texture\", \"rect\"}");
}

// A reference to another element of the template: a path below this element, resolved once the whole
// tree exists.
template <class T, class Apply>
void ReadReference(Element& element, const JsonFields& f, std::string_view key, TemplateBuild& build, Apply apply) {
    std::string path;
    if (!f.Read(key, path)) return;
    // The work below runs after this call has returned, so the place, the path and the key are
    // copied into it. The key arrives as a view, whose text need not last that long.
    TemplateWhere where = f.Where();
    std::string keyName(key);
    build.Later([&element, path, where, keyName, apply] {
        // The path is looked up only now, so it may name an element that came later in the
        // template. A missing element and an element without the wanted component end in the same
        // report, and apply is never called with null.
        Element* target = element.Find(path);
        T* component = target ? target->GetComponent<T>() : nullptr;
        if (!component) {
            where.Report("\"" + keyName + "\" names \"" + path + "\", which is not there, skipped");
            return;
        }
        apply(component);
    });
}

// The component is added first and filled in afterwards, so each setter acts on a component that
// already belongs to its element. Only "nativeSize" has to wait for the rest of the tree.
void ReadImage(Element& e, const JsonFields& f, TemplateBuild& build) {
    auto* image = e.AddComponent<Image>();
    ReadGraphic(*image, f);
    ReadSprite(f, *image);
    FillMethod method = image->GetFillMethod();
    if (f.ReadEnum<FillMethod>("fillMethod",
                               {{"None", FillMethod::None},
                                {"Horizontal", FillMethod::Horizontal},
                                {"Vertical", FillMethod::Vertical},
                                {"Radial360", FillMethod::Radial360}},
                               method))
        image->SetFillMethod(method);
    float amount = 1;
    if (f.ReadWithin("fillAmount", amount, 0.f, 1.f)) image->SetFillAmount(amount);
    int origin = 0;
    // Four origins are needed for the radial fill, which starts at the bottom, right, top or left
    // for 0 to 3. The straight fills only tell 1 from the rest.
    if (f.ReadWithin("fillOrigin", origin, 0, 3)) image->SetFillOrigin(origin);
    // One flag serves several fields here and in other readers. That works because each setter
    // depends on its own Read, so a value left from the field before is not passed on.
    bool flag = false;
    if (f.Read("fillClockwise", flag)) image->SetFillClockwise(flag);
    if (f.Read("preserveAspect", flag)) image->SetPreserveAspect(flag);
    // "slice": [left, bottom, right, top] in picture pixels.
    LayoutRect border;
    // The rectangle type is only a carrier for four numbers: [12, 8, 12, 20] arrives as x, y,
    // width and height and is passed on as left 12, bottom 8, right 12, top 20.
    if (f.Read("slice", border)) image->SetSlice({border.x, border.y, border.width, border.height});
    float sliceScale = 1;
    // The scale multiplies the drawn borders, so the lower limit above zero keeps them from
    // vanishing altogether.
    if (f.ReadWithin("sliceScale", sliceScale, 0.01f, 100.f)) image->SetSliceScale(sliceScale);
    // "nativeSize": true sizes the element to its picture once the template tree exists.
    bool native = false;
    if (f.Read("nativeSize", native) && native) {
        // The raw pointer may outlive the image between now and the later step, so a watch is
        // taken along and checked before the pointer is used.
        const LifeWatch alive = image->Watch();
        build.Later([image, alive] {
            if (!Expired(alive)) image->SetNativeSize();
        });
    }
}

void ReadRawImage(Element& e, const JsonFields& f, TemplateBuild&) {
    auto* raw = e.AddComponent<RawImage>();
    ReadGraphic(*raw, f);
    std::string texture;
    if (f.Read("texture", texture)) raw->SetTexture(texture);
    // Starts from the component's present rectangle and is written back only if the template has
    // the field.
    LayoutRect uv = raw->UvRect();
    if (f.Read("uvRect", uv)) raw->SetUvRect(uv);
}

void ReadText(Element& e, const JsonFields& f, TemplateBuild&) {
    auto* text = e.AddComponent<Text>();
    ReadGraphic(*text, f);
    std::string value;
    if (f.Read("text", value)) text->SetText(value);
    // Sizes past these make glyph textures no renderer can hold.
    float number = 0;
    // The same local takes each number in turn; the limits differ by field, and each setter
    // follows its own successful read.
    if (f.ReadWithin("fontSize", number, 1.f, 512.f)) text->SetFontSize(number);
    if (f.ReadWithin("lineSpacing", number, 0.f, 10.f)) text->SetLineSpacing(number);
    if (f.ReadWithin("outlineWidth", number, 0.f, 64.f)) text->SetOutlineWidth(number);
    Color outline = text->OutlineColor();
    if (f.Read("outlineColor", outline)) text->SetOutlineColor(outline);
    // The names in the table are the exact spellings a template may use. A new alignment needs an
    // entry here as well as in the enum, or templates cannot choose it.
    TextAlignment alignment = text->Alignment();
    if (f.ReadEnum<TextAlignment>("alignment",
                                  {{"UpperLeft", TextAlignment::UpperLeft},
                                   {"UpperCenter", TextAlignment::UpperCenter},
                                   {"UpperRight", TextAlignment::UpperRight},
                                   {"MiddleLeft", TextAlignment::MiddleLeft},
                                   {"MiddleCenter", TextAlignment::MiddleCenter},
                                   {"MiddleRight", TextAlignment::MiddleRight},
                                   {"LowerLeft", TextAlignment::LowerLeft},
                                   {"LowerCenter", TextAlignment::LowerCenter},
                                   {"LowerRight", TextAlignment::LowerRight}},
                                  alignment))
        text->SetAlignment(alignment);
    TextOverflow overflow = text->Overflow();
    if (f.ReadEnum<TextOverflow>("overflow",
                                 {{"Overflow", TextOverflow::Overflow},
                                  {"Truncate", TextOverflow::Truncate},
                                  {"Shrink", TextOverflow::Shrink}},
                                 overflow))
        text->SetOverflow(overflow);
    bool flag = false;
    if (f.Read("wrap", flag)) text->SetWrap(flag);
    if (f.Read("bold", flag)) text->SetBold(flag);
}

void ReadButton(Element& e, const JsonFields& f, TemplateBuild& build) {
    auto* button = e.AddComponent<Button>();
    ReadComponentBase(*button, f);
    bool interactable = true;
    if (f.Read("interactable", interactable)) button->SetInteractable(interactable);
    // The graphic is found in a later step, by which time the button may be gone, so the watch is
    // checked before the button is touched. The same pattern is used for the toggle below.
    LifeWatch alive = button->Watch();
    ReadReference<Graphic>(e, f, "targetGraphic", build, [button, alive](Graphic* g) {
        if (!Expired(alive)) button->SetTargetGraphic(g);
    });
}

void ReadToggle(Element& e, const JsonFields& f, TemplateBuild& build) {
    auto* toggle = e.AddComponent<Toggle>();
    ReadComponentBase(*toggle, f);
    bool flag = false;
    // The starting state is set without notifying, so that loading a template does not look like a
    // player's change. Switch, slider, scrollbar and dropdown values are set the same way.
    if (f.Read("isOn", flag)) toggle->SetIsOnWithoutNotify(flag);
    if (f.Read("interactable", flag)) toggle->SetInteractable(flag);
    LifeWatch alive = toggle->Watch();
    ReadReference<Graphic>(e, f, "graphic", build, [toggle, alive](Graphic* g) {
        if (!Expired(alive)) toggle->SetGraphic(g);
    });
    // "group": true joins the nearest toggle group above.
    bool grouped = false;
    // Joining waits until the tree exists, because the group is found by walking up through the
    // parents.
    if (f.Read("group", grouped) && grouped)
        build.Later([toggle, alive, &e, where = f.Where()] {
            if (Expired(alive)) return;
            // The search starts at the parent, so a toggle group on the toggle's own element is
            // not taken. A root element has no parent and ends in the report below.
            ToggleGroup* group = e.Parent() ? e.Parent()->GetComponentInParent<ToggleGroup>() : nullptr;
            if (!group) {
                where.Report("\"group\" is set but no toggle group is above, skipped");
                return;
            }
            toggle->SetGroup(group);
        });
}

void ReadToggleGroup(Element& e, const JsonFields& f, TemplateBuild&) {
    auto* group = e.AddComponent<ToggleGroup>();
    ReadComponentBase(*group, f);
    bool allow = false;
    if (f.Read("allowSwitchOff", allow)) group->SetAllowSwitchOff(allow);
}

void ReadSwitch(Element& e, const JsonFields& f, TemplateBuild&) {
    auto* sw = e.AddComponent<Switch>();
    ReadComponentBase(*sw, f);
    // The fields live in a function of their own outside the unnamed namespace, so code in other
    // files can read the same fields into a switch it has made itself. The scroll area is split in
    // the same way.
    ReadSwitchFields(*sw, f);
}

void ReadInputField(Element& e, const JsonFields& f, TemplateBuild&) {
    auto* field = e.AddComponent<InputField>();
    ReadComponentBase(*field, f);
    std::string value;
    // Paths are handed over as text and not looked up here, so unlike ReadReference this needs no
    // later step, and a wrong path is not reported by this reader.
    if (f.Read("textPath", value)) field->SetTextPath(value);
    if (f.Read("placeholderPath", value)) field->SetPlaceholderPath(value);
    int limit = 0;
    // The limit goes in before the text, so the text arrives at a field that already has the
    // template's limit. Keep this order.
    if (f.ReadWithin("characterLimit", limit, 0, static_cast<int>(JsonFields::kMaxText)))
        field->SetCharacterLimit(limit);
    if (f.Read("text", value)) field->SetText(value);
    bool flag = false;
    if (f.Read("interactable", flag)) field->SetInteractable(flag);
}

void ReadScrollArea(Element& e, const JsonFields& f, TemplateBuild&) {
    auto* scroll = e.AddComponent<ScrollArea>();
    ReadComponentBase(*scroll, f);
    ReadScrollAreaFields(*scroll, f);
}

void ReadSlider(Element& e, const JsonFields& f, TemplateBuild&) {
    auto* slider = e.AddComponent<Slider>();
    ReadComponentBase(*slider, f);
    std::string path;
    if (f.Read("fill", path)) slider->SetFillPath(path);
    if (f.Read("handle", path)) slider->SetHandlePath(path);
    bool flag = false;
    // Whole numbers and the range are settled before the value is set further down, so the value
    // meets the slider's final rules and not its defaults.
    if (f.Read("wholeNumbers", flag)) slider->SetWholeNumbers(flag);
    // Both ends are read before either is used, so [5, 10] never passes through [5, 1].
    constexpr float kRange = static_cast<float>(JsonFields::kMaxMagnitude);
    float least = slider->MinValue(), most = slider->MaxValue();
    const bool hasMin = f.ReadWithin("min", least, -kRange, kRange);
    const bool hasMax = f.ReadWithin("max", most, -kRange, kRange);
    // With only one end given, the other is still the slider's present one: "max" alone passes the
    // current minimum together with the new maximum.
    if (hasMin || hasMax) slider->SetRange(least, most);
    float value = 0;
    if (f.Read("value", value)) slider->SetValueWithoutNotify(value);
    if (f.Read("interactable", flag)) slider->SetInteractable(flag);
}

void ReadScrollbar(Element& e, const JsonFields& f, TemplateBuild& build) {
    auto* bar = e.AddComponent<Scrollbar>();
    ReadComponentBase(*bar, f);
    std::string path;
    if (f.Read("handle", path)) bar->SetHandlePath(path);
    bool flag = false;
    if (f.Read("vertical", flag)) bar->SetVertical(flag);
    float number = 0;
    if (f.ReadWithin("size", number, 0.f, 1.f)) bar->SetSize(number);
    // Size and value are both fractions from 0 to 1, and the value is set after the size and the
    // direction.
    if (f.ReadWithin("value", number, 0.f, 1.f)) bar->SetValueWithoutNotify(number);
    if (f.Read("interactable", flag)) bar->SetInteractable(flag);
    // "scrollArea": a path to the area, looked up from the nearest element above that has it (the
    // bar is usually the area's sibling, not its parent).
    if (!f.Read("scrollArea", path)) return;
    // From here on only the link to the scroll area is left, which has to wait for the tree. The
    // lambda takes copies of the path and the place, as both locals end with this call.
    const LifeWatch alive = bar->Watch();
    build.Later([bar, alive, &e, path, where = f.Where()] {
        if (Expired(alive)) return;
        // The path is tried below the bar's element first, then below each ancestor in turn. For a
        // bar and a "List" side by side in a panel, the bar finds nothing, the panel finds "List".
        // A match without a scroll area does not end the search, so a higher one can still be
        // found.
        for (Element* from = &e; from; from = from->Parent())
            if (Element* target = from->Find(path))
                if (auto* area = target->GetComponent<ScrollArea>()) {
                    bar->SetScrollArea(area);
                    return;
                }
        where.Report("\"scrollArea\" names \"" + path + "\", which is not there, skipped");
    });
}

void ReadDropdown(Element& e, const JsonFields& f, TemplateBuild&) {
    auto* dropdown = e.AddComponent<Dropdown>();
    ReadComponentBase(*dropdown, f);
    std::string path;
    if (f.Read("label", path)) dropdown->SetLabelPath(path);
    if (f.Read("list", path)) dropdown->SetListPath(path);
    // Items are checked one by one so that a bad one costs only itself: ["a", 3, "b"] keeps "a"
    // and "b" and complains, because two texts came from three items. A list of 257 texts keeps
    // the first 256. A value that is no list at all complains and leaves the dropdown with no
    // options.
    if (const nlohmann::json* list = f.Raw("options")) {
        std::vector<std::string> texts;
        if (list->is_array()) {
            for (const nlohmann::json& item : *list)
                if (item.is_string() && texts.size() < 256) texts.push_back(item.get<std::string>());
        }
        if (!list->is_array() || texts.size() != list->size())
            f.Complain("options", "should be a list of at most 256 texts; the texts in it were kept");
        dropdown->SetOptions(std::move(texts));
    }
    int index = 0;
    // The value is an index into the options, so it has to come after them.
    if (f.Read("value", index)) dropdown->SetValueWithoutNotify(index);
    bool flag = false;
    if (f.Read("interactable", flag)) dropdown->SetInteractable(flag);
    // The style is edited in place through this reference, so there is no setter to call
    // afterwards and a field left out leaves that part of the style alone.
    DropdownRowStyle& style = dropdown->RowStyle();
    f.ReadWithin("rowHeight", style.height, 0.f, 1000.f);
    f.ReadWithin("rowFontSize", style.fontSize, 0.f, 512.f);
    Color color;
    if (f.Read("rowTextColor", color)) style.textColor = color;
    f.Read("rowColor", style.rowColor);
    f.Read("chosenColor", style.chosenColor);
    // Only a plain texture path is accepted here, not the object form with a "rect" that an
    // image's sprite allows.
    if (f.Read("rowSprite", path)) style.rowSprite = {path, {}};
}

void ReadFadeGroup(Element& e, const JsonFields& f, TemplateBuild&) {
    auto* group = e.AddComponent<FadeGroup>();
    ReadComponentBase(*group, f);
    float alpha = 1;
    // This is the group's own alpha; the draw list multiplies it with those of the groups above
    // it.
    if (f.Read("alpha", alpha)) group->SetAlpha(alpha);
    bool flag = false;
    if (f.Read("interactable", flag)) group->SetInteractable(flag);
    if (f.Read("blocksRaycasts", flag)) group->SetBlocksRaycasts(flag);
}

void ReadParticleEmitter(Element& e, const JsonFields& f, TemplateBuild&) {
    auto* emitter = e.AddComponent<ParticleEmitter>();
    ReadComponentBase(*emitter, f);
    // Most reads below write straight into the emitter's settings, whose present values are
    // therefore the defaults for fields left out.
    ParticleSettings& s = emitter->Settings();
    std::string sprite;
    if (f.Read("sprite", sprite)) s.sprite = {sprite, {}};
    // A typo must not cost the frame rate: counts, rates and sizes stay within what a screen shows.
    float seconds = 0;
    // Read into a local first and copied over only on success.
    if (f.ReadWithin("duration", seconds, 0.f, 3600.f)) s.duration = seconds;
    f.Read("looping", s.looping);
    f.Read("playOnEnable", s.playOnEnable);
    f.Read("realTime", s.realTime);
    f.ReadWithin("rate", s.rate, 0.f, 1000.f);
    f.ReadWithin("maxParticles", s.maxParticles, 0, 5000);
    f.ReadWithin("burst", s.burst, 0, 5000);
    // Ranges are [least, most].
    f.ReadRangeWithin("lifetime", s.lifetimeMin, s.lifetimeMax, 0.f, 60.f);
    // One field fills two settings: [100, 200] gives speedMin 100 and speedMax 200. Speed and spin
    // may be negative, while lifetime and size may not.
    f.ReadRangeWithin("speed", s.speedMin, s.speedMax, -10000.f, 10000.f);
    f.ReadRangeWithin("size", s.sizeMin, s.sizeMax, 0.f, 1024.f);
    f.ReadRangeWithin("spin", s.spinMin, s.spinMax, -3600.f, 3600.f);
    f.Read("angle", s.angle);
    f.Read("spread", s.spread);
    f.Read("gravity", s.gravity);
    f.ReadWithin("endSize", s.endSize, 0.f, 10.f);
    f.Read("startColor", s.startColor);
    f.Read("endColor", s.endColor);
    f.Read("emitArea", s.emitArea);
}

// Has no fields beyond the common "enabled".
void ReadPointerListener(Element& e, const JsonFields& f, TemplateBuild&) {
    ReadComponentBase(*e.AddComponent<PointerListener>(), f);
}

}  // namespace

// Connects the kind names used in templates to the readers above. They share one signature, so
// readers with nothing to postpone leave the build parameter unnamed. A new kind needs both a
// reader and a line here.
void RegisterBuiltinReaders(ComponentReaders& readers) {
    readers.Register("Image", ReadImage);
    readers.Register("RawImage", ReadRawImage);
    readers.Register("Text", ReadText);
    readers.Register("Button", ReadButton);
    readers.Register("Toggle", ReadToggle);
    readers.Register("ToggleGroup", ReadToggleGroup);
    readers.Register("Switch", ReadSwitch);
    readers.Register("InputField", ReadInputField);
    readers.Register("ScrollArea", ReadScrollArea);
    readers.Register("Scrollbar", ReadScrollbar);
    readers.Register("Slider", ReadSlider);
    readers.Register("Dropdown", ReadDropdown);
    readers.Register("FadeGroup", ReadFadeGroup);
    readers.Register("PointerListener", ReadPointerListener);
    readers.Register("ParticleEmitter", ReadParticleEmitter);
}

void ReadSwitchFields(Switch& sw, const JsonFields& f) {
    std::string knob;
    if (f.Read("knob", knob)) sw.SetKnobPath(knob);
    // Both of a pair are read (and checked) before either is used.
    float offX = 0, onX = 0;
    // Both results are kept in variables instead of being joined in one condition, so the second
    // field is checked even if the first is missing. A lone "offX" changes nothing, since the knob
    // needs both positions.
    const bool hasOffX = f.Read("offX", offX);
    const bool hasOnX = f.Read("onX", onX);
    if (hasOffX && hasOnX) sw.SetKnobPositions(offX, onX);
    Color off, on;
    const bool hasOffColor = f.Read("offColor", off);
    const bool hasOnColor = f.Read("onColor", on);
    if (hasOffColor && hasOnColor) sw.SetTrackColors(off, on);
    bool flag = false;
    // The state is set after the knob path, positions and colours, so that it is applied to a
    // switch already set up with them.
    if (f.Read("isOn", flag)) sw.SetIsOnWithoutNotify(flag);
    if (f.Read("interactable", flag)) sw.SetInteractable(flag);
}

void ReadScrollAreaFields(ScrollArea& scroll, const JsonFields& f) {
    std::string content;
    // Takes the path as text, without looking for the element, so this function needs no
    // TemplateBuild and can be called with just a scroll area and its fields.
    if (f.Read("content", content)) scroll.SetContentPath(content);
    bool flag = false;
    if (f.Read("vertical", flag)) scroll.SetVertical(flag);
    if (f.Read("horizontal", flag)) scroll.SetHorizontal(flag);
    if (f.Read("inertia", flag)) scroll.SetInertia(flag);
    if (f.Read("clip", flag)) scroll.SetClipsContent(flag);
    float step = 0;
    if (f.Read("wheelStep", step)) scroll.SetWheelStep(step);
}

}  // namespace platform
