#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConversions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsStepListener.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// A component's transform, reached inline: the physics reads it for every body and collider every
// step.
Transform& TransformOf(const Component* c) {
    return c->gameObject().transform();
}

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Whether a stay contact of `c` could reach a hook: some behaviour on the objects the engine
// hands it to (the collider's own and its body's) has not shown the stay hook to be the default.
bool StayMayMatter(const Collider2D* c, bool trigger) {
    if (!c)
        return false;
    const GameObject* targets[2] = {&c->gameObject(), nullptr};
    if (const Rigidbody2D* rb = c->attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets[1] = &rb->gameObject();
    for (const GameObject* target : targets) {
        if (!target)
            continue;
        for (const auto& component : target->components())
            if (const auto* b = ComponentCast<Behaviour>(component.get()))
                if (trigger ? b->mayHandleTriggerStay() : b->mayHandleCollisionStay())
                    return true;
    }
    return false;
}

using ColliderPair = std::pair<const Collider2D*, const Collider2D*>;
ColliderPair Ordered(const Collider2D* a, const Collider2D* b) {
    return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
}

}  // namespace

struct PhysicsWorld::Impl : public b2ContactListener, public b2ContactFilter {
    explicit Impl(PhysicsWorld& owner) : owner(owner), world(b2Vec2(0.0f, -9.81f)) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        // Teleported static colliders must still wake what they touch.
        world.SetAllowSleeping(false);
    }

    PhysicsWorld& owner;
    b2World world;
    std::vector<Rigidbody2D*> bodies;    // enabled, in enable order
    std::vector<Collider2D*> colliders;  // enabled, in enable order
    std::set<ColliderPair> ignored;
    PhysicsStepListener* listener = nullptr;
    // Components were added, removed or reshaped, or objects reparented, since the last Refresh:
    // queries must refresh.
    bool structureDirty = true;
    // Bumped whenever a fixture is made or removed or the collider list changes.
    uint64_t fixtureVersion = 1;
    // The colliders with a fixture on each mask RaycastAny was asked about, as of `version`.
    struct MaskColliders {
        uint32_t mask = 0;
        uint64_t version = 0;
        std::vector<const Collider2D*> colliders;
    };
    std::vector<MaskColliders> maskColliders;
    // Queries sync transforms into bodies once per engine phase, not once per ray.
    uint64_t queryEpoch = 1;
    uint64_t syncedEpoch = 0;

    struct Touching {
        uint64_t seq;
        bool isNew;
    };
    std::unordered_map<b2Contact*, Touching> touching;
    uint64_t nextSeq = 1;
    std::vector<ContactEvent> events;
    std::vector<std::pair<uint64_t, b2Contact*>> stayOrder;  // QueueStays' buffer, kept to reuse

    // -- b2ContactFilter
    // Layers are filtered here rather than by Box2D's 16 category bits, so all 32 layers work.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        if (!(owner.layers_.CollisionMask(ca->appliedLayer_) &
              PhysicsLayers::Bit(cb->appliedLayer_)))
            return false;
        return !ignored.contains(Ordered(ca, cb));
    }

    // -- b2ContactListener: record only; the world is locked.
    void BeginContact(b2Contact* contact) override {
        touching[contact] = Touching{nextSeq++, true};
        events.push_back(EventOf(contact, true));
    }
    void EndContact(b2Contact* contact) override { touching.erase(contact); }

    static ContactEvent EventOf(b2Contact* contact, bool begin) {
        ContactEvent ev;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        const bool trigger = fa->IsSensor() || fb->IsSensor();
        using K = ContactEvent::Kind;
        ev.kind = trigger ? (begin ? K::kTriggerEnter : K::kTriggerStay)
                          : (begin ? K::kCollisionEnter : K::kCollisionStay);
        ev.a = ColliderOf(fa);
        ev.b = ColliderOf(fb);
        if (!trigger) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            ev.pointCount = std::min(contact->GetManifold()->pointCount, 2);
            for (int i = 0; i < ev.pointCount; ++i)
                ev.points[i] = FromB2(wm.points[i]);
        }
        return ev;
    }

    Rigidbody2D* HostFor(Collider2D* c) const {
        for (GameObject* o = &c->gameObject(); o; o = o->parent())
            if (auto* rb = o->GetComponent<Rigidbody2D>();
                rb && rb->isActiveAndEnabled() && rb->body_)
                return rb;
        return nullptr;
    }

    // Where a collider's shape sits in its host body's frame, from the world poses of the
    // collider's object and the host's: centre and angle in degrees.
    static void PlaceOnHost(const Collider2D* c, const Transform::Pose& colliderPose,
                            const Transform& host, const Transform::Pose& hostPose, Vec2& center,
                            float& angle) {
        center = host.InverseRotate(
            TransformOf(c).TransformPoint(c->offset_, colliderPose) - hostPose.position, hostPose);
        angle = colliderPose.rotation - hostPose.rotation;
    }

    // Whether a collider on a child of its body's object moved relative to the body.
    static bool MovedOnHost(const Collider2D* c, const Transform::Pose& colliderPose,
                            const Rigidbody2D* host) {
        Vec2 center;
        float angle = 0.0f;
        const Transform& ht = TransformOf(host);
        PlaceOnHost(c, colliderPose, ht, ht.WorldPose(), center, angle);
        constexpr float kTolerance = 1e-4f;  // above the rounding of composed transforms
        return (center - c->appliedCenter_).LengthSquared() > kTolerance * kTolerance ||
               std::fabs(NormalizeDegrees(angle - c->appliedAngle_)) > kTolerance;
    }

    void DestroyFixture(Collider2D* c) {
        ++fixtureVersion;
        if (c->fixture_) {
            b2Body* body = c->fixture_->GetBody();
            body->DestroyFixture(c->fixture_);
            c->fixture_ = nullptr;
            if (c->host_ && c->host_->body_ == body)
                c->host_->ApplyMass();
        }
        if (c->ownBody_) {
            world.DestroyBody(c->ownBody_);
            c->ownBody_ = nullptr;
        }
        c->host_ = nullptr;
    }

    void BuildFixture(Collider2D* c, Rigidbody2D* host) {
        DestroyFixture(c);
        ++fixtureVersion;
        const Transform& ct = TransformOf(c);
        const Vec2 scale = ct.lossyScale();
        const Vec2 sx{std::fabs(scale.x), std::fabs(scale.y)};
        b2Body* body = nullptr;
        Vec2 center;         // shape centre in body space
        float angle = 0.0f;  // shape angle in body space, degrees
        if (host) {
            body = host->body_;
            const Transform& ht = TransformOf(host);
            PlaceOnHost(c, ct.WorldPose(), ht, ht.WorldPose(), center, angle);
            c->appliedCenter_ = center;
            c->appliedAngle_ = angle;
        } else {
            b2BodyDef def;
            def.type = b2_staticBody;
            const Vec3 p = ct.position();
            def.position = ToB2(p.xy());
            def.angle = ct.rotation() * kDegToRad;
            body = world.CreateBody(&def);
            c->ownBody_ = body;
            c->syncedPosition_ = p.xy();
            c->syncedRotation_ = ct.rotation();
            center = {c->offset_.x * scale.x, c->offset_.y * scale.y};
        }
        b2FixtureDef fd;
        b2CircleShape circle;
        b2PolygonShape box;
        if (auto* cc = ComponentCast<CircleCollider2D>(c)) {
            circle.m_p = ToB2(center);
            circle.m_radius = std::max(cc->radius_ * std::max(sx.x, sx.y), 0.001f);
            fd.shape = &circle;
        } else if (auto* bc = ComponentCast<BoxCollider2D>(c)) {
            box.SetAsBox(std::max(bc->size_.x * sx.x * 0.5f, 0.001f),
                         std::max(bc->size_.y * sx.y * 0.5f, 0.001f), ToB2(center),
                         angle * kDegToRad);
            fd.shape = &box;
        } else {
            return;
        }
        fd.density = 1.0f;
        fd.friction = c->friction_;
        fd.restitution = c->bounciness_;
        fd.isSensor = c->isTrigger_;
        // Box2D's own filter passes everything; ShouldCollide reads the layer.
        c->appliedLayer_ = c->gameObject().layer;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
        c->fixture_ = body->CreateFixture(&fd);
        c->host_ = host;
        c->appliedScale_ = scale;
        c->dirty_ = false;
        if (host)
            host->ApplyMass();
    }

    void CreateBody(Rigidbody2D* rb) {
        b2BodyDef def;
        def.type = ToB2(rb->type_);
        const Transform& t = TransformOf(rb);
        const Vec3 p = t.position();
        def.position = ToB2(p.xy());
        def.angle = t.rotation() * kDegToRad;
        def.linearVelocity = ToB2(rb->velocity_);
        def.angularVelocity = rb->angularVelocity_ * kDegToRad;
        def.linearDamping = rb->drag_;
        def.angularDamping = rb->angularDrag_;
        def.gravityScale = rb->gravityScale_;
        def.fixedRotation = rb->freezeRotation_;
        def.bullet = rb->bullet_;
        def.allowSleep = false;
        rb->body_ = world.CreateBody(&def);
        rb->syncedPosition_ = p.xy();
        rb->syncedRotation_ = t.rotation();
        rb->ApplyMass();
        structureDirty = true;
    }

    void Refresh() {
        for (Rigidbody2D* rb : bodies)
            if (!rb->body_)
                CreateBody(rb);
        // Hosts change only with the structure (bodies enabled or disabled, objects reparented),
        // so a quiet step keeps each collider's host instead of searching the parents for it.
        const bool rehost = structureDirty;
        for (Collider2D* c : colliders) {
            Rigidbody2D* host = rehost || c->dirty_ || !c->fixture_ ? HostFor(c) : c->host_;
            if (c->dirty_ || !c->fixture_ || host != c->host_ ||
                c->appliedLayer_ != c->gameObject().layer) {
                BuildFixture(c, host);
                continue;
            }
            const Transform& ct = TransformOf(c);
            if (host && &host->gameObject() != &c->gameObject()) {
                // One composition serves both the scale and the placement checks.
                const Transform::Pose pose = ct.WorldPose();
                if (!(c->appliedScale_ == pose.scale) || MovedOnHost(c, pose, host))
                    BuildFixture(c, host);
            } else if (!(c->appliedScale_ == ct.lossyScale())) {
                BuildFixture(c, host);
            }
        }
        structureDirty = false;
    }

    // Counts a non-finite value and logs it, the first few times in a run: `what` before the
    // object's name, `after` behind it. Kept out of line so that the every-step callers need not
    // make room for building the message.
    [[gnu::cold, gnu::noinline]] void ReportNonFinite(const char* what, const GameObject& object,
                                                      const char* after) {
        owner.CountNonFinite();
        static int logged = 0;
        if (logged++ < 20)
            Log::Error(what + object.name + after);
    }

    // Teleports `body` to the object's world pose if that changed since the last sync.
    bool SyncPose(b2Body* body, const Transform& t, Vec2& syncedPosition, float& syncedRotation) {
        const Transform::Pose pose = t.WorldPose();
        if (pose.position == syncedPosition && pose.rotation == syncedRotation)
            return false;
        if (!std::isfinite(pose.position.x) || !std::isfinite(pose.position.y) ||
            !std::isfinite(pose.rotation)) {
            // The body stays where it was; Box2D would assert on the pose.
            ReportNonFinite("Physics: refused a non-finite pose for '", t.gameObject(), "'");
            return false;
        }
        body->SetTransform(ToB2(pose.position), pose.rotation * kDegToRad);
        syncedPosition = pose.position;
        syncedRotation = pose.rotation;
        return true;
    }

    void SyncIn() {
        for (Rigidbody2D* rb : bodies)
            if (SyncPose(rb->body_, TransformOf(rb), rb->syncedPosition_, rb->syncedRotation_))
                rb->body_->SetAwake(true);
        for (Collider2D* c : colliders)
            if (c->ownBody_)
                SyncPose(c->ownBody_, TransformOf(c), c->syncedPosition_, c->syncedRotation_);
    }

    static bool StateFinite(const b2Body& body) {
        const b2Vec2 p = body.GetPosition();
        const b2Vec2 v = body.GetLinearVelocity();
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(body.GetAngle()) &&
               std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(body.GetAngularVelocity());
    }

    void WriteBack() {
        for (Rigidbody2D* rb : bodies) {
            if (!rb->body_ || rb->type_ == Rigidbody2D::BodyType::kStatic)
                continue;
            if (!StateFinite(*rb->body_)) {
                // Box2D itself went wrong (every value handed to it was finite); keep the NaN from
                // spreading through contacts and from asserting when the body is rebuilt.
                ReportNonFinite("Physics: a step left '", rb->gameObject(),
                                "' non-finite; it is put back at rest");
                rb->body_->SetTransform(ToB2(rb->syncedPosition_), rb->syncedRotation_ * kDegToRad);
                rb->body_->SetLinearVelocity({0.0f, 0.0f});
                rb->body_->SetAngularVelocity(0.0f);
                continue;
            }
            const b2Vec2 p = rb->body_->GetPosition();
            Transform& t = TransformOf(rb);
            const Transform::Pose pose =
                rb->freezeRotation_ ? t.PlaceInWorld({p.x, p.y})
                                    : t.PlaceInWorld({p.x, p.y}, rb->body_->GetAngle() * kRadToDeg);
            rb->syncedPosition_ = pose.position;
            rb->syncedRotation_ = pose.rotation;
        }
    }

    // Collects the closest fixture on the mask.
    struct RayCallback : b2RayCastCallback {
        uint32_t mask = 0;
        b2Fixture* best = nullptr;
        float bestFraction = 2.0f;
        b2Vec2 point, normal;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n,
                            float fraction) override {
            if (!(PhysicsLayers::Bit(ColliderOf(f)->appliedLayer_) & mask))
                return -1.0f;  // skip, keep looking
            if (fraction < bestFraction) {
                best = f;
                bestFraction = fraction;
                point = p;
                normal = n;
            }
            return fraction;  // clip: only closer hits from now on
        }
    };

    const std::vector<const Collider2D*>& CollidersOn(uint32_t mask) {
        MaskColliders* entry = nullptr;
        for (MaskColliders& m : maskColliders)
            if (m.mask == mask)
                entry = &m;
        if (!entry) {
            if (maskColliders.size() >= 16)  // callers use a few fixed masks; bound a stray caller
                maskColliders.clear();
            entry = &maskColliders.emplace_back();
            entry->mask = mask;
        }
        if (entry->version != fixtureVersion) {
            entry->colliders.clear();
            for (const Collider2D* c : colliders)
                if (c->fixture_ && (PhysicsLayers::Bit(c->appliedLayer_) & mask))
                    entry->colliders.push_back(c);
            entry->version = fixtureVersion;
        }
        return entry->colliders;
    }

    // Readies the world for a query and works out the ray's end; false for a ray that finds
    // nothing by definition (no direction, no length).
    bool PrepareRay(Vec2 origin, Vec2 direction, float& distance, b2Vec2& end);

    void QueueStays() {
        std::vector<std::pair<uint64_t, b2Contact*>>& order = stayOrder;
        order.clear();
        for (auto& [contact, info] : touching) {
            if (info.isNew) {
                info.isNew = false;
                continue;
            }
            if (!contact->IsTouching())
                continue;
            const bool trigger =
                contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
            if (StayMayMatter(ColliderOf(contact->GetFixtureA()), trigger) ||
                StayMayMatter(ColliderOf(contact->GetFixtureB()), trigger))
                order.emplace_back(info.seq, contact);
        }
        std::sort(order.begin(), order.end());
        for (auto& [seq, contact] : order)
            events.push_back(EventOf(contact, false));
    }
};

PhysicsWorld::PhysicsWorld(Engine&) : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::gravity() const {
    return FromB2(impl_->world.GetGravity());
}
void PhysicsWorld::SetGravity(Vec2 g) {
    impl_->world.SetGravity(ToB2(g));
}

void PhysicsWorld::Refresh() {
    impl_->Refresh();
}

void PhysicsWorld::Step(float seconds) {
    impl_->Refresh();
    impl_->SyncIn();
    if (impl_->listener)
        impl_->listener->BeforeStep(impl_->world, seconds);
    impl_->world.Step(seconds, 8, 3);
    if (impl_->listener)
        impl_->listener->AfterStep(impl_->world);
    impl_->WriteBack();
    impl_->QueueStays();
}

std::vector<ContactEvent> PhysicsWorld::TakeEvents() {
    return std::exchange(impl_->events, {});
}

void PhysicsWorld::SetStepListener(PhysicsStepListener* listener) {
    impl_->listener = listener;
}

size_t PhysicsWorld::bodyCount() const {
    return static_cast<size_t>(impl_->world.GetBodyCount());
}

bool PhysicsWorld::Impl::PrepareRay(Vec2 origin, Vec2 direction, float& distance, b2Vec2& end) {
    // Rays are cast many times a frame: fixtures are rebuilt only after a change (a layer or scale
    // change alone is picked up by the next step), and transforms synced once per engine phase.
    if (structureDirty)
        Refresh();
    if (syncedEpoch != queryEpoch) {
        SyncIn();
        syncedEpoch = queryEpoch;
    }
    const Vec2 dir = direction.Normalized();
    if (dir == Vec2{} || !(distance > 0.0f))
        return false;
    distance = std::min(distance, 10000.0f);
    end = ToB2(origin + dir * distance);
    return true;
}

bool PhysicsWorld::RaycastAny(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    b2Vec2 end;
    if (!impl_->PrepareRay(origin, direction, distance, end))
        return false;
    // The masks probed this way select a handful of colliders, so testing those directly beats
    // walking Box2D's tree of every shape; each test is the shape's own, as the tree's would be.
    const b2RayCastInput input{ToB2(origin), end, 1.0f};
    b2AABB span;
    span.lowerBound = b2Min(input.p1, input.p2);
    span.upperBound = b2Max(input.p1, input.p2);
    for (const Collider2D* c : impl_->CollidersOn(layerMask)) {
        // The fixture's box holds its shape where the body now stands.
        if (!b2TestOverlap(c->fixture_->GetAABB(0), span))
            continue;
        b2RayCastOutput out;
        if (c->fixture_->RayCast(&out, input, 0))
            return true;
    }
    return false;
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                  uint32_t layerMask) {
    b2Vec2 end;
    if (!impl_->PrepareRay(origin, direction, distance, end))
        return std::nullopt;
    Impl::RayCallback cb;
    cb.mask = layerMask;
    impl_->world.RayCast(&cb, ToB2(origin), end);
    if (!cb.best)
        return std::nullopt;
    RaycastHit2D hit;
    Collider2D* c = ColliderOf(cb.best);
    hit.collider = c;
    hit.gameObject = &c->gameObject();
    hit.point = FromB2(cb.point);
    hit.normal = FromB2(cb.normal);
    hit.fraction = cb.bestFraction;
    hit.distance = cb.bestFraction * distance;
    return hit;
}

void PhysicsWorld::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b)
        return;
    auto key = Ordered(a, b);
    if (ignore) {
        impl_->ignored.insert(key);
    } else {
        impl_->ignored.erase(key);
    }
    // The filter only runs when shapes start to overlap; refilter pairs that already do.
    if (a->fixture_)
        a->fixture_->Refilter();
    if (b->fixture_)
        b->fixture_->Refilter();
}

bool PhysicsWorld::IsIgnoringCollision(const Collider2D* a, const Collider2D* b) const {
    return impl_->ignored.contains(Ordered(a, b));
}

void PhysicsWorld::OnBodyEnabled(Rigidbody2D* body) {
    if (std::find(impl_->bodies.begin(), impl_->bodies.end(), body) == impl_->bodies.end())
        impl_->bodies.push_back(body);
    impl_->structureDirty = true;
}

void PhysicsWorld::OnBodyDisabled(Rigidbody2D* body) {
    impl_->structureDirty = true;
    std::erase(impl_->bodies, body);
    if (!body->body_)
        return;
    // Keep the motion so a re-enabled body carries on.
    body->velocity_ = FromB2(body->body_->GetLinearVelocity());
    body->angularVelocity_ = body->body_->GetAngularVelocity() * kRadToDeg;
    for (Collider2D* c : impl_->colliders) {
        if (c->host_ == body) {
            c->fixture_ = nullptr;  // destroyed with the body below
            ++impl_->fixtureVersion;
            c->host_ = nullptr;
            c->dirty_ = true;
        }
    }
    impl_->world.DestroyBody(body->body_);
    body->body_ = nullptr;
}

void PhysicsWorld::BeginQueryPhase() {
    ++impl_->queryEpoch;
}

void PhysicsWorld::SyncTransforms() {
    impl_->Refresh();
    impl_->SyncIn();
    impl_->syncedEpoch = impl_->queryEpoch;
}

void PhysicsWorld::MarkStructureDirty() {
    impl_->structureDirty = true;
}

void PhysicsWorld::OnColliderEnabled(Collider2D* collider) {
    if (std::find(impl_->colliders.begin(), impl_->colliders.end(), collider) ==
        impl_->colliders.end())
        impl_->colliders.push_back(collider);
    collider->dirty_ = true;
    impl_->structureDirty = true;
    ++impl_->fixtureVersion;
}

void PhysicsWorld::OnColliderDisabled(Collider2D* collider) {
    impl_->structureDirty = true;
    std::erase(impl_->colliders, collider);
    impl_->DestroyFixture(collider);
}

void PhysicsWorld::OnColliderDestroyed(Collider2D* collider) {
    OnColliderDisabled(collider);
    std::erase_if(impl_->ignored, [collider](const ColliderPair& p) {
        return p.first == collider || p.second == collider;
    });
}

}  // namespace engine

// Box2D times every step, island and phase for a profile that the engine never reads; on Linux
// each reading is a gettimeofday call, dozens a step, a tenth of a headless frame. The library
// reaches its timer through the dynamic linker, so these definitions in the program replace it.
// They live in this file because it is linked whenever Box2D is.
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
