/*
 * Runs the physics world through a whole Engine and checks motion, contact hooks, layers, ray
 * queries and how bodies follow their transforms. Ball and Wall build the objects, a ContactLog
 * records the hooks as text, and RunFrames moves time on; then the tests compare counts, positions
 * and ray hits. The physics step is 0.02 s while a frame is about 1/60 s, so n frames give about n
 * * 5 / 6 steps. Bodies and shapes are brought in line with the objects before a step or a ray
 * query, so a test may edit transforms directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using test::kFrame;

// Collects the contact hooks of its object.
struct ContactLog : Behaviour {
    std::vector<std::string> events;
    std::vector<Vec2> points;
    void OnCollisionEnter(const Collision2D& c) override {
        events.push_back("enter " + c.name() + " " + c.tag());
        points.push_back(c.GetContact(0));
    }
    void OnCollisionStay(const Collision2D& c) override { events.push_back("stay " + c.name()); }
    void OnTriggerEnter(Collider2D& other) override {
        events.push_back("trigger " + other.gameObject().name);
    }
    void OnTriggerStay(Collider2D& other) override {
        events.push_back("trigger-stay " + other.gameObject().name);
    }
    // Counts the events that start with prefix, since rfind from position 0 can match just there.
    // So "trigger Zone" leaves out "trigger-stay Zone", and "stay Floor" leaves out "trigger-stay
    // Floor".
    int Count(const std::string& prefix) const {
        int n = 0;
        for (auto& e : events)
            n += e.rfind(prefix, 0) == 0;
        return n;
    }
};

// Gravity is off unless asked for, so a ball moves in a straight line at the given speed. Its
// radius is 0.5: two balls touch when their centres are 1 apart.
GameObject* Ball(Engine& e, const char* name, Vec2 at, Vec2 velocity, float gravity = 0.0f) {
    GameObject* o = e.CreateObject(name);
    o->transform().localPosition = Vec3{at};
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(gravity);
    rb->SetVelocity(velocity);
    o->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    return o;
}

// There is no Rigidbody2D, so the wall stays put. at is the centre and size the full extent: a
// wall at x = 3 of width 1 has its left face at 2.5.
GameObject* Wall(Engine& e, const char* name, Vec2 at, Vec2 size) {
    GameObject* o = e.CreateObject(name);
    o->tag = "Wall";
    o->transform().localPosition = Vec3{at};
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    return o;
}

TEST(Physics, DragMatchesBox2DDampingStepByStep) {
    Engine engine;
    GameObject* o = Ball(engine, "b", {0, 0}, {10, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetDrag(35.0f);
    engine.RunFrames(6);  // 0.1 s: five steps of 0.02 s
    // Box2D divides the speed by 1 + step * drag in each step, here by 1.7. Five steps give 10 /
    // 1.7^5 = 10 / 14.2, about 0.70, where a smooth decay over 0.1 s would give about 0.30.
    const double expected = 10.0 * std::pow(1.0 / (1.0 + 0.02 * 35.0), 5);
    EXPECT_NEAR(rb->velocity().x, expected, 1e-4);
}

TEST(Physics, GravityIsScaledAndAngularVelocityIsInDegrees) {
    Engine engine;
    GameObject* o = Ball(engine, "b", {0, 0}, {0, 0}, 2.0f);
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity(90.0f);
    // Sixty frames might fall just short of the fiftieth step through rounding; 61 frames are
    // 1.017 s, past step fifty at 1.0 s and before the next at 1.02 s.
    engine.RunFrames(61);  // one second: fifty steps
    EXPECT_NEAR(rb->velocity().y, -9.81f * 2.0f, 1e-3);
    EXPECT_NEAR(o->transform().rotation(), 90.0f, 0.5f);
}

TEST(Physics, MassOverrideSurvivesColliderChanges) {
    Engine engine;
    GameObject* o = Ball(engine, "b", {0, 0}, {0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetMass(3.0f);
    engine.RunFrames(2);
    // Box2D works out a body's mass from its shapes again when they change and when rotation is
    // frozen, so the mass set by hand has to be put back after both calls. 6 / 3 = 2 shows that it
    // was.
    o->GetComponent<CircleCollider2D>()->SetRadius(2.0f);
    rb->SetFreezeRotation(true);
    rb->AddForce({6.0f, 0.0f}, Rigidbody2D::ForceMode::kImpulse);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4);  // impulse / mass, mass still 3
}

TEST(Physics, ContactHooksReachBothSidesWithTheOtherAndAPoint) {
    Engine engine;
    GameObject* a = Ball(engine, "Wingle1", {-2, 0}, {5, 0});
    a->tag = "Player";
    GameObject* b = Ball(engine, "Wingle2", {2, 0}, {-5, 0});
    b->tag = "Player";
    auto* la = a->AddComponent<ContactLog>();
    auto* lb = b->AddComponent<ContactLog>();
    // The gap of 3 closes at 10 units/s, so the balls meet after 0.3 s, or 18 frames, at x = 0.
    // The wide tolerance covers the distance moved within a step.
    engine.RunFrames(30);
    ASSERT_EQ(la->Count("enter"), 1);
    ASSERT_EQ(lb->Count("enter"), 1);
    EXPECT_EQ(la->events[0], "enter Wingle2 Player");
    EXPECT_EQ(lb->events[0], "enter Wingle1 Player");
    EXPECT_NEAR(la->points[0].x, 0.0f, 0.3f);
}

TEST(Physics, StayIsReportedEveryStepWhileTouching) {
    Engine engine;
    Wall(engine, "Floor", {0, -1}, {10, 1});
    GameObject* ball = Ball(engine, "b", {0, 0.1f}, {0, 0}, 1.0f);
    auto* log = ball->AddComponent<ContactLog>();
    // The underside of the ball starts 0.1 above the floor's top at -0.5 and lands after about
    // 0.14 s, or some seven steps. That leaves about forty of the fifty steps for stays.
    engine.RunFrames(60);
    EXPECT_EQ(log->Count("enter Floor Wall"), 1);
    EXPECT_GT(log->Count("stay Floor"), 30);
}

// Behaviours without a stay hook of their own get no stay contacts built for them; that must not
// keep stays from a handler on the other side or from one added later.
struct EnterOnly : Behaviour {
    int enters = 0;
    void OnCollisionEnter(const Collision2D&) override { ++enters; }
};

TEST(Physics, StaysStillReachHandlersBesideBehavioursThatIgnoreThem) {
    Engine engine;
    GameObject* floor = Wall(engine, "Floor", {0, -1}, {10, 1});
    GameObject* ball = Ball(engine, "b", {0, 0.1f}, {0, 0}, 1.0f);
    ball->AddComponent<EnterOnly>();
    auto* onFloor = floor->AddComponent<ContactLog>();
    engine.RunFrames(30);
    EXPECT_GT(onFloor->Count("stay b"), 10);
    // This handler joins while the contact is already going on. It must get stays from then on,
    // which a decision made once at the start of the contact would deny it.
    auto* late = ball->AddComponent<ContactLog>();
    engine.RunFrames(30);
    EXPECT_GT(late->Count("stay Floor"), 10);
    EXPECT_EQ(ball->GetComponent<EnterOnly>()->enters, 1);
}

TEST(Physics, TriggersReportOverlapWithoutColliding) {
    Engine engine;
    GameObject* zone = Wall(engine, "Zone", {0, 0}, {2, 2});
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
    GameObject* ball = Ball(engine, "b", {-3, 0}, {6, 0});
    auto* log = ball->AddComponent<ContactLog>();
    engine.RunFrames(70);  // over a second at 6 units/s: from x = -3 past x = 3
    EXPECT_EQ(log->Count("trigger Zone"), 1);
    EXPECT_GT(log->Count("trigger-stay Zone"), 0);
    EXPECT_GT(ball->transform().position().x, 3.0f) << "passed straight through";
}

TEST(Physics, IgnoringOnePairStopsOnlyThatPair) {
    Engine engine;
    GameObject* a = Ball(engine, "a", {-2, 0}, {6, 0});
    GameObject* ghost = Ball(engine, "ghost", {0, 0}, {0, 0});
    Wall(engine, "Far", {3, 0}, {1, 4});
    auto* log = a->AddComponent<ContactLog>();
    engine.physics().IgnoreCollision(a->GetComponent<Collider2D>(),
                                     ghost->GetComponent<Collider2D>());
    // The ball a would reach x = -2 + 6 = 4, but the face of Far at 2.5 stops its centre near 2.
    // Entering Far therefore proves that it got past ghost at 0.
    engine.RunFrames(60);
    EXPECT_EQ(log->Count("enter ghost"), 0);
    EXPECT_EQ(log->Count("enter Far"), 1);
}

TEST(Physics, IgnoringAPairThatAlreadyTouchesEndsTheContact) {
    Engine engine;
    Wall(engine, "Floor", {0, -1}, {10, 1});
    GameObject* ball = Ball(engine, "b", {0, 0}, {0, 0}, 1.0f);
    engine.RunFrames(30);
    // Box2D filters a pair when it first meets, so a changed filter alone would leave a touching
    // pair in contact. Once the contact ends, half a second of free fall takes the ball down about
    // 1.2 units, below -1.
    engine.physics().IgnoreCollision(ball->GetComponent<Collider2D>(),
                                     engine.scene().Find("Floor")->GetComponent<Collider2D>());
    engine.RunFrames(30);
    EXPECT_LT(ball->transform().position().y, -1.0f) << "falls through the floor it now ignores";
}

TEST(Physics, RaycastHonoursTheLayerMaskAndReturnsTheFirstHit) {
    Engine engine;
    auto& layers = engine.physics().layers();
    layers.Define(8, "Killer");
    layers.Define(9, "Wall");
    GameObject* near = Wall(engine, "NearWall", {2, 0}, {1, 1});
    near->layer = 9;
    GameObject* saw = Wall(engine, "Saw", {5, 0}, {1, 1});
    saw->layer = 8;
    GameObject* far = Wall(engine, "FarSaw", {8, 0}, {1, 1});
    far->layer = 8;

    // No frame has run yet, so the query itself has to bring the new walls into the world. The
    // mask skips NearWall, and the left face of the saw is at 5 - 0.5 = 4.5.
    auto hit = engine.physics().Raycast({0, 0}, {1, 0}, 20.0f, layers.GetMask({"Killer"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject.get(), saw);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-4);

    auto any = engine.physics().Raycast({0, 0}, {1, 0}, 20.0f);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->gameObject.get(), near);
    EXPECT_FALSE(engine.physics().Raycast({0, 0}, {1, 0}, 1.0f)) << "too short";
    EXPECT_FALSE(engine.physics().Raycast({0, 0}, {0, 1}, 20.0f)) << "nothing above";
}

// RaycastAny stops at the first collider it meets; it must answer exactly as Raycast does, also
// where the first collider met is masked out or the ray starts inside one.
TEST(Physics, RaycastAnyAnswersAsRaycastDoes) {
    Engine engine;
    auto& layers = engine.physics().layers();
    layers.Define(8, "Killer");
    layers.Define(9, "Wall");
    Wall(engine, "NearWall", {2, 0}, {1, 1})->layer = 9;
    Wall(engine, "Saw", {5, 0}, {1, 1})->layer = 8;
    const uint32_t killer = layers.GetMask({"Killer"}), wall = layers.GetMask({"Wall"});
    struct Ray {
        Vec2 from, direction;
        float length;
        uint32_t mask;
        bool hits;
    };
    // A ray that starts inside a collider does not hit that collider but may hit another ahead,
    // and a zero direction or length finds nothing. The loop checks Raycast against the expected
    // value first, then RaycastAny against Raycast, so a failure tells which of the two is off.
    const Ray rays[] = {
        {{0, 0}, {1, 0}, 20.0f, killer, true},   // past a masked-out wall
        {{0, 0}, {1, 0}, 3.0f, killer, false},   // ends before the saw
        {{0, 0}, {1, 0}, 20.0f, wall, true},     //
        {{6, 0}, {1, 0}, 20.0f, ~0u, false},     // beyond everything
        {{5, 0}, {1, 0}, 20.0f, killer, false},  // starts inside the saw
        {{2, 0}, {1, 0}, 20.0f, killer, true},   // inside the wall, the saw ahead
        {{0, 0}, {0, 0}, 20.0f, ~0u, false},     // no direction
        {{0, 0}, {1, 0}, 0.0f, ~0u, false},      // no length
    };
    engine.RunFrames(1);
    for (const Ray& r : rays) {
        const bool found =
            engine.physics().Raycast(r.from, r.direction, r.length, r.mask).has_value();
        EXPECT_EQ(found, r.hits) << r.from.x << "," << r.from.y << " mask " << r.mask;
        EXPECT_EQ(engine.physics().RaycastAny(r.from, r.direction, r.length, r.mask), found)
            << r.from.x << "," << r.from.y << " mask " << r.mask;
    }
}

// The same agreement over a crowd of turned boxes and circles on three layers, some carried by
// moving bodies and some by a teleported parent, for seeded rays in every direction; between
// rounds shapes come, go and change layer.
TEST(Physics, RaycastAnyAgreesWithRaycastInACrowd) {
    Engine engine;
    auto& layers = engine.physics().layers();
    layers.Define(8, "Killer");
    layers.Define(9, "Wall");
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> span(-6.0f, 6.0f), unit(0.0f, 1.0f);
    GameObject* rig = engine.CreateObject("Rig");
    std::vector<GameObject*> shapes;
    // The remainders overlap so that the properties mix: shape 20 is a child of the rig, on layer
    // 9, a turned box with a moving body, and a trigger.
    for (int i = 0; i < 24; ++i) {
        GameObject* o = engine.CreateObject("Shape", i % 4 == 0 ? rig : nullptr);
        shapes.push_back(o);
        o->layer = i % 3 == 0 ? 0 : (i % 3 == 1 ? 8 : 9);
        o->transform().localPosition = Vec3{span(rng), span(rng), 0.0f};
        o->transform().SetRotation(360.0f * unit(rng));
        if (i % 2 == 0) {
            o->AddComponent<BoxCollider2D>()->SetSize({0.2f + 2.0f * unit(rng), 0.2f + unit(rng)});
        } else {
            o->AddComponent<CircleCollider2D>()->SetRadius(0.1f + unit(rng));
        }
        if (i % 3 == 2) {
            auto* rb = o->AddComponent<Rigidbody2D>();
            rb->SetGravityScale(0.0f);
            rb->SetVelocity({span(rng), span(rng)});
        }
        o->GetComponent<Collider2D>()->SetTrigger(i % 5 == 0);
    }
    const uint32_t masks[] = {layers.GetMask({"Killer"}), layers.GetMask({"Wall"}),
                              layers.GetMask({"Killer", "Wall"}), ~0u};
    int hits = 0, misses = 0;
    for (int round = 0; round < 4; ++round) {
        engine.RunFrames(7);
        // In round 0 the rays follow this move with no frame between, so both queries must pick up
        // the moved transforms on their own. Later rounds run one frame first.
        rig->transform().localPosition.x += 0.7f;  // teleports the rig's shapes
        if (round > 0) {
            // Layers change on shapes 1 to 3 while shapes 5 to 7 are destroyed, so no round uses a
            // pointer to an object already destroyed.
            shapes[round]->layer = shapes[round]->layer == 8 ? 9 : 8;
            engine.Destroy(shapes[round + 4]);
            GameObject* saw = Wall(engine, "Saw", {span(rng), span(rng)}, {1.5f, 1.5f});
            saw->layer = 8 + round % 2;
            engine.RunFrames(1);
        }
        for (int n = 0; n < 400; ++n) {
            const Vec2 from{span(rng), span(rng)};
            const float angle = 6.2831853f * unit(rng);
            const Vec2 dir{std::cos(angle), std::sin(angle)};
            const float length = 8.0f * unit(rng);
            const uint32_t mask = masks[n % 4];
            const bool found = engine.physics().Raycast(from, dir, length, mask).has_value();
            ASSERT_EQ(engine.physics().RaycastAny(from, dir, length, mask), found)
                << "round " << round << " ray " << n;
            (found ? hits : misses)++;
        }
    }
    // Guards the test itself: agreement would mean little if nearly all of the 1600 rays hit or
    // nearly all missed.
    EXPECT_GT(hits, 200);
    EXPECT_GT(misses, 200);
}

// Every one of the 32 layers collides by the layer matrix and is seen by a ray's mask.
class PhysicsLayerIndex : public ::testing::TestWithParam<int> {};

TEST_P(PhysicsLayerIndex, CollidesByTheMatrixAndAnswersRays) {
    const int layer = GetParam();
    for (bool collide : {true, false}) {
        Engine engine;
        auto& layers = engine.physics().layers();
        layers.Define(layer, "Saw");
        // The ball stays on layer 0, so this one entry decides the outcome: it stops near x = 2
        // against the wall's face at 2.5, or flies on to about 6.
        layers.SetLayerCollision(0, layer, collide);
        GameObject* saw = Wall(engine, "Saw", {3, 0}, {1, 4});
        saw->layer = layer;
        GameObject* ball = Ball(engine, "b", {0, 0}, {6, 0});
        auto* log = ball->AddComponent<ContactLog>();
        engine.RunFrames(60);
        EXPECT_EQ(log->Count("enter Saw"), collide ? 1 : 0) << "layer " << layer;
        EXPECT_EQ(ball->transform().position().x > 4.0f, !collide) << "layer " << layer;

        // At y = 1 the ray passes above the ball, whose top is at 0.5, and meets the wall, which
        // reaches up to 2. So the query with the inverted mask below finds nothing. The layer
        // matrix does not touch rays: the same answers are expected for both values of collide.
        auto hit = engine.physics().Raycast({-5, 1}, {1, 0}, 20.0f, layers.GetMask({"Saw"}));
        ASSERT_TRUE(hit) << "layer " << layer;
        EXPECT_EQ(hit->gameObject.get(), saw);
        EXPECT_FALSE(engine.physics().Raycast({-5, 1}, {1, 0}, 20.0f, ~PhysicsLayers::Bit(layer)));
    }
}

// 15 and 16 lie on either side of a 16-bit boundary, and 31 is the top bit of the 32-bit mask.
INSTANTIATE_TEST_SUITE_P(Table, PhysicsLayerIndex, ::testing::Values(8, 15, 16, 31));

TEST(Physics, AColliderOnAChildFollowsTheChildAcrossItsBody) {
    Engine engine;
    GameObject* holder = engine.CreateObject("Holder");
    holder->AddComponent<Rigidbody2D>()->SetBodyType(Rigidbody2D::BodyType::kKinematic);
    GameObject* blade = engine.CreateObject("Blade", holder);
    blade->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    engine.RunFrames(3);
    // The blade's collider sits on the holder's body, where a shape is fixed at an offset. Moving
    // the child without the holder therefore has to bring the shape to the new offset.
    blade->transform().localPosition = {5, 0, 0};
    engine.RunFrames(2);
    auto hit = engine.physics().Raycast({5, 3}, {0, -1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject.get(), blade);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4);
    EXPECT_FALSE(engine.physics().Raycast({0, 3}, {0, -1}, 10.0f)) << "not left behind";
}

TEST(Physics, MovingAParentCarriesAChildsBody) {
    Engine engine;
    GameObject* camera = engine.CreateObject("Camera");
    GameObject* saw = engine.CreateObject("Saw", camera);
    saw->transform().localPosition = {1, 0, 0};
    auto* rb = saw->AddComponent<Rigidbody2D>();
    rb->SetBodyType(Rigidbody2D::BodyType::kKinematic);
    saw->AddComponent<CircleCollider2D>();
    engine.RunFrames(2);
    camera->transform().localPosition = {10, 3, 0};
    engine.RunFrames(2);
    // The world position is parent plus local: 10 + 1 = 11. The unchanged local 1 below shows that
    // writing the body's pose back did not count the camera's move twice.
    EXPECT_NEAR(rb->position().x, 11.0f, 1e-5);
    EXPECT_NEAR(rb->position().y, 3.0f, 1e-5);
    EXPECT_NEAR(saw->transform().localPosition.x, 1.0f, 1e-5);
}

TEST(Physics, AReparentedColliderMovesOntoItsNewParentsBodyAndBack) {
    Engine engine;
    GameObject* cart = engine.CreateObject("Cart");
    auto* rb = cart->AddComponent<Rigidbody2D>();
    rb->SetBodyType(Rigidbody2D::BodyType::kKinematic);
    rb->SetVelocity({2, 0});
    GameObject* crate = Wall(engine, "Crate", {0, 0}, {1, 1});
    engine.RunFrames(3);
    EXPECT_EQ(engine.physics().bodyCount(), 2u) << "the crate stands on a body of its own";

    crate->SetParent(cart);
    engine.RunFrames(60);
    EXPECT_EQ(engine.physics().bodyCount(), 1u) << "the crate rides on the cart's body";
    const float x = crate->transform().position().x;
    EXPECT_GT(x, 1.5f) << "carried along";
    auto hit = engine.physics().Raycast({x, 3}, {0, -1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject.get(), crate);

    crate->SetParent(nullptr);
    engine.RunFrames(30);
    EXPECT_EQ(engine.physics().bodyCount(), 2u);
    EXPECT_FLOAT_EQ(crate->transform().position().x, x) << "left behind where it was let go";
    // The cart has run on about 1 unit, further than the crate's half width of 0.5, and has no
    // collider itself. A hit here would mean that the crate's shape still rides on it.
    EXPECT_FALSE(engine.physics().Raycast({rb->position().x, 3}, {0, -1}, 10.0f));
}

TEST(Physics, TeleportingAnObjectMovesItsBodyBeforeTheNextStep) {
    Engine engine;
    GameObject* o = Ball(engine, "b", {0, 0}, {1, 0});
    engine.RunFrames(3);
    o->transform().SetPosition(Vec2{-20, 4});
    engine.RunFrames(2);  // 1/30 s: one or two steps at 1 unit/s
    EXPECT_NEAR(o->transform().position().x, -20.0f, 0.05f);
    EXPECT_FLOAT_EQ(o->transform().position().y, 4.0f);
}

// Changing bodies from a contact hook would assert inside a Box2D step; the engine delivers after.
struct Rough : Behaviour {
    Engine* engine = nullptr;
    void OnCollisionEnter(const Collision2D& c) override {
        // c refers to the other side, so these lines change the other object and the later ones
        // this object. The speed is set before the switch to kinematic and must outlast it, as the
        // test expects b to fly up.
        c.rigidbody->SetVelocity({0, 30});
        c.rigidbody->SetBodyType(Rigidbody2D::BodyType::kKinematic);
        c.collider->SetEnabled(false);
        GetComponent()->SetRadius(2.0f);
        GameObject* spawned = engine->CreateObject("Spark");
        spawned->AddComponent<Rigidbody2D>();
        spawned->AddComponent<CircleCollider2D>();
        gameObject().SetActive(false);
    }
    CircleCollider2D* GetComponent() { return gameObject().GetComponent<CircleCollider2D>(); }
};

TEST(Physics, ContactHooksMayChangeBodiesFreely) {
    Engine engine;
    GameObject* a = Ball(engine, "a", {-2, 0}, {6, 0});
    a->AddComponent<Rough>()->engine = &engine;
    GameObject* b = Ball(engine, "b", {2, 0}, {-6, 0});
    engine.RunFrames(60);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_GT(b->transform().position().y, 5.0f);
    EXPECT_NE(engine.scene().Find("Spark"), nullptr);
}

TEST(Physics, DeactivatedBodiesLeaveTheWorldAndComeBackWithTheirMotion) {
    Engine engine;
    GameObject* o = Ball(engine, "b", {0, 0}, {3, 0});
    engine.RunFrames(2);
    const size_t bodies = engine.physics().bodyCount();
    o->SetActive(false);
    engine.RunFrames(2);
    EXPECT_EQ(engine.physics().bodyCount(), bodies - 1);
    const float x = o->transform().position().x;
    o->SetActive(true);
    engine.RunFrames(2);
    EXPECT_EQ(engine.physics().bodyCount(), bodies);
    EXPECT_GT(o->transform().position().x, x);
    // The velocity has to be kept outside the Box2D body, which is gone from the world while the
    // object is inactive.
    EXPECT_NEAR(o->GetComponent<Rigidbody2D>()->velocity().x, 3.0f, 1e-4);
}

// Non-finite values never reach Box2D (it asserts, and one NaN body poisons its contacts): they
// are refused and logged, and the body goes on with its last good state, also while it is out
// of the world and is rebuilt from the stored state.
TEST(Physics, NonFiniteValuesAreRefusedAndTheBodyKeepsItsState) {
    std::vector<std::string> lines;
    const Log::Sink previous =
        Log::SetSink([&lines](Log::Level, std::string_view l) { lines.emplace_back(l); });
    const float nan = std::nanf(""), inf = INFINITY;
    for (bool inWorld : {true, false}) {
        SCOPED_TRACE(inWorld);
        Engine engine;
        GameObject* o = Ball(engine, "b", {0, 0}, {3, 0});
        auto* rb = o->GetComponent<Rigidbody2D>();
        engine.RunFrames(2);
        if (!inWorld)
            o->SetActive(false);
        rb->SetVelocity({nan, 0.0f});
        rb->SetVelocity({0.0f, inf});
        rb->AddForce({inf, 0.0f}, Rigidbody2D::ForceMode::kImpulse);
        rb->SetAngularVelocity(nan);
        rb->SetDrag(nan);
        rb->SetDrag(-60.0f);  // 1 / (1 + 0.02 * -50) would already be infinite
        rb->SetMass(inf);
        o->SetActive(true);
        engine.RunFrames(2);
        // A bad vector is refused as a whole: had {0, inf} been taken by component, x would now be
        // 0.
        EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4);
        EXPECT_EQ(rb->velocity().y, 0.0f);
        // The drag of -60 is refused too but, being finite, is not among the seven values counted
        // below.
        EXPECT_EQ(rb->drag(), 0.0f);
        EXPECT_EQ(rb->mass(), 1.0f);

        const Vec3 before = o->transform().position();
        // The NaN pose lasts for one frame and counts once. The body keeps its last pose
        // meanwhile, and the good position put back afterwards lets it move on.
        o->transform().localPosition = Vec3{nan, 0.0f, 0.0f};
        engine.RunFrames(1);
        o->transform().localPosition = before;
        engine.RunFrames(2);
        EXPECT_TRUE(std::isfinite(rb->position().x));
        EXPECT_GT(o->transform().position().x, before.x);
        // Two velocities, an impulse, an angular velocity, a drag, a mass and a pose.
        EXPECT_EQ(engine.physics().nonFiniteCount(), 7u);
    }
    // The sink captures lines by reference, so the previous one is put back before lines goes
    // away, and ahead of the ASSERT, which may return early.
    Log::SetSink(previous);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("refused a non-finite velocity"), std::string::npos)
        << lines.front();
}

// Every value handed to Box2D can be finite and a step still overflow: a huge force on a light
// body makes an infinite velocity that Box2D's travel cap turns into NaN. The body is put back
// where the step found it, at rest, and counted; its neighbours never see the NaN.
TEST(Physics, AStepThatGoesNonFiniteIsUndoneAndCounted) {
    const Log::Sink previous = Log::SetSink([](Log::Level, std::string_view) {});
    Engine engine;
    GameObject* o = Ball(engine, "b", {0, 0}, {0, 0});
    GameObject* near = Ball(engine, "near", {1.2f, 0}, {0, 0});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetMass(0.001f);
    engine.RunFrames(2);
    ASSERT_EQ(engine.physics().nonFiniteCount(), 0u);
    // 3e38 is within float range, but 3e38 / 0.001 * 0.02 = 6e39 is not, as float ends near
    // 3.4e38. The speed therefore overflows within the step and not in this call.
    rb->AddForce({3e38f, 0.0f});
    engine.RunFrames(2);
    EXPECT_GE(engine.physics().nonFiniteCount(), 1u);
    EXPECT_TRUE(std::isfinite(o->transform().position().x));
    EXPECT_EQ(o->transform().position().x, 0.0f);
    EXPECT_EQ(rb->velocity().x, 0.0f);
    EXPECT_TRUE(std::isfinite(near->transform().position().x));
    // And the body can leave the world and be rebuilt (Box2D asserts on a non-finite body),
    // also after an impulse while it was out that would overflow its velocity.
    o->SetActive(false);
    const uint64_t before = engine.physics().nonFiniteCount();
    // No step is needed here: 3e38 / 0.001 overflows the stored velocity, so the impulse is
    // refused and counted within the call.
    rb->AddForce({3e38f, 0.0f}, Rigidbody2D::ForceMode::kImpulse);
    EXPECT_EQ(engine.physics().nonFiniteCount(), before + 1);
    o->SetActive(true);
    engine.RunFrames(2);
    EXPECT_EQ(rb->velocity().x, 0.0f);
    rb->SetVelocity({1.0f, 0.0f});
    engine.RunFrames(2);
    EXPECT_GT(o->transform().position().x, 0.0f);
    Log::SetSink(previous);
}

}  // namespace
}  // namespace engine
