#!/usr/bin/env bash
# Checks that README.md says what q7host does and stays readable:
# - every verb of `q7host --help` has a reference block (a heading "### `VERB`") whose first
#   line is the verb's description and whose list after the line "Arguments and options:"
#   names every argument and option of `q7host VERB --help`, in its order, each with the
#   description --help gives it and "(required)" where --help says REQUIRED ("Arguments and
#   options: none." for a verb without any); the global options likewise under the heading
#   "## Global options and environment";
# - the two commands of a fresh machine stand in the first 25 lines, and the test command is
#   the one .ci/run calls;
# - no line of README.md or docs/*.md is longer than 200 characters, except table rows and the
#   lines of fenced blocks;
# - every link of README.md and docs/*.md points at a file of the repository.
#
#   scripts/readme-reference.sh [Q7HOST]      (default: ${BUILD_DIR:-build}/bin/q7host)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
q7host=${1:-$root/${BUILD_DIR:-build}/bin/q7host}
readme=${README:-$root/README.md}
if [ ! -x "$q7host" ]; then
  echo "readme-reference: no q7host at $q7host (build first: bash scripts/build.sh)" >&2
  exit 1
fi
problems=0
problem() {
  echo "$1" >&2
  problems=$((problems + 1))
}

# The arguments and options of a --help text, one a line: "NAME<TAB>required|-<TAB>DESCRIPTION".
# The help puts the name column in the first 30 characters; a longer name stands alone and its
# description follows on the next line.
helpOptions() {
  awk '
    function emit(name, text) {
      split(name, words, " ")
      if (words[1] == "-h,--help") return
      required = (name ~ / REQUIRED/) ? "required" : "-"
      printf "%s\t%s\t%s\n", words[1], required, text
    }
    /^(Positionals|Options):/ { inside = 1; next }
    /^[^ ]/ { inside = 0 }
    !inside { next }
    /^  [^ ]/ {
      if (length($0) > 30 && substr($0, 30, 1) == " ") {
        name = substr($0, 3, 27); text = substr($0, 31)
        sub(/ +$/, "", name); sub(/^ +/, "", text)
        emit(name, text)
        pending = ""
      } else {
        pending = substr($0, 3)
        sub(/ +$/, "", pending)
      }
      next
    }
    pending != "" && substr($0, 1, 30) ~ /^ +$/ && substr($0, 31, 1) != " " {
      text = $0; sub(/^ +/, "", text)
      emit(pending, text)
      pending = ""
    }
  '
}

# The list after "Arguments and options:" in the README section under HEADING, in the same form.
readmeOptions() {
  awk -v heading="$1" '
    $0 == heading { section = 1; next }
    section && /^#{1,3} / { exit }
    section && /^Arguments and options:/ { list = 1; next }
    list && /^$/ { exit }
    list && /^- `/ {
      line = substr($0, 4)
      name = line; sub(/`.*$/, "", name); sub(/ .*$/, "", name)
      rest = line; sub(/^[^`]*`/, "", rest)
      required = "-"
      if (rest ~ /^ \(required\)/) { required = "required"; sub(/^ \(required\)/, "", rest) }
      sub(/^: /, "", rest)
      printf "%s\t%s\t%s\n", name, required, rest
    }
  ' "$readme"
}

# The first line of text under HEADING.
readmeDescription() {
  awk -v heading="$1" '
    $0 == heading { section = 1; next }
    section && /^$/ { next }
    section { print; exit }
  ' "$readme"
}

compare() {
  local what=$1 heading=$2 help=$3
  local want got
  want=$(printf '%s\n' "$help" | helpOptions)
  got=$(readmeOptions "$heading")
  if ! grep -qxF "$heading" "$readme"; then
    problem "README.md: no reference block \"$heading\" for $what"
    return
  fi
  if [ -z "$want" ]; then
    if ! awk -v heading="$heading" '$0 == heading { s = 1; next } s && /^#{1,3} / { exit }
        s && /^Arguments and options: none\.$/ { found = 1 } END { exit !found }' "$readme"; then
      problem "README.md: \"$heading\" should say \"Arguments and options: none.\" ($what has none)"
    fi
    return
  fi
  if [ "$want" != "$got" ]; then
    problem "README.md: the options under \"$heading\" are not those of $what --help:"
    diff <(printf '%s\n' "$want") <(printf '%s\n' "$got") | sed -n 's/^</  --help: /p; s/^>/  README: /p' >&2
  fi
}

mainHelp=$("$q7host" --help)
compare "q7host" "## Global options and environment" "$mainHelp"
verbs=$(printf '%s\n' "$mainHelp" | awk '/^Subcommands:/ { s = 1; next } /^[^ ]/ { s = 0 } s && /^  [a-z]/ { print $1 }')
[ -n "$verbs" ] || problem "q7host --help lists no verbs"
for verb in $verbs; do
  help=$("$q7host" "$verb" --help)
  compare "q7host $verb" "### \`$verb\`" "$help"
  description=$(printf '%s\n' "$help" | head -1)
  got=$(readmeDescription "### \`$verb\`")
  if [ "${got%.}" != "$description" ]; then
    problem "README.md: the reference block of $verb does not start with its description \"$description.\""
  fi
done

# The first screen: the set-up and test commands.
ciCommand=$(grep -o 'bash scripts/[a-z-]*\.sh' "$root/.ci/run" | head -1)
[ -n "$ciCommand" ] || problem ".ci/run calls no scripts/*.sh"
for command in "bash scripts/demo.sh" "$ciCommand"; do
  if ! head -25 "$readme" | grep -q "^$command\b"; then
    problem "README.md: \"$command\" is not among the first 25 lines"
  fi
done

# Line lengths and links.
for file in "$readme" "$root"/docs/*.md; do
  name=${file#"$root"/}
  long=$(awk -v name="$name" '
    /^```/ { fence = !fence; next }
    !fence && !/^\|/ && length($0) > 200 { printf "%s:%d: a line of %d characters\n", name, NR, length($0) }
  ' "$file")
  if [ -n "$long" ]; then
    while read -r line; do problem "$line (at most 200 outside tables and code)"; done <<<"$long"
  fi
  dir=$(dirname "$file")
  while read -r target; do
    case $target in
      http:* | https:* | ftp:* | mailto:*) problem "$name: the link $target points outside the repository" ;;
      \#*) ;;
      *)
        path=${target%%#*}
        [ -e "$dir/$path" ] || problem "$name: the link $target names no file of the repository"
        ;;
    esac
  done < <(grep -o '\]([^)]*)' "$file" | sed 's/^](//; s/)$//')
done

if [ $problems -gt 0 ]; then
  echo "readme-reference: $problems problems" >&2
  exit 1
fi
echo "readme-reference: README.md matches q7host --help; lines and links are in order"
