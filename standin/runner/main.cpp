/*
 * Turns the command line into options, starts the run and maps its outcome to an exit status. A
 * fault from the run and an ordinary exception caught in main end alike, in a prefixed message on
 * standard error and a failing status, while the report is printed only after a success. The
 * process-wide settings in main come first, so that they already hold when the run loads the
 * module.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <new>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "host/mesh.h"
#include "runner/console.h"
#include "runner/run.h"

namespace {

std::filesystem::path ModuleBesideCommand() {
    // If the link cannot be read, the path comes back empty instead of an exception, and the
    // default is then relative: 13000/Brontel.dlm.
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "13000" / "Brontel.dlm";
}

void DeclareOptions(CLI::App& command, standin::Options& options) {
    command.add_option("SCENE", options.scene, "A description (.json) or a saved scene (.vxs)")->required();
    command.add_option("--out", options.out, "The folder for the results; by default, out")->option_text("DIR");
    command
        .add_option("--module", options.module, "The module to load; by default, the 13000 build beside the command")
        ->option_text("FILE");
    command.add_option("--channel", options.channel, "The map channel to write as texture coordinates; by default, 1")
        ->check(CLI::Range(0, MAX_MESHMAPS - 1))
        ->option_text("N");
    command.add_flag("--no-pictures", options.noPictures, "Leave out the PNG files");
}

int Fail(const std::string& text) {
    std::cerr << standin::kCommandPrefix << standin::Printable(text) << '\n';
    return EXIT_FAILURE;
}

int RunCommand(int argc, char** argv) {
    standin::Options options;
    // Set before parsing, which overwrites it only if --module is given.
    options.module = ModuleBesideCommand();
    CLI::App command("Generates the terrains of a scene, and writes their meshes and pictures.", "vormex");
    DeclareOptions(command, options);
    try {
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Help is no failure, so it ends with status zero. Other parse errors are exceptions too
        // and pass on to main.
        return command.exit(help);
    }

    std::string report;
    if (const standin::Fault fault = standin::Run(options, report)) return Fail(fault.Text());
    std::cout << report;
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Passing the limit on a file's size is then a failed write like any other.
    std::signal(SIGXFSZ, SIG_IGN);
    // A heap for each render thread would set aside far more address space than the whole run uses.
    mallopt(M_ARENA_MAX, 1);
    try {
        return RunCommand(argc, argv);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base, because Fail may need memory for its own text.
        standin::Quit(standin::kNoMemory);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
