/*
 * Reads plain values from content data and finds the objects that references name. Each `Read`
 * either writes its value or reports the fault through `Data::Fail`, and those that take lists
 * share `ReadNumbers`. `ReadReference` settles on one object, given directly, loaded as a template
 * or found by `FindNearest`, and then picks the object or one of its components.
 */
#include "engine/scene/codec.h"

#include "engine/core/strings.h"
#include "engine/scene/stage.h"

namespace engine::detail {
namespace {

/// Reads a list of at least `least` numbers into the first of `parts`.
void ReadNumbers(const Data& data, std::size_t least, std::initializer_list<float*> parts) {
    const auto& items = data.Items();
    if (items.size() < least || items.size() > parts.size()) {
        data.Fail(least == parts.size() ? fmt::format("expected {} numbers", least)
                                        : fmt::format("expected {} or {} numbers", least, parts.size()));
    }
    // Parts past the end of the list keep their values, so `[1, 2]` read into a `Vec3` leaves z
    // alone.
    for (std::size_t i = 0; i < items.size(); ++i) Read(items[i], *parts.begin()[i]);
}

Ref<SceneObject> FindBelow(SceneObject& top, const std::vector<std::string>& steps) {
    // Goes on after a dead end: for "a/b" with two objects called "a", of which just the second
    // has a "b", the second one's is found.
    for (Ref<SceneObject> found : top.Subtree()) {
        if (found->name != steps.front()) continue;
        for (auto step = steps.begin() + 1; found && step != steps.end(); ++step) found = found->FindInSubtree(*step);
        if (found) return found;
    }
    return {};
}

Ref<SceneObject> FindNearest(SceneObject& from, const std::string& path) {
    if (path == ".") return from;
    if (path == "..") return from.Parent();
    const auto steps = Split(path, '/');
    // Widens the search one parent at a time, so a match close by wins over one further out.
    for (Ref<SceneObject> scope = from; scope; scope = scope->Parent()) {
        if (auto found = FindBelow(*scope, steps)) return found;
    }
    // A template's names stay within its own tree and do not reach into a scene.
    if (from.IsTemplate()) return {};
    for (const auto& root : from.GetScene()->Roots()) {
        if (auto found = FindBelow(*root, steps)) return found;
    }
    return {};
}

}  // namespace

void Read(const Data& data, bool& value) {
    // Just these two spellings count; "True" or "1" fails.
    if (data.Text() != "true" && data.Text() != "false") data.Fail("expected true or false");
    value = data.Text() == "true";
}

void Read(const Data& data, int& value) {
    const auto number = ParseInt(data.Text());
    if (!number) data.Fail("expected a whole number");
    value = *number;
}

void Read(const Data& data, float& value) {
    const auto number = ParseFloat(data.Text());
    if (!number) data.Fail("expected a number");
    value = *number;
}

void Read(const Data& data, std::string& value) {
    // Missing data give an empty string here, where a number would fail.
    value = data ? data.Text() : std::string();
}

void Read(const Data& data, Data& value) {
    value = data;
}

void Read(const Data& data, Vec2& value) {
    if (data.IsScalar()) {
        value.x = value.y = data.As<float>();
    } else {
        ReadNumbers(data, 2, {&value.x, &value.y});
    }
}

void Read(const Data& data, Vec3& value) {
    if (data.IsScalar()) {
        value = Vec3::All(data.As<float>());
    } else {
        ReadNumbers(data, 2, {&value.x, &value.y, &value.z});
    }
}

void Read(const Data& data, Rect& value) {
    ReadNumbers(data, 4, {&value.min.x, &value.min.y, &value.max.x, &value.max.y});
}

void Read(const Data& data, Color& value) {
    if (data.IsList()) {
        // Three numbers leave alpha untouched, so `[1, 0.5, 0]` comes out opaque.
        value.a = 1;
        ReadNumbers(data, 3, {&value.r, &value.g, &value.b, &value.a});
    } else if (const auto color = data ? Color::Parse(data.Text()) : std::nullopt) {
        value = *color;
    } else {
        data.Fail("expected a colour, such as \"#FFC445\" in quotes");
    }
}

Ref<Object> ReadReference(const Data& data, SceneObject* from, bool (*accept)(Object&), const std::type_info& wanted) {
    Ref<SceneObject> object = data.GivenObject().As<SceneObject>();
    // Only absent data give an empty reference; a name that finds nothing is an error.
    if (!data && !object) return {};
    if (data.IsMap()) {
        data.AllowOnly({"template"});
        const std::string& path = data.Required("template").Text();
        object = TryLoadTemplate(path);
        if (!object) data.Fail(fmt::format("unknown template {}", Quoted(path)));
    } else if (!object) {
        // Without a starting object, as when read through `Data::As`, no name can be found and the
        // line below fails.
        if (from) object = FindNearest(*from, data.Text());
        if (!object) data.Fail(fmt::format("there is no object {}", Quoted(data.Text())));
    }
    // The object itself is tried first, then its components in order, and the first that fits is
    // taken.
    if (accept(*object)) return object;
    for (const auto& component : object->GetAll()) {
        if (accept(*component)) return component;
    }
    data.Fail(fmt::format("{} has no {}", Quoted(object->name), ShortTypeName(wanted)));
}

}  // namespace engine::detail
