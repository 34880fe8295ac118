// Small scene functions that several games share.
#pragma once

#include "engine/script.h"

/// Searches all loaded objects, inactive ones and loaded templates included.
class Helpers {
public:
    static Ref<SceneObject> Find(std::string_view name);
    /// The first `T` on an object of that name.
    template <class T>
    static Ref<T> Find(std::string_view name) {
        for (const auto& object : AllNamed(name)) {
            if (const Ref<T> found = object->Get<T>()) return found;
        }
        return {};
    }

private:
    static std::vector<Ref<SceneObject>> AllNamed(std::string_view name);
};

class StaticParams {
public:
    /// Both follow `to` as it moves, set z to 0, and end within 0.005 of it. The first slows down as it nears.
    static Routine MoveToCorrectPlace(Ref<SceneObject> from, Ref<SceneObject> to);
    static Routine MoveToCorrectPlaceTowards(Ref<SceneObject> from, Ref<SceneObject> to, float speed);
    /// Moves the alpha of the active sprites on and below the object to 0 or 1, by 1 a second.
    static Routine LerpColor(Ref<SceneObject> object, int targetAlpha);

    /// These reach every sprite on and below the object, inactive ones too, and do nothing for a missing object.
    static void SetLayer(Ref<SceneObject> object, SortingLayer layer);
    static void SetLayer(std::string_view objectName, SortingLayer layer);
    static void SetOrderInLayer(Ref<SceneObject> object, int delta);
    static void SetOrderInLayer(std::string_view objectName, int delta);

    static Ref<SceneObject> CreateFadeCanvas();
    /// Turns the screen black.
    static Routine AutoFadeOff();
    /// Clears a black screen, and removes the fade's objects.
    static Routine AutoFade();

    /// Whether the pointer went down in this frame on the collider of an object of that name.
    static bool InputMethod(std::string_view name);
};
