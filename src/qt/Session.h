// What the program takes from the desktop session it starts in, settled before Qt starts, and
// what it says where the session cannot show its windows.
#pragma once

namespace zorvik {

// The program starts no other program and writes nothing. A bus address that reaches
// autolaunch: (as no address does, after the runtime folder's bus) would have the bus library
// start a program looked up along PATH, whose bus daemon would outlive the program, wherever no
// transport before it connects: the library is given the transports before it and then the
// runtime folder's bus, where that is a socket, and the accessibility bridge goes without a bus
// where none of them connects. Qt makes the runtime folder it is given where that is missing, and
// one in the temporary folder where none is given that only the user may enter, only to look
// into it: where the folder named is not such a one (or none is named), one that is (the
// login's, else the home) is named in its place, and where there is none, Qt is given none, nor
// a temporary folder to make one in.
// Installs the program's message filter; call it first.
void SettleSession();

// Ends the program with one line on stderr and status 1, before Qt starts its platform, where
// that platform cannot show the windows and would do harm on the way: a framebuffer that is
// none (its platform opens the console's terminal for writing first), the platform of Vulkan's
// windows alone, a screen or a visual that the X display does not have (Qt's X platform crashes
// there). The platform and the display are those that `argv`'s options of Qt's name, else the
// environment.
void RefuseUnusablePlatform(int argc, char** argv);

// Between these two calls, around making the application object, Qt's messages are held back
// and then passed on; a platform that cannot start, or starts without a screen, ends the
// program with one line on stderr that names what failed, with Qt's reasons, and status 1,
// instead of an abort or a crash.
void HoldStartMessages(int argc, char** argv);
void ReleaseStartMessages();

}  // namespace zorvik
