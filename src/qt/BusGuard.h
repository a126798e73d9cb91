// The program's objects on the accessibility bus, guarded against the faults of Qt's bridge to it.
#pragma once

namespace zorvik {

// From the moment accessibility comes on, and each time it comes on again, every call on the
// accessibility bus to the program's objects first meets a guard of the program's own, which
// answers itself or refuses the calls that Qt 6.4's bridge would crash, freeze, swell or leave
// unanswered on, and hands the others on to the bridge. Call it once the application object
// exists; where Qt has no bridge on D-Bus, it does nothing.
void GuardReaderBus();

}  // namespace zorvik
