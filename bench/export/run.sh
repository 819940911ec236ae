#!/bin/sh
# The batch export as a whole command: time and peak memory for 10,000 and 100,000
# generated people into a file (the peak must not grow with the number of people), and
# the single-person export side by side with another build's (BASE=path/to/zelto).
# Needs hyperfine and GNU time.
set -eu
build=${BUILD:-build}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
here=$(dirname "$0")
for n in 10000 100000; do
  python3 "$here/generate_people.py" $n > "$tmp/people$n.txt"
  for run in 1 2 3; do
    /usr/bin/time -f "$n people: %e s wall, %U s user, %S s system, %M KiB peak" \
      "$build/bin/zelto" export --people "$tmp/people$n.txt" --view all \
      --today 2024-03-01 > "$tmp/out.jsonl"
  done
done
if [ -n "${BASE:-}" ]; then
  person="--first-name Marie --surname Dupont --day 12 --month 7 --year 1975 --view all --today 2024-03-01"
  hyperfine -N --warmup 3 --runs 30 "$build/bin/zelto export $person" "$BASE export $person"
fi
