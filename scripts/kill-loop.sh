#!/usr/bin/env bash
# Kills the game (SIGKILL) at random moments while scripted flows save looks, buy items, claim the
# daily bonus and claim a battle's reward, then checks the store after every kill:
#   - PRAGMA integrity_check is "ok";
#   - no committed value is lost: the game logs (at debug level) "data: committing {...}" before and
#     "data: committed {...}" after each action's one commit; every key an action wrote holds the value
#     of its last committed action, or that of an action still in flight when the kill came;
#   - no half look is listed: every look counted and not deleted whose outfit is stored has its whole
#     picture on disk.
#
#   scripts/kill-loop.sh [KILLS] [JOBS]       (default 200 kills, 2 games at a time)
#
# Flows are the scripts in scripts/kill-loop/*.txt, taken in turn (add a file to add a flow). Before
# each run the loop gives the player coins and takes back the items and daily claims the flows use,
# so every run has something to do. The game: $VELMORA_GAME, else build/release/velmora, else
# build/debug/velmora. Kill moments are drawn from 0.3 s to the longest run seen of that flow
# ($KILL_MAX_SECONDS at first, default 40). Work folder: $KILL_LOOP_DIR (default a new one in /tmp),
# kept when a check fails.
set -euo pipefail

kills=${1:-200}
jobs=${2:-2}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${VELMORA_GAME:-}
if [[ -z $game ]]; then
    for candidate in "$root/build/release/velmora" "$root/build/debug/velmora"; do
        if [[ -x $candidate ]]; then
            game=$candidate
            break
        fi
    done
fi
[[ -x ${game:-} ]] || { echo "kill-loop: no game binary; build one (scripts/run-game.sh)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "kill-loop: python3 is needed for the checks" >&2; exit 2; }
flows=("$root"/scripts/kill-loop/*.txt)
work=${KILL_LOOP_DIR:-$(mktemp -d /tmp/velmora-kill-XXXXXX)}
mkdir -p "$work"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}

# The store before a run (seeded), and the checks after it, in Python's sqlite3.
checker=$work/check.py
cat >"$checker" <<'PY'
import datetime, json, os, re, sqlite3, sys

def read_store(db):
    con = sqlite3.connect(db)
    try:
        return dict(con.execute("SELECT key, value FROM preferences"))
    finally:
        con.close()

def seed(db):
    con = sqlite3.connect(db)
    con.execute("PRAGMA journal_mode=WAL")
    con.execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)")
    con.execute("INSERT OR REPLACE INTO preferences VALUES ('PLAYER_MONEY_VELMORAHC1', 100000)")
    # Past the tutorial, with today's daily bonus already shown, so nothing opens over home by itself.
    con.execute("INSERT OR REPLACE INTO preferences VALUES ('TUT_ID_VELMORAHC1', 2)")
    # Free shuffles again, and the rating prompt seen, so neither asks for more over the flows.
    con.execute("INSERT OR REPLACE INTO preferences VALUES ('SHUFFLE_CHARACTER_VELMORAHC1', 3)")
    con.execute("INSERT OR REPLACE INTO preferences VALUES ('CHECK_RATE_VIEW_VELMORAHC1', 1)")
    today = datetime.datetime.now(datetime.timezone.utc).date()
    con.execute("INSERT OR REPLACE INTO preferences VALUES (?, 1)",
                (f"SHOWED_DAILY_BONUS_VELMORAHC1{today.day}_{today.month}_{today.year}",))
    con.execute("DELETE FROM preferences WHERE key LIKE 'UNLOCKED_ITEM_UI%' OR key LIKE 'DAILYBONUS_RECEIVED_%'")
    con.commit()
    con.close()

# Keys only the committed actions write.
OWNED = re.compile(r"^(PLAYER_MONEY_VELMORAHC1|AMOUNT_SAVED_ARCHIVES_VELMORAHC1|UNLOCKED_ITEM_UI.*|"
                   r"ARCHIVES_FULL_ITEM_VELMORAHC1_\d+|ARCHIVES_BG_ID_VELMORAHC1_\d+|DAILYBONUS_RECEIVED_VELMORAHC1_\d+)$")

def whole_picture(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return False
    if data[:3] == b"\xff\xd8\xff":
        return b"\xff\xd9" in data[-64:]
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return b"IEND" in data[-16:]
    return False

def check(data_dir, before_json, log_path):
    db = os.path.join(data_dir, "prefs.db")
    problems = []
    con = sqlite3.connect(db)
    verdict = con.execute("PRAGMA integrity_check").fetchone()[0]
    con.close()
    if verdict != "ok":
        problems.append("integrity_check: " + verdict)
    store = read_store(db)
    before = json.load(open(before_json))
    committed, in_flight = {}, {}
    commits = 0
    for line in open(log_path, errors="replace"):
        m = re.search(r"data: (committing|committed) (\{.*\})\s*$", line)
        if not m:
            continue
        values = json.loads(m.group(2))
        if m.group(1) == "committing":
            for k, v in values.items():
                in_flight.setdefault(k, []).append(v)
        else:
            commits += 1
            for k, v in values.items():
                committed[k] = v
                in_flight[k] = []
    lost = 0
    for key in set(committed) | set(in_flight):
        if not OWNED.match(key):
            continue
        allowed = list(in_flight.get(key, []))
        allowed.append(committed[key] if key in committed else before.get(key))
        if store.get(key) not in allowed:
            lost += 1
            problems.append(f"{key}: stored {store.get(key)!r}, expected one of {allowed!r}")
    deleted = {int(p) for p in str(store.get("DELETE_ARCHIVES_ID_VELMORAHC1", "")).split("_") if p.isdigit()}
    half = 0
    looks = int(store.get("AMOUNT_SAVED_ARCHIVES_VELMORAHC1", 0) or 0)
    for look in range(1, looks + 1):
        if look in deleted or f"ARCHIVES_FULL_ITEM_VELMORAHC1_{look}" not in store:
            continue
        if not whole_picture(os.path.join(data_dir, "Thumbnails", f"screenshot_{look}.png")):
            half += 1
            problems.append(f"look {look} is listed without its whole picture")
    print(json.dumps({"commits": commits, "lost": lost, "half": half, "looks": looks, "problems": problems}))

if __name__ == "__main__":
    if sys.argv[1] == "seed":
        seed(sys.argv[2])
        json.dump(read_store(sys.argv[2]), open(sys.argv[3], "w"))
    else:
        check(sys.argv[2], sys.argv[3], sys.argv[4])
PY

# One worker: its own data folder, kills until it has its share.
worker() {
    local id=$1 share=$2 dir=$work/w$1 done=0 run=0
    mkdir -p "$dir/data"
    declare -A longest=()
    while ((done < share)); do
        local flow=${flows[$((run % ${#flows[@]}))]} name
        name=$(basename "$flow" .txt)
        run=$((run + 1))
        python3 "$checker" seed "$dir/data/prefs.db" "$dir/before.json"
        echo '{"app_open": {"fill_rate": 0}}' >"$dir/data/ad_network.json"  # no house ad over the flows
        local limit_ms=${longest[$name]:-$((${KILL_MAX_SECONDS:-40} * 1000))}
        local delay_ms=$((300 + (RANDOM * 32768 + RANDOM) % (limit_ms > 300 ? limit_ms - 300 : 1)))
        local start_ms
        start_ms=$(date +%s%3N)
        # A small screen: the flows need no pixels, and drawing is most of a headless frame's cost.
        "$game" --headless --size 108x192 --log-level debug --data-dir "$dir/data" --script "$flow" \
            >"$dir/run.log" 2>&1 &
        local pid=$! rc=0 killed=0
        while kill -0 "$pid" 2>/dev/null && (($(date +%s%3N) - start_ms < delay_ms)); do sleep 0.05; done
        if kill -0 "$pid" 2>/dev/null; then
            kill -KILL "$pid" 2>/dev/null && killed=1
        fi
        { wait "$pid"; } 2>/dev/null || rc=$?
        local lived=$(($(date +%s%3N) - start_ms))
        if ((killed == 0)) && [[ $rc -eq 0 ]]; then
            # Ran to its end first: later kills of this flow are drawn within its length.
            longest[$name]=$lived
        elif ((killed == 0)); then
            echo "w$id run $run ($name) ended with exit $rc before the kill:" \
                "$(grep -m1 'script line' "$dir/run.log" || true)" >&2
        fi
        local verdict
        verdict=$(python3 "$checker" check "$dir/data" "$dir/before.json" "$dir/run.log")
        echo "$name killed=$killed after_ms=$lived exit=$rc $verdict" >>"$work/w$id.results"
        if [[ $verdict != *'"problems": []'* ]]; then
            cp -r "$dir/data" "$work/failed-w$id-run$run"
            cp "$dir/run.log" "$work/failed-w$id-run$run/run.log"
            echo "w$id run $run ($name): $verdict" >&2
        fi
        ((killed == 0)) || done=$((done + 1))
    done
}

echo "kill-loop: $kills kills over $jobs games at a time with $game; work folder $work"
pids=()
for ((j = 0; j < jobs; ++j)); do
    share=$((kills / jobs + (j < kills % jobs ? 1 : 0)))
    worker "$j" "$share" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

cat "$work"/w*.results | python3 -c '
import json, sys
kills = runs = lost = half = commits = failed = 0
flows = {}
for line in sys.stdin:
    head, verdict = line.split(" {", 1)
    fields = dict(f.split("=") for f in head.split()[1:])
    v = json.loads("{" + verdict)
    runs += 1
    k = fields["killed"] == "1"
    kills += k
    name = head.split()[0]
    flows[name] = flows.get(name, 0) + k
    lost += v["lost"]; half += v["half"]; commits += v["commits"]; failed += bool(v["problems"])
print(f"kill-loop: {kills} kills in {runs} runs ({flows}); {commits} commits logged before the kills; "
      f"{lost} values lost, {half} half looks listed, {failed} runs with a problem")
sys.exit(1 if failed else 0)
'
