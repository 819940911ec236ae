#!/bin/sh
# The batch export as a whole command: time and peak memory for 10,000 and 100,000
# generated people into a file (the peak must not grow with the number of people), and
# the single-person export side by side with another build's (BASE=path/to/zelto).
set -eu
build=${BUILD:-build}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
here=$(dirname "$0")
for n in 10000 100000; do
  python3 "$here/generate_people.py" $n > "$tmp/people$n.txt"
  farm-bench -n 3 --timeout 600 -- sh -c "exec $build/shell/zelto export --people $tmp/people$n.txt --view all --today 2024-03-01 > $tmp/out.jsonl"
done
if [ -n "${BASE:-}" ]; then
  person="--first-name Marie --surname Dupont --day 12 --month 7 --year 1975 --view all --today 2024-03-01"
  farm-bench -n 15 -- "$build/shell/zelto" export $person --vs "$BASE export $person"
fi
