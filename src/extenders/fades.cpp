/*
 * Fades objects and sprites by blending alphas over time. For a whole object, StartAlphas records
 * the renderers and their alphas once, and the steps then blend from that record to the wanted
 * alpha. A single sprite needs no record and goes through Fade. Materials are loaded from
 * resources and copied onto a sprite field by field.
 */
#include "extenders/fades.h"

#include "engine/core/resources.h"
#include "extenders/over_seconds.h"

namespace Torvane::Extenders {
namespace {

/// The material alphas below an object, as they were when this was made.
class StartAlphas {
public:
    explicit StartAlphas(SceneObject& object) {
        for (const auto& renderer : object.GetAllInChildren<Renderer>(true)) {
            // Renderers added below the object after this point take no part in the fade.
            _alphas.emplace_back(renderer, renderer->materialColor.a);
        }
    }

    void BlendTo(float alpha, float fraction) const {
        for (const auto& [renderer, start] : _alphas) {
            // The blend starts from the recorded alpha and not the present one, so steps do not
            // compound: 0.8 fading to 0 stands at 0.4 half-way. A renderer that died meanwhile is
            // skipped.
            if (renderer) renderer->materialColor.a = Lerp(start, alpha, fraction);
        }
    }
    // At fraction 0 the blend yields the start value, so the alpha passed here does not matter.
    void Restore() const { BlendTo(0, 0); }

private:
    std::vector<std::pair<Ref<Renderer>, float>> _alphas;
};

struct Material {
    static void Describe(Schema& schema) {
        schema.Field("color", &Material::color);
        schema.Field("blend", &Material::blend);
    }

    Color color;
    BlendMode blend = BlendMode::Normal;
};

}  // namespace

inline namespace SceneObjectExtender {

Routine TransparentOverSeconds(Ref<SceneObject> object, float alpha, float seconds) {
    const auto step = [=](const StartAlphas& alphas, float t) { alphas.BlendTo(alpha, t); };
    return OverSeconds(seconds, NextFrame, {object.Id()}, {From([=] { return StartAlphas(*object); }, step)});
}

Routine DissapearObjectOverSeconds(Ref<SceneObject> object, float seconds, bool setOnInActiveInEnd,
                                   bool resetAlphaToStartValueInEnd) {
    const auto step = [=](const StartAlphas& alphas, float t) {
        if (t < 1) return alphas.BlendTo(0, t);
        object->SetActive(!setOnInActiveInEnd);
        if (resetAlphaToStartValueInEnd) alphas.Restore();
    };
    return OverSeconds(seconds, NextFrame, {object.Id()}, {From([=] { return StartAlphas(*object); }, step)});
}

}  // namespace SceneObjectExtender

inline namespace SpriteExtender {

Routine TransparencyOverSeconds(Ref<Sprite> sprite, float alpha, float seconds) {
    return OverSeconds(seconds, EndOfFrame, {sprite.Id()}, {Fade(sprite, &Sprite::color, alpha)});
}

void SetMaterialFromResourses(Ref<Sprite> sprite, const std::string& materialName) {
    const Data data = Resources::LoadData("Materials/" + materialName);
    if (!data) return Log::Warning("No such material in Resources: {}", materialName);
    const auto material = data.As<Material>();
    // The sprite's own `color`, which TransparencyOverSeconds fades, is left as it is.
    sprite->materialColor = material.color;
    sprite->blend = material.blend;
}

}  // namespace SpriteExtender
}  // namespace Torvane::Extenders
