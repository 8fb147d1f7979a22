#pragma once

#include <string>

#include "host/driver/application.h"

namespace standin {

// The text with a question mark for each control character. Input finds its way into messages, and must neither break
// their line nor command the terminal.
std::string Printable(std::string text);

// While it lives, Ctrl-C presses the application's cancel button and, if standard error is a terminal, a line there
// shows the progress bar. The line is wiped at the end.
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
