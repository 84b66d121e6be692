#include "platform/PhysicsWorld.h"

#include <algorithm>

#include "platform/Collider.h"
#include "platform/ColliderGrid.h"
#include "platform/ContactListener.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"

namespace rw::platform {

namespace {

void Send(Collider* self, Collider* other, void (ContactListener::*call)(Collider*)) {
    GameObject* object = self->gameObject();
    // Index loop: a handler may add components.
    for (size_t i = 0; i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        if (!c->isActiveAndEnabled() || c->IsDestroyed()) continue;
        if (auto* listener = dynamic_cast<ContactListener*>(c)) (listener->*call)(other);
    }
}

}  // namespace

void PhysicsWorld::LateUpdate() {
    for (Contact& c : contacts_) c.touching = false;
    FindOverlaps();
    Dispatch();
}

void PhysicsWorld::FindOverlaps() {
    // The grid serves the current scene's queries; another scene's world tests every pair.
    const bool gridded = scene() == Scene::Current();
    const std::vector<Collider*>& colliders =
        gridded ? ColliderGrid::Shared().Update(scene()) : SceneRegistry<Collider>::Items(scene());
    bounds_.clear();
    for (const Collider* c : colliders) bounds_.push_back(c->WorldBounds());
    auto pair = [&](size_t i, size_t j) {
        if (j == i || (j < i && colliders[j]->isTrigger)) return;
        Collider* a = colliders[std::min(i, j)];
        Collider* b = colliders[std::max(i, j)];
        if (a->gameObject() == b->gameObject() || colliders[j]->IsDestroyed()) return;
        if (Geometry::Overlap(bounds_[i], bounds_[j]) && a->Overlaps(*b)) Touch(a, b);
    };
    // Pair each trigger with every other collider, and two triggers only once. The grid's candidates
    // near a trigger are every collider that can touch it, in list order, so the contacts come in the
    // order testing every pair gives.
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (!colliders[i]->isTrigger || colliders[i]->IsDestroyed()) continue;
        ColliderGrid::Cells cells;
        if (gridded && ColliderGrid::CellsOf(bounds_[i].center, bounds_[i].center, bounds_[i].radius, cells)) {
            ColliderGrid::Shared().Candidates(cells, nearby_);
            for (uint32_t j : nearby_) pair(i, j);
        } else {
            for (size_t j = 0; j < colliders.size(); ++j) pair(i, j);
        }
    }
}

void PhysicsWorld::Touch(Collider* a, Collider* b) {
    for (Contact& c : contacts_) {
        if (c.a == a && c.b == b) {
            c.touching = true;
            return;
        }
    }
    contacts_.push_back(Contact{a, b, false, true, false});
}

void PhysicsWorld::Dispatch() {
    // Handlers may disable colliders (ending contacts) but never add contacts, so indices stay valid.
    ++dispatching_;
    for (size_t i = 0; i < contacts_.size(); ++i) {
        if (contacts_[i].ended) continue;
        if (!contacts_[i].touching) {
            End(i);
        } else if (!contacts_[i].entered) {
            contacts_[i].entered = true;
            Notify(i, Phase::Enter);
        } else {
            Notify(i, Phase::Stay);
        }
    }
    --dispatching_;
    Compact();
}

void PhysicsWorld::Notify(size_t contact, Phase phase) {
    auto call = phase == Phase::Enter  ? &ContactListener::OnTriggerEnter
                : phase == Phase::Stay ? &ContactListener::OnTriggerStay
                                       : &ContactListener::OnTriggerExit;
    Send(contacts_[contact].a, contacts_[contact].b, call);
    // The first side's handlers may have ended the contact; its exit has then been sent already.
    if (phase != Phase::Exit && contacts_[contact].ended) return;
    Send(contacts_[contact].b, contacts_[contact].a, call);
}

void PhysicsWorld::End(size_t contact) {
    contacts_[contact].ended = true;
    if (contacts_[contact].entered) {
        ++dispatching_;
        Notify(contact, Phase::Exit);
        --dispatching_;
    }
}

void PhysicsWorld::ColliderRemoved(Collider* collider) {
    for (size_t i = 0; i < contacts_.size(); ++i) {
        const Contact& c = contacts_[i];
        if (!c.ended && (c.a == collider || c.b == collider)) End(i);
    }
    Compact();
}

void PhysicsWorld::Compact() {
    if (dispatching_ > 0) return;
    std::erase_if(contacts_, [](const Contact& c) { return c.ended; });
}

}  // namespace rw::platform
