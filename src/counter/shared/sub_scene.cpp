/*
 * Swaps a host's content for an additively loaded scene and back. Both routines wait for the
 * screen to darken before they touch anything, so the swap is not seen, and lighten it last.
 */
#include "counter/shared/sub_scene.h"

#include "dayflow/flow/screen_darker.h"

namespace {

constexpr float FadeSeconds = 1;

}  // namespace

Routine SubScene::Open(std::string name, Ref<SceneObject> hostContent) {
    co_await ScreenDarker::FadeScreenCor(FadeSeconds);
    hostContent->SetActive(false);
    Stage::Load(name, LoadMode::Additive);
    co_await ScreenDarker::RiseScreenCor(FadeSeconds);
}

Routine SubScene::Close(std::string name, Ref<SceneObject> hostContent, Callback<> whileDark) {
    co_await ScreenDarker::FadeScreenCor(FadeSeconds);
    Stage::UnloadAsync(name);
    hostContent->SetActive(true);
    whileDark();
    co_await ScreenDarker::RiseScreenCor(FadeSeconds);
}

void SubSceneRoot::Describe(Schema& schema) {
    schema.Field("whenAlone", &SubSceneRoot::whenAlone);
}

void SubSceneRoot::OnCreate() {
    if (whenAlone) whenAlone->SetActive(IsAlone());
    // A scene loaded on top is not the active one, so its root moves to the main camera in x and y
    // and keeps its depth.
    if (!IsAlone()) Owner().SetPositionXY(Camera::Main()->Owner().Position().XY());
}
