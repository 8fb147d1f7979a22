#include "runner/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "runner/held_signals.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

Fault FaultOf(std::error_code error) { return error ? Fault(error.message()) : Fault(); }

Fault FaultOfErrno() { return Fault(std::generic_category().message(errno)); }

Fault WriteFile(const fs::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return FaultOfErrno();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written ? Fault() : FaultOfErrno();
}

// Where a folder will be once it is made. Step by step, because ".." may lead out of a part that is not there yet.
fs::path Resolved(const fs::path& folder) {
    fs::path resolved;
    for (std::error_code error; const fs::path& step : folder) {
        resolved /= step;
        if (const fs::path real = fs::weakly_canonical(resolved, error); !error) resolved = real;
    }
    return resolved;
}

// Removes a folder at its end. It remembers the files, so that it can do so when memory has run out.
class Staging {
public:
    explicit Staging(std::string folder) : folder(std::move(folder)) {}
    ~Staging() {
        for (const fs::path& file : files) std::remove(file.c_str());
        std::remove(folder.c_str());
    }

    fs::path File(const char* kind, std::size_t i) {
        return files.emplace_back(folder + "/" + kind + std::to_string(i));
    }

private:
    std::string folder;
    std::vector<fs::path> files;
};

// Renames that are taken back at its end, unless they are kept.
class Moves {
public:
    ~Moves() {
        for (std::error_code ignored; !done.empty(); done.pop_back()) {
            fs::rename(done.back().second, done.back().first, ignored);
        }
    }

    // Noted first, because noting it may throw.
    Fault Move(const fs::path& from, const fs::path& to) {
        std::error_code error;
        done.emplace_back(from, to);
        fs::rename(from, to, error);
        if (error) done.pop_back();
        return FaultOf(error);
    }

    void Keep() { done.clear(); }

private:
    std::vector<std::pair<fs::path, fs::path>> done;
};

// A folder that is in the way stays there, and so makes the second move fail.
Fault Replace(const fs::path& target, const fs::path& replacement, const fs::path& aside, Moves& moves) {
    std::error_code ignored;
    const fs::file_status earlier = fs::symlink_status(target, ignored);
    if (fs::exists(earlier) && !fs::is_directory(earlier)) {
        if (Fault fault = moves.Move(target, aside)) return fault;
    }
    return moves.Move(replacement, target);
}

Fault WriteThrough(Staging& staging, const fs::path& folder, const std::vector<OutputFile>& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (Fault fault = WriteFile(staging.File("new", i), files[i].bytes)) return fault.In(folder / files[i].name);
    }
    Moves moves;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path target = folder / files[i].name;
        if (Fault fault = Replace(target, staging.File("new", i), staging.File("earlier", i), moves))
            return fault.In(target);
    }
    moves.Keep();
    return {};
}

}  // namespace

// Only a regular file has a size, so a device that never ends is refused.
Fault ReadFile(const fs::path& path, std::string& bytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return FaultOf(error).In(path);
    bytes.resize(size);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return FaultOfErrno().In(path);
    const bool read = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    return read ? Fault() : Fault("the file could not be read to its end").In(path);
}

Fault CheckInputsSpared(const fs::path& folder, const std::vector<std::string>& names,
                        const std::vector<fs::path>& inputs) {
    const fs::path resolved = Resolved(folder);
    for (const std::string& name : names) {
        for (const fs::path& input : inputs) {
            if (std::error_code ignored; fs::equivalent(resolved / name, input, ignored)) {
                return Fault("the result would replace the input " + input.string()).In(folder / name);
            }
        }
    }
    return {};
}

Fault WriteAllOrNone(const fs::path& folder, const std::vector<OutputFile>& files) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return FaultOf(error).In(folder);

    const HeldSignals held;
    // Inside the folder, because a rename cannot leave its file system.
    std::string hidden = folder / ".vormex-XXXXXX";
    if (!mkdtemp(hidden.data())) return FaultOfErrno().In(folder);
    Staging staging(std::move(hidden));
    return WriteThrough(staging, folder, files);
}

}  // namespace standin
