#pragma once

#include <new>
#include <string>

#include "host/driver/application.h"

namespace standin {

constexpr const char* kCommandPrefix = "vormex: ";
constexpr const char* kCancelled = "cancelled";
constexpr const char* kNoMemory = "there is not enough memory";

// The text with a question mark for each control character. Input finds its way into messages, and must neither break
// their line nor command the terminal.
std::string Printable(std::string text);

// Ends the process on the spot, with status 1 and one line, which names the scene once an EmergencyExit has had it.
// It needs no memory, and is safe on any thread and in a signal handler. Not while the results are being written.
[[noreturn]] void Quit(const char* fault);

// While it lives, an allocation that fails on any thread quits. Left to itself it would abort where no exception can
// pass, or go unnoticed: the border map then shades without its borders, and Cairo draws less than it was asked to.
class EmergencyExit {
public:
    explicit EmergencyExit(const std::string& scene);
    ~EmergencyExit() { std::set_new_handler(nullptr); }
    EmergencyExit(const EmergencyExit&) = delete;
    EmergencyExit& operator=(const EmergencyExit&) = delete;
};

// While it lives, Ctrl-C presses the application's cancel button, and a second one quits, since some stages cannot be
// cancelled. If standard error is a terminal, a line there shows the progress bar. The line is wiped at the end.
class Console {
public:
    explicit Console(Application& app);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

private:
    void Show(const std::string& text);

    Application& app;
    std::string shown;
};

}  // namespace standin
