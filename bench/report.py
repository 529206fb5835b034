"""Prints bench/run's table from the figures it collected in one folder.

Every figure is divided by a floor measured in the same run: the empty window for whole-
process figures and for the windows' timings, the toolkit's own decode or copy for pictures.
"""
import json
import statistics
import sys
from pathlib import Path

folder = Path(sys.argv[1])

startup_times = {}
for round_file in folder.glob("startup-*.json"):
    for result in json.loads(round_file.read_text())["results"]:
        startup_times.setdefault(result["command"], []).extend(result["times"])
empty_start_ns = statistics.median(startup_times["empty-window"]) * 1e9
program_start_ns = statistics.median(startup_times["program"]) * 1e9


def median_rss_kib(probe):
    values = [int(v) for v in (folder / f"rss-{probe}.txt").read_text().split()]
    return statistics.median(values)


UNIT_NS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def benchmarks(name):
    found = {}
    for entry in json.loads((folder / f"{name}.json").read_text())["benchmarks"]:
        if entry.get("error_occurred"):
            sys.exit(f"bench: {entry['name']} failed: {entry.get('error_message')}")
        found[entry["name"]] = entry["real_time"] * UNIT_NS[entry["time_unit"]]
    return found


gui = benchmarks("gui")
core = benchmarks("core")


def show_time(ns):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= size:
            return f"{ns / size:.3g} {unit}"
    return f"{ns:.3g} ns"


def show_kib(kib):
    return f"{kib / 1024:.1f} MiB"


rows = []


def row(figure, value, shown, floor_name, floor, floor_shown, goal=None):
    ratio = value / floor
    met = "-" if goal is None else ("yes" if ratio <= goal else "NO")
    rows.append((figure, shown, f"{floor_name} {floor_shown}", f"{ratio:.3g}x",
                 "-" if goal is None else f"<= {goal}x", met))


empty = "empty window start-up"
row("Start-up to the entry page's first paint", program_start_ns, show_time(program_start_ns),
    "empty window start-up", empty_start_ns, show_time(empty_start_ns), 1.15)
rss_program, rss_empty = median_rss_kib("startprobe"), median_rss_kib("emptyprobe")
row("Peak memory at start (max RSS)", rss_program, show_kib(rss_program),
    "empty window", rss_empty, show_kib(rss_empty), 1.25)
for figure, name, goal in (("Cross reading, Next to painted result", "CrossReading/manual_time", 0.25),
                           ("Reference page built, laid out, painted", "ReferencePage/manual_time", 1.0)):
    row(figure, gui[name], show_time(gui[name]), empty, empty_start_ns, show_time(empty_start_ns), goal)

spreads = ["Cross", "Diamond", "Fork", "Norn", "Single"]
for box, label in (("NullRichText", "null box"), ("testing::RecordingRichText", "recording fake")):
    for index, spread in enumerate(spreads):
        ns = core[f"CastAndReport<{box}>/{index}"]
        row(f"Cast and report, {spread}, {label}", ns, show_time(ns), empty, empty_start_ns,
            show_time(empty_start_ns))
    ns = core[f"ReferenceText<{box}>"]
    row(f"Reference page text, {label}", ns, show_time(ns), empty, empty_start_ns,
        show_time(empty_start_ns))

for figure, name, floor_name, floor in (
        ("StonePicture, first request (decode)", "StonePictureFirst", "JPEG decode", "JpegDecodeFloor"),
        ("StonePicture, cached", "StonePictureCached", "QPixmap copy", "PixmapCopyFloor")):
    row(figure, gui[name], show_time(gui[name]), floor_name, gui[floor], show_time(gui[floor]))

header = ("figure", "measured", "floor (same run)", "ratio", "goal", "met")
widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
line = lambda cells: "| " + " | ".join(str(c).ljust(w) for c, w in zip(cells, widths)) + " |"
print(line(header))
print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
for r in rows:
    print(line(r))
missed = [r[0] for r in rows if r[5] == "NO"]
print(f"\n{len(missed)} goal(s) missed" + (": " + "; ".join(missed) if missed else ""))
