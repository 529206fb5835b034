"""Prints bench/run's table from the figures it collected in one folder.

Every figure is divided by a floor measured in the same run: for whole-process figures and the
windows' timings, a window of the frame's size that shows one line of text in the program's
face; for pictures, the toolkit's own decode or copy.
The window figures come in rounds, each with its own floor; their ratio is the median of the
rounds' ratios, so a change of load between rounds cancels out.
"""
import json
import statistics
import sys
from pathlib import Path

folder = Path(sys.argv[1])
UNIT_NS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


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


rows = []


def row(figure, shown, floor_shown, ratio, goal=None):
    met = "-" if goal is None else ("yes" if ratio <= goal else "NO")
    rows.append((figure, shown, floor_shown, f"{ratio:.3g}x",
                 "-" if goal is None else f"<= {goal}x", met))


def round_row(figure, name, floor, show, floor_name, goal):
    value = statistics.median(r[name] for r in rounds)
    floor_value = statistics.median(r[floor] for r in rounds)
    ratio = statistics.median(r[name] / r[floor] for r in rounds)
    row(figure, show(value), f"{floor_name} {show(floor_value)}", ratio, goal)


# The floor: a window of the frame's size showing one line of text in the program's face.
floor = "text window start-up"
round_row("Start-up to the entry page's first paint", "start", "label", show_time, floor, 1.25)
round_row("Peak memory at start (max RSS)", "startprobe", "labelprobe", show_kib,
          "text window", 1.12)
round_row("Cross reading, Next to painted result", "CrossReading/manual_time", "label",
          show_time, floor, 0.2)
round_row("Reference page built, laid out, painted", "ReferencePage/manual_time", "label",
          show_time, floor, 0.3)
round_row("  for scale: an empty window's start-up", "empty", "label", show_time, floor, None)

spreads = ["Cross", "Diamond", "Fork", "Norn", "Single"]
for box, label in (("NullRichText", "null box"), ("testing::RecordingRichText", "recording fake")):
    for index, spread in enumerate(spreads):
        ns = core[f"CastAndReport<{box}>/{index}"]
        row(f"Cast and report, {spread}, {label}", show_time(ns),
            f"{floor} {show_time(floor_ns)}", ns / floor_ns)
    ns = core[f"ReferenceText<{box}>"]
    row(f"Reference page text, {label}", show_time(ns), f"{floor} {show_time(floor_ns)}",
        ns / floor_ns)

for figure, name, floor_name, floor in (
        ("StonePicture, first request (decode)", "StonePictureFirst", "JPEG decode", "JpegDecodeFloor"),
        ("StonePicture, cached", "StonePictureCached", "QPixmap copy", "PixmapCopyFloor")):
    row(figure, show_time(pictures[name]), f"{floor_name} {show_time(pictures[floor])}",
        pictures[name] / pictures[floor])

header = ("figure", "measured", "floor (same run)", "ratio", "goal", "met")
widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]


def line(cells):
    return "| " + " | ".join(str(c).ljust(w) for c, w in zip(cells, widths)) + " |"


print(f"{len(rounds)} rounds; window figures and their ratios are medians over the rounds")
print(line(header))
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for r in rows:
    print(line(r))
missed = [r[0] for r in rows if r[5] == "NO"]
print(f"\n{len(missed)} goal(s) missed" + (": " + "; ".join(missed) if missed else ""))
