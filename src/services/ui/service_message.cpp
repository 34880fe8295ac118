/*
 * Keeps one line of text and reuses it: hiding deactivates its object, and the next Show activates
 * it again with new text. When the template cannot be had, the agent is flagged as empty, and the
 * setters return it without touching a label.
 */
#include "services/ui/service_message.h"

namespace KUZ {

Ref<ServiceMessage> ServiceMessage::Show(std::string text, float duration) {
    if (!CheckUIAgent(template_path, false)) {
        CheckAgent();
        agent()->is_empty_template = true;
    }
    const auto line = agent();
    if (line->is_empty_template) return line;

    line->Owner().SetActive(true);
    line->Owner().SetSiblingIndex(-1);  // or a message box shown since would dim it
    // Drops a hide left by an earlier Show. Without this, a message shown two seconds into a
    // three-second one would vanish after one second.
    line->CancelInvoke();
    if (duration > 0) line->HideDelay(duration);
    return line->SetMessage(std::move(text));
}

void ServiceMessage::Hide(float delay) {
    if (!agent()) return;
    if (delay > 0) {
        agent()->HideDelay(delay);
    } else {
        agent()->HideMessage();
    }
}

void ServiceMessage::HideDelay(float delay) {
    Invoke({this, &ServiceMessage::HideMessage}, delay);
}

void ServiceMessage::HideMessage() {
    // An empty agent lives on the container of all services, which must stay active.
    if (!is_empty_template) Owner().SetActive(false);
}

Ref<ServiceMessage> ServiceMessage::SetPosition(Align anchor) {
    if (is_empty_template) return this;
    const auto rect = Get<Element>();
    rect->pivot = rect->anchorMin = rect->anchorMax = FractionOf(anchor);
    return this;
}

Ref<ServiceMessage> ServiceMessage::SetAlligment(Align anchor) {
    if (!is_empty_template) message->align = anchor;
    return this;
}

Ref<ServiceMessage> ServiceMessage::SetMessage(std::string text) {
    if (!is_empty_template) message->text = std::move(text);
    return this;
}

}  // namespace KUZ
