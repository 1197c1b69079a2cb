#pragma once

#include <ostream>

namespace testsupport {

// The three reference phones, as the tests lay them out: their names, and half their size in
// points (the canvas is laid out from the shape, so a smaller window is quicker and the same).
struct PhoneShape {
    const char* name;
    int width, height;
};

// The case's test name, also what a failure prints.
inline void PrintTo(const PhoneShape& phone, std::ostream* os) {
    *os << phone.name;
}

inline constexpr PhoneShape kPhoneShapes[] = {
    {"1080x1920", 540, 960}, {"1080x2400", 540, 1200}, {"1600x2560", 600, 960}};

}  // namespace testsupport
