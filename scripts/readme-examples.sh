#!/usr/bin/env bash
# Runs the example commands of README.md, in the order they stand there, on a copy of examples/
# in a temporary folder, and fails when one does not end as the README says.
#
#   scripts/readme-examples.sh [Q7HOST]      (default: ${BUILD_DIR:-build}/bin/q7host)
#
# What the script reads in README.md:
# - A fenced block opened with ```sh holds example commands. Each line is one command (a line
#   ending in "\" goes on in the next one, and so does a command the shell does not take as
#   complete yet, such as a "for ... do" whose "done" stands in a later line); lines that start
#   with "#" outside such a command are comments. A command that should end with another exit
#   status than 0 says so in a comment at its end (for a command of several lines, at the end
#   of its last line): "# exit 2". Blocks of other kinds (```bash for the set-up commands of
#   the checkout, ```text, ```json) are not run.
# - A fenced block opened with ```output shows what the command before it prints: each of its
#   lines must be a line of that command's output (standard output and standard error together),
#   in the same order; a line "..." stands for any lines, and "..." within a line for any text
#   (a path of the temporary folder, for example). Blanks at the end of a line are not compared
#   (they cannot be seen in the README).
#
# The commands run one after the other in one shell whose working folder holds the copy of
# examples/ and build/bin/q7host (a link to the q7host given), as a user's checkout would, and,
# when q7host lies in a build folder, that folder's install script (build/cmake_install.cmake),
# so that "cmake --install build" installs what was built; HOME and XDG_CONFIG_HOME point into
# the temporary folder, so no example touches the user's own settings or parts database, nor
# installs into the user's folders.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
q7host=${1:-$root/${BUILD_DIR:-build}/bin/q7host}
case $q7host in /*) ;; *) q7host=$PWD/$q7host ;; esac
readme=${README:-$root/README.md}
if [ ! -x "$q7host" ]; then
  echo "readme-examples: no q7host at $q7host (build first: bash scripts/build.sh)" >&2
  exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/readme-examples.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
work=$tmp/checkout
mkdir -p "$work/build/bin" "$tmp/home"
cp -R "$root/examples" "$work/examples"
ln -s "$q7host" "$work/build/bin/q7host"
built=$(dirname "$(dirname "$q7host")")
if [ -f "$built/cmake_install.cmake" ]; then
  ln -s "$built/cmake_install.cmake" "$work/build/cmake_install.cmake"
fi
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config
unset Q7_CONFIG_DIR Q7_USER_SETTINGS Q7_RESOURCE_DIR

# The README as a list of steps, one per line, fields split by the unit separator (0x1f):
# "cmd LINE EXIT COMMAND" for a line of an sh block (lines ending in a backslash joined), "out
# LINE TEXT" with an empty third field for a line of an output block, and "end LINE" where an sh
# block ends.
steps=$tmp/steps
awk '
  function flush() {
    if (command != "") {
      status = 0
      if (match(command, /#[ \t]*exit[ \t]+[0-9]+[ \t]*$/)) {
        tail = substr(command, RSTART)
        gsub(/[^0-9]/, "", tail)
        status = tail + 0
      }
      printf "cmd\037%d\037%d\037%s\n", start, status, command
    }
    command = ""
  }
  /^```/ {
    if (kind == "") {
      kind = substr($0, 4)
      sub(/[ \t].*$/, "", kind)
      if (kind == "") kind = "none"
    } else {
      flush()
      if (kind == "sh") printf "end\037%d\037\037\n", NR
      kind = ""
    }
    next
  }
  kind == "sh" {
    line = $0
    if (command == "") {
      if (line ~ /^[ \t]*(#|$)/) next
      start = NR
      command = ""
    }
    # A line ending in a backslash goes on in the next one, as in the shell.
    if (line ~ /\\$/) {
      command = command substr(line, 1, length(line) - 1) " "
      next
    }
    command = command line
    flush()
    next
  }
  kind == "output" { printf "out\037%d\037\037%s\n", NR, $0 }
' "$readme" >"$steps"

if ! grep -q '^cmd' "$steps"; then
  echo "readme-examples: $readme holds no example commands (\`\`\`sh blocks)" >&2
  exit 1
fi

failures=0
commands=0
output=$tmp/output
: >"$output"
expected=()
expectedLine=0
# Whether LINE is what WANT shows: the same text, where "..." in WANT stands for any text.
matches() {
  local line=$1 want=$2 part
  line=${line%"${line##*[![:blank:]]}"}
  want=${want%"${want##*[![:blank:]]}"}
  if [[ $want != *...* ]]; then
    [[ $line == "$want" ]]
    return
  fi
  part=${want%%...*}
  [[ $line == "$part"* ]] || return 1
  line=${line#"$part"}
  want=${want#*...}
  while [[ $want == *...* ]]; do
    part=${want%%...*}
    [[ $line == *"$part"* ]] || return 1
    line=${line#*"$part"}
    want=${want#*...}
  done
  [[ $line == *"$want" ]]
}

# Checks the output lines gathered for the command before them.
checkOutput() {
  [ ${#expected[@]} -eq 0 ] && return 0
  local want i=0 gap=0 line
  local -a got
  mapfile -t got <"$output"
  for want in "${expected[@]}"; do
    if [ "$want" = "..." ]; then
      gap=1
      continue
    fi
    while [ $i -lt ${#got[@]} ] && ! matches "${got[$i]}" "$want"; do
      if [ $gap -eq 0 ]; then
        break
      fi
      i=$((i + 1))
    done
    if [ $i -ge ${#got[@]} ] || ! matches "${got[$i]}" "$want"; then
      echo "README.md:$expectedLine: the output shown is not what the command printed; missing line:" >&2
      echo "  $want" >&2
      echo "what it printed:" >&2
      sed 's/^/  /' "$output" >&2
      failures=$((failures + 1))
      expected=()
      return 0
    fi
    i=$((i + 1))
    gap=0
  done
  expected=()
}

# Whether the shell takes COMMAND as complete: not when it ends inside a loop, a case or a
# quotation that a later line closes.
complete() {
  local why
  why=$(bash -n -c "$1" 2>&1) && return 0
  [[ $why != *"unexpected end of file"* && $why != *"unexpected EOF"* ]]
}

# Runs the command gathered in pending (from README line pendingLine), after checking the output
# of the one before it.
pending=
pendingLine=0
pendingStatus=0
runPending() {
  [ -n "$pending" ] || return 0
  checkOutput
  local command=$pending got
  pending=
  commands=$((commands + 1))
  eval "$command" >"$output" 2>&1 </dev/null
  got=$?
  if [ "$got" -ne "$pendingStatus" ]; then
    echo "README.md:$pendingLine: exit status $got, the README says $pendingStatus:" >&2
    printf '%s\n' "$command" | sed 's/^/  /' >&2
    sed 's/^/  /' "$output" >&2
    failures=$((failures + 1))
  fi
}

cd "$work" || exit 1
while IFS=$'\x1f' read -r kind line status text; do
  case $kind in
    out)
      runPending
      [ ${#expected[@]} -eq 0 ] && expectedLine=$line
      expected+=("$text")
      ;;
    end) runPending ;;
    cmd)
      if [ -z "$pending" ]; then
        pending=$text
        pendingLine=$line
      else
        pending+=$'\n'$text
      fi
      pendingStatus=$status
      complete "$pending" && runPending
      ;;
  esac
done <"$steps"
runPending
checkOutput

if [ $failures -gt 0 ]; then
  echo "readme-examples: $failures of $commands example commands of README.md did not do what it says" >&2
  exit 1
fi
echo "readme-examples: all $commands example commands of README.md did what it says"
