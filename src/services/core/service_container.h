// The object that carries the services across scene loads, and the base of the single components that live on it.
#pragma once

#include "engine/script.h"

namespace KUZ {

class ServiceContainer {
public:
    static constexpr int CanvasSortingOrder = 32766;

    /// Both are made on first use.
    static Ref<SceneObject> container();
    static Ref<SceneObject> canvas_container();
    static void CheckContainer();
    static void CheckCanvas();

    template <class T>
    static Ref<T> AddComponent() {
        return container()->Add<T>();
    }
    static Ref<SceneObject> Instantiate(Ref<SceneObject> original);
    /// On the service canvas: above the other service views, or with `add_beginning` beneath them.
    static Ref<SceneObject> InstantiateUI(Ref<SceneObject> original, bool add_beginning);

    /// Warns when the template is missing.
    static Ref<SceneObject> FindAgentTemplate(const std::type_info& agent, std::string_view path);
    /// Refuses the container itself.
    static void Destroy(Ref<SceneObject> object, float delay);
};

/// A component of which one lives at a time; a second destroys itself.
template <class T>
class AgentObject : public Component {
public:
    /// Empty until the agent is made.
    static Ref<T> agent() { return *_agent; }

    static void CheckAgent() {
        if (!agent()) ServiceContainer::AddComponent<T>();
    }
    /// These two make the agent from the template that carries it; false when there is no such template.
    static bool CheckAgent(std::string_view path) { return CheckTemplate(path, &ServiceContainer::Instantiate); }
    static bool CheckUIAgent(std::string_view path, bool add_beginning) {
        return CheckTemplate(path, [=](auto original) { ServiceContainer::InstantiateUI(original, add_beginning); });
    }

    using Component::Destroy;
    static void Destroy(Ref<SceneObject> object, float delay = 0) { ServiceContainer::Destroy(object, delay); }

protected:
    /// An override calls this first, and goes on only if `IsAgent()`.
    void OnCreate() override {
        if (agent()) {
            Destroy();
        } else {
            *_agent = static_cast<T*>(this);
        }
    }
    bool IsAgent() const { return agent().Id() == Id(); }
    /// For an agent that may be replaced while it lives.
    static void SetAgent(Ref<T> current) { *_agent = current; }

private:
    template <class Place>
    static bool CheckTemplate(std::string_view path, Place place) {
        if (agent()) return true;
        const auto original = ServiceContainer::FindAgentTemplate(typeid(T), path);
        if (original) place(original);
        return bool(agent());
    }

    static inline RunState<Ref<T>> _agent;
};

}  // namespace KUZ
