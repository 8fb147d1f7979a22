// The real command, run as a process in a folder of its own.
#include <algorithm>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runner/obj.h"
#include "support/folder_fixture.h"
#include "support/mesh_checker.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// A mound 10 high, and nodes for a case to pick.
constexpr const char* kScenery = R"(
    {"name": "mound", "shape": "mound.obj"},
    {"name": "pad", "mesh": "square.obj", "scale": [3, 3, 1], "position": [0, -10, 20]},
    {"name": "track", "shape": "track.obj"})";

// The null entry stands for an empty place in the spline list. The land's own position, (300, 40),
// must not shift the surface, and the lawn starts at a height of 99 so that draping has to bring
// it down.
constexpr const char* kLandscape = R"(
    {"name": "land", "position": [300, 40, 0], "border_map": {"Distance": 2, "matid": true},
     "terrain": {"Spline_Node": [null, "mound"], "Platform_Node": ["pad"], "Platform_ID": [9], "Interations": 6,
                 "UVW_Node": ["track"], "UVW_zone": [20]}},
    {"name": "lawn", "mesh": "square.obj", "position": [-20, 0, 99], "drape": {"Land_Object": "land"}})";

// The case's nodes come before the scenery, so a message about "node 1" means the case's first
// node. The text must not be empty, because a comma follows it.
std::string WithScenery(const std::string& nodes) { return R"({"nodes": [)" + nodes + "," + kScenery + "]}"; }

// The keys go in front of "terrain" and must end with a comma. The settings follow "Interations":
// 4 and may name it again: the cases with 16 and 17 expect the later value to count.
std::string Terrain(const std::string& settings, const std::string& keys = "") {
    return WithScenery(R"({"name": "land", )" + keys + R"("terrain": {"Spline_Node": ["mound"], "Interations": 4, )" +
                       settings + "}}");
}

// Gives a JSON list with the entry repeated: a count of 3 gives [e,e,e]. A count below 1 still
// gives one entry.
std::string ListOf(int count, const std::string& entry) {
    std::string list = "[" + entry;
    while (--count > 0) list += "," + entry;
    return list + "]";
}

struct Outcome {
    int status;  // -1 after a signal.
    std::string output;
    std::string errors;
};

// Gives each test a folder with input files in it and runs the command there as a child process.
// Start launches it and Finish waits for it; Succeed and ExpectRefusal do both and check the
// outcome.
class Command : public FolderTest {
protected:
    Command() {
        fs::create_directory(folder / "in");
        // Two closed contours, a square with sides of 100 at height 0 and one with sides of 50 at
        // height 10. OBJ indices count through the whole file, so the second line starts at 5.
        Write("in/mound.obj",
              "v -50 -50 0\nv 50 -50 0\nv 50 50 0\nv -50 50 0\nl 1 2 3 4 1\n"
              "v -25 -25 10\nv 25 -25 10\nv 25 25 10\nv -25 25 10\nl 5 6 7 8 5\n");
        Write("in/square.obj", "v 0 0 0\nv 10 0 0\nv 10 10 0\nv 0 10 0\nf 1 2 3 4\n");
        Write("in/track.obj", "v -40 -30 0\nv 40 -30 0\nl 1 2\n");
        Write("in/good.json", WithScenery(kLandscape));
    }

    Mesh ReadMesh(const fs::path& name) const {
        ObjModel model;
        EXPECT_EQ(ReadObj(Read(name), model).Text(), "");
        return model.mesh;
    }

    // `prepare` runs in the new process.
    pid_t Start(Arguments arguments, const std::function<void()>& prepare = {}) const {
        // The parent returns here with the child's ID. What follows runs in the child, so the
        // change of folder and the redirections leave the test process as it was.
        if (const pid_t child = fork(); child != 0) return child;
        fs::current_path(folder);
        // Output goes to files, not pipes, so the child cannot block on a full pipe while the
        // parent waits for it to end.
        dup2(creat("stdout", S_IRWXU), STDOUT_FILENO);
        dup2(creat("stderr", S_IRWXU), STDERR_FILENO);
        // This comes after the redirections, so that a case can replace them, and before execv,
        // which keeps resource limits in force for the command.
        if (prepare) prepare();
        arguments.insert(arguments.begin(), VORMEX);
        // The pointers refer to the strings in arguments, so the list must not change from here
        // on; the program's name was inserted first for that reason.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        // execv returns only when it fails, with -1, which the parent sees as status 255 and so
        // cannot mistake for a refusal's 1. _exit leaves the copied test process without running
        // its exit handlers.
        _exit(execv(VORMEX, argv.data()));
    }

    Outcome Finish(pid_t child) const {
        int status = 0;
        // The output files are complete only after the child has ended, so the wait comes before
        // they are read.
        waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("stdout"), Read("stderr")};
    }

    std::string Succeed(const Arguments& arguments) const {
        const Outcome outcome = Finish(Start(arguments));
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.errors, "");
        return outcome.output;
    }

    // A refusal means status 1, nothing on standard output, one line on standard error that
    // contains the fault, and an "out" folder with the same contents as before.
    void ExpectRefusal(const Arguments& arguments, const std::string& fault,
                       const std::function<void()>& prepare = {}) const {
        SCOPED_TRACE(fault);
        const auto earlier = Contents("out");
        const Outcome outcome = Finish(Start(arguments, prepare));
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.output, "");
        EXPECT_TRUE(outcome.errors.find(fault) != std::string::npos) << outcome.errors;
        // The first newline has to be the last character, which rules out a second line.
        EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1) << outcome.errors;
        EXPECT_TRUE(Contents("out") == earlier);
    }
};

// Starts with a successful run, so that "out" holds results which a later refusal could spoil.
class CommandAfterARun : public Command {
protected:
    CommandAfterARun() { Succeed({"in/good.json", "--no-pictures"}); }
};

TEST_F(Command, WritesEachTerrainAndDrapedNodeInWorldSpace) {
    const std::string report = Succeed({"in/good.json", "--no-pictures", "--module", MODULE_12000});

    const Mesh land = ReadMesh("out/land.obj");
    EXPECT_EQ(report, "out/land.obj: " + std::to_string(land.verts.size()) + " vertices, " +
                          std::to_string(land.faces.size()) + " faces\nout/lawn.obj: 4 vertices, 2 faces\n");
    // The files are land.obj, lawn.obj and scene.vxs; the mound, the pad and the track get none of
    // their own.
    EXPECT_EQ(Contents("out").size(), 3);
    EXPECT_TRUE(IsSoundMesh(land));
    // Platform_ID is 9 in the description, and faces count materials from 0.
    const auto onPad = std::find_if(land.faces.begin(), land.faces.end(), [](Face f) { return f.getMatID() == 8; });
    ASSERT_NE(onPad, land.faces.end());
    // The square scaled by 3 and moved by -10 in y covers x 0 to 30 and y -10 to 20, so its centre
    // is (15, 5). A corner is about 21 away, within the 25 allowed.
    EXPECT_LT(Length(land.verts[onPad->v[0]] - Point3{15, 5, 20}), 25);
    EXPECT_NEAR(land.getBoundingBox().pmax.z, 20, 0.5);
    // The lawn's first corner, (-20, 0), lies inside the upper contour, which reaches 25 each way
    // at height 10.
    EXPECT_LT(Length(ReadMesh("out/lawn.obj").verts[0] - Point3{-20, 0, 10}), 2);

    // Another channel changes the texture coordinates that are written and leaves the vertices
    // alone. The output path has two levels, neither of which exists yet.
    Succeed({"in/good.json", "--no-pictures", "--channel", "2", "--out", "strip/mapping"});
    const Mesh strip = ReadMesh("strip/mapping/land.obj");
    EXPECT_EQ(strip.verts, land.verts);
    EXPECT_NE(strip.maps.at(kObjChannel), land.maps.at(kObjChannel));
}

// The third vertex, (10, 10, 0), is scaled to (20, 30, 0). Turning it by 90 degrees about x gives
// (20, 0, 30), by 90 about y (30, 0, -20) and by 180 about z (-30, 0, -20). The move then gives
// (-29, 2, -17). The empty "drape" moves nothing but gets the node written to a file.
TEST_F(Command, ScalesThenTurnsAboutEachAxisThenMoves) {
    Write("in/scene.json", WithScenery(R"({"name": "a", "mesh": "square.obj", "drape": {},
        "position": [1, 2, 3], "rotation": [90, 90, 180], "scale": [2, 3, 4]})"));
    Succeed({"in/scene.json", "--no-pictures"});
    EXPECT_LT(Length(ReadMesh("out/a.obj").verts[2] - Point3{-29, 2, -17}), 1e-4);
}

// The nodes are listed in the reverse of the order needed: "base" has to be generated first, then
// "roof" draped over it, and then "top" generated with "roof" as its platform.
TEST_F(Command, GeneratesATerrainAfterThoseThatItRestsOn) {
    Write("in/scene.json", WithScenery(R"(
        {"name": "top", "terrain": {"Spline_Node": ["mound"], "Platform_Node": ["roof"], "Interations": 6}},
        {"name": "roof", "mesh": "square.obj", "drape": {"Land_Object": "base"}},
        {"name": "base", "terrain": {"Spline_Node": ["high"], "Interations": 4}},
        {"name": "high", "shape": "mound.obj", "position": [0, 0, 20]})"));
    Succeed({"in/scene.json", "--no-pictures"});
    // The roof lies inside the raised mound's upper contour and is draped to about 10 + 20 = 30.
    // Had "top" been generated before that, its highest point would be near the mound's own 10.
    EXPECT_NEAR(ReadMesh("out/top.obj").getBoundingBox().pmax.z, ReadMesh("out/roof.obj").getBoundingBox().pmax.z, 1);
}

TEST_F(Command, ASecondRunAndTheSavedSceneGiveTheSameFiles) {
    Succeed({"in/good.json"});
    Succeed({"in/good.json", "--out", "again"});
    // The saved scene is a complete input by itself, with no description beside it.
    Succeed({"out/scene.vxs", "--out", "loaded"});

    auto first = Contents("out"), loaded = Contents("loaded");
    for (const char* picture : {"render.png", "viewport.png", "panel.png", "editor.png"}) {
        EXPECT_TRUE(first[picture].starts_with("\x89PNG")) << picture;
    }
    EXPECT_TRUE(Contents("again") == first);
    // The strips' outlines, which the viewport shows, are not saved.
    for (const char* name : {"land.obj", "lawn.obj", "scene.vxs", "render.png"}) {
        EXPECT_TRUE(loaded[name] == first[name]) << name;
    }
}

TEST_F(CommandAfterARun, RefusesABadDescription) {
    Write("in/malformed.obj", "v 0 0 0\nv 1 2 three\n");
    Write("in/infinite.obj", "v 0 0 inf\n");
    Write("in/index.obj", "v 0 0 0\nl 1 2\n");
    Write("in/vertical.obj", "v 1 1 0\nv 1 1 5\nl 1 2\n");
    const auto node = [](const std::string& keys) { return WithScenery(R"({"name": "a", )" + keys + "}"); };
    // The name is placed inside JSON quotes, so a special character needs a JSON escape:
    // two\\nlines in the C++ source becomes a name with a newline in it, which the message shows
    // as "?" to stay on one line.
    const auto named = [](const std::string& name) {
        return WithScenery(R"({"shape": "track.obj", "name": ")" + name + "\"}");
    };

    // Neighbouring cases reach different checks. A scale of 1e999 overflows while the JSON is
    // parsed, 1e39 is too large for a float, and 1e38 fits but makes 10 * 1e38 of a coordinate.
    // Likewise 17 iterations break the parameter's range, while 16 are within it and fail on the
    // size of the grid.
    const std::pair<std::string, const char*> cases[] = {
        {"", "bad.json: parse error at line 1"},
        {std::string(100000, '['), "bad.json: parse error at line 1"},
        {"[]", R"(bad.json: expected an object with a list of "nodes")"},
        {R"({"nodes": [], "lights": []})", R"(unknown key "lights")"},
        {WithScenery("7"), R"(node 1: expected an object with a "name")"},
        {named("../up"), R"(node "../up": the name is not a plain file name)"},
        {named(".."), "not a plain file name"},
        {named(""), "not a plain file name"},
        {named("two\\nlines"), R"(node "two?lines": the name is not a plain file name)"},
        {named("pad"), R"(node "pad": another node has the same name)"},
        {node(R"("shape": "track.obj", "colour": 1)"), R"(node "a": unknown key "colour")"},
        {node(R"("shape": "track.obj", "mesh": "square.obj")"), "expected exactly one of"},
        {node(R"("shape": "track.obj", "drape": {})"), "only a mesh can be draped"},
        {node(R"("shape": "track.obj", "position": [1, 2])"), "position: expected a list of three numbers"},
        {node(R"("shape": "track.obj", "scale": [1, 1, 1e39])"), "scale: 1e+39 is too large"},
        {node(R"("shape": "track.obj", "scale": [1, 1, 1e999])"), "number overflow"},
        {node(R"("shape": 5)"), "shape: expected a file's name"},
        {node(R"("shape": "missing.obj")"), "in/missing.obj: No such file"},
        {node(R"("shape": "/dev/zero")"), R"(node "a": /dev/zero: )"},
        {node(R"("shape": "malformed.obj")"), R"(in/malformed.obj: line 2: "three" is not a finite number)"},
        {node(R"("shape": "infinite.obj")"), R"(in/infinite.obj: line 1: "inf" is not a finite number)"},
        {node(R"("shape": "index.obj")"), "in/index.obj: line 2: index 2 is out of range"},
        {node(R"("shape": "square.obj")"), "in/square.obj: there are no lines"},
        {node(R"("mesh": "track.obj")"), "in/track.obj: there are no faces"},
        {node(R"("mesh": "square.obj", "drape": {"Land_Object": "a"})"), "would make this node depend on itself"},
        {node(R"("mesh": "square.obj", "drape": {}, "scale": [1e38, 1, 1])"), R"("a": the mesh has coordinates that)"},
        {node(R"("mesh": "square.obj", "border_map": {"coords": 1})"), "coords: a description cannot set"},
        {node(R"("mesh": "square.obj", "border_map": {"matid": 2})"), "matid: 2 is outside the range 0 to 1"},
        {node(R"("terrain": true)"), "terrain: expected an object of parameters"},
        {node(R"("terrain": {})"), R"(node "a": No picked spline has a segment)"},
        {WithScenery(R"({"name": "a", "terrain": {"Spline_Node": ["b"]}}, {"name": "b", "shape": "vertical.obj"})"),
         R"(node "a": The splines have no extent)"},
        {Terrain(R"("Iterations": 4)"), R"(node "land": terrain: unknown parameter "Iterations")"},
        {Terrain(R"("Platform_Node": ["shed"])"), R"(Platform_Node: unknown node "shed")"},
        {Terrain(R"("Platform_Node": [3])"), "Platform_Node: expected a node's name"},
        {Terrain(R"("Platform_Node": ["land"])"), R"(Platform_Node: "land" would make this node depend on itself)"},
        {Terrain(R"("Platform_Node": )" + ListOf(201, R"("pad")")), "201 entries do not fit in a table of 200"},
        {Terrain(R"("Slope_Up": [30, 4.9])"), "Slope_Up: 4.9 is outside the range 5 to 85"},
        {Terrain(R"("Slope_Up": 30)"), "Slope_Up: expected a list"},
        {Terrain(R"("Spline_ID": 1.5)"), "Spline_ID: 1.5 is not a whole number"},
        {Terrain(R"("Spline_ID": true)"), "Spline_ID: expected a number"},
        {Terrain(R"("Interations": 17)"), "Interations: 17 is outside the range 1 to 16"},
        {Terrain(R"("Interations": 16)"), R"(node "land": The grid would not fit in memory)"},
        {Terrain(R"("Spline_ID": 1)", R"("scale": [1, 0, 1], )"), "transform cannot be inverted"},
        {Terrain(R"("Insert_Node": ["mound", "mound"], "Insert_type": [2, 3])"), R"("land": the mesh has no faces)"},
    };
    for (const auto& [description, fault] : cases) {
        Write("in/bad.json", description);
        ExpectRefusal({"in/bad.json"}, fault);
    }
}

TEST_F(CommandAfterARun, RefusesBadArguments) {
    // Channel 100 is one above the highest that the terrain's Map_ch takes. The last case names an
    // existing file as the output folder.
    const std::pair<Arguments, const char*> cases[] = {
        {{}, "SCENE is required"},
        {{"in/good.json", "--quick"}, "--quick"},
        {{"in/good.json", "--channel", "100"}, "--channel"},
        {{"in/missing.json"}, "in/missing.json: No such file"},
        {{"in/mound.obj"}, "in/mound.obj: expected a description"},
        {{"in/good.json", "--module", "in/missing.dlm"}, "in/missing.dlm: "},
        {{"in/good.json", "--module", "in/mound.obj"}, "in/mound.obj: "},
        {{"in/good.json", "--no-pictures", "--out", "out/land.obj"}, "out/land.obj: "},
    };
    for (const auto& [arguments, fault] : cases) ExpectRefusal(arguments, fault);
}

TEST_F(CommandAfterARun, RefusesABadSavedScene) {
    std::string saved = Read("out/scene.vxs");
    // An empty file, half a file and one that lacks just its last byte must each be noticed.
    for (const std::size_t length : {std::size_t{0}, saved.size() / 2, saved.size() - 1}) {
        Write("in/bad.vxs", saved.substr(0, length));
        ExpectRefusal({"in/bad.vxs"}, "in/bad.vxs: the scene is damaged or cut short");
    }
    // Three characters replace three, turning "lawn" into "../n", so the lengths in the file still
    // hold and the name itself is what gets refused.
    Write("in/bad.vxs", saved.replace(saved.find("lawn"), 3, "../"));
    ExpectRefusal({"in/bad.vxs"}, R"(in/bad.vxs: node "../n": the name is not a plain file name)");
}

TEST_F(CommandAfterARun, AResultNeverReplacesAnInput) {
    // Gives the "out" folder a second name; the link below does the same for one result. The same
    // file can then be reached by paths whose text differs.
    fs::create_directory_symlink("out", folder / "alias");
    fs::create_symlink("../out/land.obj", folder / "in/link.obj");
    // The picture's name now holds a valid outline, so a case can read it as a shape and be
    // refused for the clash alone.
    Write("out/render.png", Read("in/track.obj"));
    // The grid is too large, which would be the fault if the terrain were generated first.
    const auto reading = [](const std::string& file) {
        return WithScenery(R"({"name": "land", "terrain": {"Spline_Node": ["mound"], "Interations": 16}},
                              {"name": "input", "mesh": ")" +
                           file + "\"}");
    };

    const struct {
        std::string description;
        const char* out;
        const char* fault;
    } cases[] = {
        {reading("../out/land.obj"), "out", "out/land.obj: the result would replace the input in/../out/land.obj"},
        {reading("../out/land.obj"), "alias", "alias/land.obj: the result would replace"},
        {reading("../out/land.obj"), "new/../alias", "new/../alias/land.obj: the result would replace"},
        {reading("link.obj"), "out", "would replace the input in/link.obj"},
        {WithScenery(R"({"name": "a", "shape": "../out/render.png"})"), "out", "out/render.png: the result would"},
        {WithScenery(R"({"name": "square", "mesh": "square.obj", "drape": {}})"), "in", "in/square.obj: the result"},
    };
    for (const auto& [description, out, fault] : cases) {
        Write("in/bad.json", description);
        ExpectRefusal({"in/bad.json", "--out", out}, fault);
    }
    // A hard link makes both names the same file, which neither comparing the paths nor following
    // symbolic links can show.
    fs::create_hard_link(folder / "in/good.json", folder / "in/scene.vxs");
    ExpectRefusal({"in/good.json", "--out", "in"}, "in/scene.vxs: the result would replace the input in/good.json");

    // A saved scene can be run with its own folder as the output folder, and this is not refused.
    Succeed({"out/scene.vxs", "--no-pictures"});
    // Without the link, none of the results written to "in" shares a file with an input, so the
    // same folder is accepted.
    fs::remove(folder / "in/scene.vxs");
    Succeed({"in/good.json", "--no-pictures", "--out", "in"});
}

TEST_F(CommandAfterARun, AFailedWriteReplacesNothing) {
    // This lawn is not moved, unlike the one already in "out", so replacing that file would show
    // in the comparison.
    Write("in/other.json", WithScenery(R"({"name": "lawn", "mesh": "square.obj", "drape": {}})"));
    ExpectRefusal({"in/other.json", "--no-pictures"}, "out/scene.vxs: File too large", [] {
        // With 200 bytes for a file, the small mesh fits and the scene does not, so the failure
        // comes after one result is complete. Passing the limit raises SIGXFSZ, which ends a
        // process by default; the expected message needs the write to fail with an error instead.
        const rlimit roomForTheMesh{200, 200};
        setrlimit(RLIMIT_FSIZE, &roomForTheMesh);
    });

    fs::remove(folder / "out/scene.vxs");
    // A folder in the place of scene.vxs cannot be replaced by a file, and lawn.obj must then stay
    // as it was too.
    fs::create_directory(folder / "out/scene.vxs");
    ExpectRefusal({"in/other.json", "--no-pictures"}, "out/scene.vxs: Is a directory");
}

TEST_F(Command, WithTooLittleMemoryWritesTheSameFilesOrNone) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer cannot start under a limit.";
#endif
    // The dynamic loader ends with this status when it cannot load the program's libraries. The
    // command has not started by then, so such a run counts neither as a success nor as a refusal.
    constexpr int kNotLoaded = 127;
    Succeed({"in/good.json", "--out", "unlimited"});
    const auto whole = Contents("unlimited");
    int refusals = 0;
    // Each limit is about a sixth above the last: 24, 28, 32, 37 and so on. The loop ends at the
    // first failure.
    for (rlim_t megabytes = 24; megabytes < 1000 && !HasFailure(); megabytes += megabytes / 6) {
        SCOPED_TRACE(megabytes);
        const Outcome outcome = Finish(Start({"in/good.json"}, [&] {
            const rlimit limit{megabytes << 20, megabytes << 20};
            setrlimit(RLIMIT_AS, &limit);
        }));
        if (outcome.status == 0) {
            EXPECT_TRUE(Contents("out") == whole);
        } else if (outcome.status != kNotLoaded) {
            // Death by a signal comes here too, as status -1, and fails the next check.
            ++refusals;
            EXPECT_EQ(outcome.status, 1);
            EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1) << outcome.errors;
            EXPECT_FALSE(fs::exists(folder / "out"));
        }
        // Clears the folder so that the next round cannot pass or fail on this round's files.
        fs::remove_all(folder / "out");
    }
    // Without a refusal in some round, the checks above would have proved nothing about running
    // out of memory.
    EXPECT_GT(refusals, 0);
}

TEST_F(CommandAfterARun, ShowsProgressOnATerminalAndWritesNothingAfterCtrlC) {
    Write("in/slow.json", Terrain(R"("Interations": 10, "Platform_Node": )" + ListOf(3, R"("pad")")));
    const auto earlier = Contents("out");
    int screen = 0, terminal = 0;
    ASSERT_EQ(openpty(&screen, &terminal, nullptr, nullptr, nullptr), 0);
    // The terminal replaces the file that Start has just put on standard error, while standard
    // output still goes to its file.
    const pid_t child = Start({"in/slow.json"}, [&] { dup2(terminal, STDERR_FILENO); });
    // The parent has to give up its own copy, or reading from the screen would not end when the
    // child does.
    close(terminal);

    std::string shown;
    for (char c = 0; read(screen, &c, 1) == 1; shown += c) {
        // The character is appended after this test, so the condition holds for the first percent
        // sign alone and the signal is sent once, while the work is under way.
        if (c == '%' && shown.find('%') == std::string::npos) kill(child, SIGINT);
    }
    close(screen);

    EXPECT_EQ(Finish(child).status, 1);
    // The carriage return and the escape sequence erase the progress line before the message is
    // shown. The terminal turns the final newline into "\r\n".
    EXPECT_TRUE(shown.ends_with("\r\x1b[Kvormex: in/slow.json: cancelled\r\n")) << shown;
    EXPECT_TRUE(Contents("out") == earlier);
}

}  // namespace
}  // namespace standin
