/*
 * Keeps the fields and methods that a type describes, and runs reads, copies and repoints over
 * them through each field's virtual calls. The TypeInfo constructor fills the lists through
 * `describe`; the lookups and loops here then only read them. Targets are untyped pointers, so a
 * caller must pass an object of the type that was described.
 */
#include "engine/scene/schema.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Schema::MethodInfo::Call(Component& component, const Data& argument) const {
    // For a plain method, `invoke` has done all the work and gives back an empty Routine, so
    // nothing is started.
    if (Routine routine = invoke(component, argument)) component.Start(name, std::move(routine));
}

SceneObject* Schema::OwnerOf(Component& component) {
    return &component.Owner();
}

void Schema::Add(std::string name, FieldInfo* field) {
    _fields.emplace_back(field)->name = std::move(name);
}

const Schema::FieldInfo* Schema::FindField(std::string_view name) const {
    for (const auto& field : _fields) {
        if (field->name == name) return field.get();
    }
    return nullptr;
}

const Schema::MethodInfo* Schema::FindMethod(std::string_view name) const {
    for (const auto& method : _methods) {
        if (method.name == name) return &method;
    }
    return nullptr;
}

void Schema::Read(void* target, const Data& data, SceneObject* from, std::string_view typeName) const {
    // Fields are set in the order of the data, and one that the data leaves out keeps its value.
    for (const auto& [key, value] : data.Entries()) {
        const FieldInfo* field = FindField(key);
        if (!field) value.Fail(fmt::format("{} has no such field", typeName));
        field->Read(target, value, from);
    }
}

void Schema::Copy(const void* source, void* target) const {
    for (const auto& field : _fields) field->Copy(source, target);
}

void Schema::Repoint(void* target, const CloneMap& map) const {
    for (const auto& field : _fields) field->Repoint(target, map);
}

TypeInfo::TypeInfo(const std::type_info& type, void (*describe)(Schema&), Component* (*create)(),
                   void (*throwPointer)(bool), bool (*isBaseOf)(const TypeInfo&))
    : id(type), name(ShortTypeName(type)), create(create), throwPointer(throwPointer), isBaseOf(isBaseOf) {
    describe(schema);
}

}  // namespace engine
