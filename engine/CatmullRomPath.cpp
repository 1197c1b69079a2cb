#include "engine/CatmullRomPath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// The four control points of one segment of the uniform curve.
struct Span {
    Vec3 p0, p1, p2, p3;

    // Barry-Goldman pyramid with knots -1, 0, 1, 2: the usual cubic, but every weight is 0 or 1 at
    // u = 0 and u = 1, so the ends come out as p1 and p2 exactly instead of within rounding.
    Vec3 Point(float u) const {
        const Vec3 a1 = p0 * -u + p1 * (u + 1);
        const Vec3 a2 = p1 * (1 - u) + p2 * u;
        const Vec3 a3 = p2 * (2 - u) + p3 * (u - 1);
        const Vec3 b1 = a1 * ((1 - u) / 2) + a2 * ((u + 1) / 2);
        const Vec3 b2 = a2 * ((2 - u) / 2) + a3 * (u / 2);
        return b1 * (1 - u) + b2 * u;
    }

    // Length of the derivative of 0.5 * (2p1 + (p2 - p0)u + (2p0 - 5p1 + 4p2 - p3)u^2 + (3p1 - p0 - 3p2 +
    // p3)u^3).
    float Speed(float u) const {
        const Vec3 c1 = (p2 - p0) * 0.5f;
        const Vec3 c2 = p0 * 2 - p1 * 5 + p2 * 4 - p3;
        const Vec3 c3 = (p1 * 3 - p0 - p2 * 3 + p3) * 1.5f;
        return (c1 + (c2 + c3 * u) * u).Length();
    }

    // Five-point Gauss-Legendre: exact for polynomials up to degree 9, so for straight runs (whose
    // speed is a quadratic), and far below float precision on one subdivision of a bend.
    float ArcLength(float from, float to) const {
        static constexpr std::array<std::pair<double, double>, 5> kNodes{{
            {0.0, 0.5688888888888889},
            {-0.5384693101056831, 0.4786286704993665},
            {0.5384693101056831, 0.4786286704993665},
            {-0.9061798459386640, 0.2369268850561891},
            {0.9061798459386640, 0.2369268850561891},
        }};
        const double half = (to - from) / 2.0, mid = (to + from) / 2.0;
        double sum = 0;
        for (const auto& [x, w] : kNodes) sum += w * Speed(static_cast<float>(mid + half * x));
        return static_cast<float>(sum * half);
    }
};

// The ends stand in for the missing outer control points.
Span SpanOf(const std::vector<Vec3>& waypoints, std::size_t segment) {
    const std::size_t last = waypoints.size() - 1;
    return {waypoints[segment == 0 ? 0 : segment - 1], waypoints[segment], waypoints[segment + 1],
            waypoints[std::min(segment + 2, last)]};
}

}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vec3> waypoints, std::size_t subdivisionsPerSegment)
    : waypoints_(std::move(waypoints)), subdivisions_(subdivisionsPerSegment) {
    if (waypoints_.size() < 2)
        throw std::invalid_argument("CatmullRomPath needs at least 2 waypoints");
    if (subdivisions_ == 0)
        throw std::invalid_argument("CatmullRomPath needs at least 1 subdivision");

    const float n = static_cast<float>(subdivisions_);
    cumulative_.reserve(SegmentCount() * subdivisions_ + 1);
    cumulative_.push_back(0);
    double total = 0;  // summed in double so long paths do not drift
    for (std::size_t segment = 0; segment < SegmentCount(); ++segment) {
        const Span span = SpanOf(waypoints_, segment);
        for (std::size_t step = 0; step < subdivisions_; ++step) {
            total += span.ArcLength(static_cast<float>(step) / n, static_cast<float>(step + 1) / n);
            cumulative_.push_back(static_cast<float>(total));
        }
    }
}

Vec3 CatmullRomPath::PointOnSegment(std::size_t segment, float u) const {
    segment = std::min(segment, SegmentCount() - 1);
    return SpanOf(waypoints_, segment).Point(Clamp01(u));
}

Vec3 CatmullRomPath::PointAt(float t) const {
    if (!(t > 0))  // also NaN
        return waypoints_.front();
    const float distance = std::min(t, 1.0f) * Length();
    // First table entry beyond the distance; none means the end (t = 1, or a path of no length).
    const auto beyond = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    if (beyond == cumulative_.end())
        return waypoints_.back();

    const auto interval = static_cast<std::size_t>(beyond - cumulative_.begin()) - 1;
    const std::size_t segment = interval / subdivisions_;
    const std::size_t step = interval - segment * subdivisions_;
    const Span span = SpanOf(waypoints_, segment);
    const float n = static_cast<float>(subdivisions_);
    const float start = static_cast<float>(step) / n;
    const float into = distance - cumulative_[interval];
    if (!(into > 0))
        return span.Point(start);

    // Solve ArcLength(start, u) = into for u inside the subdivision: Newton steps (the derivative is
    // the speed), falling back to bisection whenever a step would leave the bracket.
    const float width = *beyond - cumulative_[interval];  // > 0: beyond is past the distance
    float lo = start;
    float hi = static_cast<float>(step + 1) / n;
    float u = start + (hi - start) * (into / width);
    for (int iteration = 0; iteration < 8; ++iteration) {
        const float error = span.ArcLength(start, u) - into;
        if (std::abs(error) <= 1e-6f * width)
            break;
        (error > 0 ? hi : lo) = u;
        const float speed = span.Speed(u);
        const float next = speed > 0 ? u - error / speed : lo;
        u = next > lo && next < hi ? next : (lo + hi) / 2;
    }
    return span.Point(u);
}

}  // namespace engine
