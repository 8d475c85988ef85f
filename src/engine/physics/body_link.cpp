/*
 * Keeps a Box2D body and a scene node in step, in both directions. Before a step, followNode()
 * compares the node's window pose with pose_, the last one both agreed on, and passes a difference
 * on to the body. After it, moveNode() writes a dynamic body's place into the node and renews
 * pose_, so that this motion is not taken for the game's. Both need enter() to have made the body.
 */
#include "engine/physics/body_link.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Degrees run clockwise, Box2D's radians the other way.
constexpr float kRadiansPerDegree = -b2_pi / 180;
constexpr float kSquarePointsPerSquareMetre = kPointsPerMetre * kPointsPerMetre;
// A static body that goes further than this in one step was put there; it does not sweep aside what lies between.
constexpr float kLongestSlideMetres = 100 / kPointsPerMetre;
// What has fallen this far below the window will not come back, and is no longer simulated.
constexpr float kAbyssMetres = -1000 / kPointsPerMetre;

// Box2D cannot handle a shape without an area.
float extentInMetres(float points) { return std::max(std::abs(points) / kPointsPerMetre, 2 * b2_linearSlop); }

b2CircleShape shapeOf(Circle circle, Scale scale) {
    b2CircleShape shape;
    shape.m_radius = extentInMetres(circle.radius * scale.x);
    return shape;
}

b2PolygonShape shapeOf(Box box, Scale scale) {
    b2PolygonShape shape;
    shape.SetAsBox(extentInMetres(box.size.width * scale.x / 2), extentInMetres(box.size.height * scale.y / 2));
    return shape;
}

}  // namespace

// A link that never entered a world has no body. Otherwise the world must still exist, which
// PhysicsWorld ensures by declaring its links after it.
BodyLink::~BodyLink() {
    if (!body_) return;
    wakeNeighbours();
    body_->GetWorld()->DestroyBody(body_);
}

BodyLink::Pose BodyLink::poseOf(const Node& node) {
    Pose pose{node.windowPosition()};
    for (const Node* level = &node; level; level = level->parent()) {
        pose.degrees += level->rotation();
        pose.scale = {pose.scale.x * level->scale().x, pose.scale.y * level->scale().y};
    }
    return pose;
}

void BodyLink::enter(b2World& world) {
    pose_ = poseOf(*node_);
    b2BodyDef body;
    // Kinematic rather than static, so that it carries and wakes what rests on it when it moves.
    body.type = isDynamic() ? b2_dynamicBody : b2_kinematicBody;
    body.position = toMetres(pose_.position);
    body.angle = pose_.degrees * kRadiansPerDegree;
    body_ = world.CreateBody(&body);
    buildShape(pose_.scale);
    // Comes after buildShape(), since the velocity gained depends on the mass set there.
    applyImpulse(earlyImpulse_);
}

void BodyLink::applyImpulse(Vec2 impulse) {
    if (body_) {
        body_->ApplyLinearImpulseToCenter(toMetres(impulse), true);
    } else {
        earlyImpulse_ = earlyImpulse_ + impulse;
    }
}

void BodyLink::followNode(float seconds) {
    const Pose pose = poseOf(*node_);
    // Ends the slide of the step before; a kinematic body would otherwise keep drifting.
    if (!isDynamic()) body_->SetLinearVelocity(b2Vec2_zero);
    if (pose == pose_) return;

    if (pose.scale != pose_.scale) buildShape(pose.scale);
    const b2Vec2 way = toMetres(pose.position) - body_->GetPosition();
    const bool slides = !isDynamic() && pose.degrees == pose_.degrees && way.Length() <= kLongestSlideMetres;
    if (slides) {
        // One metre to go in 0.05 s makes 20 m/s.
        body_->SetLinearVelocity(1 / seconds * way);
    } else {
        jumpTo(pose);
    }
    body_->SetAwake(true);
    pose_ = pose;
}

void BodyLink::moveNode() {
    if (!isDynamic() || !body_->IsEnabled()) return;
    Node& node = *node_;
    const b2Vec2 centre = body_->GetPosition();
    node.setPosition(node.parent()->toWindow().inverse() * (Vec2{centre.x, centre.y} * kPointsPerMetre));
    // The bracket is the parents' share of the rotation, so it needs the old pose_: with 50
    // degrees in all and 20 of the node's own, it is 30, and a body at 65 gives the node 35.
    node.setRotation(body_->GetAngle() / kRadiansPerDegree - (pose_.degrees - node.rotation()));
    // Read back from the node, so that rounding in the conversions does not look like a move next
    // time.
    pose_ = poseOf(node);
    // Any later change of the node's pose enables it again through jumpTo().
    if (centre.y < kAbyssMetres) body_->SetEnabled(false);
}

void BodyLink::buildShape(Scale scale) {
    if (b2Fixture* old = body_->GetFixtureList()) body_->DestroyFixture(old);
    b2FixtureDef fixture;
    // A box of 36 by 36 points at density 1 is one square metre at 1296, the same mass either way.
    fixture.density = definition_.material.density * kSquarePointsPerSquareMetre;
    fixture.restitution = definition_.material.restitution;
    fixture.friction = definition_.material.friction;
    fixture.filter.categoryBits = definition_.category;
    fixture.filter.maskBits = definition_.collidesWith;
    std::visit(
        [&](auto outline) {
            const auto shape = shapeOf(outline, scale);
            fixture.shape = &shape;
            // Box2D clones the shape, so a local one will do.
            body_->CreateFixture(&fixture);
        },
        definition_.shape);
    // Changing fixtures makes Box2D work out the mass anew from the density, so a given mass has
    // to be set again after each rebuild.
    if (isDynamic()) applyMass();
}

void BodyLink::applyMass() {
    b2MassData data;
    body_->GetMassData(&data);
    if (definition_.mass) {
        // The moment grows with the mass: from 2 to 6, it triples.
        if (data.mass > 0) data.I *= *definition_.mass / data.mass;
        data.mass = *definition_.mass;
    }
    if (definition_.moment) data.I = *definition_.moment / kSquarePointsPerSquareMetre;
    body_->SetMassData(&data);
}

void BodyLink::jumpTo(const Pose& pose) {
    wakeNeighbours();
    body_->SetTransform(toMetres(pose.position), pose.degrees * kRadiansPerDegree);
    body_->SetEnabled(true);
}

void BodyLink::wakeNeighbours() {
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}  // namespace engine
