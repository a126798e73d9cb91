// What the program takes from the desktop session it starts in, settled before Qt starts.
#pragma once

namespace zorvik {

// The program starts no other program and writes nothing. Without a session bus (no address
// given, or one whose transports are all autolaunch:, and no socket in the runtime folder) the
// bus library would start a program to make one, looked up along PATH, whose bus daemon would
// outlive the program: the accessibility bridge then goes without the bus. Where the runtime
// folder is not named, one that exists and only the user may enter is named, so that Qt makes
// none. Installs the program's message filter; call it first.
void KeepToTheSession();

// Between these two calls, around making the application object, Qt's messages are held back
// and then passed on, and a display that cannot be opened ends the program with one plain line
// on stderr and status 1 instead of an abort.
void HoldStartMessages();
void ReleaseStartMessages();

}  // namespace zorvik
