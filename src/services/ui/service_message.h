// One line of text over everything, such as the progress of a download.
#pragma once

#include "engine/ui/graphic.h"
#include "services/core/service_container.h"

namespace KUZ {

/// Without its template it still answers every call, and shows nothing.
class ServiceMessage final : public AgentObject<ServiceMessage> {
public:
    static constexpr std::string_view template_path = "ServiceMessage";

    static void Describe(Schema& schema) { schema.Field("message", &ServiceMessage::message); }

    /// With no duration it stays until it is hidden. Times are scaled seconds.
    static Ref<ServiceMessage> Show(std::string text, float duration = 0);
    static void Hide(float delay = 0);

    void HideDelay(float delay);
    void HideMessage();

    /// Where on the screen it stands, and where in its box the text does.
    Ref<ServiceMessage> SetPosition(Align anchor);
    Ref<ServiceMessage> SetAlligment(Align anchor);
    Ref<ServiceMessage> SetMessage(std::string text);

    Ref<Label> message;

private:
    bool is_empty_template = false;
};

}  // namespace KUZ
