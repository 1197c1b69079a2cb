#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Uniform Catmull-Rom curve through waypoints, travelled at constant speed.
// The ends are their own outer control points, so the curve starts and stops on the first and last
// waypoints. Arc lengths are tabulated once per subdivision, so PointAt only searches the table and
// refines inside one subdivision; it never allocates.
class CatmullRomPath {
  public:
    static constexpr std::size_t kDefaultSubdivisions = 10;

    // Throws std::invalid_argument for fewer than 2 waypoints or 0 subdivisions.
    explicit CatmullRomPath(std::vector<Vec3> waypoints,
                            std::size_t subdivisionsPerSegment = kDefaultSubdivisions);

    // The point at fraction t (clamped to 0..1) of the length: equal steps of t cover equal distances.
    Vec3 PointAt(float t) const;
    float Length() const { return cumulative_.back(); }

    // The raw curve between waypoints segment and segment + 1 at parameter u (both clamped); u = 0
    // and u = 1 give the waypoints exactly.
    Vec3 PointOnSegment(std::size_t segment, float u) const;
    std::size_t SegmentCount() const { return waypoints_.size() - 1; }

    // Distance along the path from the start to waypoint index: PointAt(DistanceAtWaypoint(i) / Length())
    // is waypoint i.
    float DistanceAtWaypoint(std::size_t index) const { return cumulative_[index * subdivisions_]; }

    const std::vector<Vec3>& Waypoints() const { return waypoints_; }
    std::size_t Subdivisions() const { return subdivisions_; }

  private:
    std::vector<Vec3> waypoints_;
    std::size_t subdivisions_;
    std::vector<float> cumulative_;  // arc length from the start to each subdivision, waypoints included
};

}  // namespace engine
