#pragma once
// What q7host was built from, for --version and the log of a run: the version of the project and
// the commit of the checkout it was built from ("0.1.0 (build a5401c5)"; "… with local changes"
// when files the checkout tracks differed from that commit; "(build unknown)" for a build without
// a git checkout). The commit is taken at every build (cmake/BuildCommit.cmake) into a header of
// its own that only HostBuild.cpp includes, so that a new commit compiles that one file again and
// nothing else; no database holds it.

#include <string>

class HostBuild {
public:
    static std::string version();
};
