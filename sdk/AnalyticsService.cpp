/*
 * Turns a dependency status into its enumerator's spelling, as a string literal that stays valid
 * for the whole run and is never freed.
 */
#include "sdk/AnalyticsService.h"

namespace TavrickSDK {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        // Breaks to the final return, which also catches values outside the enumeration, such as
        // 8; without a default label, compilers can warn about an unhandled enumerator.
        case DependencyStatus::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

}  // namespace TavrickSDK
