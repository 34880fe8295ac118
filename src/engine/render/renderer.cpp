/*
 * Registers each renderer at construction so that `All` can list those to be drawn. Handles are
 * added at the end and removal keeps their order, which makes the list oldest first.
 */
#include "engine/render/renderer.h"

namespace engine {
namespace {

struct Renderers {
    std::vector<Ref<Renderer>> all;

    void DropDead() { std::erase(all, nullptr); }
};
RunState<Renderers> renderers;

}  // namespace

Renderer::Renderer() {
    // A run that never draws must not collect dead handles either.
    if (renderers->all.size() == renderers->all.capacity()) renderers->DropDead();
    renderers->all.emplace_back(this);
}

void Renderer::Describe(Schema& schema) {
    schema.Field("sortingLayer", &Renderer::sortingLayer);
    schema.Field("order", &Renderer::order);
    schema.Field("materialColor", &Renderer::materialColor);
}

std::vector<Ref<Renderer>> Renderer::All() {
    // Dead handles have to go first, as the test below dereferences each one.
    renderers->DropDead();
    auto shown = renderers->all;
    std::erase_if(shown, [](const auto& renderer) { return !renderer->IsActiveAndEnabled(); });
    return shown;
}

}  // namespace engine
