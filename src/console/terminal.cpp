// Placeholder; the terminal back end replaces it.
#include "console/terminal.h"

namespace console {
struct TerminalConsole::Impl {};
TerminalConsole::TerminalConsole(int, int) {}
TerminalConsole::~TerminalConsole() = default;
bool TerminalConsole::enter(std::string& error) { error = "terminal back end not built yet"; return false; }
void TerminalConsole::leave() {}
Key TerminalConsole::readKey() { return extKey(scan::ALT_X); }
bool TerminalConsole::keyWaiting() { return false; }
void TerminalConsole::discardTypeAhead() {}
TimeOfDay TerminalConsole::timeOfDay() { return {}; }
void TerminalConsole::startTone(int, int) {}
void TerminalConsole::stopTone() {}
void TerminalConsole::sleepSeconds(double) {}
void TerminalConsole::present() {}
int runTestKeys(TerminalConsole&) { return 0; }
} // namespace console
