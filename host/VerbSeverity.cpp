// q7host verbs get-severity and set-severity: the result severity of the import interface.
// They can be chained in one run: "q7host set-severity 2 get-severity".

#include "HostContext.h"
#include "HostVerb.h"

#include <v5import/IV5ZefImport.h>

#include <cstdio>

namespace {

// Two verbs work on the one import interface that serves the whole command line, so a get shows
// the effect of the sets before it. The variable carries the number from parsing to the run of the
// setting verb.
int s_severity = 0;

HostVerbRegistration s_get({"get-severity",
                            "Prints the result severity: 1 message, 2 warning, 4 error, 5 fatal error, 99 none",
                            [](CLI::App&) {},
                            [](HostContext& host) {
                                std::printf("severity %d\n", host.import()->getResultSeverity());
                                return 0;
                            }});

HostVerbRegistration s_set({"set-severity", "Sets the flag of a severity (1, 2, 4 or 5; other values change nothing)",
                            [](CLI::App& verb) {
                                // Parsing happens again right before each run: in "set-severity 2
                                // set-severity 4" the first check of the line leaves 4 here, and
                                // the second parse restores 2 for the first use.
                                s_severity = 0;
                                // The range is all of int, so 3 is accepted and passed on.
                                verb.add_option("N", s_severity, "the severity")
                                    ->required()
                                    ->check(wholeNumber(INT_MIN, INT_MAX,
                                                        "the severity is a whole number (1, 2, 4 or 5 set a flag)"));
                            },
                            [](HostContext& host) {
                                host.import()->setResultSeverity(s_severity);
                                return 0;
                            }});

} // namespace
