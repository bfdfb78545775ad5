/*
 * Reduces a Bullet sphere, capsule or box and its pose to plain world-space numbers, then answers
 * contact, containment and segment questions from distances computed directly. Of fills in the
 * primitive; Test orders a pair by kind and picks a distance routine, whose squared result Within
 * compares with the combined reach. Spheres and capsules count as points and segments with a
 * radius, boxes as an inner box with a margin. Two boxes go through separating axes instead, which
 * can end in Unsure, as does a pair with an unknown kind.
 */
#include "engine/physics/ShapePrimitive.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace engine {

namespace {

using V = Vector3;

float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

float PointSegmentSq(const V& p, const V& a, const V& b) {
    const V ab = b - a;
    const float len = V::Dot(ab, ab);
    // The projection is clamped to the segment's ends, and a segment of no length counts as its
    // start point. For a = (0,0,0), b = (4,0,0) and p = (6,3,0), t = 24/16 clamps to 1 and the
    // result is 4 + 9 = 13.
    const float t = len > 0 ? Clamp01(V::Dot(p - a, ab) / len) : 0.0f;
    return (a + ab * t - p).sqrMagnitude();
}

// The closest points of two segments (the usual clamped solution of the two-line problem).
float SegmentSegmentSq(const V& p1, const V& q1, const V& p2, const V& q2) {
    const V d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = V::Dot(d1, d1), e = V::Dot(d2, d2), f = V::Dot(d2, r);
    float s = 0, t = 0;
    // Segments of nearly no length are treated as points, so that neither a nor e is divided by
    // when it is close to zero.
    if (a <= 1e-12f && e <= 1e-12f) return r.sqrMagnitude();
    if (a <= 1e-12f) {
        t = Clamp01(f / e);
    } else {
        const float c = V::Dot(d1, r);
        if (e <= 1e-12f) {
            s = Clamp01(-c / a);
        } else {
            const float b = V::Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and t follows from
            // it.
            s = denom > 0 ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // The s above was solved for the second segment's endless line. Once t is pinned to an
            // end, s has to be solved again for that end point.
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return (p1 + d1 * s - (p2 + d2 * t)).sqrMagnitude();
}

// A point in the box's own frame.
void ToLocal(const ShapePrimitive& box, const V& p, float out[3]) {
    const V d = p - box.center;
    // The dot products undo the box's rotation only while its axes are perpendicular unit vectors.
    for (int i = 0; i < 3; ++i) out[i] = V::Dot(d, box.axis[i]);
}

float PointBoxSq(const float p[3], const float h[3]) {
    float sq = 0;
    for (int i = 0; i < 3; ++i) {
        // Only axes on which the point lies outside add to the distance, so a point inside gives
        // 0. With h = (1,1,1), the point (3,0,2) gives 4 + 1 = 5.
        const float excess = std::fabs(p[i]) - h[i];
        if (excess > 0) sq += excess * excess;
    }
    return sq;
}

// The squared distance from a point to the box is a convex, piecewise quadratic function along a
// segment, its pieces bounded where the segment crosses a face plane: minimise each piece exactly.
float SegmentBoxSq(const ShapePrimitive& box, const Vector3& half, const V& a, const V& b) {
    float pa[3], pb[3], d[3];
    ToLocal(box, a, pa);
    ToLocal(box, b, pb);
    const float h[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) d[i] = pb[i] - pa[i];
    // Slot 0 keeps the segment's start, up to six crossings follow, and the end goes last, which
    // fills the eight slots.
    float cuts[8] = {0};
    int n = 1;
    for (int i = 0; i < 3; ++i) {
        // A segment parallel to this pair of faces never crosses them, and the division below
        // would be by zero.
        if (d[i] == 0) continue;
        for (float plane : {-h[i], h[i]}) {
            const float t = (plane - pa[i]) / d[i];
            if (t > 0 && t < 1 && n < 7) cuts[n++] = t;
        }
    }
    for (int i = 2; i < n; ++i)  // at most six: insertion sort
        for (int j = i; j > 1 && cuts[j - 1] > cuts[j]; --j) std::swap(cuts[j - 1], cuts[j]);
    cuts[n++] = 1;
    float best = PointBoxSq(pa, h);
    for (int k = 0; k + 1 < n; ++k) {
        const float t0 = cuts[k], t1 = cuts[k + 1];
        // No face plane is crossed inside a piece, so its midpoint tells which faces the whole
        // piece lies beyond.
        const float mid = 0.5f * (t0 + t1);
        float qa = 0, qb = 0;  // the piece is qa t^2 + qb t + const
        for (int i = 0; i < 3; ++i) {
            const float x = pa[i] + mid * d[i];
            float e;
            if (x > h[i])
                e = pa[i] - h[i];
            else if (x < -h[i])
                e = pa[i] + h[i];
            else
                continue;
            // These are the terms of (e + t d)^2; e^2 is left out because a constant does not move
            // the minimum.
            qa += d[i] * d[i];
            qb += 2 * e * d[i];
        }
        // The parabola's lowest point is clamped to the piece; a flat piece has the same distance
        // everywhere, so its midpoint serves. For half extents of 1 and a segment from (-3,2,0) to
        // (3,2,0), the first piece has qa = 36 and qb = -24, giving t = 1/3 and a squared distance
        // of 1.
        float t = qa > 0 ? std::clamp(-qb / (2 * qa), t0, t1) : mid;
        const float p[3] = {pa[0] + t * d[0], pa[1] + t * d[1], pa[2] + t * d[2]};
        best = std::min(best, PointBoxSq(p, h));
        if (best == 0) break;
    }
    return best;
}

// Separating axes of two boxes: three face normals of each and the nine edge cross products.
bool BoxesOverlap(const ShapePrimitive& a, const Vector3& halfA, const ShapePrimitive& b,
                  const Vector3& halfB) {
    const float ha[3] = {halfA.x, halfA.y, halfA.z};
    const float hb[3] = {halfB.x, halfB.y, halfB.z};
    float r[3][3], ar[3][3];
    // Near-parallel edges give cross products close to zero: the small term keeps them from
    // separating anything by rounding.
    constexpr float kParallel = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Row i projects b's axes onto axis i of a, and column j projects a's axes onto axis j
            // of b, so one table serves both sets of face normals.
            r[i][j] = V::Dot(a.axis[i], b.axis[j]);
            ar[i][j] = std::fabs(r[i][j]) + kParallel;
        }
    const V d = b.center - a.center;
    const float t[3] = {V::Dot(d, a.axis[0]), V::Dot(d, a.axis[1]), V::Dot(d, a.axis[2])};
    for (int i = 0; i < 3; ++i)
        if (std::fabs(t[i]) > ha[i] + hb[0] * ar[i][0] + hb[1] * ar[i][1] + hb[2] * ar[i][2]) return false;
    for (int j = 0; j < 3; ++j) {
        // The centre offset is held in a's frame, and column j turns it onto b's axis.
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > hb[j] + ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The cross product is perpendicular to both edges, so the extents along them drop out
            // and each box adds only its other two.
            const float ra = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
            const float rb = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    // Convex boxes with no separating axis overlap. The comparisons are strict, so boxes that just
    // meet count as overlapping too.
    return true;
}

using Contact = ShapePrimitive::Contact;

Contact Within(float sq, float reach) {
    // Equality counts as touching. The reach must not be negative, since squaring would hide its
    // sign.
    return sq <= reach * reach ? Contact::Touching : Contact::Apart;
}

// The boxes inside their margins overlapping, the rounded boxes touch; the whole boxes apart, they
// cannot; in between lies a band the width of the margins where only the distance would tell.
Contact BoxesTouch(const ShapePrimitive& a, const ShapePrimitive& b) {
    // For two aligned cubes with outer half extents of 0.5 and inner ones of 0.46, centres 0.9
    // apart are Touching, 1.1 apart are Apart, and 0.95 apart are Unsure.
    if (BoxesOverlap(a, a.innerHalfExtents, b, b.innerHalfExtents)) return Contact::Touching;
    if (!BoxesOverlap(a, a.halfExtents, b, b.halfExtents)) return Contact::Apart;
    return Contact::Unsure;
}

}  // namespace

ShapePrimitive ShapePrimitive::Of(const btCollisionShape* shape, const btTransform& pose) {
    ShapePrimitive p;
    // A null shape keeps the kind Other, as do shape types without a case below.
    if (!shape) return p;
    p.center = FromBt(pose.getOrigin());
    const btMatrix3x3& basis = pose.getBasis();
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            p.kind = Kind::Sphere;
            p.radius = static_cast<const btSphereShape*>(shape)->getRadius();
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* c = static_cast<const btCapsuleShape*>(shape);
            p.kind = Kind::Capsule;
            p.radius = c->getRadius();
            // Bullet's half height leaves out the round caps, so these are the ends of the inner
            // segment, along the basis column of the capsule's up axis.
            const V half = FromBt(basis.getColumn(c->getUpAxis())) * c->getHalfHeight();
            p.p0 = p.center - half;
            p.p1 = p.center + half;
            break;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto* box = static_cast<const btBoxShape*>(shape);
            p.kind = Kind::Box;
            p.halfExtents = FromBt(box->getHalfExtentsWithMargin());
            p.innerHalfExtents = FromBt(box->getHalfExtentsWithoutMargin());
            p.margin = box->getMargin();
            for (int i = 0; i < 3; ++i) p.axis[i] = FromBt(basis.getColumn(i));
            break;
        }
        default:
            break;
    }
    return p;
}

bool ShapePrimitive::Contains(const Vector3& p, float depth) const {
    switch (kind) {
        case Kind::Sphere:
            // The first check guards the square: with radius 0.1 and depth 0.5, the difference of
            // -0.4 would otherwise accept points up to 0.4 away.
            return radius > depth && (p - center).sqrMagnitude() < (radius - depth) * (radius - depth);
        case Kind::Capsule:
            return radius > depth && PointSegmentSq(p, p0, p1) < (radius - depth) * (radius - depth);
        case Kind::Box: {
            float local[3];
            ToLocal(*this, p, local);
            return std::fabs(local[0]) < halfExtents.x - depth &&
                   std::fabs(local[1]) < halfExtents.y - depth && std::fabs(local[2]) < halfExtents.z - depth;
        }
        default:
            return false;
    }
}

ShapePrimitive ShapePrimitive::Grown(float by) const {
    ShapePrimitive p = *this;
    // The inner extents and the capsule's ends stay put: contact tests reach farther through the
    // radius or margin, and only the outer box widens.
    p.radius += by;
    p.halfExtents += Vector3(by, by, by);
    p.margin += by;
    return p;
}

bool ShapePrimitive::SegmentMisses(const Vector3& a, const Vector3& b, float tolerance) const {
    switch (kind) {
        case Kind::Sphere:
            return Within(PointSegmentSq(center, a, b), radius + tolerance) == Contact::Apart;
        case Kind::Capsule:
            return Within(SegmentSegmentSq(a, b, p0, p1), radius + tolerance) == Contact::Apart;
        case Kind::Box:
            // The outer box is taken with sharp corners, so a segment passing close to a rounded
            // corner may not be reported as a miss.
            return Within(SegmentBoxSq(*this, halfExtents, a, b), tolerance) == Contact::Apart;
        default:
            // An unknown kind never claims a miss, so a caller cannot skip a cast on its account.
            return false;
    }
}

ShapePrimitive::Contact ShapePrimitive::Test(const ShapePrimitive& a, const ShapePrimitive& b) {
    // One order of each pair of kinds: sphere before capsule before box.
    if (static_cast<int>(a.kind) > static_cast<int>(b.kind)) return Test(b, a);
    switch (a.kind) {
        case Kind::Sphere:
            switch (b.kind) {
                case Kind::Sphere:
                    return Within((a.center - b.center).sqrMagnitude(), a.radius + b.radius);
                case Kind::Capsule:
                    return Within(PointSegmentSq(a.center, b.p0, b.p1), a.radius + b.radius);
                case Kind::Box: {
                    float p[3];
                    ToLocal(b, a.center, p);
                    const float h[3] = {b.innerHalfExtents.x, b.innerHalfExtents.y, b.innerHalfExtents.z};
                    // The margin is added to the sphere's radius, which makes the distance to the
                    // inner box stand for contact with the rounded one.
                    return Within(PointBoxSq(p, h), a.radius + b.margin);
                }
                default:
                    return Contact::Unsure;
            }
        case Kind::Capsule:
            if (b.kind == Kind::Capsule)
                return Within(SegmentSegmentSq(a.p0, a.p1, b.p0, b.p1), a.radius + b.radius);
            if (b.kind == Kind::Box)
                return Within(SegmentBoxSq(b, b.innerHalfExtents, a.p0, a.p1), a.radius + b.margin);
            return Contact::Unsure;
        case Kind::Box:
            return b.kind == Kind::Box ? BoxesTouch(a, b) : Contact::Unsure;
        // Other ranks last, so after the swap it can be the first kind only when both are unknown.
        default:
            return Contact::Unsure;
    }
}

}  // namespace engine
