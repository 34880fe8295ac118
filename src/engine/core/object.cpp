/*
 * Keeps the table of slots that weak handles are tested against. A new object takes a free slot
 * and a fresh serial; expiring zeroes the slot's serial, so ids held elsewhere stop matching, and
 * frees the slot for reuse.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint64_t> serials;
    std::vector<std::uint32_t> free;
    std::uint64_t lastSerial = 0;
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.serials.size()));
        slots.serials.push_back(0);
        // Growth may have moved the storage that `ObjectId::IsAlive` reads through this pointer.
        ObjectId::living = slots.serials.data();
    }
    _id = {slots.free.back(), ++slots.lastSerial};
    slots.free.pop_back();
    slots.serials[_id.slot] = _id.serial;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // A second call must not free the slot again, or two objects would share it.
    if (!IsAlive()) return;
    TheSlots().serials[_id.slot] = 0;
    TheSlots().free.push_back(_id.slot);
}

std::size_t Object::LivingCount() {
    return TheSlots().serials.size() - TheSlots().free.size();
}

MissingObject::MissingObject(const std::type_info& type)
    : std::logic_error("use of a missing or destroyed " + ShortTypeName(type)) {}

}  // namespace engine
