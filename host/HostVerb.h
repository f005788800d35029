#pragma once
// The verb table of q7host. Each verb lives in its own source file (Verb*.cpp) and registers
// itself with a static HostVerbRegistration; main.cpp knows none of them by name.
//
//   namespace {
//   struct Options { std::string file; } s_options;
//   HostVerbRegistration s_verb({"read-thing", "Reads a thing",
//       [](CLI::App& verb) {
//           s_options = Options{};
//           verb.add_option("FILE", s_options.file, "the thing")->required();
//       },
//       [](HostContext& host) { return host.answer(host.import()->doThing(...), "doThing"); },
//       [] { return HostPaths::checkSource("read-thing", "thing", s_options.file, ...); }});
//   }
//
// A verb may stand more than once on a line: addOptions is called for every use, right before
// its words are parsed, and must start the verb's options from their defaults (as above), so
// that one use does not inherit the options of the one before.
//
// check looks at what the words ask for before any verb of the line runs, and once more right
// before the verb runs (an earlier verb may have made or changed a file): the values the
// options cannot check themselves, and the paths (see HostPaths). A path an earlier verb may
// still make is not required to exist here; run refuses it when it is still missing.

#include <CLI/CLI.hpp>

#include <climits>
#include <functional>
#include <string>
#include <vector>

class HostContext;
class HostFiles;

struct HostVerb {
    std::string name;                               // the word on the command line
    std::string description;                        // one line for --help
    std::function<void(CLI::App& verb)> addOptions; // resets and declares the verb's own options
    std::function<int(HostContext& host)> run;      // runs the verb, answers the exit status
    std::function<bool()> check = nullptr;          // false, with a message, when it cannot run
    // Names the files the parsed use reads and writes, checked before any verb runs (none: the
    // verb writes no file).
    std::function<void(HostFiles& files)> files = {};
};

class HostVerbTable {
public:
    static void add(HostVerb verb);
    // Every registered verb, sorted by name.
    static std::vector<HostVerb> verbs();
};

// Puts what the verb does when it fails at the foot of its help, before the exit statuses.
inline void describeFailure(CLI::App& verb, const std::string& text)
{
    verb.footer("On failure: " + text + "\n" + verb.get_footer());
}

// Puts what the verb prints after its work at the foot of its help, before what it does on
// failure: the lines a user reads to check the result.
inline void describeOutput(CLI::App& verb, const std::string& text)
{
    verb.footer("Output: " + text + "\n" + verb.get_footer());
}

// The check of an option or argument that takes a whole number from least to most. Its message
// says what is allowed, in short: "a whole number from 1 to 2147483647, not 0" ("a whole number"
// for the range of every int), or the text given ("the number of a macro is ..., not 0").
CLI::Validator wholeNumber(long long least, long long most, const std::string& allowed = std::string());

struct HostVerbRegistration {
    explicit HostVerbRegistration(HostVerb verb) { HostVerbTable::add(std::move(verb)); }
};
