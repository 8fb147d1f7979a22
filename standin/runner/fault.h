#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace standin {

// Why a step failed, in words for the user. An empty fault, which is false, means that it succeeded.
class [[nodiscard]] Fault {
public:
    Fault() = default;
    explicit Fault(std::string text) : text(std::move(text)) {}

    explicit operator bool() const { return !text.empty(); }
    const std::string& Text() const { return text; }
    // The same fault after the name of the file, line, node or key in which it lies.
    Fault In(const std::string& place) const { return *this ? Fault(place + ": " + text) : Fault(); }

private:
    std::string text;
};

// A word from the input as a fault quotes it, cut short if it is long.
inline std::string Quoted(std::string_view word) {
    constexpr std::size_t kLongest = 60;
    return '"' + std::string(word.substr(0, kLongest)) + (word.size() > kLongest ? "...\"" : "\"");
}

}  // namespace standin
