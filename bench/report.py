"""Prints bench/run's two tables from the figures it collected in one folder.

Every figure is divided by a floor measured in the same run: for start-up and the windows, a
window of the frame's size that shows one line of text in the program's face; for pictures,
the toolkit's own decode or copy.

The goals are judged on instructions (callgrind), which the machine's load does not change:
on a busy machine every process waits for the processor, the short floor most of all, and
every wall-clock ratio against it shrinks. Peak memory is not a time and is judged as
measured. Wall-clock is shown for scale beside the floor's absolute time; its ratios are
judged too only when the floor is within a tenth of its time on a quiet machine
(BENCH_QUIET_FLOOR_MS).
The timed window figures come in rounds, each with its own floor; their ratio is the median of
the rounds' ratios.

The journal's figures, at 100, 1,000 and 10,000 readings, are judged against the program's
own start-up counted in the same run, and the memory a reading holds against a fixed size; a
third table shows how each grows with the readings, which it should do no faster than they do.
With BENCH_ONLY=journal, bench/run measures only start-up and the journal, and the tables show
what was measured.
"""
import json
import os
import statistics
import sys
from pathlib import Path

folder = Path(sys.argv[1])
UNIT_NS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
# The text window's start-up on this kind of machine when nothing else runs.
QUIET_FLOOR_NS = float(os.environ.get("BENCH_QUIET_FLOOR_MS", "21")) * 1e6
QUIET_MARGIN = 1.10


def benchmarks(path):
    found = {}
    for entry in json.loads(path.read_text())["benchmarks"]:
        if entry.get("error_occurred"):
            sys.exit(f"bench: {entry['name']} failed: {entry.get('error_message')}")
        if entry.get("run_type") == "aggregate" and entry.get("aggregate_name") != "median":
            continue
        found[entry["run_name"]] = entry["real_time"] * UNIT_NS[entry["time_unit"]]
    return found


# One dict per round: figure name -> value (ns or KiB).
rounds = []
for startup in sorted(folder.glob("startup-*.json")):
    index = startup.stem.split("-")[1]
    times = {r["command"]: statistics.median(r["times"]) * 1e9
             for r in json.loads(startup.read_text())["results"]}
    figures = {"empty": times["empty-window"], "label": times["one-label"],
               "start": times["program"]}
    for probe in ("labelprobe", "startprobe"):
        if (rss := folder / f"rss-{probe}-{index}.txt").exists():
            figures[probe] = int(rss.read_text().split()[-1])
    if (windows := folder / f"windows-{index}.json").exists():
        figures.update(benchmarks(windows))
    rounds.append(figures)

# With BENCH_ONLY=journal, only start-up and the journal were measured.
everything = (folder / "core.json").exists()
pictures = benchmarks(folder / "pictures.json") if everything else {}
core = benchmarks(folder / "core.json") if everything else {}
journal_timed = benchmarks(folder / "journal.json")
floor_ns = statistics.median(r["label"] for r in rounds)


def show_time(ns):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= size:
            return f"{ns / size:.3g} {unit}"
    return f"{ns:.3g} ns"


def show_kib(kib):
    return f"{kib / 1024:.1f} MiB"


def show_count(instructions):
    return f"{instructions / 1e6:.1f} M"


def instructions(name):
    return int((folder / f"ir-{name}.txt").read_text().split()[0])


def counted_runs(prefix):
    return [instructions(path.stem[3:]) for path in sorted(folder.glob(f"ir-{prefix}-*.txt"))]


class Table:
    def __init__(self):
        self.rows = []

    def row(self, figure, shown, floor_shown, ratio, goal=None, judged=True):
        met = "-" if goal is None else ("yes" if ratio <= goal else "NO") if judged else "(busy)"
        self.rows.append((figure, shown, floor_shown, f"{ratio:.3g}x",
                          "-" if goal is None else f"<= {goal}x", met))

    def print(self, title):
        print_table(title, ("figure", "measured", "floor (same run)", "ratio", "goal", "met"),
                    self.rows)

    def missed(self):
        return [r[0] for r in self.rows if r[5] == "NO"]


def print_table(title, header, rows):
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]

    def line(cells):
        return "| " + " | ".join(str(c).ljust(w) for c, w in zip(cells, widths)) + " |"

    print(title)
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))
    print()


GOALS = {"start": 1.25, "memory": 1.12, "cross": 0.2, "reference": 0.3}
FIGURES = {"start": "Start-up to the entry page's first paint",
           "memory": "Peak memory at start (max RSS)",
           "cross": "Cross reading, Next to painted result",
           "reference": "Reference page built, laid out, painted",
           "empty": "  for scale: an empty window's start-up"}
floor = "text window start-up"

# Instructions: the start-up probes' whole processes, the window scenes' measured parts.
label_runs, start_runs = counted_runs("label"), counted_runs("start")
label_ir = statistics.median(label_runs)
scene_rounds = int((folder / "scene-rounds.txt").read_text())
counted = Table()


def count_row(key, value):
    counted.row(FIGURES[key], show_count(value), f"{floor} {show_count(label_ir)}",
                value / label_ir, GOALS.get(key))


start_ir = statistics.median(start_runs)
count_row("start", start_ir)
if everything:
    memory = statistics.median(r["startprobe"] for r in rounds)
    memory_floor = statistics.median(r["labelprobe"] for r in rounds)
    counted.row(FIGURES["memory"], show_kib(memory), f"text window {show_kib(memory_floor)}",
                statistics.median(r["startprobe"] / r["labelprobe"] for r in rounds),
                GOALS["memory"])
    count_row("cross", instructions("CrossReading") / scene_rounds)
    count_row("reference", instructions("ReferencePage") / scene_rounds)
count_row("empty", instructions("empty"))

# The journal: each part's instructions per round against the program's start-up; the memory
# the table holds per reading (after the heap gives back what it holds free), against 2 KiB.
JOURNAL_SIZES = (100, 1000, 10000)
JOURNAL_PARTS = (("Index", "Journal read into the table", 5),
                 ("Page", "Journal page, first screenful painted", None),
                 ("Keystroke", "Journal search, one more letter", 0.1),
                 ("Statistics", "Journal statistics, every reading", 0.1))
JOURNAL_MEMORY_GOAL_KIB = 2
# A figure that grows by at most this much more than the readings grows no faster than they do.
GROWTH_MARGIN = 1.05
journal_rounds = int((folder / "journal-rounds.txt").read_text())
journal_counts = {part: {n: instructions(f"journal-{part}-{n}") / journal_rounds
                         for n in JOURNAL_SIZES} for part, _, _ in JOURNAL_PARTS}


def memory_per_reading(n):
    runs = [int(p.read_text().split()[0]) for p in folder.glob(f"journal-memory-{n}-*.txt")]
    return statistics.median(runs)


journal_memory = {n: memory_per_reading(n) for n in JOURNAL_SIZES}
for part, figure, goal in JOURNAL_PARTS:
    for n in JOURNAL_SIZES:
        value = journal_counts[part][n]
        counted.row(f"{figure}, {n:,} readings", show_count(value),
                    f"program start-up {show_count(start_ir)}", value / start_ir, goal)
for n in JOURNAL_SIZES:
    counted.row(f"Journal memory held per reading, {n:,} readings",
                f"{journal_memory[n] / 1024:.2f} KiB", f"{JOURNAL_MEMORY_GOAL_KIB} KiB a reading",
                journal_memory[n] / 1024 / JOURNAL_MEMORY_GOAL_KIB, 1)

growth_rows = []


def growth_row(figure, by_size, shown, per_reading):
    cells = [figure] + [shown(by_size[n]) for n in JOURNAL_SIZES]
    fastest = 0
    for small, large in zip(JOURNAL_SIZES, JOURNAL_SIZES[1:]):
        factor = by_size[large] / by_size[small]
        # A figure per reading should stay flat; a whole figure grow as the readings do.
        allowed = 1 if per_reading else large / small
        fastest = max(fastest, factor / allowed)
        cells.append(f"{factor:.3g}x")
    cells.append("yes" if fastest <= GROWTH_MARGIN else "NO")
    growth_rows.append(tuple(cells))


for part, figure, _ in JOURNAL_PARTS:
    growth_row(figure, journal_counts[part], show_count, False)
growth_row("Journal memory held per reading", journal_memory,
           lambda b: f"{b / 1024:.2f} KiB", True)

# Wall-clock, for scale; judged only when the floor ran at about its quiet speed.
quiet = floor_ns <= QUIET_FLOOR_NS * QUIET_MARGIN
timed = Table()


def round_row(figure, name, floor_key, show, floor_name, goal):
    value = statistics.median(r[name] for r in rounds)
    floor_value = statistics.median(r[floor_key] for r in rounds)
    ratio = statistics.median(r[name] / r[floor_key] for r in rounds)
    timed.row(figure, show(value), f"{floor_name} {show(floor_value)}", ratio, goal, quiet)


round_row(FIGURES["start"], "start", "label", show_time, floor, GOALS["start"])
if everything:
    round_row(FIGURES["cross"], "CrossReading/manual_time", "label", show_time, floor,
              GOALS["cross"])
    round_row(FIGURES["reference"], "ReferencePage/manual_time", "label", show_time, floor,
              GOALS["reference"])
round_row(FIGURES["empty"], "empty", "label", show_time, floor, None)

spreads = ["Cross", "Diamond", "Fork", "Norn", "Single"]
for box, label in (("NullRichText", "null box"), ("testing::RecordingRichText", "recording fake")):
    if not everything:
        break
    for index, spread in enumerate(spreads):
        ns = core[f"CastAndReport<{box}>/{index}"]
        timed.row(f"Cast and report, {spread}, {label}", show_time(ns),
                  f"{floor} {show_time(floor_ns)}", ns / floor_ns)
    ns = core[f"ReferenceText<{box}>"]
    timed.row(f"Reference page text, {label}", show_time(ns), f"{floor} {show_time(floor_ns)}",
              ns / floor_ns)

for figure, name, floor_name, floor_key in (
        ("StonePicture, first request (decode)", "StonePictureFirst", "JPEG decode", "JpegDecodeFloor"),
        ("StonePicture, cached", "StonePictureCached", "QPixmap copy", "PixmapCopyFloor")):
    if everything:
        timed.row(figure, show_time(pictures[name]),
                  f"{floor_name} {show_time(pictures[floor_key])}",
                  pictures[name] / pictures[floor_key])

# The journal's parts timed, against the program's start-up timed in the same run.
start_ns = statistics.median(r["start"] for r in rounds)
for part, figure, goal in JOURNAL_PARTS:
    manual = "" if part == "Statistics" else "/manual_time"
    for n in JOURNAL_SIZES:
        ns = journal_timed[f"Journal{part}/{n}{manual}"]
        timed.row(f"{figure}, {n:,} readings", show_time(ns),
                  f"program start-up {show_time(start_ns)}", ns / start_ns, goal, quiet)


def spread(runs):
    return (max(runs) - min(runs)) / min(runs) * 100


counted.print(f"Goals, judged on instructions (callgrind; {scene_rounds} rounds of each window "
              "scene, per round) and on peak memory")
print(f"   {len(label_runs)} counted runs of each start-up: they differ by at most "
      f"{max(spread(label_runs), spread(start_runs)):.2f} %\n")
load = [(folder / f"load-{when}.txt").read_text().split()[0] for when in ("before", "after")]
state = "about quiet: ratios judged" if quiet else "busy: ratios shown, not judged"
timed.print(f"Wall-clock for scale ({len(rounds)} rounds, medians): the floor took "
            f"{show_time(floor_ns)}, {floor_ns / QUIET_FLOOR_NS:.2f}x its quiet "
            f"{show_time(QUIET_FLOOR_NS)} ({state}); load average {load[0]} before, {load[1]} after")
print_table("The journal's growth with the readings (instructions; memory per reading)",
            ("figure", "100", "1,000", "10,000", "x 100 to 1,000", "x 1,000 to 10,000",
             "no faster than the readings"), growth_rows)
missed = (counted.missed() + [f"{name} (wall-clock)" for name in timed.missed()] +
          [f"{r[0]} (grows faster than the readings)" for r in growth_rows if r[-1] == "NO"])
print(f"{len(missed)} goal(s) missed" + (": " + "; ".join(missed) if missed else ""))
