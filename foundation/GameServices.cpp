/*
 * Holds the program's one services record and derives the UTC day from the system clock unless a
 * date source is set.
 */
#include "foundation/GameServices.h"

#include <chrono>
#include <ctime>

UtcDate GameServices::Today() const {
    if (today)
        return today();
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // std::tm counts years from 1900 and months from 0, so 124 and 1 become February 2024.
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
}

GameServices& Services() {
    static GameServices services;
    return services;
}
