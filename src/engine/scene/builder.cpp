/*
 * Turns descriptions into sleeping objects in two rounds. `Builder::Add` makes the objects and
 * components and notes each component's data in `_unread`; `ReadFields` then fills the components,
 * when all that a reference may name exists. `BuildScene` and `TryLoadTemplate` both run these
 * rounds, and `BuildObjects` also wakes the result. `TryLoadTemplate` keeps its objects by path,
 * whereas a "template" key inside a description applies the file's data afresh to the object being
 * built.
 */
#include "engine/scene/builder.h"

#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

RunState<std::map<std::string, Ref<SceneObject>>> templates;  // by lower-case path

// The first letter alone tells components from plain keys: "Sprite" is a component, "scale" is
// not. An empty key counts as plain and is then refused as unknown.
bool IsComponentKey(const std::string& key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

/// Builds in two rounds, so that a reference may name an object that is written further down.
class Builder {
public:
    explicit Builder(Scene& scene) : _scene(scene) {}

    SceneObject& Add(const Data& data, SceneObject* parent) {
        SceneObject& object = Lifecycle::CreateAsleep({}, _scene, parent);
        Apply(data, object);
        // Checked last, as the name may come from "name", a template, a picture or a drawing.
        if (object.name.empty()) data.Fail("this object needs a name");
        return object;
    }

    void ReadFields() {
        for (const auto& [component, fields] : _unread) {
            std::vector<Data::Entry> described;
            for (const Data::Entry& entry : fields.Entries()) {
                // Goes through `SetEnabled` and not the schema, so it is taken out of the fields
                // that the schema reads.
                if (entry.key == "enabled") {
                    component->SetEnabled(entry.value.As<bool>());
                } else {
                    described.push_back(entry);
                }
            }
            const TypeInfo& type = component->Type();
            // The owner is where references start their search. A component noted twice is read
            // twice, so the later data win field by field.
            type.schema.Read(component, Data::Map(std::move(described), fields), &component->Owner(), type.name);
        }
    }

private:
    static constexpr int MaxTemplateDepth = 32;

    void Apply(const Data& data, SceneObject& object) {
        // The order of these steps decides who wins. The template comes first so that the object's
        // own keys can change it, and "at" follows "art" so that a picture can be shown in another
        // one's place. "order" needs the renderers made so far, but must precede the object's own
        // components, whose "order" fields are left alone. Children exist before "overrides" looks
        // for them.
        if (data.Has("template")) ApplyTemplate(data["template"], object);
        if (data.Has("art")) Show(PlaceAsDrawn(data["art"], object), object);
        if (data.Has("at")) PlaceAsDrawn(data["at"], object);
        if (data.Has("drawing")) AddDrawing(data["drawing"], object);
        if (data.Has("order")) ApplyOrder(data["order"], object);
        for (const auto& [key, value] : data.Entries()) {
            if (IsComponentKey(key)) {
                ApplyComponents(key, value, object);
            } else {
                ApplyPlainKey(key, value, object);
            }
        }
        for (const Data& child : data["children"].Items()) Add(child, &object);
        for (const auto& [path, changes] : data["overrides"].Entries()) {
            Ref<SceneObject> part;
            Codec<Ref<SceneObject>>::Read(Data::Scalar(path, changes), part, &object);
            // The search for a name also goes outwards to parents and the rest of the scene, so a
            // match may lie outside this object.
            if (!part->IsWithin(object))
                changes.Fail(fmt::format("{} is not below {}", Quoted(path), Quoted(object.name)));
            Apply(changes, *part);
        }
    }

    static void ApplyPlainKey(const std::string& key, const Data& value, SceneObject& object) {
        // Reads on top of the old value, so a part that is not given stays: `position: [3, 4]` on
        // an object with z 5 gives (3, 4, 5).
        const auto over = [&](Vec3 old) {
            Codec<Vec3>::Read(value, old, nullptr);
            return old;
        };
        if (key == "name") {
            object.name = value.Text();
        } else if (key == "tag") {
            object.tag = value.Text();
        } else if (key == "layer") {
            object.layer = value.As<int>();
            if (object.layer < 0 || object.layer > 31) value.Fail("a layer is a number from 0 to 31");
        } else if (key == "active") {
            Lifecycle::SetActiveAsleep(object, value.As<bool>());
        } else if (key == "position") {
            object.SetLocalPosition(over(object.LocalPosition()));
        } else if (key == "z") {
            object.SetLocalPosition(object.LocalPosition().WithZ(value.As<float>()));
        } else if (key == "rotation") {
            // One number turns about z. A list starts from zero and not from the old angles, so
            // `[10, 20]` sets z to 0.
            object.SetLocalEulerAngles(value.IsScalar() ? Vec3(0, 0, value.As<float>()) : over({}));
        } else if (key == "scale") {
            object.SetLocalScale(over(object.LocalScale()));
        } else if (key != "template" && key != "art" && key != "at" && key != "drawing" && key != "order" &&
                   key != "children" && key != "overrides") {
            // The keys excluded above were used by `Apply` itself, so whatever is left is unknown.
            value.Fail("no such key");
        }
    }

    void ApplyTemplate(const Data& path, SceneObject& object) {
        const Data file = Resources::LoadData(path.Text());
        if (!file) path.Fail(fmt::format("unknown template {}", Quoted(path.Text())));
        // Counts nesting, not the total: the number goes down again below, so templates side by
        // side do not add up. The 33rd level inside one another fails, which ends a template that
        // leads back to itself.
        if (++_templateDepth > MaxTemplateDepth) path.Fail("this template contains itself");
        Apply(file, object);
        --_templateDepth;
        // "enemies/spider" gives "spider". Without a slash `rfind` returns `npos`, adding 1 wraps
        // to 0, and the whole path is the name. A "name" key beside the "template" key is applied
        // later and replaces it.
        if (!file.Has("name")) object.name = path.Text().substr(path.Text().rfind('/') + 1);
    }

    /// A list makes several components of one type. Those that the object has already are changed, not added.
    void ApplyComponents(const std::string& typeName, const Data& value, SceneObject& object) {
        const TypeInfo* type = Registry::Current().FindType(typeName);
        if (!type || !type->create) value.Fail("no such component");
        auto existing = object.GetAll();
        // Compares exact types, so a component of a derived type is not taken for this one.
        std::erase_if(existing, [&](const auto& component) { return &component->Type() != type; });
        std::size_t index = 0;
        for (const Data& fields : value.IsList() ? value.Items() : std::vector{value}) {
            // Matched by position: with one component present and a list of two, the first item
            // changes it and the second adds another.
            Component& component = index < existing.size() ? *existing[index] : Lifecycle::AttachAsleep(object, *type);
            // The component exists from here on and can be referred to, but its fields wait for
            // `ReadFields`.
            _unread.emplace_back(&component, fields);
            ++index;
        }
    }

    /// Positions in drawings are measured from the nearest ancestor that was itself placed from a drawing.
    void Place(const Picture& picture, SceneObject& object, Vec2 origin) {
        if (object.name.empty()) object.name = picture->group;
        // Keeps z. With the origin at (100, 50), a picture at (130, 70) is placed at (30, 20).
        object.SetLocalPosition({picture->position - origin, object.LocalPosition().z});
        // Stored in the drawing's coordinates, not relative to the parent, as descendants subtract
        // it from their own.
        _drawnAt[&object] = picture->position;
    }

    Picture PlaceAsDrawn(const Data& name, SceneObject& object) {
        const auto picture = name.As<Picture>();
        Vec2 origin;
        // Starts at the parent, so an entry that "art" has just made for this object does not
        // affect "at".
        for (auto above = object.Parent(); above; above = above->Parent()) {
            if (const auto found = _drawnAt.find(above.Get()); found != _drawnAt.end()) {
                origin = found->second;
                break;
            }
        }
        Place(picture, object, origin);
        return picture;
    }

    static void Show(const Picture& picture, SceneObject& object, int order = 0) {
        // A marker gives its place and name but no sprite.
        if (picture->IsMarker()) return;
        const auto sprite = object.GetOrAdd<Sprite>();
        sprite->picture = picture;
        // Added to what the sprite has, so "art" with its default of 0 keeps the order that a
        // template's sprite had.
        sprite->order += order;
    }

    /// Every group of a drawing becomes an object: under the group that it names as its parent, else under `object`.
    void AddDrawing(const Data& stem, SceneObject& object) {
        const std::vector<Picture> pictures = Picture::LoadDrawing(stem.Text());
        if (pictures.empty()) stem.Fail(fmt::format("unknown drawing {}", Quoted(stem.Text())));
        if (object.name.empty()) object.name = stem.Text();
        // The object stands at the drawing's origin, from which its top groups are measured.
        _drawnAt[&object] = {};
        AddGroups(pictures, {}, object);
    }

    void AddGroups(const std::vector<Picture>& pictures, const std::string& parentGroup, SceneObject& parent) {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const Picture& picture = pictures[i];
            // Each level scans the whole list for the groups that name this parent, starting with
            // those that name none.
            if (picture->parent != parentGroup) continue;
            SceneObject& part = Lifecycle::CreateAsleep({}, _scene, &parent);
            Place(picture, part, _drawnAt[&parent]);
            // The index is that in the whole list, so the stacking follows the drawing's order
            // across all levels.
            Show(picture, part, static_cast<int>(i));
            Lifecycle::SetActiveAsleep(part, !picture->hidden);
            AddGroups(pictures, picture->group, part);
        }
    }

    /// Moves the renderers that the object has so far, keeping their steps, so that the lowest gets this order.
    void ApplyOrder(const Data& order, SceneObject& object) {
        const auto renderers = object.GetAllInChildren<Renderer>(true);
        if (renderers.empty()) order.Fail("\"order\" needs a picture from \"art\", \"drawing\" or \"template\"");
        // Orders still waiting in `_unread` have not reached their renderers, so they are put in
        // now for the lowest to be right.
        for (const auto& [component, fields] : _unread) {
            const auto renderer = Ref(component).As<Renderer>();
            if (renderer && fields.Has("order") && renderer->Owner().IsWithin(object)) {
                renderer->order = fields["order"].As<int>();
            }
        }
        int lowest = renderers.front()->order;
        for (const auto& renderer : renderers) lowest = std::min(lowest, renderer->order);
        // Orders 2 and 5 with a wanted order of 10 become 10 and 13.
        for (const auto& renderer : renderers) renderer->order += order.As<int>() - lowest;
        // Drops the waiting "order" fields, which would undo the shift when `ReadFields` comes to
        // them.
        for (auto& [component, fields] : _unread) {
            if (!Ref(component).As<Renderer>() || !component->Owner().IsWithin(object)) continue;
            auto entries = fields.Entries();
            std::erase_if(entries, [](const Data::Entry& entry) { return entry.key == "order"; });
            fields = Data::Map(std::move(entries), fields);
        }
    }

    Scene& _scene;
    // In the order of building, with the same component possibly several times; `ReadFields`
    // relies on this order.
    std::vector<std::pair<Component*, Data>> _unread;
    std::map<const SceneObject*, Vec2> _drawnAt;
    int _templateDepth = 0;
};

}  // namespace

void BuildScene(const Data& objects, Scene& scene) {
    Builder builder(scene);
    for (const Data& object : objects.Items()) builder.Add(object, nullptr);
    builder.ReadFields();
}

Ref<SceneObject> BuildObjects(const Data& objects) {
    Scene& scene = *Stage::Active();
    const std::size_t before = scene.Roots().size();
    BuildScene(objects, scene);
    auto built = scene.Roots();
    // Relies on new roots being added at the end of the scene's list.
    built.erase(built.begin(), built.begin() + static_cast<std::ptrdiff_t>(before));
    Lifecycle::Refresh(built);
    return built.empty() ? nullptr : built.front();
}

Ref<SceneObject> TryLoadTemplate(std::string_view path) {
    // Comes before the map is touched, so an unknown path leaves no empty entry behind.
    if (!Resources::FindFile(path, ".yaml")) return {};
    // Reading fields may load further templates and add entries; a reference into a `std::map`
    // stays valid through that.
    Ref<SceneObject>& known = (*templates)[ToLower(path)];
    if (known) return known;
    Builder builder(Lifecycle::Templates());
    // Known before its fields are read, so that templates may refer to each other.
    known = builder.Add(Data::Map({{"template", Data::Scalar(std::string(path))}}), nullptr);
    try {
        builder.ReadFields();
    } catch (const ContentError&) {
        known->DestroyImmediate();
        throw;
    }
    return known;
}

Ref<SceneObject> LoadTemplate(std::string_view path) {
    const auto found = TryLoadTemplate(path);
    if (!found) Log::Error("There is no template \"{}\"", path);
    return found;
}

std::vector<Ref<SceneObject>> LoadTemplates(std::string_view folder) {
    std::vector<Ref<SceneObject>> all;
    for (const std::string& path : Resources::List(folder, ".yaml")) all.push_back(LoadTemplate(path));
    return all;
}

std::vector<Ref<SceneObject>> AllTemplateObjects() {
    std::vector<Ref<SceneObject>> all;
    // Covers the templates loaded so far and loads none itself.
    for (const auto& root : Lifecycle::Templates().Roots()) {
        for (const auto& object : root->Subtree()) all.push_back(object);
    }
    return all;
}

}  // namespace engine
