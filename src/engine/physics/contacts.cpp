/*
 * Compares the collider pairs that touch now with the set kept from the last step and turns the
 * differences into enter, stay and exit calls. A left-to-right sweep over the surveyed bounds
 * builds the new set. Exits are told first, then enters and stays, and volumes last, from a set of
 * their own. A remembered pair holds copies of names and tags, so its exit can still be told once
 * an object is gone.
 */
#include "engine/physics/contacts.h"

#include <set>

#include "engine/physics/roster.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct Party {
    Contact self;
    /// The body's object, when that is another than the collider's.
    Ref<SceneObject> carrier;
};

struct Pair {
    // The trigger flag is part of the key, so a pair that turns from solid to trigger ends as a
    // collision and begins as a trigger contact in the same report.
    auto Key() const { return std::tuple(older.self.collider.Id().serial, newer.self.collider.Id().serial, isTrigger); }
    bool operator<(const Pair& other) const { return Key() < other.Key(); }

    Party older, newer;
    bool isTrigger;
};

struct Touching {
    std::set<Pair> colliders;
    std::set<std::pair<Ref<BoxVolume>, Ref<BoxVolume>>> volumes;
};
RunState<Touching> touching;

Party PartyOf(const Surveyed& entry) {
    SceneObject& object = entry.collider->Owner();
    // Left null when the body sits on the collider's own object, or that object would be told
    // twice.
    const bool carried = entry.body && &entry.body->Owner() != &object;
    return {{entry.collider, object, object.name, object.tag}, carried ? &entry.body->Owner() : nullptr};
}

bool CanMeet(const Surveyed& a, const Surveyed& b) {
    if (&a.collider->Owner() == &b.collider->Owner() || (a.body && a.body == b.body)) return false;
    return a.collider->isTrigger || b.collider->isTrigger || a.body || b.body;
}

/// Sweeps from left to right. Pairs that nobody would hear of are not examined.
std::set<Pair> FindPairs(const std::vector<Surveyed>& colliders) {
    struct Swept {
        bool IsHeard() {
            if (!heard)
                heard = entry->collider->Get<ContactListener>() || (entry->body && entry->body->Get<ContactListener>());
            return *heard;
        }

        const Surveyed* entry;
        std::optional<bool> heard;
    };
    std::vector<Swept> sweep;
    sweep.reserve(colliders.size());
    for (const Surveyed& entry : colliders) sweep.push_back({&entry});
    std::ranges::sort(sweep, {}, [](const Swept& swept) { return swept.entry->bounds.min.x; });

    std::set<Pair> pairs;
    for (auto a = sweep.begin(); a != sweep.end(); ++a) {
        // The sort by left edge lets this loop stop early: with a spanning 0 to 2, a b that starts
        // at 1.5 is examined, and one that starts at 2.1 ends the search.
        for (auto b = a + 1; b != sweep.end() && b->entry->bounds.min.x <= a->entry->bounds.max.x; ++b) {
            // Both entries lie in one vector, so the lower address is the earlier one. The pair
            // thus gets the same order whichever of the two the sweep met first.
            const auto [older, newer] = std::minmax(a->entry, b->entry);
            if (!older->bounds.Overlaps(newer->bounds) || !CanMeet(*older, *newer)) continue;
            // The exact shape test comes last, after the cheaper ones have turned away most of the
            // work.
            if (!(a->IsHeard() || b->IsHeard()) || !older->collider->Touches(*newer->collider)) continue;
            pairs.insert({PartyOf(*older), PartyOf(*newer), older->collider->isTrigger || newer->collider->isTrigger});
        }
    }
    return pairs;
}

void Tell(const Pair& pair, void (ContactListener::*call)(const Contact&)) {
    for (const auto& [party, other] : {std::tie(pair.older, pair.newer), std::tie(pair.newer, pair.older)}) {
        for (const auto& object : {party.self.object, party.carrier}) {
            if (object) object->Notify<ContactListener>([&](auto& listener) { (listener.*call)(other.self); });
        }
    }
}

bool IsOn(const Party& party) {
    return party.self.collider && party.self.collider->IsActiveAndEnabled();
}

void ReportVolumes() {
    const auto volumes = Roster<BoxVolume>::Live();
    const auto before = std::exchange(touching->volumes, {});
    for (BoxVolume* volume : volumes) {
        if (!volume->Get<ContactListener>()) continue;
        for (BoxVolume* other : volumes) {
            if (&other->Owner() == &volume->Owner() || !volume->IsActiveAndEnabled() || !other->IsActiveAndEnabled() ||
                !volume->WorldBounds().Overlaps(other->WorldBounds())) {
                continue;
            }
            // Ordered pairs: when both sides have listeners, (a, b) and (b, a) are separate
            // entries and each side gets its own call.
            touching->volumes.emplace(volume, other);
            if (before.contains({volume, other})) continue;
            volume->Owner().Notify<ContactListener>([&](auto& listener) { listener.OnVolumeEnter(*other); });
        }
    }
}

}  // namespace

void ReportContacts(const std::vector<Surveyed>& colliders) {
    const auto before = std::exchange(touching->colliders, FindPairs(colliders));
    auto& now = touching->colliders;
    for (const Pair& pair : before) {
        if (now.contains(pair)) continue;
        Tell(pair, pair.isTrigger ? &ContactListener::OnTriggerExit : &ContactListener::OnCollisionExit);
    }
    for (auto pair = now.begin(); pair != now.end();) {
        // An earlier listener may have switched a party off: then a new contact never was.
        const bool on = IsOn(pair->older) && IsOn(pair->newer);
        if (before.contains(*pair)) {
            if (on && pair->isTrigger) Tell(*pair, &ContactListener::OnTriggerStay);
        } else if (on) {
            Tell(*pair, pair->isTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnCollisionEnter);
        } else {
            // Forgetting the pair makes it a new contact, with its own enter call, if it is found
            // again in a later step.
            pair = now.erase(pair);
            continue;
        }
        ++pair;
    }
    ReportVolumes();
}

}  // namespace engine
