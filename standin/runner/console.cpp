#include "runner/console.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <tuple>

#include <unistd.h>

#include "runner/held_signals.h"

namespace standin {
namespace {

// A line that wrapped could not be written over.
constexpr std::size_t kLongestCaption = 70;
constexpr const char* kWipeLine = "\r\x1b[K";

std::atomic<Application*> interruptible = nullptr;

std::string placeOfFault;  // Ready for Quit, which cannot make it.

void Say(std::string_view text) { std::ignore = write(STDERR_FILENO, text.data(), text.size()); }

void Cancel(int /*signal*/) {
    Application* app = interruptible;
    if (!app) return;
    if (app->GetCancel()) Quit(kCancelled);
    app->SetCancel(true);
}

}  // namespace

std::string Printable(std::string text) {
    const auto isControl = [](unsigned char c) { return std::iscntrl(c) != 0; };
    std::replace_if(text.begin(), text.end(), isControl, '?');
    return text;
}

void Quit(const char* fault) {
    // Only the first to come speaks. Other threads wait here for the end, and no signal can bring this one back.
    static std::atomic_flag quitting;
    const HeldSignals held;
    while (quitting.test_and_set()) pause();

    if (isatty(STDERR_FILENO)) Say(kWipeLine);
    for (const char* part : {kCommandPrefix, placeOfFault.c_str(), fault, "\n"}) Say(part);
    std::_Exit(EXIT_FAILURE);
}

EmergencyExit::EmergencyExit(const std::string& scene) {
    placeOfFault = Printable(scene) + ": ";
    std::set_new_handler([] { Quit(kNoMemory); });
}

Console::Console(Application& app) : app(app) {
    interruptible = &app;
    std::signal(SIGINT, Cancel);
    if (!isatty(STDERR_FILENO)) return;
    app.onProgress = [this](const std::string& caption, int percent) {
        Show(Printable(caption.substr(0, kLongestCaption)) + " " + std::to_string(percent) + "%");
    };
}

// The handler stays, so that a late Ctrl-C cannot end a run whose outcome is already settled.
Console::~Console() {
    Show("");
    app.onProgress = nullptr;
    interruptible = nullptr;
}

void Console::Show(const std::string& text) {
    if (text == shown) return;
    shown = text;
    std::fprintf(stderr, "%s%s", kWipeLine, text.c_str());
}

}  // namespace standin
