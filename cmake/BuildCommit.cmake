# The commit q7host is built from, into a header of its own (host/HostBuild.cpp includes it):
#   cmake -DSOURCE_DIR=DIR -DOUTPUT=FILE -P BuildCommit.cmake
# Q7HOST_BUILD_COMMIT is the short commit of the checkout in DIR, "unknown" without git or
# without a checkout; Q7HOST_BUILD_CHANGED is 1 when a file the checkout tracks differs from that
# commit. FILE is written only when that changed, so that an unchanged commit compiles nothing
# again (and the compiler cache keeps its result).
set(commit "unknown")
set(changed 0)
find_program(GIT_PROGRAM git)
if(GIT_PROGRAM)
  execute_process(COMMAND "${GIT_PROGRAM}" -C "${SOURCE_DIR}" rev-parse --short=7 HEAD
    OUTPUT_VARIABLE head RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT failed AND head MATCHES "^[0-9a-f]+$")
    set(commit "${head}")
    # Without optional locks: a build never takes the index from a git command the user runs.
    execute_process(COMMAND "${GIT_PROGRAM}" --no-optional-locks -C "${SOURCE_DIR}" status --porcelain
      --untracked-files=no OUTPUT_VARIABLE status RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND NOT status STREQUAL "")
      set(changed 1)
    endif()
  endif()
endif()
file(WRITE "${OUTPUT}.new" "// Made by cmake/BuildCommit.cmake at build time.\n"
  "#define Q7HOST_BUILD_COMMIT \"${commit}\"\n#define Q7HOST_BUILD_CHANGED ${changed}\n")
configure_file("${OUTPUT}.new" "${OUTPUT}" COPYONLY)
file(REMOVE "${OUTPUT}.new")
