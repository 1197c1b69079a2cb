#include "tests/support/ScriptedHost.h"
