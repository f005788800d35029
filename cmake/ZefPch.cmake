# Precompiled system headers: the JSON library and the standard containers are included by
# almost every unit, so compiling them once per target keeps the build short on small machines.
set(ZEF_PCH_HEADERS
  <nlohmann/json.hpp> <string> <vector> <map> <set> <memory> <functional> <algorithm> <sstream>)
function(zef_precompile target)
  if(ZEF_USE_PCH)
    target_precompile_headers(${target} PRIVATE ${ZEF_PCH_HEADERS} ${ARGN})
  endif()
endfunction()
