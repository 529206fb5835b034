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
        figures[probe] = int((folder / f"rss-{probe}-{index}.txt").read_text().split()[-1])
    figures.update(benchmarks(folder / f"windows-{index}.json"))
    rounds.append(figures)

pictures = benchmarks(folder / "pictures.json")
core = benchmarks(folder / "core.json")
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
        header = ("figure", "measured", "floor (same run)", "ratio", "goal", "met")
        widths = [max(len(str(r[i])) for r in self.rows + [header]) for i in range(len(header))]

        def line(cells):
            return "| " + " | ".join(str(c).ljust(w) for c, w in zip(cells, widths)) + " |"

        print(title)
        print(line(header))
        print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
        for r in self.rows:
            print(line(r))
        print()

    def missed(self):
        return [r[0] for r in self.rows if r[5] == "NO"]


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


count_row("start", statistics.median(start_runs))
memory = statistics.median(r["startprobe"] for r in rounds)
memory_floor = statistics.median(r["labelprobe"] for r in rounds)
counted.row(FIGURES["memory"], show_kib(memory), f"text window {show_kib(memory_floor)}",
            statistics.median(r["startprobe"] / r["labelprobe"] for r in rounds), GOALS["memory"])
count_row("cross", instructions("CrossReading") / scene_rounds)
count_row("reference", instructions("ReferencePage") / scene_rounds)
count_row("empty", instructions("empty"))

# Wall-clock, for scale; judged only when the floor ran at about its quiet speed.
quiet = floor_ns <= QUIET_FLOOR_NS * QUIET_MARGIN
timed = Table()


def round_row(figure, name, floor_key, show, floor_name, goal):
    value = statistics.median(r[name] for r in rounds)
    floor_value = statistics.median(r[floor_key] for r in rounds)
    ratio = statistics.median(r[name] / r[floor_key] for r in rounds)
    timed.row(figure, show(value), f"{floor_name} {show(floor_value)}", ratio, goal, quiet)


round_row(FIGURES["start"], "start", "label", show_time, floor, GOALS["start"])
round_row(FIGURES["cross"], "CrossReading/manual_time", "label", show_time, floor, GOALS["cross"])
round_row(FIGURES["reference"], "ReferencePage/manual_time", "label", show_time, floor,
          GOALS["reference"])
round_row(FIGURES["empty"], "empty", "label", show_time, floor, None)

spreads = ["Cross", "Diamond", "Fork", "Norn", "Single"]
for box, label in (("NullRichText", "null box"), ("testing::RecordingRichText", "recording fake")):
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
    timed.row(figure, show_time(pictures[name]), f"{floor_name} {show_time(pictures[floor_key])}",
              pictures[name] / pictures[floor_key])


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
missed = counted.missed() + [f"{name} (wall-clock)" for name in timed.missed()]
print(f"{len(missed)} goal(s) missed" + (": " + "; ".join(missed) if missed else ""))
