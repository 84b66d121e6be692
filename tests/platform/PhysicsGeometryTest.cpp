#include <gtest/gtest.h>

#include <optional>

#include "platform/Geometry.h"

using namespace rw::platform;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

const Ray kAlongZ{{0, 0, 0}, {0, 0, 1}};
const Box kCube{{0, 0, 10}, {1, 1, 1}, Quaternion::identity()};

struct BoxCastCase {
    const char* name;
    Vector3 origin;
    float radius;
    std::optional<float> distance;
    Vector3 point;
    Vector3 normal;
};

class BoxCast : public ::testing::TestWithParam<BoxCastCase> {};

// The grown box has flat faces, rounded edges and rounded corners; each case meets one of them.
TEST_P(BoxCast, FindsTheFirstTouch) {
    const BoxCastCase& c = GetParam();
    auto hit = Geometry::Cast(Ray{c.origin, {0, 0, 1}}, c.radius, 100, kCube);
    ASSERT_EQ(hit.has_value(), c.distance.has_value());
    if (!hit) return;
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
    ExpectNear(hit->point, c.point);
    ExpectNear(hit->normal, c.normal);
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, BoxCast,
    ::testing::Values(BoxCastCase{"RayOnFace", {0.5f, 0, 0}, 0, 9.f, {0.5f, 0, 9}, {0, 0, -1}},
                      BoxCastCase{"RayPastTheSide", {1.01f, 0, 0}, 0, std::nullopt, {}, {}},
                      BoxCastCase{"SphereOnFace", {0.5f, 0, 0}, 0.5f, 8.5f, {0.5f, 0, 9}, {0, 0, -1}},
                      // Beside the face by 0.3 with a radius of 0.5: 0.4 short of the edge's plane.
                      BoxCastCase{"SphereOnEdge", {1.3f, 0, 0}, 0.5f, 8.6f, {1, 0, 9}, {0.6f, 0, -0.8f}},
                      BoxCastCase{
                          "SphereOnCorner", {1.3f, 1.3f, 0}, 0.5f, 9 - 0.264575f, {1, 1, 9}, {0.6f, 0.6f, -0.529150f}},
                      BoxCastCase{"SpherePastTheEdge", {1.51f, 0, 0}, 0.5f, std::nullopt, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Geometry, RayAgainstATurnedBoxMeetsItsNearEdge) {
    Box turned = kCube;
    turned.rotation = Quaternion::Yaw(45);
    auto hit = Geometry::Cast(kAlongZ, 0, 100, turned);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10 - 1.414214f, 1e-4f);
}

TEST(Geometry, SphereCastGrazesASphereTheRayMisses) {
    Sphere target{{1.5f, 0, 10}, 1};
    EXPECT_FALSE(Geometry::Cast(kAlongZ, 0, 100, target));
    EXPECT_FALSE(Geometry::Cast(kAlongZ, 0.4f, 100, target));
    auto hit = Geometry::Cast(kAlongZ, 0.6f, 100, target);
    ASSERT_TRUE(hit);
    // Centre path 1.5 from the target's centre, touching at a separation of 1.6.
    const float along = std::sqrt(1.6f * 1.6f - 1.5f * 1.5f);
    EXPECT_NEAR(hit->distance, 10 - along, 1e-4f);
    Vector3 normal{-1.5f / 1.6f, 0, -along / 1.6f};
    ExpectNear(hit->normal, normal);
    ExpectNear(hit->point, target.center + normal * 1.f);
}

TEST(Geometry, CastsIgnoreShapesTheyStartInOrTouch) {
    EXPECT_FALSE(Geometry::Cast(Ray{{0, 0, 10}, {0, 0, 1}}, 0, 100, Sphere{{0, 0, 10}, 1}));
    EXPECT_FALSE(Geometry::Cast(Ray{{0, 0, 10}, {0, 0, 1}}, 0, 100, kCube));
    EXPECT_FALSE(Geometry::Cast(Ray{{0, 0, 8.8f}, {0, 0, 1}}, 0.5f, 100, kCube));
}

TEST(Geometry, CastsStopAtTheirLength) {
    EXPECT_FALSE(Geometry::Cast(kAlongZ, 0, 8.99f, kCube));
    EXPECT_TRUE(Geometry::Cast(kAlongZ, 0, 9.f, kCube));
    EXPECT_FALSE(Geometry::Cast(kAlongZ, 0, 8.99f, Sphere{{0, 0, 10}, 1}));
}

TEST(Geometry, SphereTouchingCountsAsOverlap) {
    EXPECT_TRUE(Geometry::Overlap(Sphere{{0, 0, 0}, 1}, Sphere{{2, 0, 0}, 1}));
    EXPECT_FALSE(Geometry::Overlap(Sphere{{0, 0, 0}, 1}, Sphere{{2.01f, 0, 0}, 1}));
}

TEST(Geometry, SphereReachesTheCornerOfATurnedBoxOnly) {
    Box square{{0, 0, 0}, {1, 1, 1}, Quaternion::identity()};
    Sphere beside{{1.6f, 0, 0}, 0.3f};
    EXPECT_FALSE(Geometry::Overlap(beside, square));
    square.rotation = Quaternion::Yaw(45);  // its corner now points at x = 1.414
    EXPECT_TRUE(Geometry::Overlap(beside, square));
}

TEST(Geometry, BoxesSeparateOnFaceAxes) {
    Box a{{0, 0, 0}, {1, 1, 1}, Quaternion::identity()};
    Box small{{1.6f, 0, 0}, {0.2f, 0.2f, 0.2f}, Quaternion::identity()};
    EXPECT_FALSE(Geometry::Overlap(a, small));
    a.rotation = Quaternion::Yaw(45);
    EXPECT_TRUE(Geometry::Overlap(a, small));
    EXPECT_TRUE(Geometry::Overlap(small, a));
}

// Two cubes turned to meet edge on edge: a ridge along z under a ridge along x. Only the axis across
// both edges (y) tells them apart; a test of face axes alone would call them overlapping.
TEST(Geometry, BoxesSeparateOnTheAxisAcrossTheirEdges) {
    Box lower{{0, 0, 0}, {1, 1, 1}, Quaternion::AngleAxis(45, Vector3::forward())};
    Box upper{{0, 2.9f, 0}, {1, 1, 1}, Quaternion::AngleAxis(45, Vector3::right())};
    EXPECT_FALSE(Geometry::Overlap(lower, upper));
    upper.center.y = 2.75f;  // the ridges meet at 2·√2 ≈ 2.83
    EXPECT_TRUE(Geometry::Overlap(lower, upper));
}

}  // namespace
