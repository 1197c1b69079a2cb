#pragma once

// Process-wide state lives in a few records: the platform services and the ports (foundation), one
// instance slot per manager type, and each upper layer's own record (the SDK's flags and signals).
// Each record is registered here, so one call puts the whole process back as it started. The game
// never calls it; tests call it before and after each world.

// Registers the reset of one record, once, on the record's first use (main thread). `owner` names
// it in the debug log of a reset. Returns true, so it can initialise a static.
bool RegisterGlobalState(const char* owner, void (*reset)());

// Forgets the current scene, the services, the ports, every recorded instance and quit mark, and
// resets every registered record.
void ResetGlobalState();
