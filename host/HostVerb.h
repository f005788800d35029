#pragma once
// The verb table of q7host. Each verb lives in its own source file (Verb*.cpp) and registers
// itself with a static HostVerbRegistration; main.cpp knows none of them by name.
//
//   namespace {
//   struct Options { std::string file; } s_options;
//   HostVerbRegistration s_verb({"read-thing", "Reads a thing",
//       [](CLI::App& verb) { verb.add_option("FILE", s_options.file, "the thing")->required(); },
//       [](HostContext& host) { return host.answer(host.import()->doThing(...)); }});
//   }

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

class HostContext;

struct HostVerb
{
    std::string name;                                // the word on the command line
    std::string description;                         // one line for --help
    std::function<void(CLI::App& verb)> addOptions;  // declares the verb's own options
    std::function<int(HostContext& host)> run;       // runs the verb, answers the exit status
};

class HostVerbTable
{
public:
    static void add(HostVerb verb);
    // Every registered verb, sorted by name.
    static std::vector<HostVerb> verbs();
};

struct HostVerbRegistration
{
    explicit HostVerbRegistration(HostVerb verb) { HostVerbTable::add(std::move(verb)); }
};
