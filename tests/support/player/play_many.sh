#!/usr/bin/env bash
# Plays many two-process network games on loopback, new and saved-and-resumed,
# at most JOBS at once (3 by default), each through the campaign test of
# test_network (tests/network/two_players_campaign_test.cpp), and prints one
# line per game in the order given, with the records that differ and the
# error-log lines under it. Ends with 1 when a game failed, differed or
# logged. Each game's files stay in DIR/<seed>-<columns>-<days>-<kind>.
#
#   play_many.sh [-j JOBS] [-d DIR] [-b BUILD_DIR] GAME...
#
# A GAME is SEED:COLUMNS:DAYS:KIND, COLUMNS 30 to 300 by tens, KIND new,
# resumed (saved with Green to move after DAYS, then DAYS more) or
# resumed-red (saved with Red to move on the last day), played from the
# honest script; random, random-resumed or random-resumed-red for the same
# with a random player on each side (its presses in the game's
# <role>-presses.txt files, and under the game's line how many of them came
# while the game paused inside an action); random-texts, random-texts-resumed or
# random-texts-resumed-red for those with random names typed and random chat
# lines, each checked as it arrives (texts... without "random-": the names
# alone); map, map-resumed, map-resumed-red and
# random-map... for a map made from the seed, its city names and author
# random (some as an earlier build wrote them), with random names (and, with
# random, chat). In a random game of an odd SEED both players see most of
# their turn's questions as real modal boxes, counted on the game's line; in
# one whose SEED halved is odd both send half their information windows away
# with Escape. SEED may be a range FROM-TO.
#   tests/support/player/play_many.sh 1-10:30:12:new 11-13:80:12:new 21-30:30:6:resumed
#   tests/support/player/play_many.sh 1-20:40:8:random 21-25:30:6:random-resumed-red
#   tests/support/player/play_many.sh 1-20:30:6:random-texts 21-30:40:6:random-map-resumed
set -euo pipefail
usage() { sed -n '9,30p' "$0" >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
jobs=3
dir=
build=${TORVANE_BUILD_DIR:-$here/build}
while getopts "j:d:b:" option; do
  case $option in
    j) jobs=$OPTARG ;;
    d) dir=$OPTARG ;;
    b) build=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || usage
dir=${dir:-$(mktemp -d /tmp/play_many.XXXXXX)}
mkdir -p "$dir"
program=$build/tests/test_network
[ -x "$program" ] || { echo "no $program: build test_network first" >&2; exit 2; }

games=()
for spec in "$@"; do
  IFS=: read -r seeds columns days kind <<<"$spec"
  first=${seeds%-*}
  last=${seeds#*-}
  for ((seed = first; seed <= last; ++seed)); do
    games+=("$seed:$columns:$days:$kind")
  done
done

# The presses the random players armed for their actions' pauses, counted
# from the presses files: made, held (a box open, the turn over) and those
# whose action gave them no pause.
pause_presses() {
  awk '/^d[0-9]+ \[pause of action [0-9]+\] / { if (/ not pressed: /) held++; else made++ }
       /^d[0-9]+ [0-9]+ of the presses armed for action [0-9]+ did not arrive/ { missed += $2 }
       END { printf "  presses during pauses: %d made, %d held, %d armed that no pause took\n", made, held, missed }'
}

# One game: its output to DIR/<name>.out.
play_one() {
  local game=$1
  IFS=: read -r seed columns days kind <<<"$game"
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='*.debug=false' TORVANE_CAMPAIGN="$game" \
    TORVANE_CAMPAIGN_DIR="$dir" "$program" --gtest_filter='TwoPlayersCampaign.*' \
    >"$dir/$seed-$columns-$days-$kind.out" 2>&1 || true
}
export -f play_one
export dir program

echo "${#games[@]} games, $jobs at once, files in $dir"
printf '%s\n' "${games[@]}" | xargs -P "$jobs" -I{} bash -c 'play_one {}'

failed=0
for game in "${games[@]}"; do
  IFS=: read -r seed columns days kind <<<"$game"
  out=$dir/$seed-$columns-$days-$kind.out
  if ! grep -q '^GAME ' "$out"; then
    echo "GAME seed $seed columns $columns days $days $kind: no result (see $out)"
    failed=1
    continue
  fi
  sed -n '/^GAME /,/\(: Failure$\|^\[\)/p' "$out" | grep -v '\(: Failure$\|^\[\)'
  if [[ $kind == random* ]]; then
    cat "$dir/$seed-$columns-$days-$kind"/*/*-presses.txt 2>/dev/null | pause_presses || true
  fi
  grep -q '^\[  FAILED  \]' "$out" && failed=1
done
exit $failed
