/*
 * Binds the channels of a clip set to live objects and writes poses to them. The Rig constructor
 * resolves targets, fields and words once, giving each channel either a write function or the
 * index of a PoseHolder, and records its rest value. Show then sums the pose channels into one
 * offset per holder and calls the other writers only for values that changed. `_bindings`,
 * `_rest`, `_shown` and the poses passed in all share the channel index.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/picture.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Kind = Channel::Kind;
using Writer = std::function<void(const CurveValue&)>;

// No index into `words` is negative, so this can stand for whatever a stepped channel showed at
// rest.
constexpr float NoWord = -1;

Ref<SceneObject> FindTarget(const std::string& path, const Data& place, SceneObject& root) {
    if (path.empty()) return root;
    Ref<SceneObject> found;
    Codec<Ref<SceneObject>>::Read(Data::Scalar(path, place), found, &root);
    // Only a path that starts with ".." may lead out of the root; anything else found outside it
    // is refused.
    if (!found || (!path.starts_with("..") && !found->IsWithin(root))) {
        place.Fail(fmt::format("there is no {} below {}", Quoted(path), Quoted(root.name)));
    }
    return found;
}

/// A described field of one component.
struct Field {
    // Needs a component that still exists, unlike Set, which does nothing once it is gone.
    std::any Get() const { return info->Get(component.Get()); }
    void Set(const std::any& value) const {
        if (component) info->Set(component.Get(), value);
    }

    Ref<Component> component;
    const Schema::FieldInfo* info;
};

template <class T>
std::vector<Field> FieldsOf(const std::vector<Ref<Component>>& components, std::string_view name, const Data& place) {
    std::vector<Field> fields;
    for (const auto& component : components) {
        const Field field{component, component->Type().schema.FindField(name)};
        // The type must match exactly, so that callers can cast the value to T without a further
        // check.
        if (field.info && field.Get().type() == typeid(T)) fields.push_back(field);
    }
    // Past this point the list is never empty, and callers rely on that when they take the front.
    if (fields.empty()) place.Fail(fmt::format("this object has no {}", name));
    return fields;
}

Writer BindColor(const Channel& channel, SceneObject& target, CurveValue& rest) {
    // Covers the children too, so one channel tints a whole group. The rest value comes from the
    // first field alone.
    const auto fields = FieldsOf<Color>(target.GetAllInChildren<Component>(true), "color", channel.place);
    const bool alphaOnly = channel.kind == Kind::Alpha;
    const auto color = std::any_cast<Color>(fields.front().Get());
    rest = alphaOnly ? CurveValue{color.a, color.a, color.a, color.a} : CurveValue{color.r, color.g, color.b, color.a};
    return [fields, alphaOnly](const CurveValue& v) {
        for (const Field& field : fields) {
            if (!field.component) continue;
            // Alpha is laid over the colour that each field has now, so parts of different colours
            // keep their own.
            field.Set(alphaOnly ? std::any_cast<Color>(field.Get()).WithAlpha(v[0]) : Color{v[0], v[1], v[2], v[3]});
        }
    };
}

Writer BindField(const Channel& channel, SceneObject& target, CurveValue& rest) {
    const auto all = target.GetAll();
    const auto owner = std::ranges::find(all, channel.component, [](const auto& c) { return c->Type().name; });
    if (owner == all.end()) channel.place.Fail(fmt::format("{} has no {}", Quoted(target.name), channel.component));
    const Field field{*owner, (*owner)->Type().schema.FindField(channel.field)};
    // Stores the rest value and returns a writer with the conversion built in. The type is thus
    // settled once, at binding, and not on every write.
    const auto bind = [&](CurveValue now, auto convert) -> Writer {
        rest = now;
        return [field, convert](const CurveValue& value) { field.Set(convert(value)); };
    };
    const std::any now = field.Get();
    using V = const CurveValue&;
    // Given a pointer, the cast yields null for another type, so the types are tried in turn.
    if (const auto* n = std::any_cast<float>(&now)) return bind({*n}, [](V v) { return v[0]; });
    if (const auto* n = std::any_cast<int>(&now)) {
        // Curves are in floats, so a value of 2.6 is written as 3.
        return bind({static_cast<float>(*n)}, [](V v) { return RoundToInt(v[0]); });
    }
    if (const auto* p = std::any_cast<Vec2>(&now)) return bind({p->x, p->y}, [](V v) { return Vec2(v[0], v[1]); });
    if (const auto* p = std::any_cast<Vec3>(&now)) {
        return bind({p->x, p->y, p->z}, [](V v) { return Vec3(v[0], v[1], v[2]); });
    }
    if (const auto* c = std::any_cast<Color>(&now)) {
        return bind({c->r, c->g, c->b, c->a}, [](V v) { return Color{v[0], v[1], v[2], v[3]}; });
    }
    channel.place.Fail(fmt::format("{} is no number, vector or colour", Quoted(channel.field)));
}

/// What each word that the channel's curves use stands for.
template <class Resolve>
auto ResolveWords(const ClipSet& set, int channel, Resolve resolve) {
    // Keyed by the word's index as the curves carry it, in a float. Looking through the keys of
    // all clips up front makes a bad word fail at binding and not in the middle of play.
    std::map<float, decltype(resolve(Data()))> meanings;
    for (const AnimationClip& clip : set.clips) {
        for (const Curve& curve : clip.curves) {
            if (curve.channel != channel) continue;
            for (const auto& key : curve.keys) {
                meanings[key.value[0]] = resolve(set.words[static_cast<std::size_t>(key.value[0])]);
            }
        }
    }
    return meanings;
}

Writer BindPicture(const ClipSet& set, int index, SceneObject& target) {
    const Field field = FieldsOf<Picture>(target.GetAll(), "picture", set.channels[index].place).front();
    auto pictures = ResolveWords(set, index, [](const Data& word) { return word.As<Picture>(); });
    // The picture shown at binding is what the rest value brings back.
    pictures[NoWord] = std::any_cast<Picture>(field.Get());
    // The lookup accepts only words that the channel's keys use, and NoWord.
    return [field, pictures](const CurveValue& value) { field.Set(pictures.at(value[0])); };
}

/// The choices of "eyes_*" are the objects so named; those of a plain name are that object's children.
Writer BindChoice(const ClipSet& set, int index, SceneObject& root) {
    const Channel& channel = set.channels[index];
    // For "eyes_*" the prefix is "eyes_", and the word "open" means the object "eyes_open". A
    // plain name leaves the prefix empty, which every child's name matches.
    const bool byPrefix = channel.target.ends_with('*');
    const std::string prefix = byPrefix ? channel.target.substr(0, channel.target.size() - 1) : "";
    auto choices = byPrefix ? root.Subtree() : FindTarget(channel.target, channel.place, root)->Children();
    std::erase_if(choices, [&](const auto& object) { return !object->name.starts_with(prefix); });
    auto chosen = ResolveWords(set, index, [&](const Data& word) -> Ref<SceneObject> {
        for (const auto& choice : choices) {
            if (choice->name == prefix + word.Text()) return choice;
        }
        // Tried after the objects, so one that is really called "none" takes precedence.
        if (word.Text() == "none") return {};
        word.Fail(fmt::format("there is no \"{}{}\" to show", prefix, word.Text()));
    });
    // At rest the first active choice is shown, or nothing if none is active.
    const auto drawn = std::ranges::find_if(choices, [](const auto& choice) { return choice->IsActiveSelf(); });
    chosen[NoWord] = drawn == choices.end() ? nullptr : *drawn;
    return [choices, chosen](const CurveValue& value) {
        for (const auto& choice : choices) {
            // Activates the chosen object and turns off all the others. For "none" the choice is
            // empty, equals no live object, and so hides them all.
            if (choice) choice->SetActive(choice == chosen.at(value[0]));
        }
    };
}

// Several channels may move one object: positions and angles add up while scales multiply, so 2
// and 1.5 give 3.
void Accumulate(PoseHolder::Offset& offset, Kind kind, const CurveValue& value) {
    switch (kind) {
        case Kind::X: offset.position.x += value[0]; break;
        case Kind::Y: offset.position.y += value[0]; break;
        case Kind::Position: offset.position = offset.position + Vec2(value[0], value[1]); break;
        case Kind::Rotation: offset.degrees += value[0]; break;
        case Kind::Scale: offset.scale = {offset.scale.x * value[0], offset.scale.y * value[1]}; break;
        case Kind::ScaleX: offset.scale.x *= value[0]; break;
        case Kind::ScaleY: offset.scale.y *= value[0]; break;
        default: break;
    }
}

// The types' own comparisons allow for rounding, which would hide a slow drift.
bool Same(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}
bool Same(const Vec3& a, const Vec3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const Quat& a, const Quat& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

// The rest values are what offsets are laid on; the others remember what was last written, to tell
// when something else has moved the object.
PoseHolder::PoseHolder(SceneObject& object)
    : _object(object),
      _restPosition(object.LocalPosition()),
      _position(_restPosition),
      _restScale(object.LocalScale()),
      _scale(_restScale),
      _restRotation(object.LocalRotation()),
      _rotation(_restRotation) {}

void PoseHolder::Apply(const Offset& offset) {
    SceneObject* object = _object.Get();
    if (!object) return;
    // A part whose offset has not changed is not written, which leaves it free for other code to
    // move.
    if (!Same(offset.position, _applied.position)) {
        // Takes over moves made by others. With rest 10 and offset 2 it wrote 12; if the object is
        // now at 15, rest becomes 13, and an offset of 3 writes 16.
        _restPosition = _restPosition + (object->LocalPosition() - _position);
        _position = _restPosition + Vec3(offset.position, 0);
        object->SetLocalPosition(_position);
    }
    if (offset.degrees != _applied.degrees) {
        const Quat now = object->LocalRotation();
        // Rest is worked out afresh only if something else turned the object. Undoing the rotation
        // on every step would gather rounding errors.
        if (!Same(now, _rotation)) _restRotation = now * Quat::AboutZ(-_applied.degrees);
        _rotation = _restRotation * Quat::AboutZ(offset.degrees);
        object->SetLocalRotation(_rotation);
    }
    if (!Same(offset.scale, _applied.scale)) {
        const Vec3 now = object->LocalScale();
        // A scale of 0 cannot be divided out, so the old rest is kept. Otherwise an object found
        // at 6 under a factor of 2 has a rest of 3.
        if (!Same(now, _scale) && _applied.scale.x != 0 && _applied.scale.y != 0) {
            _restScale = {now.x / _applied.scale.x, now.y / _applied.scale.y, now.z};
        }
        _scale = {_restScale.x * offset.scale.x, _restScale.y * offset.scale.y, _restScale.z};
        object->SetLocalScale(_scale);
    }
    _applied = offset;
}

Rig::Rig(const ClipSet& set, SceneObject& root) {
    for (int index = 0; index < std::ssize(set.channels); ++index) {
        const Channel& channel = set.channels[index];
        Binding& binding = _bindings.emplace_back(channel.kind);
        CurveValue& rest = _rest.emplace_back(CurveValue{channel.IsStepped() ? NoWord : 0});
        // Bound before the target is looked up, since its name may be a pattern and not a path.
        if (channel.kind == Kind::Show) {
            binding.write = BindChoice(set, index, root);
            continue;
        }
        const auto target = FindTarget(channel.target, channel.place, root);
        if (channel.IsPose()) {
            // Scales multiply, so 1 is the value that changes nothing; positions and rotations
            // rest at 0.
            if (channel.IsScale()) rest.fill(1);
            // Channels with the same target share a holder, so their values reach the object as
            // one offset. If there is none yet, the search gives the size of the list, which is
            // the index of the one added next.
            binding.holder = std::ranges::find(_holders, target, &PoseHolder::Target) - _holders.begin();
            if (binding.holder == _holders.size()) _holders.emplace_back(*target);
        } else if (channel.kind == Kind::Active) {
            rest = {target->IsActiveSelf() ? 1.0f : 0.0f};
            binding.write = [target](const CurveValue& value) {
                if (target) target->SetActive(value[0] != 0);
            };
        } else if (channel.kind == Kind::Picture) {
            binding.write = BindPicture(set, index, *target);
        } else {
            binding.write = (channel.kind == Kind::Field ? BindField : BindColor)(channel, *target, rest);
        }
    }
    // The objects already look as they do at rest, so the first Show writes only what differs.
    _shown = _rest;
}

void Rig::Show(const Pose& pose) {
    _offsets.assign(_holders.size(), {});
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const Binding& binding = _bindings[i];
        // Pose channels are the ones without a writer.
        if (!binding.write) {
            Accumulate(_offsets[binding.holder], binding.kind, pose[i]);
        } else if (pose[i] != _shown[i]) {
            _shown[i] = pose[i];
            binding.write(pose[i]);
        }
    }
    // Applied after the loop, when every channel has added its share.
    for (std::size_t i = 0; i < _holders.size(); ++i) _holders[i].Apply(_offsets[i]);
}

}  // namespace engine
