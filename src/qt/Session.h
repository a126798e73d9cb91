// What the program takes from the desktop session it starts in, settled before Qt starts.
#pragma once

namespace zorvik {

// The program starts no other program and writes nothing. A bus address that reaches
// autolaunch: (as no address does, after the runtime folder's bus) would have the bus library
// start a program looked up along PATH, whose bus daemon would outlive the program, wherever no
// transport before it connects: the library is given the transports before it and then the
// runtime folder's bus, where that is a socket, and the accessibility bridge goes without a bus
// where none of them connects. Where the runtime folder is not named, one that exists and only
// the user may enter is named, so that Qt makes none. Installs the program's message filter; call
// it first.
void SettleSession();

// Between these two calls, around making the application object, Qt's messages are held back
// and then passed on, and a display that cannot be opened ends the program with one plain line
// on stderr and status 1 instead of an abort.
void HoldStartMessages();
void ReleaseStartMessages();

}  // namespace zorvik
